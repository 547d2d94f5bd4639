/*
 * Connects the settings dialog to SettingManager, the legal pages and a feedback mail, and tracks
 * what the player does. A switch first changes its setting, then AfterSwitch brings the images,
 * the tracking and the click feedback up to date. Handlers are added once, in OnCreate, while the
 * images are drawn anew on each enabling, so a setting changed elsewhere shows correctly at the
 * next opening. Show and Dismiss check isShowing before they move the touch gate.
 */
#include "core/settings/SettingDialog.h"

#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/localization/I18N.h"
#include "core/settings/SettingManager.h"
#include "engine/ui/Image.h"
#include "services/analytics/Tracker.h"
#include "services/backend/UDIDManager.h"
#include "services/backend/URLHelper.h"

namespace {

using KRGame::GameHelper;
using ZOKA::Global::UDIDManager;
using ZOKA::Global::URLHelper;
using ZOKA::Utility::BaseUtilities;

/// Leaves room at the top for the player's own words.
constexpr auto MAIL_OPENING = "\n\n\n\n\n\n\n\n\n~~~~~~~~~~~~~~~~~~~\n\n The following information will be used for "
                              "solving your gaming problem. \n\nGame Info:\n\n";

void Track(std::string_view label)
{
    Tracker::Send(Tracker::Category::SETTING, "dialog", label);
}

// Gathers the account, app and system details that go into the mail below the player's own words,
// as JSON.
std::string GameInfo()
{
    engine::OrderedMap<std::string, std::string> info;
    // An id that is empty is left out of the JSON altogether, not sent as an empty value; the
    // device id below is treated the same way.
    if (const auto account = UDIDManager::AUID(); !account.empty())
        info["user_id"] = account;
    if (const auto device = UDIDManager::UDID(); !device.empty())
        info["device_id"] = device;
    info["app_id"] = BaseUtilities::AppId();
    info["app_name"] = BaseUtilities::CommonParamAppName();
    info["version"] = BaseUtilities::GetVersionName();
    info["phone_version"] = BaseUtilities::GetOSV();
    info["phone_name"] = BaseUtilities::GetOSN();
    info["source"] = BaseUtilities::Channel();
    info["user_time"] = std::to_string(BaseUtilities::GetTimeStamp());
    info["timezone"] = BaseUtilities::GetTimeZone();
    return engine::ToJson(info);
}

void WriteToSupport()
{
    // A click is tracked twice, as a label of this dialog and as an event of its own.
    Track("click_feedback");
    Tracker::SendEventAnalytics("feedback");
    GameHelper::PlayClickSoundAndVibration();
    // The subject uses the same text key as the button's caption, so it appears in the player's
    // language.
    BaseUtilities::SendEmail(URLHelper::FEEDBACK_EMAIL(), I18N::Text("feedback"), "", "",
                             MAIL_OPENING + GameInfo() + "\n\n");
}

void OpenPage(std::string_view url, std::string_view label)
{
    BaseUtilities::OpenWebPage(url);
    Track(label);
    GameHelper::PlayClickSoundAndVibration();
}

} // namespace

void SettingDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // This handler only tracks the click; it does not close the dialog itself.
    closeButton->onClick.Add(*this, [] { Track("close"); });
    WireSwitches();
    WireLinks();
    versionText->SetText("v" + BaseUtilities::GetVersionName());
}

void SettingDialog::WireSwitches()
{
    // In each of these handlers the state is read after the switch, so the label names the new
    // one: with sound on, the setting goes from 1 to 0, IsSoundEffectOpen gives false and
    // "mute_sound" is sent.
    soundEffectButton->onClick.Add(*this, [this] {
        SettingManager::SwitchSoundEffect();
        AfterSwitch(SettingManager::IsSoundEffectOpen() ? "unmute_sound" : "mute_sound");
    });
    musicButton->onClick.Add(*this, [this] {
        SettingManager::SwitchMusic();
        AfterSwitch(SettingManager::IsMusicOpen() ? "unmute_bgm" : "mute_bgm");
    });
    vibrationButton->onClick.Add(*this, [this] {
        SettingManager::SwitchVibration();
        AfterSwitch(SettingManager::IsVibrationOpen() ? "open_vibrate" : "close_vibrate");
    });
}

void SettingDialog::WireLinks()
{
    privacyPolicyButton->onClick.Add(*this, [] { OpenPage(URLHelper::POLICY(), "privacy_policy"); });
    termsButton->onClick.Add(*this, [] { OpenPage(URLHelper::TERMS(), "terms"); });
    feedbackButton->onClick.Add(*this, WriteToSupport);
}

// Has to be called after the setting has changed, because the images and the click feedback read
// it back.
void SettingDialog::AfterSwitch(std::string_view label)
{
    DrawSwitches();
    Track(label);
    // Last, so that the click obeys the new state.
    GameHelper::PlayClickSoundAndVibration();
}

// Draws the effective state: a feature that is switched on but temporarily silenced gets its
// closed image. All three are drawn each time, whichever was clicked.
void SettingDialog::DrawSwitches()
{
    soundEffectButton->GetImage().SetSprite(SettingManager::IsSoundEffectOpen() ? soundEffectOpenSprite
                                                                                : soundEffectCloseSprite);
    musicButton->GetImage().SetSprite(SettingManager::IsMusicOpen() ? musicOpenSprite : musicCloseSprite);
    vibrationButton->GetImage().SetSprite(SettingManager::IsVibrationOpen() ? vibrationOpenSprite
                                                                            : vibrationCloseSprite);
}

void SettingDialog::Show()
{
    // A repeated call ends here, so the gate is lowered and "show" is tracked once per opening.
    if (isShowing)
        return;
    LowerTouchGate();
    ShowWithScale();
    Track("show");
}

void SettingDialog::Dismiss()
{
    // Without this, dismissing a hidden dialog would raise a gate that Show had not lowered.
    if (!isShowing)
        return;
    RaiseTouchGate();
    DismissWithScale();
}
