#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Room.h"
#include "engine/ui/Touching.h"

/// Where a widget's rectangle is drawn, in pixels from the bottom left: through its screen canvas, or for a world
/// canvas through the main camera.
inline engine::ui::Box SeenBox(const engine::Object& widget)
{
    const engine::ui::Box local = widget.Require<engine::ui::Rect>().LocalBox();
    const auto* canvas = widget.GetInParent<engine::ui::Canvas>();
    const bool inWorld = canvas->DrawSpace() == engine::ui::CanvasMode::World;
    engine::ui::Box seen{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Vec2 corner : {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}}) {
        const engine::Vec3 point = widget.TransformPoint({corner, 0});
        const engine::Vec2 pixel(inWorld ? engine::Camera::Main()->WorldToScreen(point) : canvas->ToScreen(point));
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    return seen;
}

/// Where a box of the world is seen by the main camera.
inline engine::ui::Box SeenBox(const engine::Bounds& bounds)
{
    engine::ui::Box seen{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Vec3 corner : bounds.Corners()) {
        const engine::Vec2 pixel(engine::Camera::Main()->WorldToScreen(corner));
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    return seen;
}

/// The HUD's buttons and counters that are shown.
inline std::vector<engine::ui::Box> HudButtons()
{
    std::vector<engine::ui::Box> boxes;
    for (const auto* name : {"MapButton", "ShopButton", "DinoMapButton", "NpcButton", "MainTaskButton",
                             "MainTaskButton/Bubble", "DailyTaskButton", "OverviewButton", "SettingButton",
                             "RideButton", "CoinPanel", "DiamondPanel", "Tourists", "ExtraCoinButton"}) {
        for (const engine::Object* widget : engine::ui::FindOnScreen(name))
            boxes.push_back(SeenBox(*widget));
    }
    return boxes;
}

inline std::string Describe(const engine::ui::Box& box)
{
    return fmt::format("({:.0f}, {:.0f})..({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// A plain blue board, square to `camera`, as a lamp post, a fence or a building would stand before what it looks at.
inline engine::Object& CoverBoard(const engine::Camera& camera, engine::Vec3 size)
{
    auto material = std::make_shared<engine::Material>(engine::Color::Hex(0x0000FF));
    material->unlit = true;
    engine::Object& board = engine::NewObject("Board");
    board.Add<engine::MeshRenderer>(engine::MakeBoxMesh(size)).SetMaterial(material);
    board.SetRotation(camera.Self().Rotation());
    return board;
}
