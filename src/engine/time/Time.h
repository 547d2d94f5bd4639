#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

// Durations are written 0.3s and 20ms throughout.
using namespace std::chrono_literals;

namespace engine {

using Seconds = std::chrono::duration<double>;

inline constexpr Seconds FIXED_STEP = 0.02s;
inline constexpr int FRAME_RATE = 30;

// The engine's own clocks move once a frame, and stand still in the background.

/// Seconds since the start of the run, scaled by the time scale. Timers and tweens run on it.
float GameTime();
/// Seconds since the start of the run, not scaled.
float RunTime();
/// The run time that the physics step now running has reached, at its end; outside a step, `RunTime()`. The steps of
/// a frame catch up with it, so each of them stands for its own moment of the frame.
float StepRunTime();
/// Seconds of game time that this frame takes; inside a physics step, the fixed step.
float DeltaTime();
float UnscaledDeltaTime();
std::int64_t FrameCount();
void SetTimeScale(float scale);

// The wall clock goes on in the background, and can be set back.

std::int64_t UnixMs();

/// "hh:mm:ss", without the whole days. A negative span reads as zero.
std::string ClockText(std::chrono::milliseconds span);

/// A reading of a calendar and clock, in no particular zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The reading `ms` after 1970-01-01 00:00.
    static DateTime FromMs(std::int64_t ms);
    /// Fields out of range carry over, so day 32 or hour 25 are fine.
    std::int64_t ToMs() const;
    DateTime Midnight() const { return {year, month, day}; }
    DateTime Plus(std::chrono::milliseconds span) const { return FromMs(ToMs() + span.count()); }
    auto operator<=>(const DateTime&) const = default;
};

/// How far the local zone is ahead of UTC at that instant.
std::chrono::seconds UtcOffset(std::int64_t unixMs);
/// The zone's offset this year without daylight saving.
std::chrono::seconds StandardUtcOffset();
DateTime LocalTime(std::int64_t unixMs = UnixMs());
/// The first instant at which local clocks show that reading or a later one.
std::int64_t UnixMsOf(const DateTime& local);
/// The instant at which the next local day begins: 23 or 25 hours after the last on daylight-saving days.
std::int64_t NextLocalMidnight(std::int64_t unixMs = UnixMs());

} // namespace engine
