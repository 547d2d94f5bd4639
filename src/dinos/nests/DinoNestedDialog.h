#pragma once

#include "core/dialogs/BaseDialog.h"
#include "dinos/roster/DinoModel.h"

class DinoNestedCellViewPresenter;
class NestPresenter;
class RatingBarPresenter;

/// A nest's figures and its dinosaurs, to settle, take out and merge. The avatar can walk on while it is open.
class DinoNestedDialog : public BaseDialog {
public:
    static constexpr float MaxHeight = 860;
    /// What the head grows by when it names the pen.
    static constexpr float PLACE_HEIGHT = 48;

    engine::Ref<RatingBarPresenter> ratingBar;
    engine::Ref<engine::ui::Text> dinoVisitPriceLabel, constructAdditionPriceLabel, dinoSpaceText, npcQueueText,
        passengerFlowText;
    engine::Ref<engine::ui::Rect> head;
    /// The pen's own name, shown only while the title is another, so that the pen a mission names can be found.
    engine::Ref<engine::ui::Text> placeText;
    engine::Ref<DinoNestedCellViewPresenter> dinoNestedCellViewPresenter;
    engine::Ref<engine::ui::Button> dinoMergeButton;
    engine::Ref<engine::Object> tags;
    engine::Ref<engine::Object> guiderHand, mergeGuiderHand;

    DinoNestedDialog& Initialize(NestPresenter& nest);
    void Show() override;
    void Refresh() override;
    /// Lingers for a moment, in which a `Show` keeps it.
    void Dismiss() override;
    void DismissImmediately();
    void UpdateHeight();
    /// Whether it is up, for `nest`.
    bool IsShowingFor(const NestPresenter& nest) const { return IsShowing() && nestPresenter.Get() == &nest; }
    /// Closes, and opens the merge game. `entrance` names the button for analytics, and `chosen` may be null.
    void StartMerging(std::string_view entrance, const KRGame::DinoPtr& chosen);

private:
    void OnCreate() override;

    void ShowTags();
    void ShowPlace(const std::string& place);
    void ShowHands(bool atSettle, bool atMerge);

    engine::Ref<NestPresenter> nestPresenter;
    float headHeight = 0;
    engine::Tween guiderHandAnim;
    engine::Tween mergeGuiderHandAnim;
};
