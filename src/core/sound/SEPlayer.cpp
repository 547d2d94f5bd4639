/*
 * Plays clips from a dictionary over two audio sources, one for the single loop and one for
 * one-shots. The name of the loop is kept apart from its playback: muting stops the source but
 * keeps the name, which lets SetMute start it again. Clips must be loaded by label before they can
 * be found.
 */
#include "core/sound/SEPlayer.h"

#include "engine/assets/Assets.h"

namespace ZOKA::Utility {

void SEPlayer::OnCreate()
{
    continueSESource = Self().Add<engine::AudioSource>();
    continueSESource->loop = true;
    seAudio = Self().Add<engine::AudioSource>();
}

engine::Task<> SEPlayer::LoadAudioClipWithLableAsync(std::string lable)
{
    if (lable.empty()) {
        co_await engine::Delay(1ms);
        co_return;
    }
    // Keyed by clip name alone, so a clip loaded later replaces an earlier one of the same name.
    for (const auto& clip : engine::LoadAssets<engine::AudioClip>(lable))
        seDict[clip->Name()] = clip;
}

bool SEPlayer::CanPlaySE(std::string_view name, std::string_view variant) const
{
    return FindClip(name, variant) != nullptr;
}

void SEPlayer::PlayOneShot(std::string_view name, std::string_view variant, float volumeScale, bool force)
{
    const double now = engine::AudioClock();
    // The interval is shared by all names: at 0.016 s, an effect 10 ms after the last is dropped
    // and one after 20 ms plays.
    if (isMute || (!force && now - lastPlayTime < minPlayIntervalSeconds))
        return;
    if (const auto clip = FindClip(name, variant)) {
        lastPlayTime = now;
        seAudio->PlayOneShot(clip, volumeScale);
    }
}

void SEPlayer::PlayContinuesSound(std::string_view name, float /*volumeScale*/, bool playFromStartForce)
{
    if (!playFromStartForce && latelyContinuesKey == name)
        return;
    // Noted even while muted, so that the loop can begin once the mute ends.
    latelyContinuesKey = name;
    if (const auto clip = FindClip(name); clip && !isMute) {
        continueSESource->clip = clip;
        continueSESource->Play();
    }
}

void SEPlayer::SetMute(bool mute)
{
    // The old value matters because SetMute is also called when nothing changes, and unmuting
    // twice must not restart a running loop.
    const bool wasMute = std::exchange(isMute, mute);
    // Before OnCreate has made the source, only the flag is kept.
    if (!continueSESource)
        return;
    if (mute) {
        continueSESource->Stop();
        return;
    }
    // The loop's name stays while what asked for it goes on, as a payment does through a video: it is heard again.
    if (wasMute && !latelyContinuesKey.empty())
        PlayContinuesSound(std::exchange(latelyContinuesKey, {}));
}

void SEPlayer::TryStopContinuesSound(std::string_view name)
{
    if (latelyContinuesKey.empty() || latelyContinuesKey != name)
        return;
    latelyContinuesKey.clear();
    continueSESource->Stop();
}

engine::AudioClipPtr SEPlayer::FindClip(std::string_view name, std::string_view variant) const
{
    const auto found = seDict.find(std::string(name).append(variant));
    return found == seDict.end() ? nullptr : found->second;
}

} // namespace ZOKA::Utility
