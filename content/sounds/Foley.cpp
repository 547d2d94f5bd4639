/*
 * Builds short noises out of tones and filtered noise, mostly by adding a few layers and scaling
 * the sum to a peak of 1. Callers can therefore mix them by gain alone. Pop is the exception: it
 * is not scaled, and it also serves as a layer of Knock and Thud.
 */
#include "Foley.h"

#include "kit/Math.h"

namespace content::foley {
namespace {

// The signal must not be silent, as a peak of 0 has no gain that brings it to 1.
Signal Normalised(const Signal& signal)
{
    return signal.Gain(1 / signal.Peak());
}

} // namespace

Signal Pop(float from, float to, float seconds)
{
    // The target stands twice in the curve, so the pitch arrives halfway and then holds, which
    // lets the ear catch the note.
    return Tone(seconds, {from, to, to}, {1, 0.12f}).Struck();
}

// Knock(500) slides from 600 to 500 Hz, under a shorter overtone at 1350 Hz and a 12 ms tap of
// noise around 2000 Hz.
Signal Knock(float pitch)
{
    const auto tap = Noise(0.012f).Struck().Band(pitch * 4, 1.5f);
    return Normalised(Pop(pitch * 1.2f, pitch, 0.09f) + Tone(0.04f, pitch * 2.7f).Struck().Gain(0.4f) + tap);
}

Signal Thud()
{
    return Normalised(Pop(170, 70, 0.22f) + Noise(0.12f).Struck().Band(320, 0.8f).Gain(3));
}

Signal Clink(float pitch, float seconds)
{
    // The second mode of a free bar, which no harmonic matches, is what makes it metal.
    constexpr float BAR_MODE = 2.76f;
    return Normalised(Tone(seconds, pitch).Struck() + Tone(seconds / 2, pitch * BAR_MODE).Struck().Gain(0.3f));
}

Signal Whoosh(float seconds, const Curve& pitch)
{
    // Filtering twice removes more of the noise away from `pitch` than one pass would.
    return Normalised(Noise(seconds).Shaped({0, 0.5f, 1, 0.4f, 0}).Band(pitch, 2).Band(pitch, 1));
}

Signal Crackle(float seconds, float pitch, int snaps)
{
    // The count is the seed, so the same call gives the same noise in each bake.
    Random random(snaps);
    Signal crackle;
    for (int snap = 0; snap < snaps; ++snap) {
        // Each snap falls in the first 70% of its own slot, which keeps the snaps in order and
        // unevenly spaced. With 5 snaps in 0.12 s a slot is 0.024 s, and the second snap starts
        // between 0.024 and 0.041 s. `snaps` must be at least 1.
        const float phase = (static_cast<float>(snap) + random.Range(0, 0.7f)) / static_cast<float>(snaps);
        const auto burst = Noise(0.02f, snap).Struck().Band(pitch * random.Range(0.6f, 1.5f), 2.5f);
        crackle += burst.Gain(1 - 0.7f * phase).Delayed(seconds * phase);
    }
    return Normalised(crackle);
}

Signal Creak(float seconds, const Curve& rate)
{
    // Many equal harmonics add up to sharp pulses, `rate` of them a second. The two narrow bands
    // then ring at fixed pitches, whatever the rate.
    const auto slips = Tone(seconds, rate, std::vector<float>(24, 1)).Shaped({0, 1, 0.8f, 0});
    return Normalised(slips.Band(520, 7) + slips.Band(1150, 9));
}

} // namespace content::foley
