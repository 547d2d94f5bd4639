#include "playscreen/costume/CosplayCharacterController.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace KRGame {
namespace {

constexpr float CLOSE_RAY = 0.2f;
constexpr float RISING_RAY = 0.01f;
/// Of the input, along both axes together.
constexpr float LEAST_INPUT = 0.2f;
constexpr float LOWEST_HEIGHT = -5;
constexpr Vec3 RESCUE_POSITION{-3.2f, 5, -7.5f};

} // namespace

void CosplayCharacterController::OnStart()
{
    ApplyBodyMaterial();
    origGroundCheckDistance = groundCheckDistance;
}

void CosplayCharacterController::ApplyBodyMaterial()
{
    if (!BodyMeshRender)
        return;
    std::vector materials{isRewarded ? RewardedBodyMaterial : NormalBodyMaterial};
    if (BodyMeshRender->Materials().size() > 1)
        materials.push_back(BodyMeshRender->Materials()[1]);
    BodyMeshRender->SetMaterials(std::move(materials));
}

void CosplayCharacterController::Move(Vec3 move, bool /*crouch*/)
{
    const Vec3 localMove = TakeInput(move);
    CheckGroundStatus();
    const Vec3 alongGround = TurnAlongGround(localMove);
    if (!isGrounded) {
        ApplyExtraGravity();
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
    origGroundCheckDistance = groundCheckDistance;
}

void CosplayCharacterController::OnAnimatorMove()
{
    if (!isGrounded)
        return;
    Vec3& velocity = actorRigidbody->velocity;
    if (std::abs(userMoveVector3.x) + std::abs(userMoveVector3.z) > LEAST_INPUT)
        Drive(moveSpeedMultiplier, velocity.y);
    else
        velocity = {0, isCloseToGround ? 0 : std::min(velocity.y, 0.0f), 0};
}

void CosplayCharacterController::OnUpdate()
{
    Object& root = *Self().Parent();
    if (root.LocalPosition().y >= LOWEST_HEIGHT)
        return;
    root.SetLocalPosition(RESCUE_POSITION);
    actorRigidbody->velocity = ZERO;
    isGrounded = false;
    groundNormal = UP;
}

} // namespace KRGame
