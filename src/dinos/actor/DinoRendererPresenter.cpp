/*
 * Gives a figure the look of its species and level. The model supplies addresses for mesh and
 * materials, the refresh methods load them, and the change methods put them on the renderer, with
 * the outline applied last. InstantiateFigure makes a stand-alone figure for display, without an
 * actor or an owned dinosaur behind it. Optional parts such as the mergeable mark and the upgrade
 * particles are skipped where a figure has none.
 */
#include "dinos/actor/DinoRendererPresenter.h"

#include "dinos/actor/FlyingDinoPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

DinoRendererPresenter& DinoRendererPresenter::InstantiateFigure(const KRGame::DinoMetadataModel& species, int level,
                                                                engine::Object& parent)
{
    // The figure takes the layer of its parent, so it is drawn with whatever surrounds it.
    auto& figure = engine::Instantiate(species.metaID, &parent).SetLayerRecursively(parent.Layer());
    // The figure's first child must have a collider; it is disabled so that a figure made for show
    // takes no part in physics.
    figure.Child(0).Require<engine::Collider>().SetEnabled(false);
    if (auto* flier = figure.Child(0).Get<FlyingDinoPresenter>())
        flier->SetShow(true);

    // A temporary model, needed to work out the addresses for this level. It ends with this
    // method, after the refresh has used it, and does not enter the roster here.
    KRGame::DinoModel dino(species.metaID);
    dino.metadata = &species;
    dino.Level = level;
    auto& look = figure.Require<DinoRendererPresenter>();
    look.RefreshMeshAndMaterailsAsync(dino);
    return look;
}

void DinoRendererPresenter::RefreshMeshAndMaterailsAsync(const KRGame::DinoModel& dino)
{
    RefreshMeshAndMaterailsAsync(dino.MeshPath(), dino.MatPath());
}

void DinoRendererPresenter::RefreshMeshAndMaterailsAsync(const std::string& meshPath,
                                                         const std::vector<std::string>& matPath)
{
    // An empty path keeps the current mesh, and an empty list below keeps the current materials,
    // so either can be changed alone.
    if (!meshPath.empty())
        ChangeMesh(engine::LoadMesh(meshPath));
    std::vector<engine::MaterialPtr> materials;
    for (const auto& address : matPath)
        materials.push_back(engine::LoadMaterial(address));
    if (!materials.empty())
        ChangeMaterail(std::move(materials));
}

void DinoRendererPresenter::ChangeMesh(engine::MeshPtr mesh)
{
    if (meshRenderer && mesh)
        meshRenderer->SetMesh(std::move(mesh));
}

void DinoRendererPresenter::ChangeMaterail(std::vector<engine::MaterialPtr> materials)
{
    if (!meshRenderer)
        return;
    meshRenderer->SetMaterials(std::move(materials));
    // Applied after the new materials are in place, so that every change of materials ends with
    // the outline set.
    meshRenderer->SetOutline(stencilOutline);
}

void DinoRendererPresenter::SetMergeableActive(bool active)
{
    if (mergeable)
        mergeable->SetActive(active);
}

void DinoRendererPresenter::PlayUpgradeParticle()
{
    if (upgradeParticle)
        upgradeParticle->Play();
}

void DinoRendererPresenter::GrowlCloseUp()
{
    Self().Require<engine::Animator>().SetTrigger("growl");
    auto& voice = Self().Require<engine::AudioSource>();
    // Zero makes the sound fully two-dimensional, so its loudness does not depend on the distance
    // to the listener.
    voice.spatialBlend = 0;
    voice.Play();
}
