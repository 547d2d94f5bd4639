/*
 * Limits how often the phone vibrates and fits the strength to what its vibrator can do. Vibrate
 * passes the time limit first, then fetches the vibrator if needed, and gives up silently when
 * there is none.
 */
#include "services/device/AndroidVibration.h"

#include "sdk/Phone.h"
#include "services/analytics/LogHelper.h"

namespace ZOKA::Mobile::Android {
namespace {

struct VibrationState {
    int minIntervalMilliseconds = 100;
    /// Of the run time; not above 0 before the first vibration.
    float lastVibrateTimeMilliseconds = -1;
    AndroidVibration::logLevel LogLevel = AndroidVibration::logLevel::Disabled;
    std::shared_ptr<sdk::Vibrator> vibrator;
    int defaultAmplitude = AndroidVibration::MAX_AMPLITUDE;
    bool isInitialized = false;

    // Calls at 1000, 1050 and 1100 ms pass, fail and pass: a refused call does not move the time,
    // and a gap of exactly 100 ms is enough.
    bool TryPass()
    {
        const float now = engine::RunTime() * 1000;
        if (lastVibrateTimeMilliseconds > 0 && now - lastVibrateTimeMilliseconds < minIntervalMilliseconds)
            return false;
        lastVibrateTimeMilliseconds = now;
        return true;
    }

    void Initialize()
    {
        if (isInitialized)
            return;
        vibrator = sdk::Phone().vibrator;
        // Stays false while the phone offers no vibrator, so the next call tries again.
        isInitialized = vibrator != nullptr;
    }

    void Warn(std::string_view message) const
    {
        if (LogLevel >= AndroidVibration::logLevel::Warning)
            LogHelper::Log(message);
    }

    // Needs a vibrator. DEFAULT_AMPLITUDE or less means full strength, as does any amplitude on a
    // vibrator without amplitude control.
    int AmplitudeFor(int amplitude) const
    {
        amplitude = std::clamp(amplitude, AndroidVibration::DEFAULT_AMPLITUDE, AndroidVibration::MAX_AMPLITUDE);
        if (amplitude == AndroidVibration::DEFAULT_AMPLITUDE)
            return AndroidVibration::MAX_AMPLITUDE;
        if (amplitude < AndroidVibration::MAX_AMPLITUDE) {
            if (!vibrator->HasAmplitudeControl())
                Warn("this vibrator has no amplitude control");
            if (amplitude == 0)
                amplitude = defaultAmplitude;
        }
        return vibrator->HasAmplitudeControl() ? amplitude : AndroidVibration::MAX_AMPLITUDE;
    }
};

VibrationState& State()
{
    return engine::Single<VibrationState>();
}

} // namespace

void AndroidVibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel)
{
    auto& state = State();
    if (!state.TryPass())
        return;
    state.Initialize();
    if (!state.isInitialized || !state.vibrator->HasVibrator())
        return;
    // Has to come before the new vibration, which it would otherwise stop.
    if (cancel)
        state.vibrator->Cancel();
    state.vibrator->Vibrate(std::chrono::milliseconds(milliseconds), state.AmplitudeFor(amplitude));
}

void AndroidVibration::SetLogLevel(logLevel level)
{
    State().LogLevel = level;
}

} // namespace ZOKA::Mobile::Android
