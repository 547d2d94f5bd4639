#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"

namespace ZOKA::Global {

/// Measures how far the backend's clock is from the device's.
class TimeCorrectionManager : public Utility::Singleton<TimeCorrectionManager> {
public:
    /// Features never refuse for want of a sync.
    bool IsTimeAvailable() const { return true; }
    /// In Unix milliseconds.
    std::int64_t CurrentServerTimestamp() const;

    /// Like `Fetch`, but distrusts the last sync meanwhile.
    void FetchWithoutTry();
    void Fetch();
    /// Never fails.
    engine::Task<> FetchServerTimeDeltaAsync();

private:
    /// Whether the answer gave an offset that is small enough to believe.
    bool Measure(std::string_view body, std::int64_t clientTimestamp);
    void TryBuildRetryCycle();
    void TryDestroyRetryCycle();

    double deltaMilliseconds = 0;
    bool isTimeAvailable = false;
    /// Stays when it has fired, so that there is one retry until the next accepted sync.
    std::optional<engine::Timer> retryDisposable;
};

} // namespace ZOKA::Global
