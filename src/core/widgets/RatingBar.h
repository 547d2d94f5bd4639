#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace ZOKA::UI {

/// Builds a row of small stars when it starts. For a rating that changes, see `RatingBarPresenter`.
class RatingBar : public engine::Component {
public:
    int NumStars = 3;
    /// How many of them are lit.
    int Rating = 0;
    engine::SpritePtr ratingSprite;
    engine::SpritePtr emptySprite;

private:
    void OnStart() override;
};

} // namespace ZOKA::UI
