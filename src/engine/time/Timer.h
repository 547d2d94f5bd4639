#pragma once

#include "engine/base/Event.h"
#include "engine/time/Time.h"

#include <concepts>

// A timer ends when its owner is destroyed, and goes on while the owner is inactive. None fires inside the call that
// makes it. One that throws is reported, and keeps its later ticks.
namespace engine {

namespace detail {
struct TimerState;
}

/// A handle to stop a timer with. Dropping or overwriting it leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<detail::TimerState> state) : state(std::move(state)) {}

    /// Safe on an empty or ended timer, and from its own callback.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<detail::TimerState> state;
};

/// What a repeating callback may take, by reference.
struct Tick {
    /// From 0.
    std::int64_t index = 0;
    bool stopped = false;

    void Stop() { stopped = true; }
};

/// A callback that takes nothing, or a `Tick&`.
struct TickAction {
    template <std::invocable F>
    TickAction(F action) : call([action = std::move(action)](Tick&) mutable { action(); })
    {}
    template <std::invocable<Tick&> F>
    TickAction(F action) : call(std::move(action))
    {}

    std::function<void(Tick&)> call;
};

Timer After(const Owner& owner, Seconds delay, Action action);
/// Every tick that is due is delivered, so a period shorter than a frame ticks several times a frame.
Timer Every(const Owner& owner, Seconds firstDelay, Seconds period, TickAction action);
/// The first tick comes after one period.
Timer Every(const Owner& owner, Seconds period, TickAction action);

Timer AfterFrames(const Owner& owner, int frames, Action action);
/// Runs `action` once, in the first frame in which `condition` holds.
Timer When(const Owner& owner, std::function<bool()> condition, Action action);
Timer EveryFrame(const Owner& owner, TickAction action);
/// After the components' `OnLateUpdate`.
Timer EveryLateFrame(const Owner& owner, TickAction action);
/// After the components' `OnFixedUpdate`.
Timer EveryStep(const Owner& owner, TickAction action);

} // namespace engine
