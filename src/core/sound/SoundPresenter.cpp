/*
 * Loops one background clip at a time. Both a change of clip and the music switch go through
 * PlayBGM, which starts the source only while music is open.
 */
#include "core/sound/SoundPresenter.h"

#include "core/settings/SettingManager.h"

namespace KRGame {

void SoundPresenter::OnCreate()
{
    audioSource = Self().Add<engine::AudioSource>();
    audioSource->loop = true;
}

void SoundPresenter::OnStart()
{
    mainAmbientClip = engine::StreamAudioClip("Ambient1");
    cosplayAmbientClip = engine::StreamAudioClip("CosplayAmbient");
    ChangeToMainAmbient();
}

void SoundPresenter::PlayBGM()
{
    if (SettingManager::IsMusicOpen())
        audioSource->Play();
}

void SoundPresenter::StopBGM()
{
    audioSource->Stop();
}

void SoundPresenter::ChangeTo(const engine::AudioClipPtr& clip)
{
    // Set even while music is off, so that a later PlayBGM has the right clip.
    audioSource->clip = clip;
    PlayBGM();
}

} // namespace KRGame
