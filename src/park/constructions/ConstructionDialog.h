#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/time/Timer.h"
#include "park/constructions/ConstructionItemModel.h"

class LevelAndAbilityCell;
class ListenableScrollRect;
namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Slider;
} // namespace engine::ui

/// Sells a wharf's, gate's, shop's or ride's levels and abilities. The avatar can walk on while it is open.
class ConstructionDialog : public BaseDialog {
public:
    /// A number in the head, which sparkles when a purchase changes it.
    struct Figure {
        engine::Ref<engine::Object> group;
        engine::Ref<engine::ui::Text> text;
        engine::Ref<engine::ParticleSystem> particle;
    };

    engine::Ref<engine::ui::Text> consName;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> currentLevelText;
    engine::Ref<engine::ui::Text> nextAdvancedLevelText;
    engine::Ref<engine::ui::Slider> levelSlider;
    engine::Ref<engine::ParticleSystem> sliderParticle;
    engine::Ref<engine::ui::Text> stageGainText;
    engine::Ref<engine::ui::Text> fareName;
    Figure fare;
    Figure parkingSpace;
    Figure wicket;
    Figure npcQueue;
    Figure passengerFlow;
    Figure entertainmentCapacity;
    engine::Ref<ListenableScrollRect> scroller;
    engine::Ref<engine::Object> guiderHand;

    /// Null is ignored.
    ConstructionDialog& Initialize(ConstructionItemModel* model);
    /// Whether it is up, for `model`.
    bool IsShowingFor(const ConstructionItemModel& model) const { return IsShowing() && tempModel == &model; }
    void Refresh() override;
    /// Not while the player is serving in person.
    void Show() override;
    /// Lingers for a moment.
    void Dismiss() override;
    void DismissImmediately();

private:
    void OnCreate() override;

    void RefreshInfo(ConstructionItemModel* model);
    void SetHeadInfo(ConstructionItemModel& model);
    void SetLevelInfo(const ConstructionItemModel& model, bool highlight);
    void SetFigures(ConstructionItemModel& model, bool highlight);
    void RefreshGuiderHand(const ConstructionItemModel& model);
    void HideGuiderHand();
    void RefreshLevelAndAbilityCell(ConstructionItemModel& model);
    LevelAndAbilityCell& AddCell(std::string_view name);
    void BuyLevel(ConstructionItemModel& model);
    void BuyAbility(ConstructionItemModel& model, const ConstructionItemModel::AbilityModel& ability);

    engine::Tween sliderAnim;
    engine::Timer sliderParticleTimer;
    engine::Tween guiderHandAnim;
    /// The construction that it is about, and the one whose head was shown last.
    ConstructionItemModel* tempModel = nullptr;
    const ConstructionItemModel* tmpModel = nullptr;
};
