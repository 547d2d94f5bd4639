/*
 * Measures what drawing costs, using an offscreen display and a scene built by hand rather than
 * the game's park. The island, the crowd and three cameras are set up first and measured; then a
 * dialog is added to the same scene and it is measured again. Everything runs through the one
 * Engine that MeasureDrawing owns, so the objects added by the helpers pile up in it.
 */
#include "bench/Bench.h"
#include "core/kit/Kit.h"
#include "engine/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sea.h"
#include "platform/OffscreenDisplay.h"
#include "platform/PangoText.h"

namespace bench {
namespace {

using namespace engine;

constexpr float PLOT = 17.78f;
constexpr float FLOOR = 3;
constexpr int PLOT_ROWS = 4;
constexpr int CROWD_COLUMNS = 10;
constexpr int CROWD_ROWS = 15;
constexpr Seconds FRAME{1.0 / FRAME_RATE};
constexpr int WARM_UP_FRAMES = FRAME_RATE;
constexpr int MEASURED_FRAMES = 3 * FRAME_RATE;

void DescribeWalker(AnimatorController& controller)
{
    controller.Loop("Walk");
}

// Gives back the object it was handed, so that a caller can add a walker and go on placing it or
// its parts.
Object& AddWalker(Object& object, std::string_view model, float shadow)
{
    AddModel(object, model);
    // A random number from 0 to 1 goes with each walk, so that the crowd does not step in unison.
    object.Add<Animator>(DescribeWalker).Play("Walk", SharedRandom().Range(0, 1));
    object.Add<BlobShadow>(shadow);
    return object;
}

void AddIsland()
{
    NewObject("Sea").Add<Sea>();
    for (int row = 0; row < PLOT_ROWS; ++row) {
        for (const int column : {-1, 0, 1}) {
            // Places without a model are skipped, so there are at most 12 plots. Column -1 of row
            // 0 asks for "Ground_0_-1" and would stand at x = -17.78, z = 0.
            if (const auto model = fmt::format("Models/Grounds/Ground_{}_{}", row, column); HasModel(model))
                AddModel(NewObject("Plot").SetPosition(Vec3(column, 0, row) * PLOT), model);
        }
    }
}

void AddCrowd()
{
    const auto models = ListAssetFiles("Models/Visitors", Model::EXTENSION);
    for (int i = 0; i < CROWD_COLUMNS * CROWD_ROWS; ++i) {
        // The column is centred on x = 0 and the row comes from whole division. Visitor 0 stands
        // at x = -12.6, z = 4, and visitor 149 at x = 12.6, z = 54.4.
        const Vec3 place(2.8 * (i % CROWD_COLUMNS - 4.5), FLOOR, 3.6 * (i / CROWD_COLUMNS) + 4);
        // The turns centre on 180 degrees while the cameras have a turn of 0, so visitors face the
        // cameras' side.
        Object& visitor = NewObject("Visitor").SetPosition(place).SetEulerAngles({0, SharedRandom().Range(90, 270), 0});
        // The models are dealt out in turn, starting again after the last one, so the mix is the
        // same whenever the asset list is.
        AddWalker(visitor, models.at(i % models.size()), 2.2f);
    }
    Object& avatar = AddWalker(NewObject("Avatar").SetPosition({0, FLOOR, -3}), "Models/People/Avatar", 2.6f);
    for (const auto* prop : {"Helmet", "Crown", "Shovel", "Fodder"})
        avatar.FindDescendant(prop)->SetActive(false);
    kit::Label(kit::Billboard(avatar, "Sign", UP * 4.0f, {160, 64}), "Words", kit::Fill(), "Hello!");
}

/// The park's three cameras. Gives the one for the interface.
Camera& AddCameras()
{
    Object& rig = NewObject("Cameras").SetPosition({0, 38.35, -42.13}).SetEulerAngles({40, 0, 0});
    const auto add = [&rig](LayerMask layers, ClearMode clears) -> Camera& {
        auto& camera = rig.AddChild("Camera").Add<Camera>();
        camera.SetFieldOfView(50);
        camera.SetCullingMask(layers);
        camera.SetClears(clears);
        return camera;
    };
    // Only the first camera clears the colour. The other two clear just the depth, so that their
    // layers are drawn over the picture already there instead of wiping it.
    add(MaskOf(Layers::Default), ClearMode::Color);
    add(MaskOf(Layers::Billboard), ClearMode::Depth);
    return add(MaskOf(Layers::UI), ClearMode::Depth);
}

void AddDialog(Camera& camera)
{
    using namespace kit;
    Object& canvas = NewObject("Canvas");
    canvas.Add<ui::Canvas>().SetCamera(camera);
    auto& body = CardFrame(canvas.AddChild("Dialog"), "Fernvale", {620, 980}).body;

    Object& stand = ModelStand(Panel(body, "Showcase", TopBand(0, 340), Surface::Well), "Stand", Fill(20), 5, 8s);
    AddWalker(stand.AddChild("Dinosaur"), "Models/Dinos/dino_1", 4);
    stand.AddChild("Sparks", UP * 2.0f)
        .Add<ParticleSystem>(ParticleSettings{
            .sprite = LoadSprite("UI/Icons/StarFull"), .loop = true, .ratePerSecond = 10, .speed = 3, .size = 0.5f});

    auto& list = ScrollList(body, "Greetings", TopBand(356, 510));
    // The greetings mix several scripts, among them Cyrillic, Thai and Korean, so that text
    // drawing is not measured on Latin letters alone.
    for (const auto* greeting :
         {"Welcome", "Добро пожаловать", "Chào mừng", "ยินดีต้อนรับ", "欢迎光临", "ようこそ", "환영합니다"})
        Label(Panel(list.Content(), "Row", Tall(56), Surface::Well), "Words", Fill(), greeting);
}

/// Also leaves a picture of the scene beside the program.
void Measure(const std::string& name, platform::OffscreenDisplay& display, Figures& figures)
{
    platform::FrameStats stats;
    const auto frame = [&] {
        App().Frame(FRAME);
        stats = display.Render();
    };
    // These times are thrown away, which keeps first-time work such as loading out of the median.
    TimeFrames(WARM_UP_FRAMES, frame);
    figures[name + "_median_ms"] = TimeFrames(MEASURED_FRAMES, frame).medianMs;
    // Each frame overwrites the stats, so these two counts belong to the last frame measured and
    // are not averages.
    figures[name + "_draw_calls"] = stats.drawCalls;
    figures[name + "_triangles"] = stats.triangles;
    display.SavePng(DefaultAssetFolder().parent_path() / fmt::format("bench-{}.png", name));
}

Figures MeasureDrawing()
{
    // The engine is given pointers to the display and the text, so both are declared before it and
    // outlive it.
    platform::OffscreenDisplay display;
    platform::PangoText text;
    Engine app({.assetFolder = DefaultAssetFolder(), .devices = {.display = &display, .text = &text}});
    AddIsland();
    AddCrowd();
    Camera& interfaceCamera = AddCameras();

    Figures figures;
    Measure("crowd", display, figures);
    // The crowd stays in place, so the "dialog" figures are for crowd and dialog together.
    AddDialog(interfaceCamera);
    Measure("dialog", display, figures);
    return figures;
}

const Section DRAWING("drawing", MeasureDrawing);

} // namespace
} // namespace bench
