/*
 * Runs playthroughs on a data folder and compares the game clock with the times left in the store.
 * One test plays, quits and returns to the same folder, expecting nine o'clock on a later day and
 * a nest that filled meanwhile. The other returns to a folder without a save and expects the clock
 * to stay put.
 */
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "engine/storage/Preferences.h"
#include "playtest/Shortcuts.h"

#include <gmock/gmock.h>

namespace {

using namespace KRGame;

/// The latest time of the save that is stored under a key of its own.
std::int64_t LatestKeyedTime(const std::filesystem::path& folder)
{
    // Stays 0 when no key matches, so the caller's comparison with the quit time fails on an empty
    // save too.
    std::int64_t latest = 0;
    const engine::Preferences store(folder);
    for (const auto& [key, value] : store.All()) {
        const auto* text = std::get_if<std::string>(&value);
        if (const auto time = text ? engine::ParseInt64(*text) : std::nullopt; time && key.find("_TS") != key.npos)
            latest = std::max(latest, *time);
    }
    return latest;
}

TEST(ComingBackTest, APlaythroughOnASaveStartsTheMorningAfterItAndTheParkBooksTheTimeAway)
{
    const TemporaryFolder folder;
    std::int64_t quitAt = 0;
    {
        // The block ends this playthrough before the store is read and a second one opens the same
        // folder.
        playtest::Playthrough play({.dataFolder = folder.path});
        play.Start();
        playtest::FullPark(play);
        // Played for a while, with the nests just emptied.
        play.Wait(1min);
        Nests().GainAllGoods(GroundPartType::Part1);
        quitAt = play.clock.UnixMs();
        play.Quit();
        play.RequireNoFailures();
    }
    const std::int64_t saved = LatestKeyedTime(folder.path);
    ASSERT_GT(saved, quitAt - 60'000) << "the save keeps the time of its last booking";

    playtest::Playthrough play({.dataFolder = folder.path});
    play.ComeBackToTheSave();
    const auto back = engine::DateTime::FromMs(play.clock.UnixMs());
    const auto left = engine::DateTime::FromMs(quitAt);
    EXPECT_GT(play.clock.UnixMs(), quitAt);
    // The other two checks do not cover this: quitting at 8:00 and returning at 9:00 on the same
    // day would satisfy both.
    EXPECT_GT(back.Midnight(), left.Midnight()) << "a new day has begun";
    EXPECT_EQ(back.hour, 9);

    play.Start();
    play.Wait(3.1s);
    // The nests were emptied just before the quit, so ten visits' worth after 3.1 s cannot be a
    // remainder of the first run.
    const double stored = Nests().NestModelForID("nest_1")->CurrentStorageModel.StoredCoin;
    EXPECT_GT(stored, 10 * Nests().NestVisitPrice("nest_1")) << "the time away filled the nest's store";
    play.Quit();
    play.RequireNoFailures();
    EXPECT_GT(LatestKeyedTime(folder.path), play.clock.UnixMs() - 60'000) << "the park books from the new time on";
}

TEST(ComingBackTest, ANewFolderKeepsTheClocksFirstDate)
{
    const TemporaryFolder folder;
    playtest::Playthrough play({.dataFolder = folder.path / "new"});
    const std::int64_t first = play.clock.UnixMs();
    play.ComeBackToTheSave();
    EXPECT_EQ(play.clock.UnixMs(), first);
    // Looking for a save must not create one.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "new" / "preferences.db"));
}

} // namespace
