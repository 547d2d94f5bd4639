#include "core/Tags.h"
#include "core/settings/SettingManager.h"
#include "dinos/actor/DinosaurBase.h"
#include "dinos/actor/WildIsle.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <numbers>

namespace {

using engine::AnimatorController;
using engine::Object;
using engine::Vec3;

struct IsleLayout {
    Vec3 center = engine::ZERO;
    /// How far from the middle the animals may go.
    float range = 0;

    void Describe(engine::Record& record) { record("center", center)("range", range); }
};

struct SceneLayout {
    IsleLayout wildIsle;

    void Describe(engine::Record& record) { record("wildIsle", wildIsle); }
};

constexpr auto FADE = 0.25s;

/// Every state loops, so that a roamer always wakes again.
template <const char* NAME>
void DescribeRoamer(AnimatorController& controller)
{
    const auto named = [](std::string_view state) { return fmt::format("{}|{}", NAME, state); };
    for (const KRGame::DinosaurBase::Rest& rest : KRGame::ROAMER_RESTS)
        controller.Loop(named(rest.state)).Clip(named(rest.clip)).Speed(rest.speed);
    controller.Loop(named("IdleAttack")).Clip(named("Attack"));
    for (const std::string_view gait : {"Walk", "WalkGrowl", "Run", "RunGrowl", "RunAttack"})
        controller.Loop(named(gait));
    controller.FromAny(named("WalkGrowl")).IfEquals("Move", 1).If("Growl").Fade(FADE);
    controller.FromAny(named("Walk")).IfEquals("Move", 1).IfNot("Growl").Fade(FADE);
    controller.FromAny(named("RunGrowl")).IfEquals("Move", 2).If("Growl").Fade(FADE);
    controller.FromAny(named("RunAttack")).IfEquals("Move", 2).If("Attack").Fade(FADE);
    controller.FromAny(named("Run")).IfEquals("Move", 2).Fade(FADE);
    controller.FromAny(named("IdleAttack")).IfEquals("Move", 0).If("Attack").Fade(FADE);
    const auto& rests = KRGame::ROAMER_RESTS;
    for (std::size_t value = 0; value < rests.size(); ++value) {
        controller.FromAny(named(rests[value].state))
            .IfEquals("Move", 0)
            .IfNot("Attack")
            .IfEquals("Idle", static_cast<int>(value))
            .Fade(FADE);
    }
}

constexpr char STEGOSAURUS[] = "Stegosaurus";
constexpr char PROTOCERATOPS[] = "Protoceratops";

constexpr float SHORE_HEIGHT = 4;

/// A walk that matches the steps of its clip, and a run that stays inside the isle.
constexpr float WALK_SPEED = 1.8f;
constexpr float RUN_SPEED = 4.2f;

template <class Roamer, const char* NAME>
void AddRoamer(Object& isle, Object& guide, std::string_view model, Vec3 place, float yaw, float range,
               std::string_view voice)
{
    Object& root = isle.AddChild(NAME, place).SetLocalEulerAngles({0, yaw, 0});
    engine::AddModel(root, model);
    root.Add<engine::Animator>(DescribeRoamer<NAME>);
    const engine::Bounds& body = root.Child(0).GetInChildren<engine::SkinnedMeshRenderer>()->GetMesh()->bounds;
    // Upright and round, so that turning never pushes it into the shore or the other animal, and as tall as the shore,
    // so that a bump never lifts it onto either.
    const float girth = std::min(body.Size().x, body.Size().z);
    root.Add<engine::CapsuleCollider>(girth / 2, SHORE_HEIGHT, Vec3(0, SHORE_HEIGHT / 2, 0));
    root.Add<engine::RigidBody>();
    root.Add<engine::BlobShadow>(engine::Vec2(body.Size().x, body.Size().z) * 1.1f);
    auto& growl = root.Add<engine::AudioSource>();
    growl.clip = engine::LoadAudioClip(voice);
    growl.spatialBlend = 1;
    SettingManager::MuteWithSoundEffects(growl);

    auto& roamer = root.Add<Roamer>();
    roamer.guiderCenter = guide;
    roamer.guiderRadius = range;
    roamer.walkSpeed = WALK_SPEED;
    roamer.runSpeed = RUN_SPEED;
}

/// A ring of unseen walls, just inside the trees along the shore, that turns the animals back.
void AddShore(Object& isle, float range)
{
    constexpr int SIDES = 16;
    const float inner = range + 1.5f;
    const float side = 2 * inner * std::tan(std::numbers::pi_v<float> / SIDES) + 0.5f;
    for (int i = 0; i < SIDES; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / SIDES;
        Object& wall = isle.AddChild("Shore").SetLocalEulerAngles({0, degrees, 0});
        wall.SetLocalPosition(wall.LocalRotation() * Vec3(0, SHORE_HEIGHT / 2, inner + 0.5f));
        wall.Add<engine::BoxCollider>(Vec3(side, SHORE_HEIGHT, 1));
    }
}

void BuildWildIsle(Object& root)
{
    const IsleLayout layout = engine::ReadJsonAsset<SceneLayout>("Layout/Scene").wildIsle;
    // The isle's model stands in the sea, and its ground is the scene's usual floor.
    Object& isle = root.AddChild("Isle", layout.center);
    engine::AddModel(isle.AddChild("Ground", {0, -layout.center.y, 0}), "Models/Grounds/WildIsle");
    isle.AddChild("Floor", {0, -0.5f, 0})
        .SetTag(Tags::GroundTag)
        .Add<engine::BoxCollider>(Vec3(4 * layout.range, 1, 4 * layout.range));
    AddShore(isle, layout.range);
    Object& guide = isle.AddChild("Guide");
    AddRoamer<KRGame::Stegosaurus, STEGOSAURUS>(isle, guide, "Models/Dinos/Wild/Stegosaurus", {-3, 0, 2}, 40,
                                                layout.range, "Audio/Growl_1_2");
    AddRoamer<KRGame::Protoceratop, PROTOCERATOPS>(isle, guide, "Models/Dinos/Wild/Protoceratops", {3, 0, -2}, 220,
                                                   layout.range, "Audio/Growl_1_1");
}

const engine::Template WILD_ISLE(KRGame::WILD_ISLE_ADDRESS, BuildWildIsle);

} // namespace
