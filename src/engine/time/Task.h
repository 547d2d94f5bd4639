#pragma once

#include "engine/base/Failure.h"
#include "engine/base/Owner.h"
#include "engine/time/Time.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {
namespace detail {

struct TaskState : std::enable_shared_from_this<TaskState> {
    /// Empty once the task has ended, and for a task that a `TaskSource` ends.
    std::coroutine_handle<> coroutine;
    std::optional<Lifetime> owner;
    /// What the coroutine waits for, tested once a frame.
    std::function<bool()> condition;
    std::vector<std::shared_ptr<TaskState>> waiters;
    std::exception_ptr failure;
    bool done = false;
    bool awaited = false;
    /// Whether the coroutine is on the call stack.
    bool executing = false;

    void Begin(std::coroutine_handle<> handle);
    void Resume();
    void Finish();
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseBase<void> {
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

} // namespace detail

/// A coroutine on the main loop. It runs inside the call up to its first real wait, and goes on when the handle is
/// dropped. Awaiting it gives its result or throws its failure; a failure that nobody awaits is reported.
///
/// A member function of an `Owner` (or a function whose first parameter is one) ends with that owner, and whoever
/// awaits it gets `Cancelled`. Take parameters by value, and never write a coroutine as a capturing lambda.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseBase<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type([[maybe_unused]] First& first, Rest&...)
        {
            if constexpr (std::is_convertible_v<First*, const Owner*>)
                this->state->owner = first.Life();
        }

        Task get_return_object()
        {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        void unhandled_exception() { this->state->failure = std::current_exception(); }
        std::suspend_never final_suspend() noexcept
        {
            this->state->Finish();
            return {};
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

    /// True for an empty handle.
    bool IsDone() const { return !state || state->done; }

    /// The result of a task that is done; throws its failure.
    T Result() const
    {
        state->awaited = true;
        if (state->failure)
            std::rethrow_exception(state->failure);
        if constexpr (!std::is_void_v<T>)
            return *state->value;
    }

    bool await_ready() const { return state->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        state->awaited = true;
        waiter.promise().state->executing = false;
        state->waiters.push_back(waiter.promise().state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskResult<T>> state;
};

/// Turns a callback into something to await. Copies share one task, which only the first `Resolve` or `Fail` ends.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    template <class... Value>
    void Resolve(Value&&... value) const
    {
        if (state->done)
            return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void Fail(std::exception_ptr failure) const
    {
        if (state->done)
            return;
        state->failure = std::move(failure);
        state->Finish();
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
};

/// To be awaited: goes on at once if the condition holds, or else in the first frame in which it does.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        waiter.promise().state->executing = false;
        waiter.promise().state->condition = [this] { return Test(); };
    }
    void await_resume() const;

private:
    bool Test();

    std::function<bool()> condition;
    std::exception_ptr failure;
};

/// Waits that much game time, and at least until the next frame.
WaitUntil Delay(Seconds duration);
WaitUntil NextFrame();

} // namespace engine
