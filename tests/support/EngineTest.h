#pragma once

#include "engine/Prelude.h"
#include "engine/devices/Clock.h"
#include "engine/devices/SystemDevice.h"
#include "playtest/TemporaryFolder.h"

#include <gmock/gmock.h>

/// An engine with no window, on a virtual clock. A failure that the engine catches fails the test, unless the test
/// takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr engine::Seconds FRAME{1.0 / engine::FRAME_RATE};

    EngineTest() { StartEngine(); }
    void TearDown() override
    {
        app.reset();
        EXPECT_THAT(failures, testing::IsEmpty());
    }

    /// Starts anew on the same data folder and `devices`, as after a kill.
    void StartEngine()
    {
        app.reset();
        app.emplace(engine::EngineSetup{engine::DefaultAssetFolder(), dataFolder.path, 1, devices});
        app->onFailure.Add(scope, [this](const auto& failure) { failures.push_back(engine::MessageOf(failure)); });
    }

    void RestartEngine()
    {
        app->Quit();
        StartEngine();
    }

    void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(FRAME);
            app->Frame(FRAME);
        }
    }

    /// At least that long, in whole frames.
    void RunFor(engine::Seconds duration) { RunFrames(static_cast<int>(std::ceil(duration / FRAME - 1e-6))); }

    std::vector<std::string> TakeFailures() { return std::exchange(failures, {}); }

    TemporaryFolder dataFolder;
    engine::VirtualClock clock;
    engine::SystemDevice system;
    engine::Devices devices{.clock = &clock, .system = &system};
    /// An owner for the test's own timers and listeners.
    engine::Scope scope;
    std::vector<std::string> failures;
    std::optional<engine::Engine> app;
};

MATCHER_P(IsNear, expected, "")
{
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3f;
}
