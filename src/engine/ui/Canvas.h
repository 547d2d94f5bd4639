#pragma once

#include "engine/render/FlatSource.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A screen canvas is at least this large on both axes, whatever the window's shape.
inline constexpr Vec2 REFERENCE_SIZE{750, 1334};

/// `Overlay` lies over all cameras, and world positions on it are screen pixels. `Camera` fills the view of a camera,
/// at a real place in front of it. `World` has the pose and size it is given, and takes no touches.
using CanvasMode = FlatSpace;

/// The root of a tree of widgets. One inside another has only its sorting order to itself, and a world canvas not even
/// that.
class Canvas : public FlatSource {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, int sortingOrder = 0)
        : mode(mode), sortingOrder(sortingOrder)
    {}

    Rect& GetRect() const { return RectOf(Self()); }
    CanvasMode DrawSpace() const override { return Root().mode; }
    /// Turns an overlay into a camera canvas.
    void SetCamera(Camera& value, float distance = 100);
    Camera* DrawCamera() const override;
    /// Higher is drawn later and touched first.
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    const Canvas& Root() const;
    /// False when it is drawn as a part of the canvas above it.
    bool IsSeparate() const { return mode != CanvasMode::World || &Root() == this; }

    /// Screen pixels from the bottom left, for a point in the world. Not for world canvases.
    Vec2 ToScreen(Vec3 worldPoint) const;
    /// The point of the canvas's plane at a screen position. Not for world canvases.
    Vec3 ToWorld(Vec2 screenPoint) const;

    /// Takes the size and pose that the screen and the camera give it. The engine does this every frame.
    void FitToScreen();
    Bounds WorldBounds() const override;
    void Fill(DrawList& list) override;

private:
    void OnCreate() override;
    void StandBefore(const Camera& viewer, float height);

    CanvasMode mode;
    int sortingOrder;
    Ref<Component> camera;
    float planeDistance = 0;
};

/// Screen pixels to one unit of a screen canvas.
float CanvasScale();
/// The overlay and camera canvases that are being shown, topmost first.
std::vector<Canvas*> ScreenCanvases();

} // namespace engine::ui
