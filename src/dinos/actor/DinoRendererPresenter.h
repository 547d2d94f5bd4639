#pragma once

#include "dinos/roster/DinoModel.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

/// Gives a species' model the look of a level. It is on the root of the template whose address is the species' id.
class DinoRendererPresenter : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Outline stencilOutline;
    /// Shown over a dinosaur that can be merged.
    engine::Ref<engine::Object> mergeable;
    engine::Ref<engine::ParticleSystem> upgradeParticle;

    /// A model for a dialog: idle, on its parent's layer, out of reach of rays, and not hovering.
    static DinoRendererPresenter& InstantiateFigure(const KRGame::DinoMetadataModel& species, int level,
                                                    engine::Object& parent);

    void RefreshMeshAndMaterailsAsync(const KRGame::DinoModel& dino);
    /// What has no address stays as it is.
    void RefreshMeshAndMaterailsAsync(const std::string& meshPath, const std::vector<std::string>& matPath);
    void ChangeMesh(engine::MeshPtr mesh);
    void ChangeMaterail(std::vector<engine::MaterialPtr> materials);
    void SetMergeableActive(bool active);
    void PlayUpgradeParticle();
    /// As loud wherever the model is, for a dialog.
    void GrowlCloseUp();

private:
    void OnCreate() override { SetMergeableActive(false); }
};
