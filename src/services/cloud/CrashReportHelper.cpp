/*
 * Passes the device id, messages and caught failures to the crash service through one wrapper,
 * which turns its exceptions into log lines. Messages and failures are dropped until ABManager
 * calls MarkAvailable; the device id waits for the cloud start by itself.
 */
#include "services/cloud/CrashReportHelper.h"

#include "sdk/Phone.h"
#include "services/analytics/LogHelper.h"
#include "services/backend/UDIDManager.h"
#include "services/cloud/CloudServicesHelper.h"

namespace {

struct CrashState {
    bool isAvailable = false;
};

/// There is nowhere to report a failure of the crash service itself.
void Quietly(const std::function<void(sdk::CrashReports&)>& call)
{
    try {
        call(*sdk::Phone().crashes);
    } catch (const std::exception& error) {
        // Must not go through ExceptionHelper, which would lead back to LogNonFatalCrash.
        LogHelper::Log(error.what());
    }
}

engine::Task<> IdentifyUser()
{
    co_await CloudServicesHelper::WaitInitFinish();
    if (CloudServicesHelper::IsAvailable())
        Quietly([](auto& service) { service.SetUserId(ZOKA::Global::UDIDManager::UDID()); });
}

} // namespace

void CrashReportHelper::Init()
{
    CloudServicesHelper::Init();
    IdentifyUser();
}

void CrashReportHelper::MarkAvailable()
{
    engine::Single<CrashState>().isAvailable = true;
}

void CrashReportHelper::Log(std::string_view message)
{
    if (engine::Single<CrashState>().isAvailable)
        Quietly([&](auto& service) { service.Log(message); });
}

void CrashReportHelper::LogNonFatalCrash(const std::exception_ptr& e)
{
    if (engine::Single<CrashState>().isAvailable)
        Quietly([&](auto& service) { service.RecordNonFatal(e); });
}
