#pragma once

#include "core/base/SingletonMono.h"
#include "engine/audio/AudioSource.h"

namespace KRGame {

/// Plays the music, streamed from disk: the park's own, or another while the avatar is in costume.
class SoundPresenter : public ZOKA::Utility::SingletonMono<SoundPresenter> {
public:
    /// From the beginning, if music is switched on.
    void PlayBGM();
    void StopBGM();
    void ChangeToCosplayAmbient() { ChangeTo(cosplayAmbientClip); }
    void ChangeToMainAmbient() { ChangeTo(mainAmbientClip); }
    /// Rides turn it down to be heard.
    engine::AudioSource& MainBGMAudioSource() const { return *audioSource; }

private:
    void OnCreate() override;
    void OnStart() override;
    void ChangeTo(const engine::AudioClipPtr& clip);

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr mainAmbientClip;
    engine::AudioClipPtr cosplayAmbientClip;
};

} // namespace KRGame
