/*
 * Plays sounds and music under voice numbers chosen by the caller. `Play` loads a clip on first
 * use, keeps it until the destructor, and starts it either on a free mixer channel or as the one
 * music stream. Later calls bring only the voice, so `voiceByChannel` and `musicVoice` lead from
 * it back to what is sounding. When no device opens, `Play` returns at once, nothing is loaded and
 * the channel table stays empty.
 */
#include "platform/MixerSound.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 48;
/// Leaves room for several effects on top of the music before the sum clips.
constexpr float HEADROOM = 0.7f;

// A gain of 1 gives 0.7 * 128 = 89.6, rounded to 90; a gain of 0.5 gives 45.
int VolumeOf(float gain)
{
    return static_cast<int>(std::lround(gain * HEADROOM * MIX_MAX_VOLUME));
}

} // namespace

MixerSound::MixerSound()
{
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) == 0;
    // Sized by the number of channels the mixer grants, so that each channel number it hands out
    // is a valid index.
    if (open)
        voiceByChannel.resize(Mix_AllocateChannels(CHANNEL_COUNT));
    else
        engine::LogInfo(fmt::format("playing without sound: {}", SDL_GetError()));
}

MixerSound::~MixerSound()
{
    if (open)
        Mix_HaltMusic();
    // Both maps are filled only through `Play`, so they are empty if the device never opened. What
    // they hold is freed before the mixer closes.
    for (const auto& [file, music] : musics)
        Mix_FreeMusic(music);
    for (const auto& [clip, chunk] : chunks)
        Mix_FreeChunk(chunk);
    if (open)
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::Play(int voice, const engine::AudioClipPtr& clip, float gain, bool loop)
{
    if (!open)
        return;
    if (clip->IsStreamed()) {
        PlayMusic(voice, clip, gain, loop);
        return;
    }
    Mix_Chunk* chunk = ChunkOf(clip);
    // This is -1 when all channels are busy. The new sound is then dropped, and none that is
    // playing is cut off for it.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0)
        return;
    // Overwrites the voice that had this channel before, which is how `ChannelOf` comes to find
    // nothing for it.
    voiceByChannel[channel] = voice;
    Mix_Volume(channel, VolumeOf(gain));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerSound::PlayMusic(int voice, const engine::AudioClipPtr& clip, float gain, bool loop)
{
    Mix_Music* music = MusicOf(clip);
    if (!music)
        return;
    musicVoice = voice;
    Mix_VolumeMusic(VolumeOf(gain));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0)
        engine::ReportFailure(fmt::format("cannot play {}: {}", clip->Name(), Mix_GetError()));
}

void MixerSound::SetGain(int voice, float gain)
{
    if (voice == musicVoice) {
        Mix_VolumeMusic(VolumeOf(gain));
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, VolumeOf(gain));
}

void MixerSound::Stop(int voice)
{
    if (voice == musicVoice) {
        Mix_HaltMusic();
        musicVoice = 0;
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

void MixerSound::SetPaused(bool paused)
{
    if (!open)
        return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

Mix_Chunk* MixerSound::ChunkOf(const engine::AudioClipPtr& clip)
{
    // A failed load leaves its null in the map, so a damaged clip is reported once and stays
    // silent from then on.
    const auto [entry, isNew] = chunks.try_emplace(clip);
    if (isNew) {
        // The final 1 makes the loader free the SDL_RWops, whether or not it succeeds.
        entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1);
        if (!entry->second)
            engine::ReportFailure(fmt::format("damaged sound {}: {}", clip->Name(), Mix_GetError()));
    }
    return entry->second;
}

Mix_Music* MixerSound::MusicOf(const engine::AudioClipPtr& clip)
{
    const auto [entry, isNew] = musics.try_emplace(clip->File());
    if (isNew) {
        entry->second = Mix_LoadMUS(clip->File().c_str());
        if (!entry->second)
            engine::ReportFailure(fmt::format("damaged sound {}: {}", clip->Name(), Mix_GetError()));
    }
    return entry->second;
}

int MixerSound::ChannelOf(int voice) const
{
    const auto found = std::ranges::find(voiceByChannel, voice);
    return found == voiceByChannel.end() ? -1 : static_cast<int>(found - voiceByChannel.begin());
}

} // namespace platform
