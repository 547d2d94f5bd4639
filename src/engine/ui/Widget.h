#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

class Painter;

/// A component that has a place on a canvas. Widgets are drawn in the order of the tree, and touched in the reverse.
class Widget : public EngineComponent {
public:
    Rect& GetRect() const;

    /// Whether a touch inside its rectangle ends there. Controls do; images and texts do not unless told to.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }
    /// Whether a finger that goes down on it, or on anything below it, is the interface's alone until it lifts: the
    /// park never sees it, so a drag that begins there steers nothing. For cards over a world that stays live.
    bool KeepsFingers() const { return keepsFingers; }
    void SetKeepsFingers(bool value) { keepsFingers = value; }
    /// Widens the area for touches beyond the rectangle, on each side.
    void SetTouchMargin(Vec2 margin) { touchMargin = margin; }
    Box TouchBox() const { return GetRect().LocalBox().Grown(touchMargin); }

    /// Changes how its object and everything below is painted.
    virtual void Prepare(Painter& /*painter*/) {}
    virtual void Paint(Painter& /*painter*/) {}

protected:
    void OnCreate() override;

private:
    mutable Ref<Rect> rect;
    Vec2 touchMargin{};
    bool blocksTouches = false;
    bool keepsFingers = false;
};

/// A widget with a colour.
class Graphic : public Widget {
public:
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }
    /// Where it paints, in its object's space, opacity aside: its rectangle, unless it paints less. None for nothing.
    virtual std::optional<Box> PaintedBox() const { return GetRect().LocalBox(); }

private:
    Color tint;
};

/// Fades its object and everything below. Opacity has no bearing on touches.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// While false, the controls below still stop touches, but do nothing.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// While false, touches pass through everything below.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

private:
    void Prepare(Painter& painter) override;

    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;
};

/// Cuts the widgets on and below its object off at its rectangle, for the eye and for touches.
class Mask : public Widget {
private:
    void Prepare(Painter& painter) override;
};

} // namespace engine::ui
