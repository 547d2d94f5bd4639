/*
 * Asks the main host for an alert, turns to a second host only when that request fails, and may
 * replay the stored alert when an answer holds none. Answers from both hosts go through
 * TryPresent, which decides by id whether to store and show them. Two preferences carry the state
 * between runs: the last id and the last alert as JSON.
 */
#include "core/prompts/PromptManager.h"

#include "core/dialogs/DialogManager.h"
#include "core/prompts/PromptDialog.h"
#include "core/storage/SavedState.h"

namespace KRGame {
namespace {

using ZOKA::Global::NetworkHelper;
using ZOKA::Global::URLHelper;

// Given to each request separately, so with both hosts silent the stored prompt may come only
// after about ten seconds.
constexpr auto REQUEST_TIMEOUT = 5s;

} // namespace

void PromptManager::VerifyAppAvailable()
{
    const auto takeAnswer = [this](const std::string& text, const std::exception_ptr& error) {
        if (error)
            return AskFallbackHost();
        // An alert that arrives but is not to be shown erases the stored one, which ends its
        // replays. LATEST_ALERT_ID stays, so that id still counts as seen.
        const auto model = NetworkHelper::DataInResponse<AlertModel>(text);
        if (!model)
            DealLatestAlertModel();
        else if (!TryPresent(*model))
            engine::Prefs().SetString(Keys::LATEST_SERVER_ALERT_MODEL, "");
    };
    NetworkRequest(NetworkHelper::GetRequest(URLHelper::CommonPrompt), REQUEST_TIMEOUT, takeAnswer);
}

void PromptManager::AskFallbackHost()
{
    const auto takeAnswer = [](const std::string& text, const std::exception_ptr& error) {
        // Unlike the first host's answer, a refused alert here erases nothing and leads to the
        // stored one.
        const auto model = error ? std::nullopt : NetworkHelper::DataInResponse<AlertModel>(text);
        if (!model || !TryPresent(*model))
            DealLatestAlertModel();
    };
    NetworkRequest(NetworkHelper::GetCNRequest(URLHelper::CommonPrompt), REQUEST_TIMEOUT, takeAnswer);
}

void PromptManager::NetworkRequest(engine::HttpRequest webRequest, engine::Seconds timeout,
                                   NetworkHelper::Completion completionHandler)
{
    // The callback of VerifyAppAvailable holds `this`, so the completion is tied to the manager's
    // life.
    NetworkHelper::Send(std::move(webRequest), timeout, engine::WhileAlive(*this, std::move(completionHandler)));
}

bool PromptManager::TryPresent(const AlertModel& alertModel)
{
    // With "7" as the last id, another "7" is refused unless it repeats, while "8" is accepted.
    const bool isNew = alertModel.AlertID != engine::Prefs().GetString(Keys::LATEST_ALERT_ID);
    if (alertModel.AlertID.empty() || !(isNew || alertModel.IsRepeat))
        return false;
    // Stored before it is shown, so the id counts as seen even if a button then closes the app.
    SaveAlertModel(alertModel);
    ShowPromptDialog(alertModel);
    return true;
}

std::optional<PromptManager::AlertModel> PromptManager::LatestAlertModel()
{
    auto model = SavedState::Load<AlertModel>(Keys::LATEST_SERVER_ALERT_MODEL, SavedState::Plain);
    return model && !model->AlertID.empty() ? model : std::nullopt;
}

void PromptManager::SaveAlertModel(const AlertModel& alertModel)
{
    engine::Prefs().SetString(Keys::LATEST_ALERT_ID, alertModel.AlertID);
    engine::Prefs().SetString(Keys::LATEST_SERVER_ALERT_MODEL,
                              alertModel.AlertID.empty() ? "" : engine::ToJson(alertModel));
}

void PromptManager::DealLatestAlertModel()
{
    // Shown directly, as TryPresent would refuse an id that was saved when the alert first
    // appeared.
    const auto model = LatestAlertModel();
    if (model && model->CurrentAlertType == AlertModel::AlertType::NeedRepeat)
        ShowPromptDialog(*model);
}

void PromptManager::ShowPromptDialog(const AlertModel& alertModel)
{
    Dialogs().GetPromptDialog().SetData(alertModel).Show();
}

} // namespace KRGame
