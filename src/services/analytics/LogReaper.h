#pragma once

#include "engine/time/Task.h"
#include "engine/time/Timer.h"
#include "services/analytics/LogManager.h"

#include <filesystem>

/// Keeps the event queue in a file and uploads it in batches.
class LogReaper : public engine::Owner {
public:
    static constexpr auto KEY_LOG_PLAYERPERF = "key_log_playerpref";
    static constexpr std::size_t MAX_QUEUE_SIZE = 2000;

    static LogReaper& Instance();

    void Init(std::deque<LogEvent>& queue, const LogConfig& config);
    /// Reports when the queue has grown beyond the threshold.
    void Process();
    void ForceProcess() { Report(); }
    /// Starts an upload, unless one is in flight or there is nothing to send.
    void Report();
    void CloseTimer() { timer.Stop(); }

private:
    void Configure(const LogConfig& config);
    void Restore();
    void TryReport();
    void RefreshTimer();
    void OnTimesUp() { Report(); }
    engine::Task<> Upload(std::string body, std::size_t count);
    std::string BodyOf(std::size_t count) const;
    void Persist();
    void TryPersist();

    static std::string ReadFile(const std::filesystem::path& path, std::string_view name);
    static void WriteToFile(const std::filesystem::path& path, std::string_view name, std::string_view text);
    static std::string Compress(std::string_view bytes);

    std::size_t ReportThreshold = 100;
    std::chrono::milliseconds ReportInterval = 180s;
    int MaxRetryCount = 4;
    std::string Host;
    /// Empty when the game keeps nothing on disk.
    std::filesystem::path FilePath;
    /// Null until `Init`.
    std::deque<LogEvent>* mQueue = nullptr;
    engine::Timer timer;
    bool isReporting = false;
};
