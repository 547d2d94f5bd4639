/*
 * Keeps the recipes of the clips and, in Bake, runs them, sets their loudness and writes each as a
 * 16-bit WAV file. AddOneShot and AddLoop wrap a mono recipe so that its result is trimmed or
 * folded; Add takes a recipe for several channels as it is. The address becomes the file name, so
 * no two clips may share one.
 */
#include "Playlist.h"

#include "kit/Baker.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float HIGHEST_PEAK = -3; // dBFS

float GainFor(const Playlist::Channels& channels, Level level)
{
    // Takes the smallest gain that any channel allows and uses it for them all, which keeps the
    // stereo balance. At Normal, a clip with loudness 0.1 and peak 0.9 could take 0.112 / 0.1 =
    // 1.12 for its level but only 0.708 / 0.9 = 0.79 for its peak, so it ends up quieter than its
    // level.
    float gain = std::numeric_limits<float>::max();
    for (const auto& channel : channels) {
        gain = std::min({gain, FromDecibels(static_cast<float>(level)) / channel.Loudness(),
                         FromDecibels(HIGHEST_PEAK) / channel.Peak()});
    }
    return gain;
}

std::string ToWav(const Playlist::Channels& channels, float gain)
{
    constexpr std::size_t SAMPLE_BYTES = 2;
    // The bytes between the size field and the samples: 4 for "WAVE", 8 + 16 for the format and 8
    // for the head of the data.
    constexpr std::size_t HEADER_BYTES = 36;
    constexpr std::size_t FORMAT_BYTES = 16;
    constexpr std::size_t PCM = 1;
    // The first channel sets the length, so the others must have at least as many samples.
    const std::size_t frames = channels.front().samples.size();
    const std::size_t frameBytes = channels.size() * SAMPLE_BYTES;

    std::string wav = "RIFF";
    const auto append = [&](std::size_t value, std::size_t bytes) {
        // WAV stores numbers with the lowest byte first, whatever the machine does.
        for (std::size_t i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> (8 * i));
    };
    append(HEADER_BYTES + frames * frameBytes, 4);
    wav += "WAVEfmt ";
    append(FORMAT_BYTES, 4);
    append(PCM, 2);
    append(channels.size(), 2);
    append(SAMPLE_RATE, 4);
    append(SAMPLE_RATE * frameBytes, 4);
    append(frameBytes, 2);
    append(SAMPLE_BYTES * 8, 2);
    wav += "data";
    append(frames * frameBytes, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Samples of one frame lie side by side, left before right. The cast to unsigned keeps the
        // two's complement bits, so -1 is written as FF FF.
        for (const auto& channel : channels)
            append(static_cast<std::uint16_t>(std::lround(channel.samples[frame] * gain * INT16_MAX)), SAMPLE_BYTES);
    }
    return wav;
}

} // namespace

void Playlist::Add(std::string address, Level level, std::function<Channels()> make)
{
    clips.push_back({std::move(address), level, std::move(make)});
}

void Playlist::AddOneShot(std::string address, Level level, std::function<Signal()> make)
{
    Add(std::move(address), level, [make = std::move(make)] { return Channels{make().Trimmed()}; });
}

void Playlist::AddLoop(std::string address, Level level, double seconds, std::function<Signal()> make)
{
    Add(std::move(address), level, [seconds, make = std::move(make)] { return Channels{make().Folded(seconds)}; });
}

void Playlist::Bake(Baker& baker) const
{
    // The recipes run on several threads and in no fixed order, so none may depend on another.
    InParallel(clips.size(), [&](std::size_t index) {
        const auto& clip = clips[index];
        const auto channels = clip.make();
        baker.Write(clip.address + ".wav", ToWav(channels, GainFor(channels, clip.level)));
    });
}

} // namespace content
