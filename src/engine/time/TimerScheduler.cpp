/*
 * Fires timers from two stores: a heap ordered by due game time, and streams whose timers all fire
 * at each pass. Both end in `TimerState::Fire`, which skips a timer that was stopped or has lost
 * its owner. New timed entries wait in `incoming` until the next `FireDue`, so a callback can make
 * timers without their firing in the same pass.
 */
#include "engine/time/TimerScheduler.h"

#include "engine/base/Failure.h"
#include "engine/base/Single.h"
#include "engine/time/FrameClock.h"

namespace engine {

void detail::TimerState::Fire()
{
    if (!IsRunning())
        return;
    Guarded([this] { action(tick); });
    // Counted even if the action threw, so the index follows the ticks and not the successes.
    ++tick.index;
}

Timer TimerScheduler::Schedule(const Owner& owner, Seconds delay, Seconds period, TickAction action)
{
    const auto timer =
        std::make_shared<detail::TimerState>(detail::TimerState{owner.Life(), std::move(action.call), {}, period});
    incoming.push_back({Single<FrameClock>().gameTime + std::max(delay, Seconds{}), nextOrder++, timer});
    return Timer(timer);
}

Timer TimerScheduler::Join(Stream stream, const Owner& owner, TickAction action)
{
    return Timer(streams[stream].emplace_back(
        std::make_shared<detail::TimerState>(detail::TimerState{owner.Life(), std::move(action.call)})));
}

void TimerScheduler::Push(Entry entry)
{
    queue.push_back(std::move(entry));
    std::push_heap(queue.begin(), queue.end());
}

void TimerScheduler::FireDue()
{
    for (auto& entry : incoming)
        Push(std::move(entry));
    incoming.clear();

    const auto& clock = Single<FrameClock>();
    while (!queue.empty() && clock.HasReached(queue.front().due)) {
        std::pop_heap(queue.begin(), queue.end());
        Entry entry = std::move(queue.back());
        // Taken off the heap before the callback runs, and put back only if it repeats and is
        // still running.
        queue.pop_back();
        entry.timer->Fire();
        if (entry.timer->period > Seconds{} && entry.timer->IsRunning()) {
            // Counts from the due time and not from now, so ticks don't drift: with a period of
            // 0.02 s, a frame that ends 0.05 s after the start delivers those for 0.02 and 0.04.
            entry.due += entry.timer->period;
            Push(std::move(entry));
        }
    }
}

void TimerScheduler::Fire(Stream stream)
{
    auto& timers = streams[stream];
    // Callbacks may join this stream and move the vector's storage, hence the index. The count is
    // fixed first, so newcomers wait for the next pass.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i)
        timers[i]->Fire();
    std::erase_if(timers, [](const State& timer) { return !timer->IsRunning(); });
}

std::size_t TimerScheduler::RunningCount() const
{
    const auto isRunning = [](const Entry& entry) { return entry.timer->IsRunning(); };
    std::size_t count = std::ranges::count_if(queue, isRunning) + std::ranges::count_if(incoming, isRunning);
    for (const auto& timers : streams)
        count += timers.size();
    return count;
}

void TimerScheduler::Clear()
{
    // The members are emptied before the old timers are destroyed, so a destructor that a captured
    // value runs finds a valid, empty scheduler.
    const TimerScheduler dropped = std::exchange(*this, {});
}

} // namespace engine
