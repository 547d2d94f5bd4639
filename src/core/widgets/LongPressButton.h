#pragma once

#include "engine/ui/Button.h"

/// A button that can also be held, to repeat or to act once, and double-clicked.
class LongPressButton : public engine::ui::Button {
public:
    bool enableDoubleClick = false;
    /// A hold raises `LongHold` once. It goes before `enableLongPress`.
    bool enableLongHold = false;
    /// A hold raises `OnLongPress` again and again.
    bool enableLongPress = true;
    engine::Seconds holdJudgeTime = 1s;
    engine::Seconds longPressPeriodTime = 0.3s;

    engine::Event<>& OnClick() { return onClick; }
    engine::Event<>& LongHold() { return longHold; }
    engine::Event<>& OnDoubleClick() { return onDoubleClick; }
    engine::Event<>& OnLongPress() { return onLongPress; }
    /// After every click, and alone when the finger lifts from a hold.
    engine::Event<>& OnTouchUpOutside() { return onTouchUpOutside; }

    /// Clicks it, if it can be clicked.
    void Press();
    /// `Press`, with the look of a short touch.
    void Submit();

private:
    void OnPointerDown(engine::ui::Pointer& pointer) override;
    void OnPointerUp(engine::ui::Pointer& pointer) override;
    void OnPointerExit(engine::ui::Pointer& pointer) override;
    void OnPointerClick(engine::ui::Pointer& pointer) override;
    void OnDisable() override;
    void OnUpdate() override;

    bool CanBePressed() const { return IsActiveAndEnabled() && IsInteractable(); }
    void Raise(const engine::Event<>& click);

    engine::Event<> longHold;
    engine::Event<> onDoubleClick;
    engine::Event<> onLongPress;
    engine::Event<> onTouchUpOutside;

    bool my_isStartPress = false;
    /// In game time. Each repeat moves it on.
    engine::Seconds my_curPointDownTime{};
    bool my_longPressTrigger = false;
};
