/*
 * Adds its star images to a horizontal layout at the start, with the lit ones first.
 */
#include "core/widgets/RatingBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace ZOKA::UI {
namespace {

constexpr engine::Vec2 STAR_SIZE{14, 14};

} // namespace

void RatingBar::OnStart()
{
    Self().Add<engine::ui::LayoutGroup>(engine::ui::Direction::Horizontal);
    for (int i = 0; i < NumStars; ++i) {
        auto& star = engine::ui::AddRect(Self(), "Star").SetSize(STAR_SIZE).Self();
        // A Rating of 2 lights stars 0 and 1; zero or less lights none.
        star.Add<engine::ui::Image>(i < Rating ? ratingSprite : emptySprite);
    }
}

} // namespace ZOKA::UI
