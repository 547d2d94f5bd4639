/*
 * Fills in and wires up a tip with one button. OnCreate puts in the retry texts as defaults, and
 * Initialize or the chained setters replace them later. A tap on the button goes to Dismiss first
 * and then to the caller's action, if there is one.
 */
#include "core/dialogs/TipDialog.h"

#include "core/localization/I18N.h"

void TipDialog::OnCreate()
{
    BaseDialog::OnCreate();
    SetErrorDescription(I18N::Text("network_error_retry"));
    SetConfirmButtonText(I18N::Text("retry"));
}

TipDialog& TipDialog::Initialize(bool netWorkErrorIconActive, std::string_view description, std::string_view buttonText,
                                 engine::Action onButtonClicked, bool closeButtonActive)
{
    SetNetworkErrorIconActive(netWorkErrorIconActive);
    SetErrorDescription(description);
    SetConfirmButtonText(buttonText);
    OnConfirmButtonClick(std::move(onButtonClicked));
    return SetCloseButtonActive(closeButtonActive);
}

TipDialog& TipDialog::SetErrorDescription(std::string_view description)
{
    errorDescription->SetText(description);
    return *this;
}

TipDialog& TipDialog::SetConfirmButtonText(std::string_view str)
{
    confirmButtonText->SetText(str);
    return *this;
}

TipDialog& TipDialog::SetNetworkErrorIconActive(bool active)
{
    networkErrorIcon->SetActive(active);
    return *this;
}

TipDialog& TipDialog::OnConfirmButtonClick(engine::Action action)
{
    // Clearing drops the dismissing tap along with the old action, so the tap is added again,
    // ahead of the new action. With an empty action the button just closes the tip.
    confirmButton->onClick.Clear();
    OnTap(*confirmButton, [this] { Dismiss(); });
    if (action)
        confirmButton->onClick.Add(*this, std::move(action));
    return *this;
}

TipDialog& TipDialog::SetCloseButtonActive(bool active)
{
    closeButton->Self().SetActive(active);
    return *this;
}

void TipDialog::Dismiss()
{
    if (isShowing)
        Release();
}
