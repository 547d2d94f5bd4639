#pragma once

#include "engine/time/Time.h"

#include <map>
#include <string>

namespace engine {

/// The wall clock and its time zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UnixMs() const = 0;
    virtual std::chrono::seconds UtcOffset(std::int64_t unixMs) const = 0;
};

class SystemClock : public Clock {
public:
    std::int64_t UnixMs() const override;
    std::chrono::seconds UtcOffset(std::int64_t unixMs) const override;
};

/// A clock that moves only when told to. It starts on 2025-03-12 at 09:00 UTC.
class VirtualClock : public Clock {
public:
    std::int64_t UnixMs() const override { return std::chrono::floor<std::chrono::milliseconds>(now).count(); }
    std::chrono::seconds UtcOffset(std::int64_t unixMs) const override;

    /// May be negative.
    void Advance(Seconds span) { now += std::chrono::round<std::chrono::microseconds>(span); }
    void SetUnixMs(std::int64_t unixMs) { now = std::chrono::milliseconds(unixMs); }
    /// A name from the system's zone database, such as "Europe/Berlin". Empty, as at first, is UTC.
    void SetZone(std::string name);

private:
    std::chrono::microseconds now = 1'741'770'000s;
    std::string zone;
    /// By quarter of an hour since 1970.
    mutable std::map<std::int64_t, std::chrono::seconds> knownOffsets;
};

} // namespace engine
