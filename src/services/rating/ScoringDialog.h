#pragma once

#include "core/dialogs/BaseDialog.h"

/// Asks the player to rate the app, once at each of a few levels, until they have.
class ScoringDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> cancelButton;

    static bool NeedDisplay();
    /// `NeedDisplay` for a player of that level.
    static bool IsDueAt(int level);
    static bool IsUserScored();
    static int HasDisplayedCount();

    void Show() override;
    void Dismiss() override;

private:
    void OnCreate() override;
    void OnConfirm();
};
