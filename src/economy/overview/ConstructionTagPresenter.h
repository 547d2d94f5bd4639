/*
 * Shows the small picture that belongs to a row's tag, or hides the image when there is none. The
 * image must be set before SetTag is called.
 */
#pragma once

#include "core/kit/Style.h"
#include "economy/overview/BusinessOverviewManager.h"

/// The picture of a tag.
class ConstructionTagPresenter : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;

    /// `None`, or a tag without a picture, hides it.
    void SetTag(KRGame::BusinessOverviewManager::TagType tagType)
    {
        // In the order of TagType, so BestEarning, with value 7, gives "TagBest". A new tag must
        // be added at the same position.
        constexpr std::array ICONS{
            "",           "TagLowMood", "TagEmpty", "TagNeedsPlots", "TagNeedsDecoration", "TagFewSeats",
            "TagCrowded", "TagBest",    "TagWorst"};
        const auto index = static_cast<std::size_t>(tagType);
        const bool shown = index > 0 && index < ICONS.size();
        image->Self().SetActive(shown);
        if (shown)
            image->SetSprite(kit::IconSprite(ICONS.at(index)));
    }
};
