#pragma once

#include "core/MarkSizes.h"
#include "engine/physics/RigidBody.h"

namespace engine {
class Animator;
}

namespace KRGame {

/// What the walking body and the costumes share: a figure below the player root that turns toward the drag and drives
/// the root's rigid body.
class CharacterBody : public engine::Component {
public:
    /// Units a second.
    static constexpr float WALKING_SPEED = 5;
    /// Of the feet, and of the capsule's bottom, in the player root.
    static constexpr float FEET_HEIGHT = 0.22f;
    /// Of the player root's capsule.
    static constexpr float CAPSULE_RADIUS = MarkSizes::KEEPER_RADIUS;
    static constexpr float CAPSULE_HEIGHT = 2.8f;
    /// Of the figure as it is drawn, about the player root: hat and shoulders included.
    static constexpr float FIGURE_HALF_WIDTH = 0.7f;
    static constexpr float FIGURE_TOP = FEET_HEIGHT + CAPSULE_HEIGHT + 0.3f;

    // Degrees a second for each radian that is left to turn.
    float movingTurnSpeed = 360;
    float stationaryTurnSpeed = 180;
    float gravityMultiplier = 2;
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float groundCheckDistance = 1;

    engine::Ref<engine::RigidBody> actorRigidbody;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Animator> animator;

    /// One physics step of steering, in a direction of the world. Neither body jumps.
    virtual void Move(engine::Vec3 move, bool crouch, bool jump) = 0;
    void StopMoveImmediately();
    bool IsMoving() const;

protected:
    /// Takes the direction as the input, and gives it in the body's space.
    engine::Vec3 TakeInput(engine::Vec3 move);
    /// Where rays start: just above the feet.
    engine::Vec3 RayOrigin() const;
    /// Turns toward a direction of the body's space, and gives it as it lies on the ground.
    engine::Vec3 TurnAlongGround(engine::Vec3 localMove);
    void ApplyExtraGravity();
    /// Sets "Forward" and "Turn".
    void AnimateWalking();
    /// Gives the rigid body the input's direction at `factor` times the walking speed. It never rises by that.
    void Drive(float factor, float verticalVelocity);
    void BecomeAirborne();
    /// Puts a player who has fallen off the park back on its first plot.
    bool TryRescueFromFall();

    bool isGrounded = false;
    bool isCloseToGround = false;
    engine::Vec3 groundNormal = engine::UP;
    /// Radians.
    float turnAmount = 0;
    float forwardAmount = 0;
    engine::Vec3 userMoveVector3 = engine::ZERO;
    /// What the rigid body was last given.
    engine::Vec3 tmpRigidbodyVelocity = engine::ZERO;

private:
    bool needImmediately = false;
};

} // namespace KRGame
