/*
 * Makes the loops of three rides and two rotors. A ride pairs a Score with a function that fills a
 * given number of seconds with noise; AddRide performs the tune, mixes the noise beneath it and
 * loops both at the length of the tune. The rotors have no tune and share one fixed loop length.
 * AddMachines only registers the recipes, which run when the playlist is baked.
 */
#include "Foley.h"
#include "Orchestra.h"
#include "Playlist.h"
#include "kit/Math.h"

namespace content {
namespace {

using namespace foley;
using enum Instrument;

Score Shanty()
{
    // One chord for each bar of the tune: 8 bars of 6 steps at 0.19 s make 9.12 s. Both
    // accompaniments get their number of bars from this string, so it must match the tune.
    const std::string chords = "Am Am G G Am F Em Am";
    Score score(0.19, 6);
    score
        .Play({Accordion, 108}, "A4:2 C5 E5:2 E5 | E5 D5 C5 E5:2 - | G4:2 B4 D5:2 D5 | D5 C5 B4 D5:2 - | "
                                "C5:2 E5 A5:2 G5 | F5 E5 D5 C5:2 A4 | B4:2 E5 G4:2 B4 | A4:4 -:2 |")
        .Accompany({Guitar, 62}, "- 3+5 3+5 - 3+5 3+5", chords)
        .Accompany({Tuba, 62, 0, -2}, "8:2 - 5:2 -", chords);
    return score;
}

Score Waltz()
{
    const std::string chords = "C C F C Dm G G C";
    Score score(0.25, 6);
    score
        .Play({MusicBox, 100}, "G5:2 E5:2 G5:2 | C6:4 B5 C6 | A5:2 F5:2 A5:2 | G5:6 | "
                               "F5:2 A5:2 D6:2 | B5:3 A5 G5:2 | F5:2 D5:2 B4:2 | C5:6 |")
        .Accompany({Harp, 66}, "1:2 3+5:2 5+8:2", chords)
        .Accompany({Pizzicato, 60, 0, -1}, "1:6", chords);
    return score;
}

Score BeachTune()
{
    const std::string chords = "G C D G G C D G";
    Score score(0.21);
    score
        .Play({SteelDrum, 118}, "D5 B4 D5 G5:3 D5:2 | E5 C5 E5 G5:3 -:2 | A5 F#5 D5 F#5:2 E5 D5:2 | B4:3 D5 -:4 | "
                                "D5 B4 D5 G5:3 B5:2 | C6 G5 E5 G5:3 -:2 | A5 F#5 D5 A4:2 D5 F#5:2 | G5:3 G5 -:4 |")
        .Accompany({Marimba, 62}, "- 3+5 - 3+5 - 3+5 - 5+8", chords)
        .Accompany({Bass, 66, 0, -1}, "1:3 5:3 1:2", chords);
    return score;
}

Signal SwingingHull(float seconds)
{
    // A swing is a quarter of the loop, 2.28 s or two bars of the shanty. Two whooshes make one to
    // and fro, and two of those fill the loop exactly.
    const float swing = seconds / 4;
    const auto toAndFro = Creak(0.5f, {38, 70, 50}).Gain(0.5f) + Whoosh(swing, {250, 700, 250}) +
                          Whoosh(swing, {220, 560, 220}).Delayed(swing);
    return toAndFro + toAndFro.Delayed(2 * swing);
}

Signal TurningGears(float seconds)
{
    // Over the waltz's 12 s, 24 teeth knock every 0.5 s, which is every second step. Each third
    // knock is the lower one, so it comes every 1.5 s, on the first beat of a bar. Another count
    // would drift against the music.
    constexpr int TEETH = 24;
    Signal gears;
    for (int tooth = 0; tooth < TEETH; ++tooth)
        gears += Knock(tooth % 3 == 0 ? 260 : 340).Gain(0.25f).Delayed(seconds * static_cast<float>(tooth) / TEETH);
    return gears;
}

Signal RunningWater(float seconds)
{
    constexpr int BUBBLES = 140;
    // A fixed seed makes the bubbles the same in each bake.
    Random random(7);
    auto water = Noise(seconds).Band(1400, 0.8f).Band(1400, 0.5f).Gain(0.7f);
    for (int bubble = 0; bubble < BUBBLES; ++bubble) {
        // Pitch and gain are drawn in statements of their own, which fixes the order of the draws.
        // As arguments of one call they could be drawn in either order, depending on the compiler.
        const float pitch = random.Range(450, 1300);
        const float gain = random.Range(0.1f, 0.4f);
        water += Pop(pitch, pitch * 1.6f, 0.05f).Gain(gain).Delayed(random.Range(0, seconds));
    }
    // One splash comes a little before the middle, about 6 s into the 13.44 s of the beach tune.
    return water + (Whoosh(0.7f, {2400, 900}) + Crackle(0.6f, 1500, 20).Gain(0.5f)).Delayed(seconds * 0.45f);
}

/// The park's music is silent beside a ride, so each plays a tune of its own over its noise.
void AddRide(Playlist& playlist, const std::string& address, const Score& tune, Signal (*noise)(float seconds))
{
    constexpr float NOISE_SHARE = 0.25f;
    // The recipe captures copies of the tune and the function pointer, because the Score passed in
    // is a temporary that is gone by the time of baking.
    playlist.AddLoop(address, Level::Music, tune.Seconds(), [=] {
        const auto music = Perform(tune).Mono();
        // The noise is scaled by the peak of the music, so the balance stays the same however
        // loudly the tune was performed.
        return music + noise(static_cast<float>(tune.Seconds())).Gain(NOISE_SHARE * music.Peak());
    });
}

// Every pitch and rate of a rotor is a whole number of hertz, so that it comes round within the loop.
constexpr float ROTOR_LOOP = 2;

Signal Helicopter()
{
    // 24 beats in 2 s are 12 a second, one every 0.083 s, so each chop of 0.08 s ends just before
    // the next begins. The 96 Hz tone completes 8 cycles for each beat.
    constexpr int BEATS = 24;
    auto rotor = Tone(ROTOR_LOOP, 96, {0.08f, 0.06f, 0.04f, 0.02f}) + Noise(ROTOR_LOOP).Band(700, 0.8f).Gain(0.15f);
    for (int beat = 0; beat < BEATS; ++beat) {
        const auto chop = Noise(0.08f, beat).Struck().Band(380, 1).Band(380, 0.5f).Gain(4) + Pop(140, 85).Gain(0.5f);
        rotor += chop.Delayed(ROTOR_LOOP * static_cast<float>(beat) / BEATS);
    }
    return rotor;
}

Signal Drone()
{
    auto rotors = Noise(ROTOR_LOOP).Fluttered(45, 0.6f).Band(1300, 1.2f).Band(1300, 0.6f).Gain(2);
    // The rotors are slightly out of tune with each other, so their sum throbs at the differences,
    // such as 3 Hz between 174 and 177. Those are whole numbers too and also fit the loop.
    for (const float pitch : {174.0f, 177.0f, 181.0f, 188.0f})
        rotors += Tone(ROTOR_LOOP, pitch, {0.3f, 0.25f, 0.14f, 0.08f, 0.04f});
    return rotors;
}

} // namespace

void AddMachines(Playlist& playlist)
{
    AddRide(playlist, "Audio/PirateShip", Shanty(), SwingingHull);
    AddRide(playlist, "Audio/FerrisWheel", Waltz(), TurningGears);
    AddRide(playlist, "Audio/WaterSlide", BeachTune(), RunningWater);
    playlist.AddLoop("Audio/HelicopterRotor", Level::Quiet, ROTOR_LOOP, Helicopter);
    playlist.AddLoop("Audio/DroneRotor", Level::Quiet, ROTOR_LOOP, Drone);
}

} // namespace content
