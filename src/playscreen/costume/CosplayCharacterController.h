#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "playscreen/player/CharacterBody.h"

namespace KRGame {

/// The avatar in a costume. It only walks.
class CosplayCharacterController : public CharacterBody {
public:
    engine::Ref<engine::SkinnedMeshRenderer> BodyMeshRender;
    engine::MaterialPtr NormalBodyMaterial;
    engine::MaterialPtr RewardedBodyMaterial;
    /// Whether it is the senior costume.
    bool isRewarded = false;

    void Move(engine::Vec3 move, bool crouch, bool jump) override;
    void DestroySelf() { engine::Destroy(&Self()); }

private:
    void OnStart() override;
    void OnUpdate() override { TryRescueFromFall(); }
    void OnAnimatorMove() override;

    void ApplyBodyMaterial();
    void CheckGroundStatus();

    /// The length of the ground ray that is in use.
    float origGroundCheckDistance = 1;
};

} // namespace KRGame
