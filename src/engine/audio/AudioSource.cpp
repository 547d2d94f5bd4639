/*
 * Starts sounds on the device and keeps their loudness current. A source holds a voice for each
 * sound and enters itself in `sounding` when it starts one; AudioSystem::Mix goes through that
 * list and drops sources with no voices left. When a sound ends is reckoned from its length on
 * AudioClock, not asked of the device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/devices/SoundDevice.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

SoundDevice& Device()
{
    return *App().GetDevices().sound;
}

} // namespace

void AudioSource::Play()
{
    // The old voice goes first, so at most one voice is ever the own clip.
    if (const auto last = std::ranges::find_if(voices, &Voice::isOwnClip); last != voices.end()) {
        Device().Stop(last->id);
        voices.erase(last);
    }
    Start(clip, 1, true);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale)
{
    // The hundreds of small sounds that are out of earshot would take all the device's channels.
    if (Gain() > 0)
        Start(shot, volumeScale, false);
}

void AudioSource::Stop()
{
    for (const Voice& voice : voices)
        Device().Stop(voice.id);
    voices.clear();
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::Start(const AudioClipPtr& sound, float volumeScale, bool isOwnClip)
{
    if (!sound || !IsActiveAndEnabled())
        return;
    auto& system = Single<AudioSystem>();
    const bool loops = isOwnClip && loop;
    // A 3 s sound started at 10 ends at 13; a looping one stays until it is stopped or played
    // anew.
    const double endsAt = loops ? std::numeric_limits<double>::infinity() : AudioClock() + sound->Length().count();
    voices.push_back({system.nextVoice++, volumeScale, endsAt, isOwnClip});
    Device().Play(voices.back().id, sound, Clamp01(Gain() * volumeScale), loops);
    // `mixed` means that the source is in `sounding`. It stays set after Stop until the next Mix,
    // so a restart in between adds no second entry.
    if (!std::exchange(mixed, true))
        system.sounding.emplace_back(this);
}

float AudioSource::Gain() const
{
    if (mute)
        return 0;
    const auto& listeners = Single<AudioSystem>().listeners;
    float nearness = 0;
    // With limits of 10 and 45, a distance of 27.5 gives 0.5. Without a listener nearness stays 0,
    // so a full blend is silent.
    if (spatialBlend > 0 && !listeners.empty())
        nearness = InverseLerp(maxDistance, minDistance,
                               glm::distance(Self().Position(), listeners.back()->Self().Position()));
    return Clamp01(volume) * Lerp(1, nearness, spatialBlend);
}

void AudioSource::Mix()
{
    std::erase_if(voices, [now = AudioClock()](const Voice& voice) { return voice.endsAt <= now; });
    const float gain = Gain();
    for (const Voice& voice : voices)
        Device().SetGain(voice.id, Clamp01(gain * voice.volumeScale));
    mixed = !voices.empty();
}

void AudioListener::OnEnable()
{
    Single<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(Single<AudioSystem>().listeners, this);
}

void AudioSystem::Mix()
{
    // The source is mixed inside the test, because that brings its `mixed` up to date.
    std::erase_if(sounding, [](AudioSource* source) {
        if (source)
            source->Mix();
        return !source || !source->mixed;
    });
}

double AudioClock()
{
    return Single<FrameClock>().runTime.count();
}

} // namespace engine
