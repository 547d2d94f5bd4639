#pragma once

#include "engine/base/Owner.h"
#include "engine/base/Single.h"

namespace ZOKA::Utility {

/// The base of a plain manager of which there is one, made on first use. It lasts as long as the engine.
template <class T>
class Singleton : public engine::Owner {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance()
    {
        auto& held = Held();
        if (!held)
            held = std::make_unique<T>();
        return *held;
    }

    /// The next `Instance` makes a new one.
    void DestroyImmediate()
    {
        if (!Held())
            return;
        OnRelease();
        Held().reset();
    }

protected:
    virtual void OnRelease() {}

private:
    static std::unique_ptr<T>& Held() { return engine::Single<std::unique_ptr<T>>(); }
};

} // namespace ZOKA::Utility
