/*
 * Builds the merge stage from a template and stands dinosaurs on it. BuildPlatform hands the
 * component its model, its spots and the object that holds the dinosaurs, and CreateDino relies on
 * all of these to fill the spots in order.
 */
#include "dinos/merging/DinoMergePlatformPresenter.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelInstance.h"

void DinoMergePlatformPresenter::CreateDino(const KRGame::DinoPtr& dino)
{
    const auto index = static_cast<int>(dinos.size());
    // The count so far is the index of the next spot: with two placed, the third goes to child 2.
    if (index < positionContainer->ChildCount())
        dinos.emplace_back(DinoPresenter::Spawn(dino, positionContainer->Child(index).Position(), dinoContainer));
}

namespace {

constexpr engine::Vec3 STAGE_SIZE{24, 2, 12};

void BuildPlatform(engine::Object& root)
{
    auto& platform = root.Add<DinoMergePlatformPresenter>();
    auto& model = root.AddChild("Model");
    engine::AddModel(model, "Models/Things/MergePlatform");
    model.AddChild("Floor", {0, -STAGE_SIZE.y / 2, 0}).Add<engine::BoxCollider>(STAGE_SIZE);
    // Set after the floor is added, so that its collider gets the layer too.
    model.SetLayerRecursively(Layers::DinoMergePlatform);
    platform.model = model;
    platform.positionContainer = model.At("Spots");
    platform.dinoContainer = root.AddChild("Dinos");
    // It may appear where the avatar stands, and must not shove it.
    for (const int layer : {Layers::Default, Layers::Player})
        engine::SetLayersCollide(Layers::DinoMergePlatform, layer, false);
}

const engine::Template PLATFORM(DinoMergePlatformPresenter::ADDRESS, BuildPlatform);

} // namespace
