/*
 * Dresses the avatar by swapping the mesh, materials and headgear of one body. AddAvatarFigure
 * keeps the model's first look as the classic one. ChangeSkin notes the new skin at once, while
 * Wear loads its assets a frame later.
 */
#include "playscreen/skins/SkinPresenter.h"

#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "engine/render/ModelInstance.h"

void SkinPresenter::ChangeSkin(SkinType skinType, bool withSound)
{
    // Wearing the same skin again makes no sound and loads nothing.
    if (currentSkinType == skinType)
        return;
    if (withSound)
        engine::After(*this, 20ms, [] { PlaySound("ChangeSkin"); });
    // Set before Wear, whose delayed steps drop their result if another skin has been chosen
    // since.
    currentSkinType = skinType;
    if (vipPcrown)
        vipPcrown->SetActive(skinType == SkinType::VIP);
    if (astronautHelmet)
        astronautHelmet->SetActive(skinType == SkinType::Astronaut);
    if (!skinnedMeshRenderer)
        return;

    if (skinType == SkinType::Classic) {
        skinnedMeshRenderer->SetMaterials(classicMaterials);
        skinnedMeshRenderer->SetMesh(classicMesh);
    } else if (const SkinModel* skin = KRGame::Hub().CharacterManager().SkinModels().Find(skinType)) {
        Wear(skinType, *skin);
    }
}

void SkinPresenter::Wear(SkinType skinType, const SkinModel& skin)
{
    if (skin.IsUniqueMesh) {
        engine::AfterFrames(*this, 1, [this, skinType, address = "Mesh_" + skin.Name] {
            if (auto mesh = engine::LoadMesh(address); mesh && IsStillWearing(skinType))
                skinnedMeshRenderer->SetMesh(std::move(mesh));
        });
    } else {
        // The skin before may have left a mesh of its own.
        skinnedMeshRenderer->SetMesh(classicMesh);
    }
    engine::AfterFrames(*this, 1, [this, skinType, address = "Mat_" + skin.Name, slots = skin.MaterialCount] {
        // One material fills all the slots: a count of 3 gives three copies, and 0 still gives
        // one. If loading fails, the present materials stay.
        if (const auto material = engine::LoadMaterial(address); material && IsStillWearing(skinType))
            skinnedMeshRenderer->SetMaterials(std::vector(std::max(slots, 1), material));
    });
}

SkinPresenter& AddAvatarFigure(engine::Object& root, engine::Object& holder)
{
    engine::AddModel(holder, "Models/People/Avatar");
    for (const char* name : {"Helmet", "Crown", "Shovel", "Fodder"})
        holder.FindDescendant(name)->SetActive(false);

    auto& body = holder.At("Figure/Body").Require<engine::SkinnedMeshRenderer>();
    auto& presenter = root.Add<SkinPresenter>();
    presenter.skinnedMeshRenderer = body;
    // Read before any ChangeSkin, or Classic would bring back another skin's look.
    presenter.classicMesh = body.GetMesh();
    presenter.classicMaterials = body.Materials();
    presenter.astronautHelmet = holder.FindDescendant("Helmet");
    presenter.vipPcrown = holder.FindDescendant("Crown");
    return presenter;
}
