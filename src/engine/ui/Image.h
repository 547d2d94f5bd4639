#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class Fill {
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from the top.
    Radial,
};

/// A sprite, or without one a plain rectangle.
class Image : public Graphic {
public:
    explicit Image(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    /// Makes an image without a sprite draw nothing.
    void SetHiddenWhenEmpty(bool value) { hiddenWhenEmpty = value; }
    void SetKeepAspect(bool value) { keepAspect = value; }
    /// Stretches only the middle. `border` is in the sprite's pixels; it shrinks where the rectangle is too small.
    void SetSliced(Insets border, float unitsPerPixel = 1);
    /// Draws that far beyond the rectangle, for a sprite with a shadow around it.
    void SetOverhang(float units) { overhang = units; }

    void SetFill(Fill value) { fill = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// Sweeps a band of light across it, once.
    void Shine(Seconds duration = 1s);
    /// How far the band has come, 0..1. It rests at 0 before the first sweep and at 1 after each.
    float ShinePosition() const { return shinePosition; }

private:
    void Paint(Painter& painter) override;
    Box DrawnBox() const;
    void PaintLayers(const Painter& painter, const Box& box) const;
    void PaintRadially(const Painter& painter, const Box& box) const;
    void PaintShine(const Painter& painter, const Box& box) const;
    void PaintSlices(const Painter& painter, const SpritePtr& picture, const Box& box, Color color) const;

    SpritePtr sprite;
    Insets border;
    float borderScale = 1;
    float overhang = 0;
    bool keepAspect = false;
    bool hiddenWhenEmpty = false;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    float shinePosition = 0;
    Tween shine;
};

} // namespace engine::ui
