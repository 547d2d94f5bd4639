/*
 * Parses notes written as text into timed MIDI keys. Play writes one string from a given bar on,
 * while Accompany writes its pattern once for each chord; both add a part and go through Write. A
 * word is a name, or several joined by "+", with an optional length in steps after ":". "-" is a
 * rest and "|" checks that a bar is full.
 */
#include "Score.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace content {
namespace {

constexpr int OCTAVE = 12;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Dropping empty words allows double spaces and a space at the end.
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

/// Semitones above C, of a name that starts like "G", "F#" or "Bb".
int PitchClass(const std::string& name)
{
    // The position in the string is the number of semitones, with the gaps standing for the black
    // keys: C is 0, F is 5 and B is 11.
    const auto natural = std::string_view("C D EF G A B").find(name[0]);
    if (natural == std::string_view::npos)
        throw std::runtime_error("no such note: " + name);
    // For a single letter, `name[1]` is the terminating null, so nothing is added. "F#" gives 5 +
    // 1 = 6 and "Bb" gives 11 - 1 = 10.
    return static_cast<int>(natural) + (name[1] == '#') - (name[1] == 'b');
}

} // namespace

Score& Score::Play(const Player& player, const std::string& notes, int firstBar)
{
    Write(parts.emplace_back(Part{player, {}}), notes, firstBar, {});
    return *this;
}

Score& Score::Accompany(const Player& player, const std::string& pattern, const std::string& chords, int firstBar)
{
    const int lowestRoot = KeyOf("E3", {});
    auto& part = parts.emplace_back(Part{player, {}});
    for (int bar = firstBar; const auto& name : Split(chords, ' ')) {
        // Puts each root in the octave from E3 up, so that the chords stay close together. Adding
        // an octave before the remainder keeps it from going negative: C gives (0 - 4 + 12) % 12 =
        // 8, which is C4, not the C below E3.
        const int root = lowestRoot + (PitchClass(name) - PitchClass("E") + OCTAVE) % OCTAVE;
        // The added bar line makes Write check that the pattern fills exactly one bar.
        Write(part, pattern + " |", bar++, {root, name.ends_with('m')});
    }
    return *this;
}

int Score::KeyOf(const std::string& name, Chord chord)
{
    // The digits are steps of the chord and mean something only in Accompany, as Play passes an
    // empty chord. The drums are General MIDI percussion keys.
    const std::map<std::string, int> named{{"1", chord.root},     {"3", chord.root + (chord.minor ? 3 : 4)},
                                           {"5", chord.root + 7}, {"8", chord.root + OCTAVE},
                                           {"kick", 36},          {"rim", 37},
                                           {"bongo", 60},         {"conga", 63},
                                           {"tumba", 64},         {"triangle", 81},
                                           {"shaker", 82}};
    if (const auto key = named.find(name); key != named.end())
        return key->second;
    // The last character is the octave, a single digit. C4 gives 0 + 12 * 5 = 60, and "F#5" gives
    // 6 + 12 * 6 = 78.
    return PitchClass(name) + OCTAVE * (name.back() - '0' + 1);
}

void Score::Write(Part& part, const std::string& notes, int bar, Chord chord)
{
    // Playing every second step a little softer keeps it from sounding like a machine.
    constexpr int OFFBEAT_SOFTENING = 8;

    int step = bar * stepsPerBar;
    for (const auto& word : Split(notes, ' ')) {
        if (word == "|") {
            // `bar` counts from 0 and is raised before the comparison, so the message numbers bars
            // from 1.
            if (step != ++bar * stepsPerBar)
                throw std::runtime_error("bar " + std::to_string(bar) + " has the wrong length in " + notes);
            continue;
        }
        const auto fields = Split(word, ':');
        const int end = step + (fields.size() > 1 ? std::stoi(fields[1]) : 1);
        // The player's velocity must stay above 8, or the softer steps would reach 0, which ends a
        // note instead of starting it.
        const int velocity = part.player.velocity - step % 2 * OFFBEAT_SOFTENING;
        for (const auto& name : Split(fields[0], '+')) {
            if (name != "-") {
                // The octave shifts percussion too, where it would pick another drum, so such
                // players keep it at 0.
                const int key = KeyOf(name, chord) + OCTAVE * part.player.octave;
                part.notes.push_back({step * stepSeconds, end * stepSeconds, key, velocity});
            }
        }
        step = end;
    }
    // Rests at the end count towards the length, and a shorter part never shortens the score.
    steps = std::max(steps, step);
}

} // namespace content
