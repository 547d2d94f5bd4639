#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

/// A window on a longer content, which is dragged, glides on, and springs back from its ends.
class ScrollView : public Control {
public:
    explicit ScrollView(Direction direction = Direction::Vertical) : direction(direction) {}

    /// The normalised position, at the end of each frame in which the content has moved.
    Event<float> onValueChanged;
    /// True when a finger takes hold, false when it lets go or the view is switched off under it.
    Event<bool> onDraggingChanged;

    /// The child "Content", made on first use. It starts at the top or left edge, and is as broad as the view.
    Rect& Content();
    Direction GetDirection() const { return direction; }
    bool IsDragging() const { return dragging; }

    /// Units from the content's start to the view's.
    float ScrollPosition();
    void SetScrollPosition(float units);
    /// Horizontally 0 is the left end and 1 the right; vertically 1 is the top and 0 the bottom.
    float NormalizedPosition();
    void SetNormalizedPosition(float value);
    void ScrollToStart();
    void StopMovement() { velocity = 0; }
    void SetInertia(bool value) { inertia = value; }

protected:
    void OnPointerDown(Pointer& /*pointer*/) override { StopMovement(); }
    void OnBeginDrag(Pointer& pointer) override;
    void OnDrag(Pointer& pointer) override;
    void OnEndDrag(Pointer& pointer) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// The extent of a rectangle along the direction.
    float LengthOf(const Rect& rect) const;

private:
    bool TakesDrags() const override { return true; }
    void OnWheel(float notches) override;
    float Range();
    float Along(Vec2 screenPoint) const;
    void Place(float position);
    void Glide(float seconds);
    void SetDragging(bool value);

    Direction direction;
    Ref<Rect> content;
    bool inertia = true;
    bool dragging = false;
    /// The scroll position less the finger's, when the drag began.
    float grip = 0;
    float velocity = 0;
    float lastPosition = 0;
};

} // namespace engine::ui
