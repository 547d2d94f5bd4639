#pragma once

#include "core/dialogs/BaseDialog.h"

/// The three switches, the legal pages, a mail to support, and the version.
class SettingDialog : public BaseDialog {
public:
    // Each of these shows its state as its image.
    engine::Ref<engine::ui::Button> soundEffectButton;
    engine::Ref<engine::ui::Button> musicButton;
    engine::Ref<engine::ui::Button> vibrationButton;
    engine::SpritePtr soundEffectOpenSprite;
    engine::SpritePtr soundEffectCloseSprite;
    engine::SpritePtr musicOpenSprite;
    engine::SpritePtr musicCloseSprite;
    engine::SpritePtr vibrationOpenSprite;
    engine::SpritePtr vibrationCloseSprite;

    engine::Ref<engine::ui::Button> privacyPolicyButton;
    engine::Ref<engine::ui::Button> termsButton;
    engine::Ref<engine::ui::Button> feedbackButton;
    engine::Ref<engine::ui::Text> versionText;

    void Show() override;
    void Dismiss() override;

private:
    void OnCreate() override;
    void OnEnable() override { DrawSwitches(); }

    void WireSwitches();
    void WireLinks();
    void AfterSwitch(std::string_view label);
    void DrawSwitches();
};
