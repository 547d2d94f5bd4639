#pragma once

#include "dinos/riding/DinoMountManager.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

/// Sits on the walking body, and puts the avatar on a dinosaur's back.
class DinoMountPresenter : public engine::Component {
public:
    struct Keys {
        static constexpr std::string_view LATEST_DINO_MOUNT_ID_KEY =
            "KR.StorageKeys.DinoMountPresenter.LATEST_DINO_MOUNT_ID_KEY";
    };

    engine::Ref<engine::Object> dinoMountContainer;
    engine::Ref<engine::Object> characterContainer;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::ParticleSystem> disappear;

    /// Throws while there is no avatar.
    static DinoMountPresenter& OfAvatar();
    /// The mount that was ridden last, or else the table's first.
    static const DinoMountModel& LatestDinoMountModel();
    static const std::string& LatestDinoMountId() { return LatestDinoMountModel().Path; }
    static void SetLatestDinoMountId(const std::string& path);

    void RideMount(const DinoMountModel& mount);
    void StopRiding();
    /// Hides the mount while the avatar does something else.
    void TempStop(bool stop);
    void SetAnimatorMove(bool isMoving);
    void PlayRidingAnim(bool riding);

    bool IsRiding() const { return !currentDinoID.empty(); }
    /// The path of the mount that is ridden, or empty.
    const std::string& CurrentDinoID() const { return currentDinoID; }

private:
    void OnFixedUpdate() override;
    void Announce();

    std::string currentDinoID;
    engine::Ref<engine::Animator> curMountAnimator;
    float movingSpeed = 1;
    /// The bone that is sat on, and how the rider is moved and turned from it.
    engine::Ref<engine::Object> spine3;
    engine::Vec3 height = engine::ZERO;
    engine::Vec3 rotate = engine::ZERO;
    bool isTempStop = false;
};
