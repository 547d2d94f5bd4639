#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// A screen canvas is at least this large on both axes, whatever the window's shape.
inline constexpr Vec2 REFERENCE_SIZE{750, 1334};

enum class CanvasMode {
    /// Over all cameras. World positions on it are screen pixels.
    Overlay,
    /// Fills the view of a camera, at a real place in front of it. It can hold 3D models.
    Camera,
    /// Stands in the world with the pose and size it is given, and takes no touches.
    World,
};

/// The root of a tree of widgets. One inside another screen canvas only has a sorting order of its own.
class Canvas : public Widget {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, int sortingOrder = 0)
        : mode(mode), sortingOrder(sortingOrder)
    {}

    CanvasMode Mode() const { return Root().mode; }
    /// Makes it a camera canvas.
    void SetCamera(Camera& value, float distance = 100);
    Camera* GetCamera() const;
    /// Higher is drawn later and touched first.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    const Canvas& Root() const;

    /// Screen pixels from the bottom left, for a point in the world. Not for world canvases.
    Vec2 ToScreen(Vec3 worldPoint) const;
    /// The point of the canvas's plane at a screen position. Not for world canvases.
    Vec3 ToWorld(Vec2 screenPoint) const;

    /// Takes the size and pose that the screen and the camera give it. The engine does this every frame.
    void FitToScreen();

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode mode;
    int sortingOrder;
    Ref<Component> camera;
    float planeDistance = 0;
    std::shared_ptr<class CanvasSource> source;
};

/// Screen pixels to one unit of a screen canvas.
float CanvasScale();

} // namespace engine::ui
