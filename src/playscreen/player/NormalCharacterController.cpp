/*
 * Turns movement input into the avatar's ground state, crouch, hops and animation, and plays its
 * digging and feeding. Move checks the ground first, then adjusts the capsule and the animator;
 * OnAnimatorMove then drives the body at a speed that depends on riding or hopping. OnFixedUpdate
 * watches the animator's state to end special actions and adds up walking time.
 * RefreshAnimationState starts those actions, and currentAnimationState ties the parts together:
 * while it is FeedDino, Move takes no input.
 */
#include "playscreen/player/NormalCharacterController.h"

#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "economy/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "playscreen/player/CharacterManager.h"
#include "services/device/VibrateHelper.h"
#include "visitors/places/ArtificialCheckinManager.h"

namespace KRGame {
namespace {

using engine::UP;
using engine::Vec3;

constexpr float K_HALF = 0.5f;
/// The ground ray's length in the air, and the distance within which the ground counts as close.
constexpr float CLOSE_GROUND_DISTANCE = 0.5f;
constexpr float HOP_SPEED_FACTOR = 0.6f;
constexpr float HOP_HEIGHT = 1.4f;
constexpr float LEAST_HOP_INPUT = 0.1f;
constexpr float LEAST_MOUNT_INPUT = 0.8f;
/// Walking counts toward the liner only above this player level.
constexpr int WALKING_TIME_LEVEL = 6;

constexpr auto TOOL_POP_TIME = 0.1s;
constexpr float FODDER_SCALE = 0.015f;
constexpr auto FODDER_TIME = 1.02s;
constexpr float SHOVEL_SCALE = 0.017f;
constexpr auto SHOVEL_TIME = 3.1s;
constexpr float DIGGING_TURN = 35;

} // namespace

void NormalCharacterController::OnCreate()
{
    Hub().CharacterManager().SetCharacterController(*this);
    Hub().CharacterManager().SetCosplayParticle(cosplayParticle);
}

void NormalCharacterController::OnStart()
{
    // The standing size is kept because RefreshCrouch always scales from it; scaling the current
    // size would shrink the capsule further at each crouch.
    capsuleHeight = capsule->Height();
    capsuleCenter = capsule->Center();
    origGroundCheckDistance = groundCheckDistance;
    shovel->SetActive(false);
    fodder->SetActive(false);
    // The emitter stays active from here on, and its rate alone turns the fodder trail on and off.
    feedParticle->settings.ratePerDistance = 0;
    feedParticle->Self().SetActive(true);
}

void NormalCharacterController::OnEnable()
{
    // A zero stamp makes the next step start the clock afresh, so time spent disabled is not
    // counted as walking.
    latestCalIdleTs = 0;
    if (IsRiding())
        animator->SetBool("IsRiding", true);
}

bool NormalCharacterController::IsRiding() const
{
    return dinoMountPresenter && dinoMountPresenter->IsRiding();
}

// Compares names, so each enumerator must be spelled exactly like its state in the animator.
bool NormalCharacterController::IsAnimatorIn(CharacterAnimationName state) const
{
    return animator->StateName() == engine::NameOf(state);
}

// Zero stands for no hop yet. With acrossingTime at 0.6, a hop begun at 10.0 lasts up to and
// including 10.6.
bool NormalCharacterController::IsAcrossing() const
{
    return latestAcrossingTime != 0 && engine::GameTime() - latestAcrossingTime <= acrossingTime;
}

void NormalCharacterController::Move(Vec3 move, bool crouch, bool /*jump*/)
{
    // Feeding skips the ground check and the crouch too, so isGrounded keeps its last value, but
    // the animator is still updated.
    if (currentAnimationState == CharacterAnimationState::FeedDino) {
        userMoveVector3 = engine::ZERO;
        UpdateAnimator(move);
        return;
    }
    const Vec3 localMove = TakeInput(move);
    // Comes before the other steps because it sets isGrounded and groundNormal for them.
    CheckGroundStatus(localMove);
    const Vec3 groundMove = TurnAlongGround(localMove);
    if (!isGrounded) {
        ApplyExtraGravity();
        // The ray is shortened in the air; CheckGroundStatus restores its full length on landing.
        origGroundCheckDistance = CLOSE_GROUND_DISTANCE;
    } else if (needAcross && !crouch && IsAnimatorIn(CharacterAnimationName::Grounded)) {
        // Clearing needAcross keeps one hop from vibrating at several steps.
        VibrateHelper::Vibrate();
        needAcross = false;
    }
    RefreshCrouch(crouch);
    UpdateAnimator(groundMove);
}

void NormalCharacterController::CheckGroundStatus(Vec3 localMove)
{
    const auto ground = engine::Raycast(RayOrigin(), -UP, origGroundCheckDistance);
    isCloseToGround = ground && ground->distance <= CLOSE_GROUND_DISTANCE;
    if (!ground) {
        // A hop over a gap is not a fall: the last ground state and normal stay in force until the
        // hop ends.
        if (!IsAcrossing())
            BecomeAirborne();
        return;
    }
    if (!IsAcrossing() && !IsRiding())
        TryStartHop(localMove);
    groundNormal = ground->normal;
    isGrounded = true;
    animator->drivesMovement = true;
    origGroundCheckDistance = groundCheckDistance;
}

void NormalCharacterController::TryStartHop(Vec3 localMove)
{
    const auto isHurdle = [](const engine::RayHit& hit) { return hit.collider->HasTag(Tags::PlayerAcrossTag); };
    // A hop needs both some input and a tagged hurdle ahead, so standing still before a fence does
    // nothing.
    needAcross =
        std::abs(localMove.x) + std::abs(localMove.z) > LEAST_HOP_INPUT &&
        std::ranges::any_of(
            engine::RaycastAll(RayOrigin(), Self().Forward(), acrossCheckDistance, {.hitsTriggers = true}), isHurdle);
    if (!needAcross)
        return;
    latestAcrossingTime = engine::GameTime();
    PlaySound("Jump");
    // Half the time goes up and half down: 0.3 s each for a hop of 0.6 s, so the figure is back
    // down as IsAcrossing ends.
    const engine::Seconds half(acrossingTime / 2);
    engine::Sequence(*figure)
        .Append(engine::LocalMoveTo(*figure, engine::Axis::Y, HOP_HEIGHT, half))
        .Append(engine::LocalMoveTo(*figure, engine::Axis::Y, 0, half).SetEase(engine::Ease::InQuad));
}

void NormalCharacterController::RefreshCrouch(bool crouch)
{
    const bool isAsked = isGrounded && crouch;
    // With crouch released under a low roof, the capsule keeps its present size until there is
    // room to stand.
    if (!isAsked && LacksHeadroom()) {
        crouching = true;
    } else if (!isAsked || !crouching) {
        crouching = isAsked;
        const float share = crouching ? K_HALF : 1;
        // Scaling the centre's offset from the feet keeps the capsule on the ground: a centre 0.9
        // above the feet drops to 0.45.
        const Vec3 feet = UP * FEET_HEIGHT;
        capsule->SetHeight(capsuleHeight * share);
        capsule->SetCenter(feet + (capsuleCenter - feet) * share);
    }
}

bool NormalCharacterController::LacksHeadroom() const
{
    // Half the radius keeps walls at the side from counting as a roof. For a capsule of radius 0.4
    // and standing height 1.8, a sphere of 0.2 starts 0.2 up and travels 1.6.
    const float radius = capsule->Radius() * K_HALF;
    const Vec3 origin = actorRigidbody->Self().Position() + UP * radius;
    return engine::SphereCast(origin, radius, UP, capsuleHeight - radius).has_value();
}

void NormalCharacterController::UpdateAnimator(Vec3 move)
{
    AnimateWalking();
    animator->SetBool("OnGround", isGrounded);
    animator->SetBool("OnAcross", IsAcrossing());
    // The sign of JumpLeg tells which half of the stride he is in. At normalized time 3.4 an
    // offset of 0.2 gives 0.6, the second half, so forwardAmount is negated.
    const float runCycle = glm::fract(animator->NormalizedTime() + runCycleLegOffset);
    if (isGrounded)
        animator->SetFloat("JumpLeg", runCycle < K_HALF ? forwardAmount : -forwardAmount);
    else
        animator->SetFloat("Jump", tmpRigidbodyVelocity.y);
    animator->speed = isGrounded && move != engine::ZERO ? animSpeedMultiplier : 1;

    const bool isServing = ArtificialCheckinManager::isInArtificialCheckin();
    // Holds the object at foot height except while serving. A hop is unaffected, since it lifts
    // only the figure below.
    if (const Vec3 place = Self().LocalPosition(); !isServing && place.y != FEET_HEIGHT)
        Self().SetLocalPosition({place.x, FEET_HEIGHT, place.z});
    if (!isServing && balanceCarAnimator)
        balanceCarAnimator->Self().SetActive(false);
    UpdateMount(move, isServing);
}

void NormalCharacterController::UpdateMount(Vec3 move, bool isServing)
{
    if (!IsRiding())
        return;
    using enum CharacterAnimationName;
    // In any other state, such as digging or feeding, and while serving, the mount is set aside.
    const bool isMounted = !isServing && (IsAnimatorIn(Grounded) || IsAnimatorIn(Riding));
    dinoMountPresenter->TempStop(!isMounted);
    // The length is squared, so the threshold of 0.8 means an input of about 0.89.
    if (isMounted)
        dinoMountPresenter->SetAnimatorMove(engine::SqrLength(move) > LEAST_MOUNT_INPUT);
}

void NormalCharacterController::OnAnimatorMove()
{
    if (!isGrounded || engine::DeltaTime() <= 0)
        return;
    // Riding takes precedence over a hop.
    const float factor = IsRiding() ? ridingSpeedMultiplier : IsAcrossing() ? HOP_SPEED_FACTOR : 1;
    Drive(moveSpeedMultiplier * factor, tmpRigidbodyVelocity.y);
}

void NormalCharacterController::OnFixedUpdate()
{
    if (TryRescueFromFall())
        return;
    // A rider may pass through "Grounded" between two steps.
    using enum CharacterAnimationName;
    // This ends a feed, touch or dig without a further call, and lets Move take input again after
    // a feed.
    if (IsAnimatorIn(Grounded) || IsAnimatorIn(Airborne) || IsAnimatorIn(Riding))
        currentAnimationState = CharacterAnimationState::Normal;
    CountWalkingTime();
}

void NormalCharacterController::CountWalkingTime()
{
    const float now = engine::GameTime();
    if (IsCalculatingWalkingDuration())
        calWalkingTotalDuration += now - latestCalIdleTs;
    // Moves on at idle steps too, so that only the span since the previous step is ever added.
    latestCalIdleTs = now;
}

bool NormalCharacterController::IsCalculatingWalkingDuration() const
{
    constexpr float NEARLY_ZERO = 0.1f;
    // A stamp of 0 fails this test, so the first step after a reset only starts the clock. The
    // speed is squared: 0.1 means about 0.32.
    return Hub().levelManager().Level() > WALKING_TIME_LEVEL && latestCalIdleTs > NEARLY_ZERO &&
           currentAnimationState == CharacterAnimationState::Normal && !IsAcrossing() &&
           engine::SqrLength(tmpRigidbodyVelocity) > NEARLY_ZERO && Self().IsActive();
}

void NormalCharacterController::ClearWalkingTotalDuration()
{
    calWalkingTotalDuration = 0;
    latestCalIdleTs = 0;
}

void NormalCharacterController::RefreshAnimationState(CharacterAnimationState state)
{
    // Undoes the turn of a dig that was cut short, so that a new dig does not add its turn to the
    // old one.
    characterContainer->SetLocalRotation(engine::UNROTATED);
    currentAnimationState = state;
    if (state == CharacterAnimationState::Normal) {
        animator->SetTrigger("BackToNormal");
        // The sequence's completion callback is what puts the tool away and undoes its effect, so
        // the sequence is finished here, not dropped.
        seq.Complete();
        return;
    }
    animator->SetTrigger(engine::NameOf(state));
    if (state == CharacterAnimationState::FeedDino) {
        feedParticle->settings.ratePerDistance = 1;
        ShowTool(*fodder, FODDER_SCALE, FODDER_TIME, [this] { feedParticle->settings.ratePerDistance = 0; });
    } else if (state == CharacterAnimationState::DigRelics) {
        VibrateHelper::Vibrate();
        characterContainer->Rotate(UP * DIGGING_TURN);
        ShowTool(*shovel, SHOVEL_SCALE, SHOVEL_TIME,
                 [this] { characterContainer->SetLocalRotation(engine::UNROTATED); });
    }
}

void NormalCharacterController::ShowTool(engine::Object& tool, float scale, engine::Seconds holdTime,
                                         engine::Action then)
{
    tool.SetActive(true).SetLocalScale(0);
    // Kept in seq so that a return to Normal can finish it early. Left alone, the fodder takes 0.1
    // + 1.02 + 0.1 = 1.22 s. The callback refers to the tool, which must outlive the sequence.
    seq = engine::Sequence(tool)
              .Append(engine::ScaleTo(tool, scale, TOOL_POP_TIME))
              .AppendInterval(holdTime)
              .Append(engine::ScaleTo(tool, 0.0f, TOOL_POP_TIME))
              .OnComplete([&tool, then = std::move(then)] {
                  tool.SetActive(false);
                  then();
              });
}

void NormalCharacterController::OnAnimationEvent(std::string_view name)
{
    if (name == "PlayShoveParticle")
        PlayShoveParticle();
}

void NormalCharacterController::PlayShoveParticle()
{
    PlaySound("DigSound");
    shoveParticle->Play();
    VibrateHelper::Vibrate();
}

} // namespace KRGame
