/*
 * Turns a steering direction into rotation, animation and rigid body velocity for a figure below
 * the player root. TakeInput keeps the world direction, which Drive and IsMoving read later, and
 * returns a local one for TurnAlongGround; the turn and forward amounts found there are what
 * AnimateWalking shows.
 */
#include "playscreen/player/CharacterBody.h"

#include "engine/animation/Animator.h"

namespace KRGame {
namespace {

using engine::Vec3;

constexpr float RAY_LIFT = 0.1f;
constexpr float LEAST_MOVING_INPUT = 0.1f;
constexpr float LEAST_DRIVING_INPUT = 0.2f;
constexpr float ANIMATION_DAMP_TIME = 0.1f;

} // namespace

void CharacterBody::StopMoveImmediately()
{
    if (actorRigidbody)
        actorRigidbody->velocity = engine::ZERO;
    tmpRigidbodyVelocity = userMoveVector3 = engine::ZERO;
    // Makes the next AnimateWalking write plain zeros; damped, the legs would go on walking for a
    // moment after the stop.
    needImmediately = true;
}

bool CharacterBody::IsMoving() const
{
    // The limit applies to the squared length: an input of length 0.3 gives 0.09 and counts as
    // still, 0.4 gives 0.16 and counts as moving.
    return engine::SqrLength(userMoveVector3) > LEAST_MOVING_INPUT;
}

Vec3 CharacterBody::TakeInput(Vec3 move)
{
    userMoveVector3 = move;
    // Only inputs longer than 1 are cut to length, so a gentle push stays gentle in the animation.
    return Self().InverseTransformDirection(engine::SqrLength(move) > 1 ? engine::Normalized(move) : move);
}

Vec3 CharacterBody::RayOrigin() const
{
    return Self().Position() + engine::UP * RAY_LIFT;
}

Vec3 CharacterBody::TurnAlongGround(Vec3 localMove)
{
    // The normal must be in the same space as the direction, or the body would veer on a slope.
    const Vec3 move = engine::ProjectOnPlane(localMove, Self().InverseTransformDirection(groundNormal));
    // A zero vector with a negative zero for z would read as half a turn.
    turnAmount = move == engine::ZERO ? 0 : std::atan2(move.x, move.z);
    forwardAmount = move.z;
    // At a forward amount of 0.5 this gives 270, halfway between 180 and 360.
    const float turnSpeed = engine::Lerp(stationaryTurnSpeed, movingTurnSpeed, forwardAmount);
    Self().Rotate(engine::UP * (turnAmount * turnSpeed * engine::DeltaTime()));
    return move;
}

void CharacterBody::ApplyExtraGravity()
{
    // Adds only the part above 1: the default multiplier of 2 adds gravity once more, and 1 adds
    // nothing.
    actorRigidbody->AddForce(engine::GRAVITY * (gravityMultiplier - 1));
}

void CharacterBody::AnimateWalking()
{
    if (std::exchange(needImmediately, false)) {
        animator->SetFloat("Forward", 0);
        animator->SetFloat("Turn", 0);
        return;
    }
    animator->SetFloat("Forward", forwardAmount, ANIMATION_DAMP_TIME, engine::DeltaTime());
    animator->SetFloat("Turn", turnAmount, ANIMATION_DAMP_TIME, engine::DeltaTime());
}

void CharacterBody::Drive(float factor, float verticalVelocity)
{
    const Vec3 input{userMoveVector3.x, 0, userMoveVector3.z};
    const Vec3 sinking = engine::UP * std::min(verticalVelocity, 0.0f);
    // Past the limit the input is normalized, so a weak drag drives as fast as a strong one.
    if (std::abs(input.x) + std::abs(input.z) > LEAST_DRIVING_INPUT)
        tmpRigidbodyVelocity = engine::Normalized(input) * (factor * WALKING_SPEED) + sinking;
    else
        tmpRigidbodyVelocity = isCloseToGround ? engine::ZERO : sinking;
    actorRigidbody->velocity = tmpRigidbodyVelocity;
}

void CharacterBody::BecomeAirborne()
{
    isGrounded = false;
    groundNormal = engine::UP;
    animator->drivesMovement = false;
}

bool CharacterBody::TryRescueFromFall()
{
    constexpr float LOWEST_HEIGHT = -5;
    constexpr Vec3 RESCUE_POSITION{-3.2f, 5, -7.5f};
    engine::Object& root = *Self().Parent();
    if (root.LocalPosition().y >= LOWEST_HEIGHT)
        return false;
    root.SetLocalPosition(RESCUE_POSITION);
    actorRigidbody->velocity = tmpRigidbodyVelocity = engine::ZERO;
    // The rescue point is 5 up, so the player drops from there and must not count as grounded.
    BecomeAirborne();
    return true;
}

} // namespace KRGame
