/*
 * Turns the timer calls into entries of the one `TimerScheduler`: delays and periods go to its
 * queue by game time, per-frame and per-step callbacks to its streams. Frame counts and conditions
 * are built on the frame stream. A handle only refers weakly to the timer, so stopping sets a flag
 * that the scheduler acts on later.
 */
#include "engine/time/Timer.h"

#include "engine/base/Single.h"
#include "engine/time/TimerScheduler.h"

namespace engine {

void Timer::Stop()
{
    if (const auto timer = state.lock())
        timer->tick.Stop();
}

bool Timer::IsRunning() const
{
    const auto timer = state.lock();
    return timer && timer->IsRunning();
}

Timer After(const Owner& owner, Seconds delay, Action action)
{
    return Single<TimerScheduler>().Schedule(owner, delay, {}, std::move(action));
}

Timer Every(const Owner& owner, Seconds firstDelay, Seconds period, TickAction action)
{
    // A period of zero would mean a timer that fires once, and each tick has to move the due time
    // forward for the scheduler's loop to end.
    constexpr Seconds SHORTEST_PERIOD = 1ms;
    return Single<TimerScheduler>().Schedule(owner, firstDelay, std::max(period, SHORTEST_PERIOD), std::move(action));
}

Timer Every(const Owner& owner, Seconds period, TickAction action)
{
    return Every(owner, period, period, std::move(action));
}

Timer AfterFrames(const Owner& owner, int frames, Action action)
{
    return When(
        owner, [due = FrameCount() + frames] { return FrameCount() >= due; }, std::move(action));
}

Timer When(const Owner& owner, std::function<bool()> condition, Action action)
{
    return EveryFrame(owner, [condition = std::move(condition), action = std::move(action)](Tick& tick) {
        if (!condition())
            return;
        // Stopped before the action runs, so an action that throws is not run again in the next
        // frame.
        tick.Stop();
        action();
    });
}

Timer EveryFrame(const Owner& owner, TickAction action)
{
    return Single<TimerScheduler>().Join(TimerScheduler::Frame, owner, std::move(action));
}

Timer EveryLateFrame(const Owner& owner, TickAction action)
{
    return Single<TimerScheduler>().Join(TimerScheduler::LateFrame, owner, std::move(action));
}

Timer EveryStep(const Owner& owner, TickAction action)
{
    return Single<TimerScheduler>().Join(TimerScheduler::Step, owner, std::move(action));
}

} // namespace engine
