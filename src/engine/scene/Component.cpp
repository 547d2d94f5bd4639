/*
 * Turns a component's enabled flag and its object's active state into paired `OnEnable` and
 * `OnDisable` calls, and passes engine events to the components of an object. `Wake` comes first,
 * and `RefreshRunning` then compares the wanted state with `running` after each change.
 * `StartOnce` holds `OnStart` back until the component first runs, and `Send` calls it before it
 * delivers an event.
 */
#include "engine/scene/Component.h"

#include "engine/base/Single.h"
#include "engine/scene/World.h"

namespace engine {

bool Component::HasTag(std::string_view tag) const
{
    return object->HasTag(tag);
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    RefreshRunning();
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && !dying && object->IsActive();
}

void Component::Wake()
{
    if (dying)
        return;
    Guarded([this] { OnCreate(); });
    // Set only after `OnCreate`, so a `SetEnabled` call inside that hook cannot bring `OnEnable`
    // forward.
    created = true;
    RefreshRunning();
}

void Component::RefreshRunning()
{
    const bool shouldRun = created && IsActiveAndEnabled();
    // `running` changes before the hook is called, so a hook that calls `SetEnabled` compares
    // against the new state.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        Single<World>().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::StartOnce()
{
    // `running` is tested first; otherwise a call on a disabled component would use up its only
    // start.
    if (!running || std::exchange(started, true))
        return;
    Single<World>().Enlist(*this);
    Guarded([this] { OnStart(); });
}

template <class Hook>
void Hooks::Send(Object& object, Hook hook)
{
    // A hook may add components and so reallocate the object's list, hence the copy.
    std::vector<Component*> receivers;
    for (const auto& component : object.Components())
        receivers.push_back(component.get());
    for (Component* component : receivers) {
        component->StartOnce();
        // Tested after `StartOnce`, because `OnStart` or an earlier receiver may have disabled
        // this component.
        if (component->running)
            Guarded([&] { hook(*component); });
    }
}

void Hooks::TriggerEnter(Object& object, Collider& other)
{
    Send(object, [&](Component& component) { component.OnTriggerEnter(other); });
}

void Hooks::TriggerStay(Object& object, Collider& other)
{
    Send(object, [&](Component& component) { component.OnTriggerStay(other); });
}

void Hooks::TriggerExit(Object& object, Collider& other)
{
    Send(object, [&](Component& component) { component.OnTriggerExit(other); });
}

void Hooks::CollisionEnter(Object& object, Collider& other)
{
    Send(object, [&](Component& component) { component.OnCollisionEnter(other); });
}

void Hooks::AnimatorMove(Object& object)
{
    Send(object, [](Component& component) { component.OnAnimatorMove(); });
}

void Hooks::AnimationEvent(Object& object, std::string_view name)
{
    Send(object, [&](Component& component) { component.OnAnimationEvent(name); });
}

void Hooks::ApplicationPause(Object& object, bool paused)
{
    Send(object, [&](Component& component) { component.OnApplicationPause(paused); });
}

void Hooks::ApplicationQuit(Object& object)
{
    Send(object, [](Component& component) { component.OnApplicationQuit(); });
}

} // namespace engine
