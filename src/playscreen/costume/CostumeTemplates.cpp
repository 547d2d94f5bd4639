/*
 * Registers the prefabs of the costumed characters. They differ in name and model alone:
 * BuildCostume gives them the same range ring, shadow, controller and touch steering.
 */
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/Template.h"
#include "playscreen/costume/CosplayCharacterController.h"
#include "playscreen/costume/CosplayTouchController.h"

using namespace engine;

namespace {

void DescribeCostume(AnimatorController& controller)
{
    // Forward mixes neighbouring clips: 0.25 lies halfway between idle and walk.
    controller.Blend("Grounded", "Forward", {{0, "Idle"}, {0.5f, "Walk"}, {1, "Run"}});
}

void BuildCostume(Object& root, std::string_view model)
{
    AddModel(root, model);
    // The keeper in his costume, as in his own clothes, but not the ring around him on the ground.
    KeepInSight(root);
    AddModel(root.AddChild("Range", {0, 0.02f, 0}), "Models/Things/RangeRing");
    root.Add<BlobShadow>(2.0f);

    auto& body = root.Add<KRGame::CosplayCharacterController>();
    body.animator = root.Add<Animator>(DescribeCostume);
    // "Body" is a part of the model, so AddModel has to run before this.
    body.BodyMeshRender = root.At("Body").Require<SkinnedMeshRenderer>();
    body.NormalBodyMaterial = LoadMaterial("Models/People/CostumeNormal");
    // Both materials are loaded, as the controller picks one by isRewarded when it starts.
    body.RewardedBodyMaterial = LoadMaterial("Models/People/CostumeSenior");
    root.Add<KRGame::CosplayTouchController>();
    // Stays inactive until the code that uses the costume switches it on.
    root.SetActive(false);
}

Template Costume(const std::string& name)
{
    // Captures the name by copy, since the builder can run after this call has returned.
    return Template("Prefabs/Player/" + name, [name](Object& root) { BuildCostume(root, "Models/People/" + name); });
}

const Template COSTUMES[]{Costume("CosplayCharacter"), Costume("CosplayCharacter1"), Costume("CosplayCharacter2"),
                          Costume("CosplayCharacter3")};

} // namespace
