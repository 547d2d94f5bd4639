/*
 * Makes and reworks mono sound held as plain float samples at SAMPLE_RATE. Tone and Noise create a
 * signal, and the methods then chain, since each returns a new one and leaves its source as it
 * was; only += changes a signal in place. The effects that merely vary loudness go through Scaled,
 * which asks a function for the gain at each index. Sums are neither clipped nor levelled, so a
 * mix can pass 1.
 */
#include "Signal.h"

#include "kit/Math.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// For indices below `count` this stays under 1. With SAMPLE_RATE as the count it gives seconds
// instead. The count must not be 0.
float Phase(std::size_t index, std::size_t count)
{
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Multiplies each sample by `gain` of its index.
Signal Scaled(Signal signal, auto gain)
{
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] *= gain(i);
    return signal;
}

// Silent at index 0, full from `seconds` on: a ramp of 0.002 s covers 88 samples, so index 44 gets
// 0.5.
float Ramp(std::size_t index, float seconds)
{
    return std::min(Phase(index, SampleCount(seconds)), 1.0f);
}

} // namespace

std::size_t SampleCount(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

// Amplitude, not power: -20 gives 0.1, and 0 gives 1.
float FromDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

float Curve::At(float phase) const
{
    // Four points span three stretches: {0, 1, 0.8, 0} at phase 0.5 gives place 1.5, halfway from
    // 1 to 0.8, so 0.9.
    const float place = phase * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // A constant has one point and ends here, as does any phase from 1 on, which holds the last
    // value.
    if (index + 1 >= points.size())
        return points.back();
    return std::lerp(points[index], points[index + 1], place - static_cast<float>(index));
}

Curve Curve::Times(float factor) const
{
    Curve scaled = *this;
    for (float& point : scaled.points)
        point *= factor;
    return scaled;
}

Signal Signal::Shaped(const Curve& gain) const
{
    return Scaled(*this, [&](std::size_t i) { return gain.At(Phase(i, samples.size())); });
}

Signal Signal::Struck() const
{
    constexpr float ATTACK = 0.002f;
    return Scaled(*this, [&](std::size_t i) { return Ramp(i, ATTACK) * std::pow(1 - Phase(i, samples.size()), 3.0f); });
}

Signal Signal::Fluttered(float rate, float depth) const
{
    return Scaled(*this, [&](std::size_t i) { return 1 - depth * (1 + Wave(Phase(i, SAMPLE_RATE), rate)) / 2; });
}

Signal Signal::Band(const Curve& centre, float sharpness) const
{
    constexpr float TAIL = 0.1f;
    Signal result = *this;
    result.samples.resize(samples.size() + SampleCount(TAIL));

    // A trapezoidal state-variable filter, which stays stable while its centre moves.
    const float damping = 1 / sharpness;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < result.samples.size(); ++i) {
        // The phase counts by the original length, so the centre keeps its timing and rests on its
        // last value through the tail. It must stay below half the sample rate, where the tangent
        // runs off to infinity.
        const float step = std::tan(TAU / 2 * centre.At(Phase(i, samples.size())) / SAMPLE_RATE);
        const float band = (bandState + step * (result.samples[i] - lowState)) / (1 + step * (step + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * step * band;
        // Scaling by the damping keeps the gain at the centre at 1, whatever the sharpness.
        result.samples[i] = band * damping;
    }
    return result;
}

Signal Signal::Delayed(double seconds) const
{
    Signal result = *this;
    result.samples.insert(result.samples.begin(), SampleCount(seconds), 0);
    return result;
}

Signal Signal::Echoed(float delay, float feedback) const
{
    constexpr int ECHOES = 4;
    Signal result = *this;
    // Each pass lays the source over a quieter, later copy of the result so far. With a feedback
    // of 0.3 the four echoes come at 0.3, 0.09, 0.027 and 0.0081.
    for (int echo = 0; echo < ECHOES; ++echo)
        result = *this + result.Gain(feedback).Delayed(delay);
    return result;
}

// `seconds` must come to at least one sample, as the index wraps by the loop's length. A shorter
// signal is filled up with silence.
Signal Signal::Folded(double seconds) const
{
    Signal loop{std::vector<float>(SampleCount(seconds))};
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Signal Signal::Trimmed() const
{
    constexpr float INAUDIBLE = -46; // decibels below the peak
    constexpr float FADE_IN = 0.001f;
    constexpr float FADE_OUT = 0.01f;
    const float floor = Peak() * FromDecibels(INAUDIBLE);
    // The search runs from the back, and base() points just past the sample found, so that one is
    // kept. Silence at the start stays.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    const Signal audible{{samples.begin(), last.base()}};
    return Scaled(audible,
                  [&](std::size_t i) { return Ramp(i, FADE_IN) * Ramp(audible.samples.size() - 1 - i, FADE_OUT); });
}

float Signal::Peak() const
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

float Signal::Loudness() const
{
    // The sum is divided by the whole window even if the sound is shorter, so a very short sound
    // counts as quieter.
    const std::size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

Signal& Signal::operator+=(const Signal& other)
{
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[i] += other.samples[i];
    return *this;
}

Signal Tone(float seconds, const Curve& pitch, const std::vector<float>& partials)
{
    Signal tone{std::vector<float>(SampleCount(seconds))};
    // The phase is summed up sample by sample, so a gliding pitch bends the wave without jumps.
    double turn = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        const float hertz = pitch.At(Phase(i, tone.samples.size()));
        // Harmonics above half the sample rate would come back as stray whistles.
        const auto count = std::min(partials.size(), static_cast<std::size_t>(SAMPLE_RATE / (2 * hertz)));
        for (std::size_t k = 0; k < count; ++k)
            tone.samples[i] += partials[k] * Wave(static_cast<float>(turn), static_cast<float>(k + 1));
        turn = std::fmod(turn + static_cast<double>(hertz) / SAMPLE_RATE, 1);
    }
    return tone;
}

Signal Noise(float seconds, std::uint32_t seed)
{
    Random random(seed);
    Signal noise{std::vector<float>(SampleCount(seconds))};
    std::ranges::generate(noise.samples, [&] { return random.Range(-1, 1); });
    return noise;
}

} // namespace content
