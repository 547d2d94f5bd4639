/*
 * Registers three exhibits that photograph the settings dialog, a prompt built from a model, and
 * the toast and loading spinner. Each function works the running game through the camera's hands
 * or through direct calls, and shoots as it goes. The constants at the end enter the functions in
 * the gallery under their names.
 */
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/LoadingDialog.h"
#include "core/prompts/PromptDialog.h"
#include "core/prompts/PromptManager.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

using AlertModel = KRGame::PromptManager::AlertModel;

void ShowSettings(Photographer& camera)
{
    camera.hands.Tap("SettingButton");
    camera.Shoot("settings");
    camera.hands.Tap("SoundButton");
    camera.hands.Tap("VibrationButton");
    camera.Shoot("settings-switched-off");
    camera.hands.Tap("SettingDialog/CloseButton");
}

/// What the backend may send: a notice with a way to read more and a way to close it.
void ShowServerPrompt(Photographer& camera)
{
    using enum AlertModel::AlertButtonType;
    AlertModel notice{.AlertID = "maintenance-1",
                      .Title = "Maintenance",
                      .Content = "The park's servers rest on Sunday from 02:00 to 04:00. Your park keeps earning "
                                 "while they are away.",
                      .ButtonItems = {{OpenURL, "Read more", "https://example.org/news"}, {Normal, "OK", ""}}};
    // The model is handed over directly, so the picture needs no answer from a backend.
    KRGame::PromptManager::ShowPromptDialog(notice);
    camera.Shoot("server-prompt");
    camera.hands.Tap("RedButton");
}

void ShowToastAndSpinner(Photographer& camera)
{
    ShowToast("error_coin_not_enough");
    camera.Shoot("toast", 0.4s);
    auto& loading = Dialogs().GetLoadingDialog();
    // Opened and closed by the code itself, so the spinner stays up for the 0.4 s that Shoot waits
    // first.
    loading.Show();
    camera.Shoot("loading", 0.4s);
    loading.Dismiss();
}

const Exhibit SETTINGS("core-settings", ShowSettings);
const Exhibit SERVER_PROMPT("core-server-prompt", ShowServerPrompt);
const Exhibit TOAST("core-toast", ShowToastAndSpinner);

} // namespace
} // namespace playtest
