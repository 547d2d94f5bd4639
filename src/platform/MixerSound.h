#pragma once

#include "engine/devices/SoundDevice.h"

#include <map>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

/// Sound through SDL_mixer. Without a sound device it stays silent. A streamed clip is played as the mixer's music,
/// read from its file as it goes; there is one such at a time, and a later one takes its place.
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
    _Mix_Music* MusicOf(const engine::AudioClipPtr& clip);
    void PlayMusic(int voice, const engine::AudioClipPtr& clip, float gain, bool loop);
    /// -1 when the voice has lost its channel to a later one.
    int ChannelOf(int voice) const;

    bool open = false;
    std::map<engine::AudioClipPtr, Mix_Chunk*> chunks;
    /// By file, since each start of the music may bring a clip of its own.
    std::map<std::filesystem::path, _Mix_Music*> musics;
    /// 0 while no music sounds.
    int musicVoice = 0;
    std::vector<int> voiceByChannel;
};

} // namespace platform
