#pragma once

#include "engine/base/Ref.h"

#include <string_view>

namespace engine {

class Collider;
class Object;

/// Behaviour attached to an `Object`. What escapes one of its hooks is reported, and the frame goes on.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object it is attached to. Not yet usable in the constructor.
    Object& Self() const { return *object; }
    bool HasTag(std::string_view tag) const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

protected:
    /// Runs inside `Object::Add`, active or not. In a template it waits until the whole template is built.
    virtual void OnCreate() {}
    /// Runs whenever the component becomes both enabled and active.
    virtual void OnEnable() {}
    /// Runs once, before the first step, frame or trigger in which the component is enabled and active.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// References to the component are still good in here.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend struct Hooks;
    friend class EngineComponent;

    enum Phase { Step, Update, LateUpdate, PHASE_COUNT };

    // These three find out that nobody overrides them by being called once, and are then left out of the loop.
    /// Every 0.02 s of game time, before physics.
    virtual void OnFixedUpdate() { wanted[Step] = false; }
    virtual void OnUpdate() { wanted[Update] = false; }
    /// After animation and tweens.
    virtual void OnLateUpdate() { wanted[LateUpdate] = false; }

    /// After `Object::ReportMoves`, when the world pose changes for the first time since it was read. It may only take
    /// note: the tree is in the middle of a change.
    virtual void OnMoved() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    /// Once a physics step, after `OnFixedUpdate`, on an object whose animator drives its movement.
    virtual void OnAnimatorMove() {}
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    /// Only on real changes, so true and false alternate. A quit sends true first.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void Wake();
    void RefreshRunning();
    void StartOnce();

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool wakesEarly = false;
    bool wanted[PHASE_COUNT] = {true, true, true};
    bool listed[PHASE_COUNT] = {};
};

/// The base of the engine's own components. In a template they wake before the game's, which may then rely on them.
class EngineComponent : public Component {
protected:
    EngineComponent() { wakesEarly = true; }
};

/// How the engine's systems call the hooks of an object's enabled components. An inactive object gets none.
struct Hooks {
    static void TriggerEnter(Object& object, Collider& other);
    static void TriggerStay(Object& object, Collider& other);
    static void TriggerExit(Object& object, Collider& other);
    static void CollisionEnter(Object& object, Collider& other);
    static void AnimatorMove(Object& object);
    static void AnimationEvent(Object& object, std::string_view name);
    static void ApplicationPause(Object& object, bool paused);
    static void ApplicationQuit(Object& object);

private:
    template <class Hook>
    static void Send(Object& object, Hook hook);
};

} // namespace engine
