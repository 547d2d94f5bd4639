#pragma once

#include "engine/render/Pass.h"

namespace engine {

class Camera;
class DrawShift;
class FlatSource;

/// Turns the running engine's scene into the passes of one frame: what each camera sees, then its canvases, and last
/// the overlays. The passes point into the scene, so draw them before it changes.
class FrameComposer {
public:
    static std::vector<Pass> Compose();

private:
    /// A renderer or a world canvas that a camera sees.
    struct Sighting {
        Renderer* renderer = nullptr;
        FlatSource* canvas = nullptr;
        Vec3 shift = ZERO;
        int sortingOrder = 0;
        float distance = 0;
    };

    FrameComposer();

    void AddCamera(const Camera& camera);
    void AddOverlays();
    std::vector<Sighting> Look(const Viewpoint& view, LayerMask layers) const;
    void AddWorldCanvas(FlatSource& canvas, Pass& pass);
    void AddScreenCanvas(FlatSource& canvas, const Viewpoint& view);
    void AddCanvasRenderer(const DrawList::Command& command, Pass& pass) const;
    void Fill(FlatSource& canvas);

    static void PoseIfSeen(const Renderer& renderer, const Frustum& frustum);
    static void Draw(Renderer& renderer, Pass& pass);
    bool IsOnScreenCanvas(const Object& object) const;
    Vec3 ShiftOf(const Object& object) const;
    PixelArea AreaOf(std::span<const Vec3> points, const Viewpoint& view) const;

    PixelArea screen;
    std::vector<Renderer*> renderers;
    /// Those that are on, in sorting order.
    std::vector<FlatSource*> canvases;
    std::vector<const Object*> screenCanvasObjects;
    std::vector<DrawShift*> shifts;
    DrawList list;
    std::vector<Pass> passes;
};

} // namespace engine
