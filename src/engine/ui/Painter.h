#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

/// Turns the widgets of a canvas into triangles. Each object is painted with a copy of its parent's painter, and all
/// coordinates are in that object's space.
class Painter {
public:
    static void PaintCanvas(const Canvas& canvas, DrawList& list);

    void Multiply(Color color) { tint = tint * color; }
    void Fade(float alpha) { tint.a *= Clamp01(alpha); }
    void ScaleAbout(Vec2 center, Vec2 scale);
    void ClipTo(const Box& box);
    /// For the quads of this painter only: keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward) { cuts.push_back({point, inward}); }

    /// `uv` counts from the bottom left, like the box.
    void Quad(const SpritePtr& sprite, const Box& box, const Box& uv, Color color) const;

    /// The pixels per unit at which to make a picture for the object. It stays at `current` while that is good enough.
    float PictureScale(float current) const;
    /// The nearest point that falls on a corner of a pixel.
    Vec2 SnappedToPixel(Vec2 point) const;

private:
    struct Line {
        Vec2 point;
        Vec2 inward;
    };
    struct Window {
        const Object* object;
        Box box;
    };

    Painter(const Canvas& canvas, DrawList& list);
    void Enter(const Object& next);
    void Leave() const;
    void PaintTree(const Object& next) const;
    void PaintComponents() const;
    void PaintWithin(const Object* ancestor, const std::function<void(const Painter&)>& paint) const;
    bool IsOutsideWindow(const Box& box) const;

    const Canvas* canvas;
    DrawList* list;
    bool inWorld;
    const Object* object = nullptr;
    Color tint;
    /// Applied in world space, after the object's pose.
    Mat4 warp{1};
    std::optional<Window> window;
    int clipsPushed = 0;
    std::vector<Line> cuts;
};

} // namespace engine::ui
