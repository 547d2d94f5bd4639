/*
 * Sizes and places canvases, converts between screen and world points, and lists the shown screen
 * canvases in touch order. The topmost canvas of a tree decides the mode and camera for those
 * inside it, and is the one that `FitToScreen` changes. `CanvasScale` links pixels to canvas units
 * throughout, so fitting and point conversion must use the same value.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Roster.h"
#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

/// World units by which the widgets of a world canvas may stick out of it without being culled.
constexpr float OVERHANG = 6;

/// Setting a pose marks the whole subtree as moved, even when nothing has changed.
void SetLocalPose(Object& object, Vec3 position, Quat rotation, float scale)
{
    if (object.LocalPosition() != position || object.LocalRotation() != rotation || object.LocalScale() != Vec3(scale))
        object.SetLocalPosition(position).SetLocalRotation(rotation).SetLocalScale(scale);
}

void SetWorldPose(Object& object, Vec3 position, Quat rotation, float scale)
{
    // The pose is restated in the parent's space: a scale of 0.5 under a parent of scale 2 becomes
    // 0.25. A parent of zero height is left out of the division.
    if (const Object* parent = object.Parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
        if (parent->WorldScale().y != 0)
            scale /= parent->WorldScale().y;
    }
    SetLocalPose(object, position, rotation, scale);
}

bool IsShown(const Canvas& canvas)
{
    if (!canvas.IsActiveAndEnabled() || canvas.DrawSpace() == CanvasMode::World)
        return false;
    const Camera* camera = canvas.DrawCamera();
    return canvas.DrawSpace() == CanvasMode::Overlay || (camera && camera->IsActiveAndEnabled());
}

auto Rank(const Canvas* canvas)
{
    const Camera* camera = canvas->DrawCamera();
    // False sorts before true, so canvases without a camera rank last, and come first once
    // `ScreenCanvases` reverses the order.
    return std::tuple(!camera, camera ? camera->Depth() : 0, canvas->SortingOrder());
}

} // namespace

void Canvas::OnCreate()
{
    FlatSource::OnCreate();
    if (mode != CanvasMode::World)
        Roster<Canvas>::Join(*this);
    FitToScreen();
}

void Canvas::SetCamera(Camera& value, float distance)
{
    mode = CanvasMode::Camera;
    camera = value;
    planeDistance = distance;
    FitToScreen();
}

Camera* Canvas::DrawCamera() const
{
    return static_cast<Camera*>(Root().camera.Get());
}

const Canvas& Canvas::Root() const
{
    const Object* parent = Self().Parent();
    const Canvas* above = parent ? parent->GetInParent<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

Vec2 Canvas::ToScreen(Vec3 worldPoint) const
{
    const Camera* viewer = DrawCamera();
    return viewer ? viewer->WorldToScreen(worldPoint) : worldPoint;
}

Vec3 Canvas::ToWorld(Vec2 screenPoint) const
{
    // The canvas's origin is the middle of the screen. On a 1500 by 2668 screen the scale is 2,
    // and pixel (1500, 1334) becomes (375, 0).
    return Root().Self().TransformPoint({(screenPoint - ScreenSize() / 2.0f) / CanvasScale(), 0});
}

void Canvas::FitToScreen()
{
    if (mode == CanvasMode::World || &Root() != this)
        return;
    const Vec2 size = ScreenSize() / CanvasScale();
    GetRect().SetSize(size);
    if (const Camera* viewer = DrawCamera())
        StandBefore(*viewer, size.y);
    else
        SetWorldPose(Self(), {ScreenSize() / 2.0f, 0}, UNROTATED, CanvasScale());
}

void Canvas::StandBefore(const Camera& viewer, float height)
{
    // The view's height at that distance, shared among the canvas's units: 60 degrees at 100 gives
    // about 115.5, or 0.087 for each of 1334 units.
    const float scale = 2 * planeDistance * std::tan(glm::radians(viewer.FieldOfView()) / 2) / height;
    const Object& eye = viewer.Self();
    // Under its own camera the local pose stays the same while the camera moves, so nothing is
    // marked as moved.
    if (Self().Parent() == &eye)
        SetLocalPose(Self(), FORWARD * planeDistance, UNROTATED, scale);
    else
        SetWorldPose(Self(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), scale);
}

Bounds Canvas::WorldBounds() const
{
    // The full diagonal reaches every corner however the canvas is turned, even from a pivot at
    // another corner.
    const float reach = glm::length(GetRect().Size() * Vec2(Self().WorldScale()));
    return Bounds::Around(Self().Position(), reach + OVERHANG);
}

void Canvas::Fill(DrawList& list)
{
    if (IsSeparate())
        Painter::PaintCanvas(*this, list);
}

float CanvasScale()
{
    // The smaller ratio wins: 1500 by 1334 pixels give ratios 2 and 1, so a scale of 1. The
    // minimum of one pixel keeps the scale above zero, as others divide by it.
    const Vec2 ratio = glm::max(ScreenSize(), Vec2(1)) / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> ScreenCanvases()
{
    auto canvases = Roster<Canvas>::Members();
    std::erase_if(canvases, [](const Canvas* canvas) { return !IsShown(*canvas); });
    std::ranges::stable_sort(canvases, {}, Rank);
    std::ranges::reverse(canvases);
    return canvases;
}

} // namespace engine::ui
