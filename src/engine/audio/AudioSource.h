#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Plays one clip of its own and any number of one-shots. It falls silent when it is disabled or its object inactive.
class AudioSource : public EngineComponent {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;
    /// Clamped to 0..1 when heard.
    float volume = 1;
    /// 0 is as loud everywhere; 1 fades with the distance to the listener, from `minDistance` to none at `maxDistance`.
    float spatialBlend = 0;
    float minDistance = 10;
    float maxDistance = 45;

    /// Starts `clip` from its beginning. Without a clip it only stops the last one.
    void Play();
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const { return !voices.empty(); }

private:
    friend class AudioSystem;

    struct Voice {
        int id;
        float volumeScale;
        /// On the audio clock.
        double endsAt;
        bool isOwnClip;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Start(const AudioClipPtr& sound, float volumeScale, bool isOwnClip);
    float Gain() const;
    /// Forgets the voices that have ended and sets the loudness of the others.
    void Mix();

    std::vector<Voice> voices;
    bool mixed = false;
};

/// Where sounds are heard from. Of several, the one enabled last counts.
class AudioListener : public EngineComponent {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Seconds of sound played so far. It moves once a frame, with or without a sound device.
double AudioClock();

} // namespace engine
