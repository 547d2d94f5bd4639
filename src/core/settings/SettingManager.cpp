/*
 * Keeps three switches as integers in the preferences and lays over each a silence flag held in
 * memory. A feature is open when its switch is 1 and its flag is clear. Changes to sound effects
 * and music are pushed to the players at once by the Apply functions, and sound effects are also
 * announced through two events. The vibration flag is only read at the next query.
 */
#include "core/settings/SettingManager.h"

#include "core/sound/SEPlayer.h"
#include "core/sound/SoundPresenter.h"
#include "engine/storage/Preferences.h"
#include "services/device/VibrateHelper.h"

namespace {

// The flags are not saved, so a silence ends with the app and leaves the player's stored choice as
// it was.
struct SettingState {
    bool isTmpSoundEffectNeedSilence = false;
    bool isTmpMusicNeedSilence = false;
    bool isTmpVibrationNeedSilence = false;
    engine::Event<> onSoundEffectClose;
    engine::Event<> onSoundEffectOpen;
};

SettingState& State()
{
    return engine::Single<SettingState>();
}

bool IsSwitchedOn(std::string_view key)
{
    // A switch that was never touched reads as 1, so everything starts on and the first Flip
    // writes 0.
    return engine::Prefs().GetInt(key, 1) == 1;
}

void Flip(std::string_view key)
{
    engine::Prefs().SetInt(key, IsSwitchedOn(key) ? 0 : 1);
}

void ApplySoundEffects()
{
    // The event is raised on every call, even if nothing has changed, so listeners must cope with
    // hearing the same state twice.
    const bool open = SettingManager::IsSoundEffectOpen();
    ZOKA::Utility::SEPlayer::Instance().SetMute(!open);
    if (open)
        State().onSoundEffectOpen();
    else
        State().onSoundEffectClose();
}

void ApplyMusic()
{
    auto& music = KRGame::SoundPresenter::Instance();
    if (SettingManager::IsMusicOpen())
        music.PlayBGM();
    else
        music.StopBGM();
}

} // namespace

bool SettingManager::IsSoundEffectOpen()
{
    return !State().isTmpSoundEffectNeedSilence && IsSwitchedOn(Keys::SOUND_EFFECT_KEY);
}

bool SettingManager::IsMusicOpen()
{
    return !State().isTmpMusicNeedSilence && IsSwitchedOn(Keys::MUSIC_KEY);
}

bool SettingManager::IsVibrationOpen()
{
    return !State().isTmpVibrationNeedSilence && IsSwitchedOn(Keys::VIBRATION_KEY);
}

void SettingManager::SwitchSoundEffect()
{
    // Clearing the flag applies the sound state once already, before the flip. With the switch at
    // 1 and a silence on, effects are first announced as open, then 0 is stored and they are
    // announced as closed.
    NeedTempChangeSoundEffectNeedSilence(false);
    Flip(Keys::SOUND_EFFECT_KEY);
    ApplySoundEffects();
}

void SettingManager::SwitchMusic()
{
    NeedTempChangeBgmNeedSilence(false);
    Flip(Keys::MUSIC_KEY);
    ApplyMusic();
}

void SettingManager::SwitchVibration()
{
    NeedTempChangeVibrationNeedSilence(false);
    Flip(Keys::VIBRATION_KEY);
    // Lets the player feel that vibration is now on; switching it off stays still.
    if (IsVibrationOpen())
        KRGame::VibrateHelper::Vibrate();
}

void SettingManager::NeedTempChangeSoundEffectNeedSilence(bool needSilence)
{
    State().isTmpSoundEffectNeedSilence = needSilence;
    ApplySoundEffects();
}

void SettingManager::NeedTempChangeBgmNeedSilence(bool needSilence)
{
    State().isTmpMusicNeedSilence = needSilence;
    ApplyMusic();
}

void SettingManager::NeedTempChangeVibrationNeedSilence(bool needSilence)
{
    State().isTmpVibrationNeedSilence = needSilence;
}

engine::Event<>& SettingManager::OnSoundEffectClose()
{
    return State().onSoundEffectClose;
}

engine::Event<>& SettingManager::OnSoundEffectOpen()
{
    return State().onSoundEffectOpen;
}

void SettingManager::MuteWithSoundEffects(engine::AudioSource& source)
{
    // The events tell only of later changes, so the present state has to be set here.
    source.mute = !IsSoundEffectOpen();
    OnSoundEffectClose().Add(source, [&source] { source.mute = true; });
    OnSoundEffectOpen().Add(source, [&source] { source.mute = false; });
}
