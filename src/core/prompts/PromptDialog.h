#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/prompts/PromptManager.h"

/// A message from the backend. Each gets a fresh dialog, so no button's action carries over to the next.
class PromptDialog : public BaseDialog {
public:
    using AlertModel = KRGame::PromptManager::AlertModel;

    engine::Ref<engine::ui::Text> description;
    /// Closes the prompt or the app.
    engine::Ref<engine::ui::Button> redButton;
    engine::Ref<engine::ui::Text> redButtonText;
    /// Opens a web page.
    engine::Ref<engine::ui::Button> greenButton;
    engine::Ref<engine::ui::Text> greenButtonText;

    PromptDialog& SetData(const AlertModel& alertModel);
    PromptDialog& SetDescription(std::string_view descriptionStr);

    void Show() override;
    void Dismiss() override;

private:
    void AddButton(const AlertModel::ButtonItem& item);
};
