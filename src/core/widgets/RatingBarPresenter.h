#pragma once

#include "engine/ui/Image.h"

/// A row of full and half stars.
class RatingBarPresenter : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::SpritePtr fullStar;
    engine::SpritePtr halfStar;

    /// In half stars, 0..10.
    void SetRating(int rate);
};
