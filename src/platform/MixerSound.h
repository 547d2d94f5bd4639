#pragma once

#include "engine/devices/SoundDevice.h"

#include <map>
#include <vector>

struct Mix_Chunk;

namespace platform {

/// Sound through SDL_mixer. Without a sound device it stays silent.
class MixerSound : public engine::SoundDevice {
public:
    MixerSound();
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void Play(int voice, const engine::AudioClipPtr& clip, float gain, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;

private:
    Mix_Chunk* ChunkOf(const engine::AudioClipPtr& clip);
    /// -1 when the voice has lost its channel to a later one.
    int ChannelOf(int voice) const;

    bool open = false;
    std::map<engine::AudioClipPtr, Mix_Chunk*> chunks;
    std::vector<int> voiceByChannel;
};

} // namespace platform
