/*
 * Moves a costumed character that can walk but not jump or crouch. Move turns the input into a
 * direction along the ground, and OnAnimatorMove drives the body while it is grounded. Both rely
 * on the ground state that CheckGroundStatus updates, so the ray is cast before the direction is
 * fitted to the ground.
 */
#include "playscreen/costume/CosplayCharacterController.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace KRGame {
namespace {

constexpr float CLOSE_RAY = 0.2f;
constexpr float RISING_RAY = 0.01f;

} // namespace

void CosplayCharacterController::OnStart()
{
    // Reads isRewarded once, so the flag has to be set before the start.
    ApplyBodyMaterial();
    origGroundCheckDistance = groundCheckDistance;
}

void CosplayCharacterController::ApplyBodyMaterial()
{
    if (!BodyMeshRender)
        return;
    std::vector materials{isRewarded ? RewardedBodyMaterial : NormalBodyMaterial};
    // SetMaterials takes the whole list, so the second material has to be carried over.
    if (BodyMeshRender->Materials().size() > 1)
        materials.push_back(BodyMeshRender->Materials()[1]);
    BodyMeshRender->SetMaterials(std::move(materials));
}

void CosplayCharacterController::Move(Vec3 move, bool /*crouch*/, bool /*jump*/)
{
    const Vec3 localMove = TakeInput(move);
    CheckGroundStatus();
    const Vec3 alongGround = TurnAlongGround(localMove);
    if (!isGrounded) {
        ApplyExtraGravity();
        // Sets the length of the next cast: 0.01 while rising, so that ground just left does not
        // count as a landing, and 0.2 while falling.
        origGroundCheckDistance = actorRigidbody->velocity.y < 0 ? CLOSE_RAY : RISING_RAY;
    }
    AnimateWalking();
    animator->speed = isGrounded && alongGround != ZERO ? animSpeedMultiplier : 1;
}

void CosplayCharacterController::CheckGroundStatus()
{
    const auto hit = Raycast(RayOrigin(), -UP, origGroundCheckDistance);
    isCloseToGround = hit && hit->distance <= CLOSE_RAY;
    if (!hit)
        return;
    groundNormal = hit->normal;
    isGrounded = true;
    animator->drivesMovement = true;
    origGroundCheckDistance = groundCheckDistance;
}

void CosplayCharacterController::OnAnimatorMove()
{
    if (isGrounded)
        Drive(moveSpeedMultiplier, actorRigidbody->velocity.y);
}

} // namespace KRGame
