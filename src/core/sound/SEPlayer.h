#pragma once

#include "core/base/SingletonMono.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Task.h"

#include <map>

namespace ZOKA::Utility {

/// Plays sound effects by clip name: one-shots that overlap, and one loop at a time. What has not been loaded is
/// silent.
class SEPlayer : public SingletonMono<SEPlayer> {
public:
    engine::Task<> LoadAudioClipWithLableAsync(std::string lable);
    bool CanPlaySE(std::string_view name, std::string_view variant = "") const;

    /// Skipped when another effect has only just started, unless forced. `variant` is appended to the name.
    void PlayOneShot(std::string_view name, std::string_view variant = "", float volumeScale = 1, bool force = false);
    void PlayContinuesSound(std::string_view name, float volumeScale = 1, bool playFromStartForce = false);
    /// Does nothing unless that is the current loop.
    void TryStopContinuesSound(std::string_view name);

    bool IsMute() const { return isMute; }
    /// Keeps new sounds from starting, and silences the running loop; unmuted, the loop that is still asked for plays
    /// again from its beginning.
    void SetMute(bool mute);

private:
    static constexpr double minPlayIntervalSeconds = 0.016f;

    void OnCreate() override;
    engine::AudioClipPtr FindClip(std::string_view name, std::string_view variant = "") const;

    engine::Ref<engine::AudioSource> continueSESource;
    engine::Ref<engine::AudioSource> seAudio;
    std::map<std::string, engine::AudioClipPtr> seDict;
    bool isMute = false;
    /// On the audio clock.
    double lastPlayTime = 0;
    std::string latelyContinuesKey;
};

} // namespace ZOKA::Utility

/// Plays a sound effect once, as nearly every caller wants it.
inline void PlaySound(std::string_view name)
{
    ZOKA::Utility::SEPlayer::Instance().PlayOneShot(name);
}
