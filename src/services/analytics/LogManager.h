#pragma once

#include "services/analytics/LogEvent.h"

#include <deque>

struct LogConfig {
    std::string host;
    int maxRetryCount = 0;
    int onceMaxReportCount = 0;
    std::chrono::milliseconds reportInterval{};
};

/// The front of the server event log. Events wait in its queue until `Init` hands that to the `LogReaper`.
class LogManager {
public:
    /// Later calls do nothing.
    static void Init(const LogConfig& config);
    static void OnEvent(LogEvent record);
    static void OnAppPause();
    static void OnAppResume() {}
    static void Quit();

    /// What has not been uploaded yet, oldest first.
    static const std::deque<LogEvent>& Queue();
};
