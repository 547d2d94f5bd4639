/*
 * Fills a dialog from an alert's data and gives its buttons their captions and actions by the type
 * of each item. SetData hides both buttons first and each item of a known type brings one back, so
 * an alert without items shows none. Show and Dismiss check isShowing before they move the touch
 * gate.
 */
#include "core/prompts/PromptDialog.h"

#include "core/helpers/BaseUtilities.h"

PromptDialog& PromptDialog::SetData(const AlertModel& alertModel)
{
    SetTitle(alertModel.Title);
    SetDescription(alertModel.Content);
    redButton->Self().SetActive(false);
    greenButton->Self().SetActive(false);
    for (const auto& item : alertModel.ButtonItems)
        AddButton(item);
    return *this;
}

PromptDialog& PromptDialog::SetDescription(std::string_view descriptionStr)
{
    description->SetText(descriptionStr);
    return *this;
}

void PromptDialog::AddButton(const AlertModel::ButtonItem& item)
{
    // This lambda may hold references because it is used only within the call. The web page's
    // action runs on a later click, so it copies `item`.
    const auto offer = [&](engine::ui::Button& button, engine::ui::Text& caption, engine::Action action) {
        button.Self().SetActive(true);
        caption.SetText(item.Name);
        button.onClick.Add(*this, std::move(action));
    };
    using enum AlertModel::AlertButtonType;
    if (item.CurrentButtonType == Normal)
        offer(*redButton, *redButtonText, [this] { Dismiss(); });
    else if (item.CurrentButtonType == CloseApp)
        offer(*redButton, *redButtonText, [] { engine::App().RequestQuit(); });
    else if (item.CurrentButtonType == OpenURL)
        offer(*greenButton, *greenButtonText, [item] { ZOKA::Utility::BaseUtilities::OpenWebPage(item.OpenUrlStr); });
}

void PromptDialog::Show()
{
    if (isShowing)
        return;
    LowerTouchGate();
    ShowWithScale();
}

void PromptDialog::Dismiss()
{
    if (!isShowing)
        return;
    RaiseTouchGate();
    DismissWithDestroy();
}
