/*
 * Gives the time and the offset from UTC, either from the system or from a clock set by hand. Both
 * clocks get zone offsets through the C library; the virtual one switches the TZ variable for the
 * call and remembers the answers, as its zone need not be the process's.
 */
#include "engine/devices/Clock.h"

#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

seconds ProcessZoneOffset(std::int64_t unixMs)
{
    const std::time_t instant = floor<seconds>(milliseconds(unixMs)).count();
    std::tm local{};
    // `localtime_r` need not read TZ again by itself, so a zone just set could go unnoticed
    // without this.
    tzset();
    localtime_r(&instant, &local);
    return seconds(local.tm_gmtoff);
}

/// The C library knows one zone at a time, so this borrows the process's for a moment.
seconds NamedZoneOffset(const std::string& zone, std::int64_t unixMs)
{
    const char* current = std::getenv("TZ");
    // Copied, because `setenv` may invalidate the pointer from `getenv`.
    const auto saved = current ? std::optional<std::string>(current) : std::nullopt;
    setenv("TZ", zone.c_str(), 1);
    const seconds offset = ProcessZoneOffset(unixMs);
    saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
    return offset;
}

} // namespace

std::int64_t SystemClock::UnixMs() const
{
    return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

seconds SystemClock::UtcOffset(std::int64_t unixMs) const
{
    return ProcessZoneOffset(unixMs);
}

seconds VirtualClock::UtcOffset(std::int64_t unixMs) const
{
    if (zone.empty())
        return {};
    // The start time, 1741770000 s, falls in quarter 1935300, and every instant up to 09:15 shares
    // its entry.
    const auto [entry, isNew] = knownOffsets.try_emplace(milliseconds(unixMs) / 15min);
    if (isNew)
        entry->second = NamedZoneOffset(zone, unixMs);
    return entry->second;
}

void VirtualClock::SetZone(std::string name)
{
    zone = std::move(name);
    // The keys do not name the zone, so old offsets would pass for the new one's.
    knownOffsets.clear();
}

} // namespace engine
