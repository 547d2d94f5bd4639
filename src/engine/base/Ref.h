#pragma once

#include "engine/base/Failure.h"
#include "engine/base/Owner.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace engine {

/// A pointer to an `Owner` that reads as null once its target is destroyed. Use it for anything kept across frames.
/// Going through an empty one throws `MissingReference`, which ends the callback but not the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!life.IsAlive())
            ThrowMissingReference(typeid(T*));
        return *target;
    }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace engine
