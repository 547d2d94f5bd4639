#pragma once

#include "economy/overview/BusinessOverviewManager.h"
#include "engine/ui/Ui.h"
#include "park/management/ManagementCenterModel.h"

/// One kind of place in the overview, which unfolds into a row for each.
class ExpandableCell : public engine::Component {
public:
    using Rows = std::vector<KRGame::BusinessOverviewCellModel>;

    static constexpr float FOLDED_HEIGHT = 105;

    /// Holds the title and the earnings, and moves up to make room for a bonus.
    engine::Ref<engine::ui::Rect> line;
    engine::Ref<engine::ui::Text> earnings;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> sliderText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Object> warning;
    engine::Ref<engine::Object> rowParent;
    /// The management bonus that raises this kind's earnings, if there is one.
    std::optional<KRGame::ManagementCenterModel::AbilityType> bonusType;

    static ExpandableCell& Build(engine::Object& parent, const char* titleKey, const char* icon);

    /// Hides it when there are none. Rows that are unfolded keep their figures.
    void SetModels(Rows models);
    /// Coins a minute.
    double Earnings() const { return total; }

private:
    void OnCreate() override;
    void SetGainSlider();
    void LoadConsAndNestCells();
    void DestroyConsAndNestCells();

    Rows rows;
    double total = 0;
    bool isExpanded = false;
};
