/*
 * Turns pointer events into clicks, double clicks, a single long hold or repeated long presses.
 * Pointer down notes the time, OnUpdate compares it with the hold time, and OnPointerClick uses
 * my_longPressTrigger to tell the end of a hold from a tap.
 */
#include "core/widgets/LongPressButton.h"

using engine::ui::Pointer;

void LongPressButton::Press()
{
    if (CanBePressed())
        onClick();
}

void LongPressButton::Submit()
{
    Press();
    // Asked again because a click handler may have just switched the button off.
    if (!CanBePressed())
        return;
    ShowPressed(true);
    // A finger that is really down at that moment keeps the pressed look.
    engine::After(*this, TRANSITION_TIME, [this] { ShowPressed(my_isStartPress); });
}

void LongPressButton::OnPointerDown(Pointer& pointer)
{
    Button::OnPointerDown(pointer);
    my_curPointDownTime = engine::Seconds(engine::GameTime());
    my_isStartPress = true;
    my_longPressTrigger = false;
}

void LongPressButton::OnPointerUp(Pointer& pointer)
{
    Button::OnPointerUp(pointer);
    my_isStartPress = false;
}

void LongPressButton::OnPointerExit(Pointer& pointer)
{
    Button::OnPointerExit(pointer);
    my_isStartPress = false;
}

void LongPressButton::OnDisable()
{
    Button::OnDisable();
    my_isStartPress = false;
}

void LongPressButton::OnUpdate()
{
    if (!my_isStartPress || engine::Seconds(engine::GameTime()) <= my_curPointDownTime + holdJudgeTime)
        return;
    if (enableLongHold) {
        my_longPressTrigger = true;
        // Ending the press here is what limits the hold to one event.
        my_isStartPress = false;
        longHold();
    } else if (enableLongPress) {
        my_longPressTrigger = true;
        // With the default times, a press at 10 s repeats once the clock passes 11 s, then 11.3 s,
        // then 11.6 s.
        my_curPointDownTime += longPressPeriodTime;
        onLongPress();
    }
}

void LongPressButton::OnPointerClick(Pointer& pointer)
{
    if (my_longPressTrigger) {
        // The end of a hold is no click, and must not make the next tap count double.
        pointer.clickCount = 0;
        onTouchUpOutside();
    } else if (!enableDoubleClick) {
        for (int clicks = std::exchange(pointer.clickCount, 0); clicks > 0; --clicks)
            Raise(onClick);
    } else if (pointer.clickCount == 1) {
        // With double clicks enabled, the first tap still raises onClick at once; it does not wait
        // for a second.
        Raise(onClick);
    } else if (pointer.clickCount == 2) {
        Raise(onDoubleClick);
    }
}

void LongPressButton::Raise(const engine::Event<>& click)
{
    click();
    onTouchUpOutside();
}
