#pragma once

#include "engine/base/Owner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// One listener of an event. Dropping the handle leaves the listener in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Lifetime> owner) : owner(std::move(owner)) {}

    /// The listener is not called again, not even by a delivery that is under way.
    void Cancel()
    {
        if (const auto life = owner.lock())
            *life = {};
    }

private:
    std::weak_ptr<Lifetime> owner;
};

/// Calls its listeners at once, in the order they were added. A delivery goes to those that were listening when it
/// began and whose owner still lives, so a listener may add, remove, clear, or destroy the event. What a listener
/// throws reaches the caller.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Add(const Owner& owner, Handler handler)
    {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        const auto& added =
            listeners.emplace_back(std::make_shared<Listener>(Listener{owner.Life(), std::move(handler)}));
        return Subscription(std::shared_ptr<Lifetime>(added, &added->owner));
    }

    /// Removes every listener of `owner`.
    void Remove(const Owner& owner)
    {
        std::erase_if(listeners, [&](const auto& listener) { return listener->owner == owner.Life(); });
    }

    void Clear() { listeners.clear(); }

    bool HasListeners() const
    {
        return std::ranges::any_of(listeners, [](const auto& listener) { return listener->owner.IsAlive(); });
    }

    void operator()(Args... args) const
    {
        for (const auto snapshot = listeners; const auto& listener : snapshot) {
            if (listener->owner.IsAlive())
                listener->handler(args...);
        }
    }

private:
    struct Listener {
        Lifetime owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A value that tells a subscriber what it is now, and then each change.
template <class T>
class Observable {
public:
    Observable(T initial = {}) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue)
    {
        if (newValue == value)
            return;
        value = std::move(newValue);
        changed(value);
    }

    Subscription Subscribe(const Owner& owner, std::function<void(T)> handler)
    {
        auto subscription = changed.Add(owner, handler);
        handler(value);
        return subscription;
    }

private:
    T value;
    Event<T> changed;
};

/// Wraps a callback that someone else keeps, so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Owner& owner, Callback callback)
{
    return [life = owner.Life(), callback = std::move(callback)](
               auto&&... args) mutable -> decltype(void(std::declval<Callback&>()(args...))) {
        if (life.IsAlive())
            callback(args...);
    };
}

} // namespace engine
