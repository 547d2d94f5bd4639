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
    /// Wharves, gates, nests, shops, rides.
    std::array<engine::Ref<ExpandableCell>, 5> groups;

    void Show() override;
    void Dismiss() override;
    void InitDoubleCoinCell();

private:
    void OnCreate() override;
};
