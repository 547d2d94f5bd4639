#pragma once

#include "engine/base/Event.h"

#include <string_view>

namespace engine {
class AudioSource;
}

/// The player's three switches, and the silence that an advertisement lays over them.
class SettingManager {
public:
    struct Keys {
        static constexpr std::string_view SOUND_EFFECT_KEY = "KR.StorageKeys.SettingManager.SOUND_EFFECT_KEY";
        static constexpr std::string_view MUSIC_KEY = "KR.StorageKeys.SettingManager.MUSIC_KEY";
        static constexpr std::string_view VIBRATION_KEY = "KR.StorageKeys.SettingManager.VIBRATION_KEY";
    };

    // Switched on, and not silenced.
    static bool IsSoundEffectOpen();
    static bool IsMusicOpen();
    static bool IsVibrationOpen();

    // Each ends its silence first.
    static void SwitchSoundEffect();
    static void SwitchMusic();
    static void SwitchVibration();

    static void NeedTempChangeSoundEffectNeedSilence(bool needSilence);
    static void NeedTempChangeBgmNeedSilence(bool needSilence);
    static void NeedTempChangeVibrationNeedSilence(bool needSilence);

    static engine::Event<>& OnSoundEffectClose();
    static engine::Event<>& OnSoundEffectOpen();
    /// Keeps a presenter's own source muted whenever sound effects are off, from now until it is destroyed.
    static void MuteWithSoundEffects(engine::AudioSource& source);
};
