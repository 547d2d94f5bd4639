#include "playscreen/skins/SkinPresenter.h"

#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "engine/render/ModelInstance.h"

void SkinPresenter::ChangeSkin(SkinType skinType, bool withSound)
{
    if (currentSkinType == skinType)
        return;
    if (withSound)
        engine::After(*this, 20ms, [] { PlaySound("ChangeSkin"); });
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
        Wear(*skin);
    }
}

void SkinPresenter::Wear(const SkinModel& skin)
{
    if (auto mesh = skin.IsUniqueMesh ? engine::LoadMesh("Mesh_" + skin.Name) : classicMesh)
        skinnedMeshRenderer->SetMesh(std::move(mesh));
    if (const auto material = engine::LoadMaterial("Mat_" + skin.Name))
        skinnedMeshRenderer->SetMaterials(std::vector(std::max(skin.MaterialCount, 1), material));
}

SkinPresenter& AddAvatarFigure(engine::Object& root, engine::Object& holder)
{
    engine::AddModel(holder, "Models/People/Avatar");
    for (const char* name : {"Helmet", "Crown", "Shovel", "Fodder"})
        holder.FindDescendant(name)->SetActive(false);

    auto& body = holder.At("Figure/Body").Require<engine::SkinnedMeshRenderer>();
    auto& presenter = root.Add<SkinPresenter>();
    presenter.skinnedMeshRenderer = body;
    presenter.classicMesh = body.GetMesh();
    presenter.classicMaterials = body.Materials();
    presenter.astronautHelmet = holder.FindDescendant("Helmet");
    presenter.vipPcrown = holder.FindDescendant("Crown");
    return presenter;
}
