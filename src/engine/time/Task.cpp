/*
 * Drives coroutine tasks. `Begin` registers a task, and `Poll` resumes those whose condition holds
 * or whose owner is gone; `Resume` continues the coroutine or cancels it, and `Finish` resumes the
 * tasks waiting for it. `Delay` and `NextFrame` supply conditions read from the `FrameClock`.
 */
#include "engine/time/Task.h"

#include "engine/base/Single.h"
#include "engine/time/FrameClock.h"
#include "engine/time/TaskScheduler.h"

namespace engine {
namespace {

bool IsOrphan(const detail::TaskState& task)
{
    return task.owner && !task.owner->IsAlive();
}

void ReportUnlessCancelled(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        // Ending with its owner is a task's ordinary fate.
    } catch (...) {
        ReportFailure(failure);
    }
}

} // namespace

void detail::TaskState::Begin(std::coroutine_handle<> handle)
{
    coroutine = handle;
    executing = true;
    Single<TaskScheduler>().Add(shared_from_this());
}

void detail::TaskState::Resume()
{
    if (done)
        return;
    condition = nullptr;
    if (IsOrphan(*this)) {
        // Destroying the suspended frame runs the destructors of its locals; `Finish` then resumes
        // the waiters with `Cancelled` already stored.
        coroutine.destroy();
        failure = std::make_exception_ptr(Cancelled());
        Finish();
        return;
    }
    executing = true;
    coroutine.resume();
}

void detail::TaskState::Finish()
{
    // Keeps the state alive while waiters run, as they may drop the last other reference.
    const auto self = shared_from_this();
    done = true;
    executing = false;
    coroutine = nullptr;
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter->Resume();
}

void TaskScheduler::Poll()
{
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        const auto task = tasks[i];
        if (!task->done && !task->executing && (IsOrphan(*task) || (task->condition && task->condition())))
            task->Resume();
    }
    for (const auto& task : std::exchange(tasks, {})) {
        if (!task->done)
            tasks.push_back(task);
        else if (task->failure && !task->awaited)
            ReportUnlessCancelled(task->failure);
    }
}

void TaskScheduler::Clear()
{
    const auto dropped = std::exchange(tasks, {});
    for (const auto& task : dropped) {
        // All are marked first, so that a destructor run by `destroy` below cannot resume another
        // dropped task.
        task->done = true;
        task->waiters.clear();
    }
    for (const auto& task : dropped) {
        if (task->coroutine)
            std::exchange(task->coroutine, nullptr).destroy();
    }
}

bool WaitUntil::Test()
{
    try {
        return condition();
    } catch (...) {
        // Kept for `await_resume`, so that it is thrown in the waiting coroutine and not at
        // whoever runs the test.
        failure = std::current_exception();
        return true;
    }
}

void WaitUntil::await_resume() const
{
    if (failure)
        std::rethrow_exception(failure);
}

WaitUntil Delay(Seconds duration)
{
    const auto& clock = Single<FrameClock>();
    return WaitUntil([&clock, frame = clock.frame, due = clock.gameTime + duration] {
        // The frame test makes even a zero delay wait: begun in frame 7, it ends in frame 8 at the
        // earliest.
        return clock.frame > frame && clock.HasReached(due);
    });
}

WaitUntil NextFrame()
{
    return Delay({});
}

} // namespace engine
