/*
 * Spreads one value over three image fills in proportion to their lengths, so the bar grows evenly
 * round the bend.
 */
#include "core/widgets/ProgressBarPresenter.h"

#include <numbers>

void ProgressBarPresenter::SetValue(float value)
{
    const float straight = upperStraight->GetRect().Width();
    const float bend = std::numbers::pi_v<float> * circle->GetRect().Width() / 2;
    const float covered = value * (2 * straight + bend);
    upperStraight->SetFillAmount(covered / straight);
    // Halved because the bend is half of the circle image: a bend covered halfway fills it to
    // 0.25.
    circle->SetFillAmount(engine::Clamp01((covered - straight) / bend) / 2);
    lowerStraight->SetFillAmount((covered - straight - bend) / straight);
}
