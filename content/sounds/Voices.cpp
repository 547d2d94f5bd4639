/*
 * Synthesizes the calls of animals and registers them with the playlist, one for each habit and
 * body size, plus a pterosaur's cry. Growl picks a call by habit, and Utter turns it into sound
 * the way a throat does: buzzing folds and breath noise, fluttered and shaped, then filtered by
 * two formants that follow the mouth.
 */
#include "Playlist.h"
#include "catalogue/Species.h"

#include <fmt/format.h>

#include <cmath>

namespace content {
namespace {

/// A call as an animal of medium size makes it.
struct Call {
    float seconds;
    Curve pitch;
    Curve mouth; ///< the first formant, which rises as the jaws open
    Curve strength;
    float rattleRate;
    // Sets both the depth of the flutter and the strength of the second fold.
    float rattleDepth;
    float breath;
};

/// `stature` is 0 for medium size, and one more for each size above. Larger throats are lower and slower.
Signal Utter(const Call& call, float stature)
{
    constexpr int HARMONICS = 32;
    constexpr float SECOND_FORMANT = 2.3f;
    std::vector<float> sawtooth;
    for (int harmonic = 1; harmonic <= HARMONICS; ++harmonic)
        sawtooth.push_back(1.0f / static_cast<float>(harmonic));

    // Each size up multiplies length by 1.25 and pitch by 0.68: at stature 2 a call of 0.9 s lasts
    // 1.41 s, and 200 Hz becomes 92 Hz.
    const float seconds = call.seconds * std::pow(1.25f, stature);
    const auto pitch = call.pitch.Times(std::pow(0.68f, stature));
    const auto mouth = call.mouth.Times(std::pow(0.8f, stature));
    // A second fold, slightly off the octave below, roughens the voice.
    const auto folds =
        Tone(seconds, pitch, sawtooth) + Tone(seconds, pitch.Times(0.507f), sawtooth).Gain(call.rattleDepth);
    const auto throat = (folds + Noise(seconds).Gain(call.breath))
                            .Fluttered(call.rattleRate * std::pow(0.87f, stature), call.rattleDepth)
                            .Shaped(call.strength);
    // Both formants filter the same throat side by side. Each passes two bands, and each band adds
    // its tail, so the result outlasts `seconds`.
    return throat.Band(mouth, 3).Band(mouth, 0.7f) + throat.Band(mouth.Times(SECOND_FORMANT), 5).Band(mouth, 0.7f);
}

Signal Squawk(float stature)
{
    const Call yelp{0.17f, {520, 800, 700}, {1100, 1600, 1300}, {0, 1, 0.8f, 0}, 70, 0.3f, 0.3f};
    const Call cry{0.5f, {600, 880, 820, 700, 500}, {1200, 1800, 1500, 900}, {0, 1, 0.9f, 0.7f, 0.4f, 0}, 55, 0.4f,
                   0.4f};
    // The cry's delay stretches with the yelp's length, which keeps their spacing in proportion at
    // each size.
    return Utter(yelp, stature) + Utter(cry, stature).Delayed(0.21 * std::pow(1.25, stature));
}

Signal Growl(Habit habit, float stature)
{
    const Call lowing{0.85f, {150, 205, 225, 215, 160}, {300, 560, 640, 320}, {0, 0.8f, 1, 0.9f, 0.6f, 0}, 7, 0.15f,
                      0.1f};
    const Call roar{0.9f, {120, 200, 185, 150, 95}, {380, 900, 850, 650, 350}, {0, 1, 1, 0.8f, 0.5f, 0}, 31, 0.65f,
                    1.6f};
    const Call song{0.9f, {260, 340, 520, 480, 330, 380}, {400, 620, 420}, {0, 0.8f, 1, 0.9f, 0.5f, 0}, 9, 0.12f, 0};
    switch (habit) {
    case Habit::Grazer: return Utter(lowing, stature);
    case Habit::Hunter: return Utter(roar, stature);
    case Habit::Flier: return Squawk(stature);
    case Habit::Swimmer: return Utter(song, stature).Echoed(0.13f, 0.3f);
    }
    throw std::logic_error("unknown habit");
}

} // namespace

void AddVoices(Playlist& playlist)
{
    for (const auto habit : {Habit::Grazer, Habit::Hunter, Habit::Flier, Habit::Swimmer}) {
        for (int size = 0; size <= static_cast<int>(BodySize::Huge); ++size) {
            const auto stature = static_cast<float>(size - static_cast<int>(BodySize::Medium));
            // The name holds the numbers of habit and size, so reordering either enum renames the
            // sounds.
            playlist.AddOneShot(fmt::format("Audio/Growl_{}_{}", static_cast<int>(habit), size), Level::Normal,
                                [=] { return Growl(habit, stature); });
        }
    }
    playlist.AddOneShot("Audio/PterosaurCry", Level::Normal, [] { return Squawk(0.4f).Echoed(0.24f, 0.25f); });
}

} // namespace content
