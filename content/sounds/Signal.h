#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace content {

inline constexpr int SAMPLE_RATE = 44100;

std::size_t SampleCount(double seconds);

/// A value that runs in straight lines through evenly spaced points, from a sound's start to its end.
class Curve {
public:
    Curve(float constant) : points{constant} {}
    Curve(std::initializer_list<float> points) : points(points) {}

    /// `phase` is 0 at the start and 1 from the end on.
    float At(float phase) const;
    Curve Times(float factor) const;

private:
    std::vector<float> points;
};

/// One channel of sound. Every step returns a changed copy. Times are seconds, pitches are hertz.
struct Signal {
    std::vector<float> samples;

    Signal Gain(float factor) const { return Shaped(factor); }
    Signal Shaped(const Curve& gain) const;
    /// Starts at once, without a click, and dies away by its end.
    Signal Struck() const;
    /// Dips by `depth`, 0 to 1, `rate` times a second.
    Signal Fluttered(float rate, float depth) const;
    /// Keeps what lies about `centre`; the greater `sharpness` (Q), the more it rings. Adds a short tail to ring in.
    Signal Band(const Curve& centre, float sharpness) const;
    Signal Delayed(double seconds) const;
    Signal Echoed(float delay, float feedback) const;
    /// Makes a seamless loop: what rings on after `seconds` is laid over the start.
    Signal Folded(double seconds) const;
    /// Drops an inaudible tail and rounds off both ends.
    Signal Trimmed() const;

    float Peak() const;
    /// The RMS of the loudest tenth of a second, which is near to how loud a short sound seems.
    float Loudness() const;

    Signal& operator+=(const Signal& other);
    friend Signal operator+(Signal left, const Signal& right) { return left += right; }
};

/// `partials` are the strengths of the harmonics, from the fundamental up.
Signal Tone(float seconds, const Curve& pitch, const std::vector<float>& partials = {1});
Signal Noise(float seconds, std::uint32_t seed = 1);

float FromDecibels(float decibels);

} // namespace content
