/*
 * Keeps the event queue in one shared state and forwards calls to LogReaper, which works on that
 * same queue by reference after Init.
 */
#include "services/analytics/LogManager.h"

#include "services/analytics/LogReaper.h"

namespace {

struct LogState {
    std::deque<LogEvent> mQueue;
    bool isInit = false;
};

} // namespace

void LogManager::Init(const LogConfig& config)
{
    auto& state = engine::Single<LogState>();
    if (!std::exchange(state.isInit, true))
        LogReaper::Instance().Init(state.mQueue, config);
}

void LogManager::OnEvent(LogEvent record)
{
    // The record is queued before Process, so that it counts towards the upload threshold.
    engine::Single<LogState>().mQueue.push_back(std::move(record));
    LogReaper::Instance().Process();
}

void LogManager::OnAppPause()
{
    LogReaper::Instance().ForceProcess();
}

void LogManager::Quit()
{
    LogReaper::Instance().CloseTimer();
}

const std::deque<LogEvent>& LogManager::Queue()
{
    return engine::Single<LogState>().mQueue;
}
