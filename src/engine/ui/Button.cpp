/*
 * Keeps the pressed look as one number, `squash`, which pointer events set or tween back to 0 and
 * `Prepare` turns into a scale at painting.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

constexpr Vec2 SQUASHED{0.97f, 0.88f};
constexpr Color DIMMED{0.72f, 0.7f, 0.68f, 1};

} // namespace

Image& Button::GetImage() const
{
    return Self().Require<Image>();
}

void Button::OnPointerDown(Pointer& /*pointer*/)
{
    ShowPressed(true);
    onPressedChanged(true);
}

void Button::OnPointerUp(Pointer& /*pointer*/)
{
    ShowPressed(false);
    onPressedChanged(false);
}

void Button::OnDisable()
{
    // Killed first, or the tween could write to `squash` after the reset.
    transition.Kill();
    squash = 0;
}

void Button::ShowPressed(bool pressed)
{
    transition.Kill();
    // A tap is shorter than any transition, so the way down is a jump.
    if (pressed)
        squash = 1;
    else
        transition = TweenFloat(*this, squash, 0, TRANSITION_TIME, [this](float value) { squash = value; });
}

void Button::Prepare(Painter& painter)
{
    if (!squashes)
        return;
    // This asks for the button's own flag, so a `CanvasGroup` above does not dim it here.
    if (!IsInteractableSelf())
        painter.Multiply(DIMMED);
    if (squash > 0)
        painter.ScaleAbout(GetRect().LocalBox().At({0.5f, 0.25f}), glm::mix(Vec2(1), SQUASHED, squash));
}

} // namespace engine::ui
