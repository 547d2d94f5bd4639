/*
 * Declares the row that shows a single building or nest in the overview. Build creates it with its
 * parts, SetModel fills it, and the chained setters each change one part.
 */
#pragma once

#include "core/kit/Place.h"
#include "economy/overview/BusinessOverviewManager.h"
#include "engine/ui/Ui.h"

class ConstructionTagPresenter;

/// One row of the overview: a building or a nest, what it earns, and how full it is.
class ConsAndNestCell : public engine::Component {
public:
    // The order matters: the values index the table of icons in SetQueueGroup.
    enum class QueueType { NPCQueue, NPCSightseeingSpots, ParkingLot };

    // Also used by ExpandableCell to work out how tall an unfolded group must be.
    static constexpr float HEIGHT = 112;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> earnings;
    engine::Ref<engine::Object> fareGroup;
    engine::Ref<engine::ui::Text> fareText;
    // The bar's own object, which carries the count and the icon with it.
    engine::Ref<engine::Object> queueGroup;
    engine::Ref<engine::ui::Image> queueIcon;
    engine::Ref<engine::ui::Text> queueText;
    engine::Ref<engine::ui::Slider> queueSlider;
    // May be empty; the tint is then skipped.
    engine::Ref<engine::ui::Image> queueSliderFillImage;
    engine::Ref<engine::ui::Button> naviButton;
    engine::Ref<ConstructionTagPresenter> consTag;

    static ConsAndNestCell& Build(kit::Parent parent, std::string_view name);

    void SetModel(const KRGame::BusinessOverviewCellModel& row);
    ConsAndNestCell& SetTag(KRGame::BusinessOverviewManager::TagType tagType);
    ConsAndNestCell& SetIcon(engine::SpritePtr sprite);
    ConsAndNestCell& SetTitle(std::string_view text);
    /// Coins a minute.
    ConsAndNestCell& SetEarnings(double count);
    ConsAndNestCell& SetFareGroup(bool active, double count);
    /// `isTight` fills the bar red, else green.
    ConsAndNestCell& SetQueueGroup(bool active, bool isTight, QueueType queueType, int currentCount, int maxCount);
    // Replaces the earlier listener instead of adding to it.
    ConsAndNestCell& SetNaviButtonListener(engine::Action onClicked);
};
