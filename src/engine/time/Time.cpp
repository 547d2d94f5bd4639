/*
 * Reads the engine's clocks and converts between instants and calendar readings. Engine times come
 * from the shared `FrameClock`, wall time and zone offsets from the devices' clock. Going from an
 * instant to local time just adds the offset; the way back has to find out which offset applies.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"
#include "engine/devices/Clock.h"
#include "engine/time/FrameClock.h"

namespace engine {

using namespace std::chrono;

float GameTime()
{
    return static_cast<float>(Single<FrameClock>().gameTime.count());
}

float RunTime()
{
    return static_cast<float>(Single<FrameClock>().runTime.count());
}

float StepRunTime()
{
    const auto& clock = Single<FrameClock>();
    if (!clock.inStep || clock.timeScale <= 0)
        return RunTime();
    // `unstepped` is game time, so it is divided by the scale to become run time: at run time 10
    // with 0.03 unstepped and scale 0.5, the result is 9.94. The check above keeps a scale of zero
    // out of the division.
    return static_cast<float>((clock.runTime - clock.unstepped / clock.timeScale).count());
}

float DeltaTime()
{
    const auto& clock = Single<FrameClock>();
    return static_cast<float>(clock.inStep ? FIXED_STEP.count() : clock.delta.count());
}

float UnscaledDeltaTime()
{
    return static_cast<float>(Single<FrameClock>().unscaledDelta.count());
}

std::int64_t FrameCount()
{
    return Single<FrameClock>().frame;
}

void SetTimeScale(float scale)
{
    Single<FrameClock>().timeScale = scale;
}

std::int64_t UnixMs()
{
    return App().GetDevices().clock->UnixMs();
}

std::string ClockText(milliseconds span)
{
    const DateTime reading = DateTime::FromMs(std::max(span, 0ms).count());
    return fmt::format("{:02}:{:02}:{:02}", reading.hour, reading.minute, reading.second);
}

DateTime DateTime::FromMs(std::int64_t ms)
{
    const sys_time<milliseconds> instant{milliseconds(ms)};
    // Rounds down, also before 1970, so the time of day is never negative: -1 ms reads as
    // 1969-12-31 23:59:59.999.
    const auto midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const hh_mm_ss time(instant - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::int64_t DateTime::ToMs() const
{
    // Adding months carries into the year, so month 14 of 2023 becomes February 2024. Days are
    // then counted from the first of that month, which makes 32 January the first of February.
    const sys_days firstOfMonth = (std::chrono::year(year) / January + months(month - 1)) / 1;
    const auto instant =
        firstOfMonth + days(day - 1) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
    return instant.time_since_epoch().count();
}

seconds UtcOffset(std::int64_t unixMs)
{
    return App().GetDevices().clock->UtcOffset(unixMs);
}

seconds StandardUtcOffset()
{
    const int thisYear = LocalTime().year;
    // Daylight saving puts clocks ahead, so the smaller offset is the standard one, whichever half
    // of the year has summer.
    return std::min(UtcOffset(DateTime{thisYear, 1, 15}.ToMs()), UtcOffset(DateTime{thisYear, 7, 15}.ToMs()));
}

DateTime LocalTime(std::int64_t unixMs)
{
    return DateTime::FromMs(unixMs).Plus(UtcOffset(unixMs));
}

std::int64_t UnixMsOf(const DateTime& local)
{
    // Near a change of the clocks, either the offset before it or the one after it applies.
    const std::int64_t reading = local.ToMs();
    // The reading is looked up as if it were UTC. A day's shift is more than any zone offset, so
    // the two lookups fall on either side of the true instant.
    const auto withOffsetAt = [&](milliseconds shift) {
        return reading - milliseconds(UtcOffset(reading + shift.count())).count();
    };
    // The braces matter: this overload returns values, while the one for two arguments would
    // return references to temporaries.
    const auto [earlier, later] = std::minmax({withOffsetAt(-24h), withOffsetAt(24h)});
    std::int64_t instant = earlier;
    // Only a skipped reading needs the walk. If clocks jump from 02:00 to 03:00 and +1h becomes
    // +2h, 02:30 gives 00:30 and 01:30 UTC, and the walk stops at 01:00 UTC, when clocks show
    // 03:00. A repeated reading stops at once, at its first occurrence.
    while (instant < later && LocalTime(instant).ToMs() < reading)
        instant = std::min(later, instant + milliseconds(1min).count());
    return instant;
}

std::int64_t NextLocalMidnight(std::int64_t unixMs)
{
    // The 24 hours are added to the reading and not to the instant, so a day of 23 or 25 hours
    // still ends at midnight.
    return UnixMsOf(LocalTime(unixMs).Midnight().Plus(24h));
}

} // namespace engine
