#pragma once

#include "core/dialogs/BaseDialog.h"

/// What lies over the merge game: a hint, the close button and the tutorial's hand.
class DinoMergeDialog : public BaseDialog {
public:
    engine::Ref<engine::Object> guiderHand;

    void Show() override;
    void Dismiss() override;
    void SetCloseButtonListener(engine::Action call);
    /// Lets the hand drag once, between two points of the world.
    void ShowDrag(engine::Vec3 from, engine::Vec3 to);
    void HideHand();

private:
    engine::Vec3 HandPositionOver(engine::Vec3 worldPoint) const;

    engine::Tween guiderAnim;
};
