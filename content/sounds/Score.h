#pragma once

#include <string>
#include <vector>

namespace content {

/// General MIDI programs, counted from 0.
enum class Instrument {
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Marimba = 12,
    Xylophone = 13,
    Accordion = 21,
    Guitar = 24,
    Bass = 32,
    Pizzicato = 45,
    Harp = 46,
    Strings = 49,
    Trumpet = 56,
    Tuba = 58,
    PanFlute = 75,
    Kalimba = 108,
    SteelDrum = 114,
    /// Its notes are "kick", "rim", "shaker", "bongo", "conga", "tumba" and "triangle".
    Percussion = 128,
};

/// Who plays, and how.
struct Player {
    Instrument instrument;
    int velocity = 96; ///< 1 to 127
    float pan = 0;     ///< -1 left to 1 right
    int octave = 0;    ///< octaves above what is written
};

/// Music written as text, in steps of equal length.
///
/// "C5:2 F#5 - C4+E4:4 |" is a C of two steps, an F sharp of one, a rest of one, and a chord of four.
/// A bar line is optional, and throws if it does not end a bar.
class Score {
public:
    struct Note {
        double start; ///< seconds
        double end;
        int key;
        int velocity;
    };
    struct Part {
        Player player;
        std::vector<Note> notes;
    };

    explicit Score(double stepSeconds, int stepsPerBar = 8) : stepSeconds(stepSeconds), stepsPerBar(stepsPerBar) {}

    Score& Play(const Player& player, const std::string& notes, int firstBar = 0);

    /// Plays the one-bar `pattern` over each of `chords` ("C Am F G"). In it 1, 3, 5 and 8 stand for the chord's root
    /// (from E3 to D4), third, fifth and octave.
    Score& Accompany(const Player& player, const std::string& pattern, const std::string& chords, int firstBar = 0);

    const std::vector<Part>& Parts() const { return parts; }

    /// The length up to the end of the last note or rest.
    double Seconds() const { return steps * stepSeconds; }

private:
    struct Chord {
        int root = 0;
        bool minor = false;
    };

    static int KeyOf(const std::string& name, Chord chord);
    void Write(Part& part, const std::string& notes, int bar, Chord chord);

    double stepSeconds;
    int stepsPerBar;
    int steps = 0;
    std::vector<Part> parts;
};

} // namespace content
