#pragma once

#include "engine/tween/Tween.h"
#include "playscreen/player/CharacterBody.h"

class DinoMountPresenter;
namespace engine {
class ParticleSystem;
}

namespace KRGame {

/// The avatar out of costume. It walks, hops fences, rides, digs and feeds.
class NormalCharacterController : public CharacterBody {
public:
    /// Each but `Normal` is also the name of the animator's trigger.
    enum class CharacterAnimationState { Normal, TouchDino, FeedDino, DigRelics };
    /// The animator's states.
    enum class CharacterAnimationName {
        Grounded,
        Airborne,
        TouchDino,
        FeedDino,
        DigRelics,
        ShowOffRelics,
        Happy,
        Sad,
        Riding
    };

    float runCycleLegOffset = 0.2f;
    float acrossCheckDistance = 1;
    /// The length of a hop, in seconds.
    float acrossingTime = 0.6f;
    float ridingSpeedMultiplier = 1.45f;

    engine::Ref<engine::Object> characterContainer;
    /// Below the container. It is lifted over a fence, while the capsule passes through.
    engine::Ref<engine::Object> figure;
    engine::Ref<engine::Object> shovel;
    engine::Ref<engine::Object> fodder;
    engine::Ref<engine::ParticleSystem> shoveParticle;
    engine::Ref<engine::ParticleSystem> feedParticle;
    engine::Ref<engine::ParticleSystem> cosplayParticle;
    engine::Ref<DinoMountPresenter> dinoMountPresenter;
    /// Of a balance car that the avatar never rides. Its object is kept hidden.
    engine::Ref<engine::Animator> balanceCarAnimator;

    void Move(engine::Vec3 move, bool crouch, bool jump) override;
    /// Whether it is in the middle of a hop.
    bool IsAcrossing() const;
    void RefreshAnimationState(CharacterAnimationState state);
    void PlayShoveParticle();
    /// The avatar has no vehicle, so this does nothing.
    void StopDriving() {}

    /// Seconds.
    float WalkingTotalDuration() const { return calWalkingTotalDuration; }
    void ClearWalkingTotalDuration();
    bool IsCalculatingWalkingDuration() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { latestCalIdleTs = 0; }
    void OnApplicationPause(bool /*paused*/) override { latestCalIdleTs = 0; }
    void OnFixedUpdate() override;
    void OnAnimatorMove() override;
    void OnAnimationEvent(std::string_view name) override;

    bool IsRiding() const;
    bool IsAnimatorIn(CharacterAnimationName state) const;
    void CheckGroundStatus(engine::Vec3 localMove);
    void TryStartHop(engine::Vec3 localMove);
    void RefreshCrouch(bool crouch);
    bool LacksHeadroom() const;
    void UpdateAnimator(engine::Vec3 move);
    void UpdateMount(engine::Vec3 move, bool isServing);
    void CountWalkingTime();
    /// Pops a tool into the hand, and out again after `holdTime`.
    void ShowTool(engine::Object& tool, float scale, engine::Seconds holdTime, engine::Action then);

    /// The length of the ground ray that is in use.
    float origGroundCheckDistance = 0;
    float capsuleHeight = 0;
    engine::Vec3 capsuleCenter = engine::ZERO;
    bool crouching = false;
    CharacterAnimationState currentAnimationState = CharacterAnimationState::Normal;
    engine::Tween seq;
    bool needAcross = false;
    // Game times; 0 for never.
    float latestAcrossingTime = 0;
    float latestCalIdleTs = 0;
    float calWalkingTotalDuration = 0;
};

} // namespace KRGame
