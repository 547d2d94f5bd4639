#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "playscreen/player/CharacterManager.h"

/// Dresses a figure: the avatar, or one on the skin page.
class SkinPresenter : public engine::Component {
public:
    using SkinType = KRGame::CharacterManager::SkinType;

    engine::MeshPtr classicMesh;
    std::vector<engine::MaterialPtr> classicMaterials;
    // A figure may lack any of these.
    engine::Ref<engine::Object> astronautHelmet;
    engine::Ref<engine::Object> vipPcrown;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    void ChangeSkin(SkinType skinType, bool withSound);
    /// None until the first skin is put on.
    std::optional<SkinType> CurrentSkinType() const { return currentSkinType; }

private:
    /// The assets arrive a frame later, like those of a download. One for a skin taken off since is dropped.
    void Wear(SkinType skinType, const SkinModel& skin);
    bool IsStillWearing(SkinType skinType) const { return currentSkinType == skinType && skinnedMeshRenderer; }

    std::optional<SkinType> currentSkinType;
};

/// Builds the avatar's model below `holder`, with empty hands, and adds the presenter that dresses it to `root`.
SkinPresenter& AddAvatarFigure(engine::Object& root, engine::Object& holder);
