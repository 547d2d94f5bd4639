#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A finger on the interface. Positions are screen pixels.
struct Pointer {
    int fingerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    /// 1 for a click, 2 for the next quick one on the same control, and so on. A handler may set it back to 0.
    int clickCount = 0;
};

/// A widget that fingers act on. A touch goes to the nearest control on or above the widget that stopped it.
class Control : public Widget {
public:
    /// False as well inside a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

protected:
    Control() { SetBlocksTouches(true); }

    // A press begins only on a control that is interactable.
    virtual void OnPointerDown(Pointer& /*pointer*/) {}
    /// The finger that pressed it has lifted, wherever it is, or has begun to drag something else.
    virtual void OnPointerUp(Pointer& /*pointer*/) {}
    /// The finger that pressed it has slid off.
    virtual void OnPointerExit(Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, when the finger lifted on the control.
    virtual void OnPointerClick(Pointer& /*pointer*/) {}

    /// Drags and the wheel go to the nearest control that says yes.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(Pointer& /*pointer*/) {}
    virtual void OnDrag(Pointer& /*pointer*/) {}
    /// Not called on a control that was switched off during the drag.
    virtual void OnEndDrag(Pointer& /*pointer*/) {}
    virtual void OnWheel(float /*notches*/) {}

    /// A screen position in the object's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool IsInteractableSelf() const { return interactable; }

private:
    friend class PointerRouter;

    bool interactable = true;
};

} // namespace engine::ui
