/*
 * Defines the one-shot effects of the interface, money, buildings, avatar and dinosaurs, and one
 * loop of falling coins. AddEffects runs a function for each group, which hands the playlist an
 * address, a level and a recipe. The recipes mix noises from Foley with short scores played by
 * Jingle; Delayed places a part in seconds and Gain sets its share. No sound is made while the
 * list is filled: Playlist::Bake runs the recipes later and in parallel, so they must not share
 * anything that changes.
 */
#include "Foley.h"
#include "Orchestra.h"
#include "Playlist.h"

namespace content {
namespace {

using namespace foley;
using enum Instrument;
using enum Level;

// Pitched effects keep to C major, so that they agree with the park's theme.
constexpr float G5 = 784;
constexpr float C6 = 1046.5f;
constexpr float E6 = 1318.5f;
constexpr float G6 = 1568;
constexpr float A6 = 1760;
constexpr float C7 = 2093;
constexpr float E7 = 2637;

/// A few notes on each of some instruments, peaking at 1 like the noises that it is mixed with.
Signal Jingle(double stepSeconds, std::initializer_list<std::pair<Player, const char*>> parts)
{
    // The notes of a jingle have no bar lines, so Score checks no bar lengths and any number of
    // steps will do.
    Score score(stepSeconds);
    for (const auto& [player, notes] : parts)
        score.Play(player, notes);
    // Bells would ring on into whatever the player does next.
    constexpr double LONGEST_TAIL = 0.7;
    auto jingle = Perform(score).Mono();
    // Perform records 3 seconds past the last step, far more than an effect needs. "G5 C6 E6+G6:3"
    // at 0.06 s a step has 5 steps, or 0.3 s, so its 3.3 s recording is cut to 1 s.
    jingle.samples.resize(SampleCount(score.Seconds() + LONGEST_TAIL));
    // The peak is taken after the cut, so that it belongs to what is kept. The shape ends at 0,
    // which fades the cut notes out instead of letting them stop with a click.
    return jingle.Gain(1 / jingle.Peak()).Shaped({1, 1, 1, 0.5f, 0});
}

// Six clinks start 0.055 s apart and last 0.25 s each, so at most five sound together. Each peaks
// at 1 before the gain of 0.2, which keeps their sum within 1. The last one starts at 0.275 s and
// ends at 0.525 s.
Signal Sparkle()
{
    Signal sparkle;
    for (int step = 0; const float pitch : {G6, C7, A6, E7, C7, E7})
        sparkle += Clink(pitch, 0.25f).Gain(0.2f).Delayed(0.055 * step++);
    return sparkle;
}

void AddInterface(Playlist& list)
{
    list.AddOneShot("Sound/SimpleClickSound1", Quiet, [] { return Pop(520, G5, 0.06f) + Knock(C6).Gain(0.3f); });
    list.AddOneShot("Sound/ClickError", Normal, [] {
        const std::vector<float> hollow{1, 0, 0.35f, 0, 0.15f};
        return Tone(0.14f, 262, hollow).Struck() + Tone(0.24f, {208, 196}, hollow).Struck().Delayed(0.11);
    });
    list.AddOneShot("Sound/MapOpening", Quiet, [] {
        return Crackle(0.2f, 2600, 9).Gain(0.4f) + Whoosh(0.3f, {600, 2200});
    });
    list.AddOneShot("Sound/MapClosing", Quiet, [] {
        return Whoosh(0.24f, {2000, 600}) + Knock(300).Gain(0.5f).Delayed(0.2);
    });
    // The higher bell lasts 0.5 s, so it still rings when the lower one enters at 0.14 s.
    list.AddOneShot("Sound/OpenStoreDialog", Normal, [] { return Clink(E6, 0.5f) + Clink(C6, 0.8f).Delayed(0.14); });
    list.AddOneShot("Sound/ShowReward", Normal, [] {
        return Pop(400, 900) + Jingle(0.06, {{{Celesta}, "G5 C6 E6+G6:3"}});
    });
}

void AddMoney(Playlist& list)
{
    list.AddOneShot("Sound/BubblePop", Patter, [] { return Pop(420, 980, 0.05f); });
    list.AddOneShot("Sound/SingleCoin", Patter, [] { return Clink(G6, 0.05f) + Clink(C7, 0.11f).Delayed(0.03); });
    list.AddOneShot("Sound/AddExp", Patter, [] { return Pop(C6, E6, 0.1f); });
    // Rests line the parts up. The tuba's "-:3" spans the first three marimba notes, so its C3
    // starts with the long E4, 0.39 s in.
    list.AddOneShot("Sound/NoMoney", Normal, [] {
        return Jingle(0.13, {{{Marimba}, "G4 F#4 F4 E4:3"}, {{Tuba, 70}, "-:3 C3:3"}});
    });
    list.AddOneShot("Sound/NPCThrowReward", Quiet, [] {
        return Tone(0.25f, {500, 1100, G6}).Shaped({0, 0.5f, 0}) + Sparkle().Delayed(0.16);
    });
    list.AddOneShot("Sound/PlayerCheckIn", Quiet, [] { return Knock(220) + Knock(330).Delayed(0.09); });
    list.AddOneShot("Sound/ArtificialCheckIn", Normal,
                    [] { return Knock(500).Gain(0.5f) + Clink(G6, 0.7f).Delayed(0.02); });
    list.AddOneShot("Audio/VisitorPay", Patter, [] {
        return Crackle(0.05f, 1800, 3).Gain(0.6f) + Clink(E6).Delayed(0.05) + Clink(A6, 0.3f).Delayed(0.11);
    });

    // These are static because the recipe captures nothing and runs after this function has
    // returned.
    static constexpr double COIN_GAP = 0.07;
    static constexpr float COINS[] = {G6, C7, A6, E6, C7, G6, E7, A6, G6, E6, A6, C7};
    // Twelve coins at 0.07 s make a loop of 0.84 s. Taking the length from the array keeps the gap
    // before the first coin equal to the others when coins are added. The last clink starts at
    // 0.77 s and lasts 0.13 s, so it runs past the end and relies on AddLoop to fold it.
    list.AddLoop("Sound/SpendMoney", Patter, COIN_GAP * std::size(COINS), [] {
        Signal stream;
        for (int coin = 0; const float pitch : COINS)
            stream += Clink(pitch, 0.13f).Delayed(COIN_GAP * coin++);
        return stream;
    });
}

void AddBuilding(Playlist& list)
{
    list.AddOneShot("Sound/CommonUnlock", Quiet, [] { return Knock(392) + Pop(300, 660, 0.12f); });
    list.AddOneShot("Sound/AdvancedUnlock", Loud, [] {
        return Thud().Gain(0.6f) +
               Jingle(0.075, {{{Marimba}, "C4 G4 C5 E5 G5+C6:4"}, {{Glockenspiel, 64}, "-:4 C6:4"}});
    });
    list.AddOneShot("Sound/RareUnlock", Loud, [] {
        return Jingle(0.085, {{{Marimba}, "G4 C5 E5 G5:2 E5 G5+C6:5"},
                              {{Harp, 80}, "C4 E4 G4 C5 E5 G5 C6:5"},
                              {{Glockenspiel, 70}, "-:6 E6:5"}});
    });
    list.AddOneShot("Sound/ConstructionUpgrade", Normal, [] {
        return (Knock(440) + Knock(523).Delayed(0.07)).Gain(0.6f) + Jingle(0.07, {{{Kalimba}, "-:2 G5 C6:2"}});
    });
    // The rest at the start gives the knock 0.09 s to itself before the kalimba enters.
    list.AddOneShot("Sound/DinoSpaceUnlock", Normal, [] {
        return Knock(260) + Jingle(0.09, {{{Kalimba}, "- C5 F5 A5 G5+C6:3"}});
    });
    // Each of the four parts adds up to 12 steps, or 1.2 s, and they share the long chord that
    // starts at step 6. A part with a changed length needs the others changed too, or the chord
    // falls apart.
    list.AddOneShot("Sound/Upgrade", Loud, [] {
        return Jingle(0.1, {{{Trumpet, 80}, "G4 C5 E5 G5:2 E5 G5:6"},
                            {{Marimba}, "G4 C5 E5 C5+G5:2 E5 E5+C6:6"},
                            {{Pizzicato}, "C3:3 G3:3 C3+C4:6"},
                            {{Glockenspiel, 64}, "-:6 C6 E6 G6 C7:3"}});
    });
}

void AddAvatar(Playlist& list)
{
    list.AddOneShot("Sound/Jump", Quiet, [] {
        return Tone(0.24f, {220, 440, 620, 700}, {1, 0.3f}).Fluttered(28, 0.4f).Struck();
    });
    list.AddOneShot("Sound/DigSound", Normal, [] {
        return Thud().Gain(0.5f) + Whoosh(0.12f, {1800, 900}) + Crackle(0.28f, 1100, 14).Gain(0.6f).Delayed(0.08);
    });
    list.AddOneShot("Sound/ChangeSkin", Normal, [] {
        return Whoosh(0.25f, {500, 2600}) + Pop(350, G5).Delayed(0.18) + Sparkle().Delayed(0.2);
    });
    list.AddOneShot("Sound/CosplaySound", Loud, [] {
        return Whoosh(0.3f, {1600, 400}).Gain(0.7f) + Jingle(0.08, {{{SteelDrum}, "- C5 F5 A5 F5+C6:4"}});
    });
    // The harp waits 4 steps, or 0.24 s, so that the knock and most of the creak are heard first.
    // The celesta's 12 steps of rest bring it in with the harp's last chord.
    list.AddOneShot("Sound/RewardBoxOpen", Loud, [] {
        return Knock(240).Gain(0.6f) + Creak(0.35f, {45, 90}).Gain(0.4f) +
               Jingle(0.06, {{{Harp}, "-:4 C4 E4 G4 A4 C5 E5 G5 A5 C6:6"}, {{Celesta, 80}, "-:12 E6+G6:6"}});
    });
}

void AddDinosaurs(Playlist& list)
{
    list.AddOneShot("Sound/SelectDino", Quiet, [] { return Pop(440, 660) + Pop(660, 990, 0.1f).Delayed(0.06); });
    list.AddOneShot("Sound/StartDragDino", Quiet, [] {
        return Tone(0.16f, {330, 420, 880}, {1, 0.2f}).Shaped({0, 1, 0.7f, 0});
    });
    list.AddOneShot("Sound/BoxFall", Normal,
                    [] { return Thud() + Knock(190).Gain(0.6f) + Knock(230).Gain(0.3f).Delayed(0.16); });
    list.AddOneShot("Sound/BoxOpen", Normal,
                    [] { return Crackle(0.12f, 900, 5) + Pop(220, 700, 0.14f) + Sparkle().Delayed(0.1); });
    list.AddOneShot("Sound/SmashEggAppear", Normal, [] {
        return Pop(180, 520, 0.2f) + Jingle(0.08, {{{Kalimba}, "- D5 G5 A5 D6:3"}});
    });
    list.AddOneShot("Sound/SmashEgg", Normal, [] { return Knock(560).Gain(0.8f) + Crackle(0.11f, 2800, 6); });
    list.AddOneShot("Sound/MinigameSuccess", Loud, [] {
        return Jingle(0.09, {{{Xylophone}, "E5 G5 C6 - A5 B5 C6:4"}, {{Marimba}, "C4+G4:4 G3+D4:2 C4+E4+G4:4"}});
    });
    // The harp climbs through F and G to a held C chord, and the flute changes note with each: A5
    // at step 0, B5 at step 4 and C6 at step 8. The flute stops at step 16, but the longest part
    // sets the length of the score, 18 steps.
    list.AddOneShot("Sound/ShowDino", Loud, [] {
        return Jingle(0.065, {{{Harp}, "F4 A4 C5 F5 G4 B4 D5 G5 C5+E5+G5+C6:10"},
                              {{PanFlute, 76}, "A5:4 B5:4 C6:8"},
                              {{Celesta, 72}, "-:10 G6:2 E6:2 C7:4"}});
    });
    list.AddOneShot("Sound/DinoUpgrade", Normal, [] {
        return Pop(200, 600, 0.14f) + Jingle(0.055, {{{Marimba}, "- E5 G5 C6 E6:3"}}) + Sparkle().Delayed(0.2);
    });
    // It swells for the half second until "DinoUpgradeFirst" bursts.
    list.AddOneShot("Sound/DinoUpgradeLight", Normal, [] {
        // The curve is at its highest just before the end, about 0.48 s into the 0.58 s tone, then
        // drops to 0 so that the tone does not break off.
        const Curve swell{0, 0.3f, 0.5f, 0.7f, 0.9f, 1, 0};
        return Tone(0.58f, {262, 392, G5, G6}, {1, 0.4f, 0.2f}).Fluttered(22, 0.6f).Shaped(swell) +
               Whoosh(0.6f, {500, 3000});
    });
    // The last chord falls on step 4, at 0.4 s, and the sparkle follows it at 0.5 s.
    list.AddOneShot("Sound/DinoUpgradeFirst", Loud, [] {
        return Thud().Gain(0.5f) + Sparkle().Delayed(0.5) +
               Jingle(0.1, {{{Trumpet, 76}, "E4+C5:2 F4+C5 G4+D5 G4+E5:7"}, {{Marimba}, "C4+C6:2 A5 B5 C5+G5+C6:7"}});
    });
}

} // namespace

void AddEffects(Playlist& playlist)
{
    AddInterface(playlist);
    AddMoney(playlist);
    AddBuilding(playlist);
    AddAvatar(playlist);
    AddDinosaurs(playlist);
}

} // namespace content
