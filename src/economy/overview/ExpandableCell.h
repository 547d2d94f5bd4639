#pragma once

#include "economy/overview/BusinessOverviewManager.h"
#include "engine/ui/Ui.h"
#include "park/management/ManagementCenterModel.h"

/// One kind of place in the overview, which unfolds into a row for each.
class ExpandableCell : public engine::Component {
public:
    using Rows = std::vector<KRGame::BusinessOverviewCellModel>;
    using Bonus = KRGame::ManagementCenterModel::AbilityType;

    static constexpr float FOLDED_HEIGHT = 105;

    engine::Ref<engine::ui::Rect> rectTransform;
    engine::Ref<engine::ui::LayoutGroup> layoutGroup;
    /// Holds the title and the earnings, and moves up to make room for a bonus.
    engine::Ref<engine::ui::Rect> line;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> earnings;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> sliderText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Object> warning;
    /// Told when the group folds or unfolds.
    engine::Action onHeightChanged;

    static ExpandableCell& Build(engine::Object& parent, const char* name, const char* icon);

    // One filler for each kind. A kind without rows hides its group; unfolded rows keep their figures.
    void SetWharfModels(Rows rows) { SetModels(std::move(rows), "wharf_group", std::nullopt); }
    void SetGateModels(Rows rows) { SetModels(std::move(rows), "gate_group", std::nullopt); }
    void SetNestModels(Rows rows) { SetModels(std::move(rows), "nest_group", Bonus::DinoVisit); }
    void SetShopModels(Rows rows) { SetModels(std::move(rows), "shop_group", Bonus::BusinessConsEarnings); }
    void SetEntertainmentModels(Rows rows)
    {
        SetModels(std::move(rows), "entertainment_group", Bonus::EntertainmentEarnings);
    }

    /// Coins a minute.
    double Earnings() const { return total; }
    void SetEarnings(double count);
    void SetGainSlider(bool active, int cur, int max);
    void SetTitle(std::string_view titleKey);
    /// The unfold button folds and unfolds these rows.
    void Init(Rows rows);
    void SetButtonListener(engine::Action onClicked);
    float CellHeight() const { return rectTransform->Height(); }

private:
    void SetModels(Rows rows, std::string_view titleKey, std::optional<Bonus> bonus);
    void LoadConsAndNestCells(const Rows& rows);
    void DestroyConsAndNestCells();

    double total = 0;
    bool isExpanded = false;
};
