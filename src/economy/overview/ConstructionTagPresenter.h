#pragma once

#include "core/kit/Style.h"
#include "economy/overview/BusinessOverviewManager.h"

/// The picture of a tag.
class ConstructionTagPresenter : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;

    void SetTag(KRGame::BusinessOverviewManager::TagType tagType)
    {
        constexpr std::array ICONS{
            "",           "TagLowMood", "TagEmpty", "TagNeedsPlots", "TagNeedsDecoration", "TagFewSeats",
            "TagCrowded", "TagBest",    "TagWorst"};
        image->SetSprite(kit::IconSprite(ICONS.at(static_cast<std::size_t>(tagType))));
    }
};
