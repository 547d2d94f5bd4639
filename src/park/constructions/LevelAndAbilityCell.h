#pragma once

#include "core/widgets/LongPressButton.h"
#include "engine/ui/Ui.h"
#include "park/constructions/ConstructionItemModel.h"

/// A row of the construction dialog: the next level, an ability on offer, or either at its highest.
class LevelAndAbilityCell : public engine::Component {
public:
    using LevelModel = ConstructionItemModel::LevelModel;
    using AbilityModel = ConstructionItemModel::AbilityModel;

    static constexpr std::string_view ADDRESS = "Prefabs/LevelAndAbilityCell";

    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Image> costIcon;
    engine::Ref<engine::ui::Text> price;
    engine::Ref<LongPressButton> longPressButton;
    /// Takes the button's place when there is nothing more to buy.
    engine::Ref<engine::Object> maxMark;

    /// The level row. Holding its button repeats `onButtonClicked`.
    void SetModel(const ConstructionItemModel& model, engine::Action onButtonClicked, engine::Action onTouchUpOutside);
    void SetModel(const ConstructionItemModel& model, const AbilityModel& ability, engine::Action onButtonClicked);
    void SetMaxLevelModel(const LevelModel& level);
    void SetMaxLevelAbilityModel(const AbilityModel& ability);

private:
    void OnCreate() override;

    void RefreshLevelCellModel(const ConstructionItemModel& model);
    void SetNotMaxLevelModel(const LevelModel& level);
    void RefreshAbilityCellModel(const ConstructionItemModel& model, const AbilityModel& ability);
    void Offer(KRGame::CurrencyType currency, double cost, bool locked);
    void ShowMax();

    engine::Action coinChangedAction;
};
