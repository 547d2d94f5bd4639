#include "services/device/AndroidVibration.h"

#include "sdk/Phone.h"

namespace ZOKA::Mobile::Android {
namespace {

constexpr int FULL_AMPLITUDE = 255;

class IntervalGate {
public:
    bool TryPass()
    {
        const float now = engine::RunTime() * 1000;
        if (lastVibrateTimeMilliseconds > 0 && now - lastVibrateTimeMilliseconds < minIntervalMilliseconds)
            return false;
        lastVibrateTimeMilliseconds = now;
        return true;
    }

private:
    static constexpr float minIntervalMilliseconds = 100;
    float lastVibrateTimeMilliseconds = -1;
};

} // namespace

void AndroidVibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel)
{
    auto& vibrator = *sdk::Phone().vibrator;
    if (!engine::Single<IntervalGate>().TryPass() || !vibrator.HasVibrator())
        return;
    if (cancel)
        vibrator.Cancel();
    const bool isAdjustable = amplitude > 0 && vibrator.HasAmplitudeControl();
    vibrator.Vibrate(std::chrono::milliseconds(milliseconds),
                     isAdjustable ? std::min(amplitude, FULL_AMPLITUDE) : FULL_AMPLITUDE);
}

} // namespace ZOKA::Mobile::Android
