/*
 * Writes the two pieces of background music as scores and registers them in stereo. The tunes are
 * strings of notes with bar lines, laid over chord strings that hold one name for each bar. Parts
 * are placed by the number of the bar they start in, counted from 0, and Score throws if a bar
 * line comes at the wrong step. AddPiece performs a score only when the playlist is baked.
 */
#include "Orchestra.h"
#include "Playlist.h"

namespace content {
namespace {

using enum Instrument;

// An eighth is half a beat, hence 30 and not 60: at 96 beats a minute it lasts 0.3125 s. A bar has
// 8 of them.
constexpr double Eighth(double beatsPerMinute)
{
    return 30 / beatsPerMinute;
}

/// The park's theme, 80 seconds in C: the tune on the marimba, again on the kalimba with a new ending, a broad middle
/// section on the pan flute, and the tune once more on both.
Score ParkTheme()
{
    // The last two notes lead into the fifth bar, which both `question` and `answer` add. The
    // space after the last bar line keeps it apart from the note that follows.
    const std::string opening = "E5 G5:2 E5 C5:2 D5 E5 | C5:3 A4 -:2 A4 C5 | F5 A5:2 F5 C5:2 D5 F5 | D5:4 -:2 C5 D5 | ";
    const std::string question =
        opening + "E5 G5:2 E5 C6:2 B5 G5 | A5:3 E5 -:2 E5 G5 | F5:2 E5 D5:2 A4 C5:2 | D5:4 -:4 |";
    const std::string answer =
        opening + "E5 G5:2 B5:2 G5 E5:2 | A5:2 C6 A5:2 G5 F5:2 | G5:2 D5 F5:2 E5 D5:2 | C5:6 -:2 |";
    const std::string middle = "A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:4 | G5:3 E5 G5:2 B5:2 | A5:6 -:2 | "
                               "F5:3 E5 F5:2 A5:2 | G5:3 E5 B4:2 E5:2 | F5:2 A5:2 C6:2 A5:2 | G5:6 -:2 |";
    const std::string counter =
        "G4:8 | A4:4 E4:4 | F4:4 A4:4 | B4:6 -:2 | B4:4 G4:4 | A4:4 C5:4 | B4:4 G4:4 | E4:6 -:2 |";
    // The space at the end matters, as these strings are joined: without it "G" and "C" would
    // become one name, and the accompaniment would lose a bar.
    const std::string questionChords = "C Am F G C Am Dm G ";
    const std::string answerChords = "C Am F G Em F G C ";
    const std::string middleChords = "F G Em Am Dm Em F G ";
    const std::string afterFirstVerse = answerChords + middleChords + answerChords;
    const std::string allChords = questionChords + afterFirstVerse;
    // Each section is 8 bars long, so these starts must move together with the strings above.
    constexpr int SECOND_VERSE = 8;
    constexpr int MIDDLE = 16;
    constexpr int LAST_VERSE = 24;

    Score score(Eighth(96));
    // The verses and the middle section pass from one group of players to the next. The first
    // verse is the marimba alone, a little to the left, and the kalimba answers from the right.
    // The flute's part is written an octave higher than it sounds, through its octave of -1.
    score.Play({Marimba, 96, -0.15f}, question)
        .Play({Kalimba, 106, 0.15f}, answer, SECOND_VERSE)
        .Accompany({Marimba, 60, -0.4f}, "-:2 5+8:3 3+5 5+8:2", answerChords, SECOND_VERSE)
        .Play({PanFlute, 72, 0.1f, -1}, middle, MIDDLE)
        .Accompany({Kalimba, 62, 0.45f, 1}, "1 5 8 5 3 5 8 5", middleChords, MIDDLE)
        .Accompany({Strings, 37, -0.3f}, "1+3+5:8", middleChords, MIDDLE)
        .Play({Marimba, 96, -0.15f}, answer, LAST_VERSE)
        .Play({Kalimba, 74, 0.4f, 1}, answer, LAST_VERSE)
        .Play({PanFlute, 54, 0.2f}, counter, LAST_VERSE);
    // The rhythm section runs through all 32 chords, except that the drums wait for the second
    // verse. Each triangle note lasts 64 steps, or 8 bars, so it strikes once at the start of the
    // middle section and once at the start of the last verse.
    score.Accompany({Guitar, 58, 0.35f}, "1:2 3+5 8:2 3+5 5:2", allChords)
        .Accompany({Bass, 64, 0, -1}, "1:3 1 5:2 1:2", allChords)
        .Accompany({Percussion, 62}, "shaker - shaker shaker shaker - shaker shaker", allChords)
        .Accompany({Percussion, 52}, "kick:2 conga kick:2 bongo conga tumba", afterFirstVerse, SECOND_VERSE)
        .Play({Percussion, 56}, "triangle:64 triangle:64", MIDDLE);
    return score;
}

/// A quick calypso in F for the half minute in a costume: steel drum first, then marimba and pan flute.
Score CostumeParade()
{
    const std::string verse =
        "C5 F5:2 A5:2 F5 A5:2 | Bb5:2 A5 G5:2 F5 D5:2 | E5 G5:2 C6:2 Bb5 G5:2 | A5:3 F5 -:2 A4 Bb4 | "
        "C5 F5:2 A5:2 F5 C6:2 | D6:2 C6 Bb5:2 A5 G5:2 | G5 G5:2 E5:2 C5 E5:2 | F5:3 F5 -:4 |";
    const std::string chorus = "D5 D5 F5 Bb5:3 A5 G5 | A5:2 F5 C5:3 -:2 | Bb4 Bb4 D5 G5:3 F5 E5 | F5:2 A5 D5:3 -:2 | "
                               "D5 D5 F5 Bb5:3 C6 D6 | C6:2 A5 F5:3 G5 A5 | Bb5:2 G5 D5:2 F5 G5:2 | E5:2 G5 C5:3 -:2 |";
    // The first eight chords belong to the verse and the last eight to the chorus. The final C
    // leads back to the F that opens the loop.
    const std::string chords = "F Bb C F F Bb C F Bb F Gm Dm Bb F Gm C";
    constexpr int CHORUS = 8;

    Score score(Eighth(128));
    score.Play({SteelDrum, 122, -0.1f}, verse)
        .Play({Marimba, 96, -0.2f}, chorus, CHORUS)
        .Play({PanFlute, 62, 0.25f}, chorus, CHORUS)
        .Accompany({Guitar, 62, 0.4f}, "- 3+5+8 - 3+5+8 - 3+5+8 3+5+8 -", chords)
        .Accompany({Bass, 70, 0, -1}, "1:3 3:3 5:2", chords)
        .Accompany({Percussion, 64}, "shaker shaker shaker shaker shaker shaker shaker shaker", chords)
        .Accompany({Percussion, 60}, "kick bongo conga rim kick bongo rim+conga tumba", chords);
    return score;
}

void AddPiece(Playlist& playlist, const std::string& address, const Score& score)
{
    // The score is captured by copy, as the recipe outlives it.
    playlist.Add(address, Level::Music, [score] {
        const auto tape = Perform(score);
        // The recording runs 3 s past the score, but the loop must be as long as the score to stay
        // in time. Folding both sides to the same length also gives ToWav channels with equal
        // numbers of samples.
        return Playlist::Channels{tape.left.Folded(score.Seconds()), tape.right.Folded(score.Seconds())};
    });
}

} // namespace

void AddMusic(Playlist& playlist)
{
    AddPiece(playlist, "Ambient1", ParkTheme());
    AddPiece(playlist, "CosplayAmbient", CostumeParade());
}

} // namespace content
