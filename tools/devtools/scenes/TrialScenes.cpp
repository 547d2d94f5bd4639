/*
 * Defines four developer scenes, each as a template that pairs a name with a build function. A
 * builder sets up the camera first, then adds blocks and hangs the components under trial on them
 * or on plain objects.
 */
#include "core/kit/Style.h"
#include "devtools/scenes/HXScenePresenter.h"
#include "devtools/scenes/InertComponents.h"
#include "devtools/scenes/KeyboardTrials.h"
#include "devtools/scenes/NavigationTrials.h"
#include "devtools/scenes/Stage.h"
#include "engine/scene/Scene.h"
#include "progression/navigation/ArrowGuiderPresenter.h"

using namespace engine;
using namespace kit::Palette;

namespace devtools {
namespace {

/// On the park's lower level.
constexpr Vec3 ENTRANCE{0, 3, 10};
constexpr Vec3 FIGURE_SIZE{1.2f, 2.6f, 1.2f};
/// In plots from the origin: more than the park has.
constexpr int TILE_REACH = 16;
constexpr float WALKING_SPEED = 5;

Object& AddWalker(Object& scene, std::string_view name, Vec3 position, Color color)
{
    // The block is only the looks. AgentOf adds the agent whose speed is set here, and the trial
    // components later get that same agent back from it.
    Object& walker = AddBlock(scene, name, position, FIGURE_SIZE, color);
    AgentOf(walker).maxSpeed = WALKING_SPEED;
    return walker;
}

void BuildNavigationScene(Object& scene)
{
    AddCamera(scene, ENTRANCE + FORWARD * 10.0f, 100);
    AddFloor(scene, ENTRANCE, 120);
    AddWalker(scene, "Errand", ENTRANCE, COIN).Add<QJTest1Presenter>();
    Object& player = AddWalker(scene, "Player", ENTRANCE + RIGHT * 3.0f, DIAMOND);
    player.Add<TarnPlayer>();
    AddWalker(scene, "Follower", ENTRANCE + FORWARD * 20.0f, REFUSAL).Add<TestAI>().target = player;

    // The player already has its agent from AddWalker. On the mesh of that agent, 33 by 33 tiles
    // are opened, since both -16 and 16 are included.
    NavMesh& paths = AgentOf(player).Mesh();
    for (int column = -TILE_REACH; column <= TILE_REACH; ++column) {
        for (int row = -TILE_REACH; row <= TILE_REACH; ++row)
            paths.SetTileOpen(column, row, true);
    }
}

void BuildKeyboardScene(Object& scene)
{
    constexpr std::array<Vec3, 4> TARGETS{{{0, 0, 12}, {8, 0, 0}, {0, 0, -12}, {-8, 0, 0}}};
    AddCamera(scene, ZERO, 36);
    AddFloor(scene, ZERO, 40);
    Object& mover = AddBlock(scene, "Mover", ZERO, FIGURE_SIZE, DIAMOND);
    mover.Add<TarnTest>();
    // TarnTest2 looks for a guider at each press and shows nothing without one, so the arrow has
    // to be part of the scene.
    Instantiate(ArrowGuiderPresenter::ADDRESS, &mover);

    auto& pointer = scene.AddChild("Pointer").Add<TarnTest2>();
    // Fills all four slots, because TarnTest2 dereferences whichever one its counter picks.
    for (std::size_t i = 0; i < TARGETS.size(); ++i)
        pointer.targets[i] = AddBlock(scene, fmt::format("Target{}", i), TARGETS[i], ONE, COIN);
}

void BuildDinoScene(Object& scene)
{
    AddCamera(scene, {45, 0, 70}, 160);
    // Centred on z = 240 and 520 long, the floor runs from z = -20 to 500. With rows 10 apart,
    // starting at 0, that holds 51 species.
    AddFloor(scene, {45, 0, 240}, 520);
    scene.AddChild("Dinos").Add<HXScenePresenter>();
}

void BuildBlankScene(Object& scene)
{
    AddCamera(scene, ZERO, 30);
    Object& holder = AddBlock(scene, "Holder", ZERO, ONE, RARE);
    holder.Add<QJTest2Presenter>();
    holder.Add<TestBuildingMetaDataItem>();
    holder.Add<FernvaleDebugPresenter>();
    holder.Add<FernvaleDebugVideoPresenter>();
    holder.Add<DebugOptional>();
    holder.Add<ZOKA::Utility::ZOKADebugTool::DebugUILoader>();
}

const SceneTemplate NAVIGATION_SCENE("navigation", BuildNavigationScene);
const SceneTemplate KEYBOARD_SCENE("keyboard", BuildKeyboardScene);
const SceneTemplate DINO_SCENE("dinos", BuildDinoScene);
const SceneTemplate BLANK_SCENE("blank", BuildBlankScene);

} // namespace
} // namespace devtools
