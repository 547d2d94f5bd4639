#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Touching.h"

namespace engine::ui {
namespace {

/// In canvas units.
constexpr float DRAG_THRESHOLD = 14;
constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

bool IsRunning(const Control* control)
{
    return control && control->IsActiveAndEnabled();
}

} // namespace

void PointerRouter::Route()
{
    const Input& input = GetInput();
    for (const Touch& touch : input.AllTouches())
        Guarded([&] { Follow(touch); });
    if (Control* scrolled = input.WheelNotches() != 0 ? DraggableAt(input.WheelPosition()) : nullptr)
        Guarded([&] { scrolled->OnWheel(input.WheelNotches()); });
}

Control* PointerRouter::DraggableAt(Vec2 screenPoint)
{
    const Widget* hit = WidgetAt(screenPoint);
    for (const Object* object = hit ? &hit->Self() : nullptr; object; object = object->Parent()) {
        if (auto* control = object->Get<Control>();
            IsRunning(control) && control->TakesDrags() && control->IsInteractable())
            return control;
    }
    return nullptr;
}

void PointerRouter::Follow(const Touch& touch)
{
    Finger& finger = fingers[touch.fingerId];
    if (touch.phase == TouchPhase::Began) {
        finger = {{touch.fingerId, touch.position, touch.position}, {}, {}};
        return Press(finger);
    }
    finger.pointer.position = touch.position;
    if (touch.deltaPosition != Vec2(0))
        Move(finger);
    if (!touch.IsDown())
        Release(finger, touch.phase == TouchPhase::Ended);
}

void PointerRouter::Press(Finger& finger)
{
    finger.pressed = ControlAt(finger.pointer.position);
    finger.dragged = DraggableAt(finger.pointer.position);
    if (finger.pressed)
        finger.pressed->OnPointerDown(finger.pointer);
}

void PointerRouter::Move(Finger& finger)
{
    Pointer& pointer = finger.pointer;
    const bool isFar = glm::distance(pointer.position, pointer.pressPosition) > DRAG_THRESHOLD * CanvasScale();
    if (!finger.isDragging && isFar && IsRunning(finger.dragged)) {
        finger.isDragging = true;
        if (Control* pressed = std::exchange(finger.pressed, nullptr); IsRunning(pressed))
            pressed->OnPointerUp(pointer);
        finger.dragged->OnBeginDrag(pointer);
    }
    if (finger.isDragging && IsRunning(finger.dragged))
        finger.dragged->OnDrag(pointer);
    if (!finger.hasLeft && IsRunning(finger.pressed) && ControlAt(pointer.position) != finger.pressed.Get()) {
        finger.hasLeft = true;
        finger.pressed->OnPointerExit(pointer);
    }
}

void PointerRouter::Release(Finger& finger, bool mayClick)
{
    if (finger.isDragging && IsRunning(finger.dragged))
        finger.dragged->OnEndDrag(finger.pointer);
    if (IsRunning(finger.pressed))
        finger.pressed->OnPointerUp(finger.pointer);
    if (mayClick && IsRunning(finger.pressed) && ControlAt(finger.pointer.position) == finger.pressed.Get())
        Click(*finger.pressed, finger.pointer);
}

void PointerRouter::Click(Control& control, Pointer& pointer)
{
    const bool isRepeat = lastClicked.Get() == &control && RunTime() - lastClickTime < DOUBLE_CLICK_SECONDS;
    pointer.clickCount = isRepeat ? clickCount + 1 : 1;
    lastClicked = control;
    lastClickTime = RunTime();
    clickCount = 0;
    control.OnPointerClick(pointer);
    clickCount = pointer.clickCount;
}

} // namespace engine::ui
