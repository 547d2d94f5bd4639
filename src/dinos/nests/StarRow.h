/*
 * Builds a rating bar whose stars lie inside empty sockets, so a socket remains visible when its
 * star isn't drawn.
 */
#pragma once

#include "core/kit/Kit.h"
#include "core/widgets/RatingBarPresenter.h"

/// Five sockets, which a nest's stars fill.
inline RatingBarPresenter& AddStarRow(kit::Parent parent, const kit::Place& place, float starSize)
{
    constexpr int STARS = 5;
    auto& row = kit::Row(parent, "RatingBar", place, 6);
    auto& bar = row.Self().Add<RatingBarPresenter>();
    bar.fullStar = kit::IconSprite("StarFull");
    bar.halfStar = kit::IconSprite("StarHalf");
    // Only the inner icons go into the bar, in row order from first to last.
    for (int i = 0; i < STARS; ++i)
        bar.stars.emplace_back(
            kit::Icon(kit::Icon(row, "Socket", kit::Sized(starSize, starSize), "StarEmpty"), "Star", kit::Fill()));
    return bar;
}
