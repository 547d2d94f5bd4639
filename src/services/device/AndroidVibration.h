#pragma once

#include <cstdint>

namespace ZOKA::Mobile::Android {

class AndroidVibration {
public:
    static constexpr int DEFAULT_AMPLITUDE = -1;

    /// Dropped when it comes within 100 ms of the last one. `cancel` stops a running vibration first.
    static void Vibrate(std::int64_t milliseconds, int amplitude = DEFAULT_AMPLITUDE, bool cancel = false);
};

} // namespace ZOKA::Mobile::Android
