/*
 * Turns a Score into stereo sound with FluidSynth. The notes become a sorted list of starts and
 * ends, and Perform alternates between recording up to the next event and sending it, so each note
 * begins on its exact sample. The position of a part in the score is its MIDI channel. Each call
 * builds a synthesiser of its own, so scores can be performed in parallel once construction, which
 * takes a lock, is over.
 */
#include "Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace content {
namespace {

constexpr double RING_OUT = 3; // seconds
constexpr int PERCUSSION_BANK = 128;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr int REVERB_SEND = 48;

struct Event {
    std::size_t sample;
    int velocity; ///< 0 ends the note, which so sorts before a new one on the same key
    int channel;
    int key;

    // Compares the members in the order they are declared, so `sample` must stay first and
    // `velocity` second.
    auto operator<=>(const Event&) const = default;
};

std::vector<Event> EventsOf(const Score& score)
{
    std::vector<Event> events;
    for (int channel = 0; const auto& part : score.Parts()) {
        for (const auto& note : part.notes) {
            // A note that ends where the next begins gets the same sample for both, as Score
            // multiplies the same step number by the same length. The sort then puts the end
            // first; the other way round, a repeated key would be silenced as soon as it started.
            events.push_back({SampleCount(note.start), note.velocity, channel, note.key});
            events.push_back({SampleCount(note.end), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

/// A synthesiser with a channel for each part of a score.
class Synthesiser {
public:
    explicit Synthesiser(const Score& score)
    {
        // FluidSynth sets up its shared tables without a lock.
        static std::mutex starting;
        // Held for the whole constructor, since the playlist bakes clips on several threads at
        // once.
        const std::scoped_lock lock(starting);
        // The settings must be complete before the synthesiser is made, because it reads values
        // such as the number of channels at that moment.
        Configure();
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), FERNVALE_SOUND_FONT, false);
        if (font == FLUID_FAILED)
            throw std::runtime_error("cannot load the sound font " FERNVALE_SOUND_FONT);
        for (int channel = 0; const auto& part : score.Parts())
            Seat(part.player, channel++, font);
    }

    // MIDI takes a start with velocity 0 as the end of the note, so one call serves both kinds of
    // event.
    void Play(const Event& event) { fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity); }

    void RecordUntil(std::size_t sample, Stereo& tape)
    {
        // The length of the tape is the current time. `sample` must not lie before it, which the
        // sorted events ensure; for events at the same moment the length to record is 0.
        const auto start = static_cast<int>(tape.left.samples.size());
        tape.left.samples.resize(sample);
        tape.right.samples.resize(sample);
        // The data pointers are taken after the resize, which may move the samples.
        fluid_synth_write_float(synth.get(), static_cast<int>(sample) - start, tape.left.samples.data(), start, 1,
                                tape.right.samples.data(), start, 1);
    }

private:
    void Configure()
    {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
        // This limits a score to 32 parts. The park's theme uses 14.
        fluid_settings_setint(settings.get(), "synth.midi-channels", 32);
        // Unpacking the whole font would take longer than all the playing.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", true);
        fluid_settings_setint(settings.get(), "synth.lock-memory", false);
        fluid_settings_setint(settings.get(), "synth.chorus.active", false);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    }

    void Seat(const Player& player, int channel, int font)
    {
        const bool percussion = player.instrument == Instrument::Percussion;
        // Except for percussion, the value of the enum is the program number in the sound font.
        const int program = percussion ? 0 : static_cast<int>(player.instrument);
        if (fluid_synth_program_select(synth.get(), channel, font, percussion ? PERCUSSION_BANK : 0, program) !=
            FLUID_OK)
            throw std::runtime_error("cannot seat the player of part " + std::to_string(channel));
        // Pan runs from -1 to 1 and maps to 1 to 127 with 64 in the middle. For example, -0.15
        // gives 64 - 9 = 55.
        fluid_synth_cc(synth.get(), channel, PAN_CONTROL, 64 + static_cast<int>(63 * player.pan));
        fluid_synth_cc(synth.get(), channel, REVERB_CONTROL, REVERB_SEND);
    }

    // Declared before `synth` so that it is destroyed after it, as the synthesiser uses the
    // settings until it is deleted.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

} // namespace

Stereo Perform(const Score& score)
{
    Synthesiser synthesiser(score);
    Stereo tape;
    for (const auto& event : EventsOf(score)) {
        // Recording comes first: the event must only affect the sound from its own sample on.
        synthesiser.RecordUntil(event.sample, tape);
        synthesiser.Play(event);
    }
    synthesiser.RecordUntil(SampleCount(score.Seconds() + RING_OUT), tape);
    return tape;
}

} // namespace content
