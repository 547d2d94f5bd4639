#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A value from 0 to 1, shown from left to right. As a progress bar it is not interactable and blocks no touches.
class Slider : public Control {
public:
    /// After every change, by finger or by code.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);

    /// Stretched from its parent's left edge to the value, and hidden at 0.
    void SetFillRect(Rect& rect);
    Rect* FillRect() const { return fill; }
    /// Anchored at the value within its parent.
    void SetHandleRect(Rect& rect);

private:
    void OnPointerDown(Pointer& pointer) override { OnDrag(pointer); }
    bool TakesDrags() const override { return true; }
    void OnDrag(Pointer& pointer) override;
    void PlaceParts();

    float value = 0;
    Ref<Rect> fill;
    Ref<Rect> handle;
};

} // namespace engine::ui
