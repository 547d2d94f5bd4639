#pragma once

#include "engine/ui/Rect.h"

/// A button at the screen's edge that slides out of sight, and wobbles to be noticed.
class HidableButtonPresenter : public engine::Component {
public:
    // Anchored x positions.
    float hidedX = 0;
    float showX = 0;
    float shakeStartX = 0;
    /// How far the wobble goes from its start.
    float shakeStrength = 0;

    void Show() { Slide(true); }
    void Hide() { Slide(false); }
    void StartShake();
    void StopShake();
    bool IsShowing() const { return isShowing; }
    bool IsShaking() const { return shake.IsActive(); }

private:
    void Slide(bool showing);
    float RestingX() const { return isShowing ? showX : hidedX; }
    engine::ui::Rect& rectTransform() const { return engine::ui::RectOf(Self()); }

    bool isShowing = true;
    engine::Tween slide;
    engine::Tween shake;
};
