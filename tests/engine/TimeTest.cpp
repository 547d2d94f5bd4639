/*
 * Checks timers, tasks, a network request and local-day arithmetic against time that passes only
 * as the tests advance it. Most tests schedule work under an owner, step through it with RunFor or
 * RunFrames, and compare what ran. Exceptions that no caller catches are gathered for
 * TakeFailures, so a test that provokes one has to collect it there.
 */
#include "engine/devices/HttpDevice.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, TimersGoOnWhileInactiveAndEndWithTheirOwner)
{
    Object& owner = NewObject("Owner").SetActive(false);
    int ticks = 0;
    int steps = 0;
    Every(owner, 10ms, [&] { ++ticks; });
    // Counts only steps of exactly 0.02 s, so the 50 expected after one second proves both their
    // number and their length.
    EveryStep(owner, [&] { steps += DeltaTime() == 0.02f; });
    RunFor(1s);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(steps, 50);

    DestroyImmediate(&owner);
    RunFor(1s);
    // Still 100 + 50: neither timer ran again once its owner was destroyed.
    EXPECT_EQ(ticks + steps, 150);
}

TEST_F(TimeTest, TimersKeepTheirOrderStopThemselvesAndSurviveFailures)
{
    std::string fired;
    Every(scope, 0s, 0.5s, [&](Tick& tick) {
        fired += std::to_string(tick.index);
        if (tick.index == 2)
            tick.Stop();
        // Throwing does not end the repetition: ticks 1 and 2 still follow.
        if (tick.index == 0)
            throw Failure("first tick");
    });
    After(scope, 0.5s, [&] {
        fired += "a";
        // Even with no delay, a timer made inside a callback waits for a later frame, hence "01a"
        // first and "b" only afterwards.
        After(scope, 0s, [&] { fired += "b"; });
    });
    After(scope, 0.2s, [&] { fired += "never"; }).Stop();
    EXPECT_EQ(fired, "");

    RunFrames(15);
    EXPECT_EQ(fired, "01a");
    RunFor(3s);
    EXPECT_EQ(fired, "01ab2");
    EXPECT_THAT(TakeFailures(), ElementsAre("first tick"));
}

struct Worker : Owner {
    Task<int> Slowly(int value)
    {
        co_await Delay(1s);
        if (value < 0)
            throw Failure("negative");
        co_return value;
    }
};

// Takes the task by value so that the coroutine keeps it while suspended.
Task<> Collect(Task<int> task, std::string* outcome)
{
    *outcome = "started";
    try {
        *outcome = std::to_string(co_await task);
    } catch (const std::exception& error) {
        *outcome = error.what();
    }
}

TEST_F(TimeTest, ATaskGivesItsResultItsFailureOrItsOwnersEnd)
{
    Worker worker;
    auto mortal = std::make_unique<Worker>();
    std::string result, failure, orphan;
    Collect(worker.Slowly(7), &result);
    Collect(worker.Slowly(-1), &failure);
    Collect(mortal->Slowly(1), &orphan);
    EXPECT_EQ(result, "started");

    mortal.reset();
    RunFor(1s);
    EXPECT_EQ(result, "7");
    EXPECT_EQ(failure, "negative");
    EXPECT_EQ(orphan, "cancelled");
    EXPECT_THAT(TakeFailures(), ElementsAre());

    // Nobody awaits this one, so its exception goes to the collected failures instead of a catch
    // block.
    worker.Slowly(-1);
    RunFor(1s);
    EXPECT_THAT(TakeFailures(), ElementsAre("negative"));

    // Still waiting when the engine ends.
    Collect(worker.Slowly(1), &result);
}

TEST_F(TimeTest, ARequestWithoutANetworkFailsOnALaterFrame)
{
    const auto answer = app->GetDevices().http->Fetch({.url = "https://example.invalid"});
    EXPECT_FALSE(answer.IsDone());
    RunFrames();
    EXPECT_THROW(answer.Result(), HttpFailure);
}

TEST_F(TimeTest, LocalDaysFollowDaylightSaving)
{
    const struct {
        const char* zone;
        DateTime day;
        std::chrono::hours length;
    } cases[] = {
        {"Europe/Berlin", {2025, 3, 30}, 23h},
        {"Europe/Berlin", {2025, 10, 26}, 25h},
        {"Asia/Kathmandu", {2024, 2, 29}, 24h},
        // There the clocks change at midnight itself.
        {"America/Santiago", {2025, 9, 6}, 24h},
        {"America/Santiago", {2025, 9, 7}, 23h},
        {"America/Santiago", {2025, 4, 5}, 25h},
    };
    for (const auto& [zone, day, length] : cases) {
        clock.SetZone(zone);
        const std::int64_t start = UnixMsOf(day);
        EXPECT_EQ(LocalTime(start).Midnight(), day) << zone;
        // One millisecond past the start lies inside the day, so the midnight found is the one
        // that ends it.
        EXPECT_EQ(NextLocalMidnight(start + 1) - start, std::chrono::milliseconds(length).count()) << zone << day.day;
    }
    // Relies on the zone left by the last case, Santiago.
    EXPECT_EQ(StandardUtcOffset(), -4h);
}

} // namespace
