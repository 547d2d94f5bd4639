/*
 * Deals a rating, counted in half stars, out to the star images in order.
 */
#include "core/widgets/RatingBarPresenter.h"

namespace {

constexpr int MAX_RATING = 10;

} // namespace

void RatingBarPresenter::SetRating(int rate)
{
    int halvesLeft = std::clamp(rate, 0, MAX_RATING);
    for (engine::ui::Image* star : stars) {
        if (star) {
            star->Self().SetActive(halvesLeft > 0);
            star->SetSprite(halvesLeft == 1 ? halfStar : fullStar);
        }
        // Null stars use up their share too. A rate of 5 leaves 5, 3, then 1: two full stars and a
        // half.
        halvesLeft -= 2;
    }
}
