#pragma once

#include "engine/physics/BodyMotion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Bounds.h"

#include <functional>

namespace engine {

/// Moves its object in each physics step, with the object's first collider as its shape and a mass of 1. It never
/// turns by itself and knows no friction. It slides along walls, follows slopes up and down, takes steps of half a
/// capsule's radius, and is put beside a collider that appears on it. Setting the object's position teleports it.
/// It is drawn between its last two poses, since 50 steps shown on 30 frames would judder.
class RigidBody final : public EngineComponent {
public:
    Vec3 velocity = ZERO;
    bool usesGravity = true;
    /// While false, a trigger that it comes within is not entered until this is true again, and then only if it is
    /// still within. The triggers that it was within already go on as before.
    bool entersTriggers = true;
    /// Walks on past what it meets instead of pressing against it, as a player expects of a figure that is steered:
    /// along a wall at its own pace, and, from something that it meets head-on, such as a post or a row of them, aside
    /// to the nearest gap that it fits through. A figure that turns by itself when it bumps into something leaves this
    /// off.
    bool walksRound = false;
    /// Says which triggers the body is within, where the overlap of its shape is not what counts: it is given where
    /// the body would stand and the triggers that its shape overlaps there, and may leave out or add any. Without it,
    /// the body is within every trigger that its shape overlaps. While it is called, `Triggers` are still those of the
    /// last step, so that it may keep a body in one that it has not clearly left.
    std::function<void(Vec3 position, std::vector<Collider*>& within)> choosesTriggers;

    /// Acts during the next step.
    void AddForce(Vec3 value) { force += value; }
    /// Whether the last step left it standing on something.
    bool IsOnGround() const { return onGround; }
    /// How far it went from where the step before left it to where the last step did, teleported or not, in its
    /// parent's space.
    Vec3 Moved() const { return moved; }
    /// Those that it was within after the last step.
    std::vector<const Collider*> Triggers() const;
    /// Those that it would be within if it stood `offset` away, whether or not it enters triggers.
    std::vector<Collider*> TriggersAt(Vec3 offset) const;
    /// The triggers that its layer meets, other than its own, whose bounds meet `box`.
    std::vector<Collider*> TriggersMeeting(const Bounds& box) const;
    /// Has it leave `trigger` now, as if it had stepped off, and enter it anew at the next step if it still stands
    /// within it. Nothing when it is not within `trigger`.
    void StepOffAndOn(const Collider& trigger);

    /// Moves every body, then sends the collision and trigger hooks.
    static void StepAll();

private:
    using Colliders = std::vector<Ref<Collider>>;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Move();
    void SendCollisions();
    void SendTriggers();

    Vec3 force = ZERO;
    bool onGround = false;
    Vec3 lastMove = ZERO;
    Vec3 moved = ZERO;
    /// The local position after the last step. Any other means that the body was teleported.
    Vec3 stepEnd = ZERO;
    Detour detour;
    Colliders touching;
    Colliders touchedBefore;
    Colliders triggers;
};

} // namespace engine
