#pragma once

#include "engine/math/Math.h"
#include "engine/time/Timer.h"

#include <string>
#include <unordered_map>

/// What every zone that is paid by standing in it keeps: how long each target has been paid into, and the coins that
/// stream from the avatar.
class HoldToPay {
public:
    /// The next step starts over from the smallest.
    void ResetRamp(const std::string& target) { firstStayTimes.erase(target); }
    /// Does nothing while the ramp is running.
    void StartRamp(const std::string& target);
    /// What one physics step pays, before it is cut to the balance. Starts the ramp if need be.
    double Step(const std::string& target, double priceLeft, double fullPrice);

    /// Does nothing while that zone's coins are streaming.
    void StartCoins(const std::string& zone, engine::Vec3 destination);
    void StopCoins(const std::string& zone);

    static void StartSound();
    static void StopSound();

private:
    /// Unix milliseconds.
    std::unordered_map<std::string, std::int64_t> firstStayTimes;
    std::unordered_map<std::string, engine::Timer> coinEffects;
};
