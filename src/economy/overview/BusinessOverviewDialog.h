#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/Ui.h"

class ExpandableCell;
class ListenableScrollRect;

/// What each place of the park earns in a minute.
class BusinessOverviewDialog : public BaseDialog {
public:
    engine::Ref<ListenableScrollRect> scrollRect;
    engine::Ref<engine::Object> x2;
    engine::Ref<engine::ui::Slider> doubleCoinSlider;
    engine::Ref<engine::ui::Text> doubleCoinSliderText;
    /// A video for more double-coin time; never offered while that boost runs for good.
    engine::Ref<engine::ui::Button> doubleCoinButton;
    engine::Ref<engine::ui::Rect> doubleCoinCellRect;
    engine::Ref<ExpandableCell> wharfCell;
    engine::Ref<ExpandableCell> gateCell;
    engine::Ref<ExpandableCell> nestCell;
    engine::Ref<ExpandableCell> shopCell;
    engine::Ref<ExpandableCell> enterainmentCell;

    void Show() override;
    void Dismiss() override;
    void InitDoubleCoinCell();
    /// Fits the list to the cell and the groups that show.
    void RefreshLayoutGroupHeight();

private:
    void OnCreate() override;
    /// Wharves, gates, nests, shops, rides.
    std::array<ExpandableCell*, 5> Groups() const;

    engine::Ref<engine::ui::Rect> layoutGroupRect;
    engine::Ref<engine::ui::LayoutGroup> layoutGroup;
    float doubleCoinCellHeight = 0;
    /// Coins a minute, when it was last shown.
    double totalEarnings = 0;
};
