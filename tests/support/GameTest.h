#pragma once

#include "engine/Prelude.h"
#include "playtest/Hands.h"

#include <gmock/gmock.h>

/// The whole game, started from an empty data folder and standing in the park. A failure that the engine catches fails
/// the test, unless the test takes it.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    explicit GameTest(playtest::PlayOptions options) : play(std::move(options)) {}

    void SetUp() override { play.Start(); }
    void TearDown() override
    {
        play.Kill();
        EXPECT_THAT(play.TakeFailures(), testing::IsEmpty());
    }

    playtest::Playthrough play;
    playtest::Hands hands{play};
    /// An owner for the test's own timers and listeners.
    engine::Scope scope;
};
