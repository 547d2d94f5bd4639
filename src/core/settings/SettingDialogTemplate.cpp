/*
 * Builds the settings card, stores its controls and sprites in SettingDialog's fields, and
 * registers the builder under the key of the setting dialog. Captions are given as text keys,
 * while the version label stays empty until the dialog's OnCreate fills it.
 */
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/settings/SettingDialog.h"

namespace {

using namespace kit;

// Names are derived from `name`: "Sound" gives the tile "Sound", the button "SoundButton" and the
// first icon "SoundOn". The icon is only a start, as DrawSwitches sets the image by the actual
// state.
ui::Button& AddSwitch(Parent row, const std::string& name, std::string_view key)
{
    auto& tile = Panel(row, name, Flexible(220), Surface::Well);
    Label(tile, "Caption", BottomBand(14, 48, 8), Key(key));
    return IconButton(tile, name + "Button", Top(0, 20, 132, 132), name + "On");
}

void AddSwitches(Parent body, SettingDialog& dialog)
{
    auto& row = Row(body, "Switches", TopBand(12, 220));
    dialog.soundEffectButton = AddSwitch(row, "Sound", "setting_sound");
    // Both images of a switch are fetched here, so that DrawSwitches merely picks one.
    dialog.soundEffectOpenSprite = IconSprite("SoundOn");
    dialog.soundEffectCloseSprite = IconSprite("SoundOff");
    dialog.musicButton = AddSwitch(row, "Music", "setting_music");
    dialog.musicOpenSprite = IconSprite("MusicOn");
    dialog.musicCloseSprite = IconSprite("MusicOff");
    dialog.vibrationButton = AddSwitch(row, "Vibration", "setting_vibration");
    dialog.vibrationOpenSprite = IconSprite("VibrationOn");
    dialog.vibrationCloseSprite = IconSprite("VibrationOff");
}

void BuildSettings(engine::Object& root)
{
    auto& dialog = root.Add<SettingDialog>();
    auto& body = CardFrame(root, Key("setting_title"), {640, 650}).AttachTo(dialog);
    AddSwitches(body, dialog);
    // The bands are placed by fixed numbers: the switches span 12 to 232, this button 260 to 360
    // and the links 380 to 472. Making one taller means moving those below it.
    dialog.feedbackButton = Button(body, "FeedbackButton", TopBand(260, 100), Tone::Confirm, Key("feedback"), "Mail");

    auto& links = Row(body, "Links", TopBand(380, 92));
    dialog.privacyPolicyButton =
        Button(links, "PrivacyPolicyButton", Flexible(92), Tone::Plain, Key("setting_privacy_policy"));
    dialog.termsButton = Button(links, "TermsButton", Flexible(92), Tone::Plain, Key("setting_terms"));
    dialog.versionText = Label(body, "Version", BottomBand(0, 40), "", NOTE);
}

const engine::Template SETTINGS(DialogManager::KEY_SETTING_DIALOG, BuildSettings);

} // namespace
