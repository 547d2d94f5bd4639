/*
 * Slides a button between its shown and hidden positions, and runs an endless wobble on the same x
 * coordinate. A slide that starts ends the wobble.
 */
#include "core/widgets/HidableButtonPresenter.h"

namespace {

constexpr auto SLIDE_TIME = 0.2s;
constexpr auto SWING_TIME = 0.75s;

} // namespace

void HidableButtonPresenter::Slide(bool showing)
{
    if (isShowing == showing)
        return;
    // Set before the tween is built, because RestingX reads it to choose the target.
    isShowing = showing;
    shake.Kill();
    slide.Kill();
    slide = engine::ui::AnchoredMoveTo(rectTransform(), engine::Axis::X, RestingX(), SLIDE_TIME);
}

void HidableButtonPresenter::StartShake()
{
    if (IsShaking())
        return;
    auto& rect = rectTransform().SetAnchoredX(shakeStartX);
    shake = engine::Sequence(*this)
                .Append(engine::ui::AnchoredMoveTo(rect, engine::Axis::X, shakeStartX + shakeStrength, SWING_TIME))
                .Append(engine::ui::AnchoredMoveTo(rect, engine::Axis::X, shakeStartX, SWING_TIME))
                .SetLoops(engine::ENDLESS);
}

void HidableButtonPresenter::StopShake()
{
    if (!IsShaking())
        return;
    shake.Kill();
    // The wobble may be stopped anywhere in its swing, so the button is put back at its resting
    // place.
    rectTransform().SetAnchoredX(RestingX());
}
