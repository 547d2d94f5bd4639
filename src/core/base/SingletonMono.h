#pragma once

#include "engine/base/Single.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"

namespace ZOKA::Utility {

/// The base of a component of which there is one. One that a scene holds goes away with that scene; when no scene holds
/// one, the first use makes it on an object that outlives all scenes.
template <class T>
class SingletonMono : public engine::Component {
public:
    /// Usable from inside the component's own `OnCreate`, but not from its constructor.
    static T& Instance()
    {
        auto& held = Held();
        if (!held)
            held = engine::FindComponent<T>();
        if (!held)
            held = Create();
        return *held;
    }

    /// Never finds or makes one, so tear-down code can ask it.
    static bool IsNull() { return !Held(); }

    static void DestroyImmediate()
    {
        if (!IsNull())
            engine::DestroyImmediate(&Held()->Self());
    }

private:
    struct Slot {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& Held() { return engine::Single<Slot>().instance; }

    static T& Create()
    {
        engine::Object& object =
            engine::NewObject("(singleton) " + engine::ReplaceAll(engine::TypeName(typeid(T)), "::", "."));
        engine::KeepAcrossScenes(object);
        return object.Add<T>();
    }
};

} // namespace ZOKA::Utility
