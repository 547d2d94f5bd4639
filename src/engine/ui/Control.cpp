/*
 * Looks up through a control's parents to tell whether it may be used and where a screen point
 * lies on it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

bool Control::IsInteractable() const
{
    for (const Object* object = &Self(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->IsInteractable())
            return false;
    }
    return interactable;
}

Vec2 Control::ToLocal(Vec2 screenPoint) const
{
    const Canvas* canvas = Self().GetInParent<Canvas>();
    // With no canvas above, pixels count as world units.
    return Self().InverseTransformPoint(canvas ? canvas->ToWorld(screenPoint) : Vec3(screenPoint, 0));
}

} // namespace engine::ui
