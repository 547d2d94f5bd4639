/*
 * Keeps one value from 0 to 1 and moves the fill and handle anchors to match; drags and code both
 * go through SetValue.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::SetValue(float newValue)
{
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    // The member is already new when the parts and listeners read it, and an unchanged value
    // reaches neither.
    if (std::exchange(value, newValue) == newValue)
        return;
    PlaceParts();
    onValueChanged(value);
}

void Slider::SetFillRect(Rect& rect)
{
    fill = rect;
    PlaceParts();
}

void Slider::SetHandleRect(Rect& rect)
{
    handle = rect;
    PlaceParts();
}

void Slider::OnDrag(Pointer& pointer)
{
    const Box box = GetRect().LocalBox();
    SetValue(InverseLerp(box.min.x, box.max.x, ToLocal(pointer.position).x));
}

void Slider::PlaceParts()
{
    if (fill) {
        fill->SetAnchors({0, 0}, {value, 1});
        fill->Self().SetActive(value > 0);
    }
    if (handle)
        handle->SetAnchor({value, 0.5f});
}

} // namespace engine::ui
