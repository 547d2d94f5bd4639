/*
 * Builds the object tree of the park scene: the park with its containers, the player with the
 * cameras, the interface and the managers. BuildParkScene hands the containers to the
 * ParkScenePresenter, which fills them when it starts. The rest is chained by what each step
 * needs: the cameras hang on the player, and the HUD needs the interface's camera. Three cameras
 * share the layers between them and draw over one another in order of depth.
 */
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/kit/Frames.h"
#include "dinos/actor/PterosaurPresenter.h"
#include "dinos/actor/WildIsle.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "economy/pickups/RubbishManager.h"
#include "economy/pickups/ThrowItemManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sea.h"
#include "engine/scene/Scene.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "playscreen/player/CharacterBody.h"
#include "playscreen/player/CollectionInfoManager.h"
#include "playscreen/scene/ParkScenePresenter.h"
#include "progression/navigation/ArrowNavigationPointPresenter.h"
#include "visitors/director/AStarManager.h"
#include "visitors/tasks/DestinationPresenter.h"

namespace {

using engine::Camera;
using engine::MaskOf;
using engine::Object;
using KRGame::CameraManager;

constexpr engine::LayerMask BILLBOARD_LAYERS = MaskOf(Layers::Billboard) | MaskOf(Layers::RevenueBillboard);
/// Above the HUD, and below the splash.
constexpr int DIALOG_ORDER = 10;

// The avatar's start is where his feet touch the ground, not where his root object goes.
struct SceneLayout {
    engine::Vec3 avatarStart = engine::ZERO;

    void Describe(engine::Record& record) { record("avatarStart", avatarStart); }
};

Camera& AddCamera(Object& parent, std::string_view name, engine::LayerMask layers)
{
    auto& camera = parent.AddChild(name).SetLayer(Layers::Default).Add<Camera>();
    camera.SetFieldOfView(CameraManager::DEFAULT_FIELD_OF_VIEW);
    camera.SetCullingMask(layers);
    return camera;
}

// The new camera is a child of the main one already when the children are counted, so the first
// gets the main depth plus 1 and the second plus 2: a later camera draws over an earlier one. It
// clears only the depth, which keeps the picture below it but lets nothing in that picture hide
// what it draws.
Camera& AddCameraOver(Camera& main, std::string_view name, engine::LayerMask layers)
{
    Camera& camera = AddCamera(main.Self(), name, layers);
    camera.SetDepth(main.Depth() + static_cast<float>(main.Self().ChildCount()));
    camera.SetClears(engine::ClearMode::Depth);
    return camera;
}

/// They follow the avatar by being its children. Gives the interface's camera.
Camera& AddCameras(Object& player)
{
    // The main camera leaves out just the layers that the other two draw, so nothing appears
    // twice. A new layer shows up here unless it is added to this mask.
    Camera& main = AddCamera(player, "Main Camera", ~(BILLBOARD_LAYERS | MaskOf(Layers::UI)));
    main.Self().SetTag(Tags::MainCamera).SetLocalPosition(CameraManager::DEFAULT_POSITION);
    main.Self().SetLocalEulerAngles(CameraManager::DEFAULT_ANGLES);
    AddCameraOver(main, "BillboardCamera", BILLBOARD_LAYERS);
    return AddCameraOver(main, "UICamera", MaskOf(Layers::UI));
}

Object& AddPlayer(Object& park)
{
    const engine::Vec3 feet = engine::ReadJsonAsset<SceneLayout>("Layout/Scene").avatarStart;
    // FEET_HEIGHT is measured from the root up to the feet, so subtracting it puts the feet on the
    // start. At -1, for example, the root goes 1 above the ground.
    const engine::Vec3 position = feet - engine::UP * KRGame::CharacterBody::FEET_HEIGHT;
    Object& player = engine::Instantiate("Prefabs/Player/Avatar", position, engine::UNROTATED, &park).SetName("Player");
    player.Add<engine::AudioListener>();
    return player;
}

// The HUD stands before its camera, so that rewards can fly to it from the world. Dialogs lie over every camera,
// because a mini-game switches the main one off.
void AddInterface(Object& scene, Camera& camera)
{
    Object& hud = scene.AddChild("HUD");
    // This has to come before the next line, which requires the canvas to be there.
    kit::Screen(hud);
    hud.Require<engine::ui::Canvas>().SetCamera(camera);
    engine::Instantiate(UIPanelPresenter::ADDRESS, &hud).SetName("UIPanel");
    kit::Screen(scene.AddChild("DialogParent").SetTag(Tags::DialogParent), DIALOG_ORDER);
}

void AddManagers(Object& managers)
{
    managers.AddChild("CollectionInfoManager").Add<CollectionInfoManager>();
    managers.AddChild("AStarManager").Add<AStarManager>();
    managers.AddChild("RubbishManager").Add<KRGame::RubbishManager>();
    managers.AddChild("RandomDropPropsManager").Add<KRGame::RandomDropPropsManager>();
    managers.AddChild("ThrowItemManager").Add<ThrowItemManager>();
}

void BuildParkScene(Object& scene)
{
    Object& park = scene.AddChild("Park");
    // The presenter's OnCreate and OnStart use the containers without checking them, so they have
    // to be assigned in this function, before either runs.
    auto& presenter = park.Add<ParkScenePresenter>();
    park.AddChild("Sea").Add<engine::Sea>();
    presenter.originalGround = park.AddChild("OriginalGround");
    presenter.grounds = park.AddChild("Grounds");
    presenter.constructions = park.AddChild("Constructions");
    presenter.npcs = park.AddChild("NPCs");
    park.AddChild("Dinos").SetTag(Tags::DinoParent);
    presenter.pterosaur =
        engine::Instantiate(KRGame::PterosaurPresenter::ADDRESS, &park).Require<KRGame::PterosaurPresenter>();
    engine::Instantiate(KRGame::WILD_ISLE_ADDRESS, &park);
    engine::Instantiate(ArrowNavigationPointPresenter::ALL_ADDRESS, &park);
    engine::Instantiate(DestinationPresenter::ADDRESS, &park);

    // The calls run from the inside out: the player is made first, then his cameras, then the
    // interface.
    AddInterface(scene, AddCameras(AddPlayer(park)));
    AddManagers(scene.AddChild("Managers"));
}

// Nothing reads this constant. Its constructor ties the scene's name to the function that builds
// it, so it must stay.
const engine::SceneTemplate PARK_SCENE(ParkScenePresenter::SCENE, BuildParkScene);

} // namespace
