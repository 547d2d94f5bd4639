/*
 * Kills the game at random moments while it saves, and checks that the next start finds a whole
 * save. A child process loads the data folder, reports what it found and then saves rising numbers
 * without end. The parent waits for the report, compares it with the last number saved, and kills
 * the child after a random time. The report lies in shared memory and the saves in one folder, so
 * both outlive each child.
 */
#include "core/hub/GameCenter.h"
#include "economy/wallets/DiamondManager.h"
#include "park/ground/GroundManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/player/Sights.h"
#include "support/ChildProcess.h"

#include <atomic>
#include <sys/mman.h>

using KRGame::Hub;

namespace {

constexpr int KILLS = 200;
constexpr auto PLOT = "Ground_1_0";

/// What the game's process tells the test. Save number N holds N coins and N diamonds, which are separate keys.
struct Report {
    std::atomic<bool> hasLoaded;
    std::atomic<bool> hasPlot;
    std::atomic<double> coins;
    std::atomic<double> diamonds;
    std::atomic<double> lastSave;
};

void SaveAs(playtest::Playthrough& play, double number, Report& report)
{
    playtest::SetCoins(number);
    playtest::SetDiamonds(number);
    Hub().TrySave(true);
    play.Frame();
    play.RequireNoFailures();
    // Set only after the save went through without failure, so the number is never ahead of the
    // disk. A kill just before this line leaves it one behind.
    report.lastSave = number;
}

void LoadAndKeepSaving(const std::filesystem::path& folder, Report& report)
{
    playtest::Playthrough play({.dataFolder = folder});
    play.Start();
    // Zero means that no save was reported yet. The first run opens the plot and makes save 1, so
    // that every later start has something to find.
    if (report.lastSave == 0) {
        playtest::OpenPlots(play, {PLOT});
        SaveAs(play, 1, report);
    }
    report.coins = playtest::Coins();
    report.diamonds = Hub().diamondManager().Diamond();
    report.hasPlot = Hub().groundManager().IsGroundUnlocked(PLOT);
    const double loaded = report.coins;
    // Catches up with a save whose report was cut off by the kill.
    report.lastSave = loaded;
    // Raised last, because the parent reads the other fields as soon as it sees this one.
    report.hasLoaded = true;
    for (double number = loaded + 1;; ++number)
        SaveAs(play, number, report);
}

TEST(KillTest, EveryRestartLoadsTheLastWholeSave)
{
    // The mapping is shared, so that the child's writes reach the parent. Ordinary memory would
    // give the child a copy of its own.
    void* shared = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Report& report = *new (shared) Report{};
    const TemporaryFolder data;
    const auto play = [&] { LoadAndKeepSaving(data.path, report); };
    // A fixed seed repeats the same random shares, though the processes' own timing still varies.
    engine::Random random(1);
    const auto killWithin = [&](ChildProcess& game, engine::Seconds span) {
        std::this_thread::sleep_for(span * random.Range(0, 1));
        EXPECT_EQ(game.End(SIGKILL), SIGKILL);
    };

    for (int round = 0; round <= KILLS; ++round) {
        SCOPED_TRACE(round);
        // Read before the launch, since the child overwrites it. In the first round it is 0 and
        // the game loads 1, which the check below allows.
        const double lastSave = report.lastSave;
        // A flag left over from the previous child would end the wait before this one has loaded.
        report.hasLoaded = false;
        const auto launch = std::chrono::steady_clock::now();
        ChildProcess game(play);
        ASSERT_TRUE(game.RunsUntil([&] { return report.hasLoaded.load(); }, 2ms));
        const engine::Seconds loadingTime = std::chrono::steady_clock::now() - launch;

        // A kill may fall between a save and its report.
        ASSERT_THAT(report.coins.load(), testing::AnyOf(lastSave, lastSave + 1));
        ASSERT_EQ(report.diamonds.load(), report.coins.load());
        ASSERT_TRUE(report.hasPlot);
        killWithin(game, 200ms);

        // Starting writes too: it recovers the journal and renews the good copy.
        if (round % 4 == 0) {
            ChildProcess starting(play);
            // The span is the time that this round's start took, which aims the kill at the
            // start-up and not at the saving after it.
            killWithin(starting, loadingTime);
        }
    }
    // Shows that saves kept going through between the kills, so the rounds did not just reload one
    // old save.
    EXPECT_GT(report.lastSave.load(), KILLS);
    munmap(shared, sizeof(Report));
}

} // namespace
