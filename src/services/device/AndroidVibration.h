#pragma once

#include <cstdint>
#include <memory>

namespace sdk {
class Vibrator;
}

namespace ZOKA::Mobile::Android {

class AndroidVibration {
public:
    static constexpr int DEFAULT_AMPLITUDE = -1;
    static constexpr int MAX_AMPLITUDE = 255;

    enum class logLevel { Disabled, Info, Warning };

    /// Dropped when it comes within 100 ms of the last one. `cancel` stops a running vibration first. `amplitude` is
    /// 1..255, or -1 for full strength, or 0 for the motor's own default.
    static void Vibrate(std::int64_t milliseconds, int amplitude = DEFAULT_AMPLITUDE, bool cancel = false);

    /// Diagnostics, off unless asked for.
    static void SetLogLevel(logLevel level);
};

} // namespace ZOKA::Mobile::Android
