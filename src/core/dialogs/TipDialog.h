#pragma once

#include "core/dialogs/BaseDialog.h"

/// A message with one button. It needs no park, and is gone at once when dismissed.
class TipDialog : public BaseDialog {
public:
    engine::Ref<engine::Object> networkErrorIcon;
    engine::Ref<engine::ui::Text> errorDescription;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Text> confirmButtonText;

    TipDialog& Initialize(bool netWorkErrorIconActive, std::string_view description, std::string_view buttonText,
                          engine::Action onButtonClicked, bool closeButtonActive);
    TipDialog& SetErrorDescription(std::string_view description);
    TipDialog& SetConfirmButtonText(std::string_view str);
    TipDialog& SetNetworkErrorIconActive(bool active);
    /// Replaces the button's action. It runs after the tip has closed, so it may ask for a new one.
    TipDialog& OnConfirmButtonClick(engine::Action action);
    TipDialog& SetCloseButtonActive(bool active);

    void Show() override { ShowWithScale(); }
    void Dismiss() override;

private:
    void OnCreate() override;
};
