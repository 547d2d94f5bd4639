#include "engine/storage/Preferences.h"
#include "playtest/player/Monkey.h"

using namespace testing;
using engine::Preferences;

namespace {

using Save = std::map<std::string, Preferences::Value, std::less<>>;

/// Plays at random from a new park, with restarts, pauses and clock jumps, and gives what was stored at the end.
Save PlayedWithSeed(std::uint64_t seed)
{
    const TemporaryFolder folder;
    {
        playtest::Playthrough play({.seed = seed, .dataFolder = folder.path});
        play.Start();
        playtest::PlayMonkey(play, seed, std::chrono::minutes(4));
        play.Quit();
        play.RequireNoFailures();
    }
    return Save(Preferences(folder.path).All());
}

TEST(SameSeedTest, GivesTheSameSaveTwice)
{
    // Seed 3 starts from a new park; seed 4 from the middle of the game.
    for (const std::uint64_t seed : {3, 4}) {
        SCOPED_TRACE(seed);
        const Save first = PlayedWithSeed(seed);
        ASSERT_THAT(first, SizeIs(Gt(50)));
        EXPECT_EQ(PlayedWithSeed(seed), first);
    }
}

TEST(SameSeedTest, OtherSeedsGiveOtherSaves)
{
    EXPECT_NE(PlayedWithSeed(3), PlayedWithSeed(6));
}

} // namespace
