/*
 * Opens a preferences store in a temporary folder again and again and checks what survives
 * closing, damage, a failed write and a killed process. A folder admits one open store at a time,
 * so the tests keep each one in a narrow scope or a temporary before they open the next.
 */
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::filesystem::path store = folder.path / "preferences.db";

    void StoreLevel(int level)
    {
        Preferences preferences(folder.path);
        preferences.SetInt("level", level);
        ASSERT_TRUE(preferences.Commit());
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAndOnlyCommitsLast)
{
    {
        Preferences preferences(folder.path);
        EXPECT_TRUE(preferences.IsFirstRun());
        preferences.SetFloat("float", 3);
        // The string replaces the number under the same key. Asked for as an integer afterwards,
        // "12" is not parsed and the default comes back.
        preferences.SetInt("text", 1);
        preferences.SetString("text", "12");
        preferences.SetString("empty", "");
        preferences.SetInt("gone", 1);
        preferences.Commit();
        preferences.DeleteKey("gone");
        preferences.Commit();
        preferences.SetInt("uncommitted", 1);
        EXPECT_THAT([&] { Preferences second(folder.path); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr("in use")));
    }
    const Preferences preferences(folder.path);
    EXPECT_FALSE(preferences.IsFirstRun());
    EXPECT_EQ(preferences.GetFloat("float"), 3);
    EXPECT_EQ(preferences.GetInt("float", -1), -1);
    EXPECT_EQ(preferences.GetInt("text", -1), -1);
    EXPECT_EQ(preferences.FindString("empty"), "");
    // These are "float", "text" and "empty": the deleted key and the uncommitted one are gone.
    EXPECT_EQ(preferences.All().size(), 3u);
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheCopyUsed)
{
    int round = 0;
    for (const std::string& damage : {std::string(5000, 'x'), std::string()}) {
        StoreLevel(7);
        StoreLevel(8);
        ReplaceFile(store, damage);
        // The copy is one commit behind the store, so the level is 7 and not 8.
        EXPECT_EQ(Preferences(folder.path).GetInt("level"), 7);
        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", store.string(), ++round)), damage);
    }
    ReplaceFile(store, std::string(5000, 'x'));
    ReplaceFile(folder.path / "preferences.good.db", std::string(5000, 'y'));
    EXPECT_TRUE(Preferences(folder.path).All().empty());
}

TEST_F(PreferencesTest, AFullDiskKeepsTheChangesForTheNextTry)
{
    StoreLevel(1);
    {
        Preferences preferences(folder.path);
        preferences.SetInt("level", 2);
        preferences.SetString("big", std::string(1 << 20, 'x'));

        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Allows files of 64 KiB, which the string of 1 MiB can't fit. The hard limit stays as it
        // was, since an ordinary process could not raise it again.
        const rlimit full{1 << 16, roomy.rlim_max};
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool stored = preferences.Commit();
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_FALSE(stored);
        EXPECT_TRUE(preferences.Commit());
    }
    EXPECT_EQ(Preferences(folder.path).GetInt("level"), 2);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesAWholeCommit)
{
    Random random(1);
    int lastCount = 0;
    // Goes on past thirty rounds until a commit has got through. The longest delay grows by a
    // millisecond a round, so a slow machine gets there too.
    for (int round = 0; round < 30 || lastCount == 0; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // The child never leaves this loop: it commits after each pass until it is killed.
            for (Preferences preferences(folder.path);; preferences.Commit()) {
                const int count = preferences.GetInt("count") + 1;
                preferences.SetInt("count", count);
                // The number stands twice, the second time behind 20,000 spaces, so a commit
                // stored in part would show as a mismatch.
                preferences.SetString("echo", std::string(20'000, ' ') + std::to_string(count));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(30'000 + 1'000 * round)));
        kill(child, SIGKILL);
        // The child has to be gone before the parent opens the store that it held.
        waitpid(child, nullptr, 0);

        const Preferences preferences(folder.path);
        ASSERT_EQ(ParseInt(preferences.GetString("echo", "0")), preferences.GetInt("count"));
        ASSERT_GE(preferences.GetInt("count"), lastCount);
        lastCount = preferences.GetInt("count");
    }
    EXPECT_FALSE(std::filesystem::exists(store.string() + ".unreadable-1"));
}

} // namespace
