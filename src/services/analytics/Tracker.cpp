/*
 * Passes the game's events on to the server event log, attribution, social, second analytics and
 * event analytics. SetupLogger does its work once per run, and a state object shared by the whole
 * process remembers that. Send feeds the server log and the second analytics service under one
 * joined name, while the other services have sending methods of their own. Event analytics goes
 * through a coroutine that waits for the cloud services before it asks for the event's name. The
 * "Once" methods leave a mark in the preferences, so their limit outlasts a restart.
 */
#include "services/analytics/Tracker.h"

#include "core/helpers/BaseUtilities.h"
#include "sdk/Phone.h"
#include "sdk/Settings.h"
#include "services/analytics/LogHelper.h"
#include "services/analytics/LogManager.h"
#include "services/backend/UDIDManager.h"
#include "services/backend/URLHelper.h"
#include "services/cloud/CloudServicesHelper.h"

namespace {

// These prefixes keep the marks of the services apart: an event "login" is remembered as
// "af_login" for one and "fb_login" for another, so each service can get it once. The marks are
// stored under these names, so a changed prefix would make events that were already sent go out
// again.
constexpr auto ATTRIBUTION_PREFIX = "af_";
constexpr auto SOCIAL_PREFIX = "fb_";
constexpr auto SECOND_ANALYTICS_PREFIX = "umeng_event_";
constexpr auto EVENT_ANALYTICS_PREFIX = "firebaseAnalytics_";

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

struct TrackerState {
    bool isSetUp = false;
    std::string attributionId;
};

/// True the first time it is asked about an event on this install.
bool ClaimOnce(std::string_view prefix, std::string_view eventName)
{
    const auto key = fmt::format("{}{}", prefix, eventName);
    if (eventName.empty() || engine::Prefs().GetInt(key) != 0)
        return false;
    // The mark is written before the caller sends, so a second call gets false whatever became of
    // the first send.
    engine::Prefs().SetInt(key, 1);
    return true;
}

enum class Repeat { Always, OncePerInstall };

// The functions are taken by value because the coroutine uses them after it has been suspended,
// when the caller's own objects may be gone.
engine::Task<> SendWhenAvailable(std::function<std::string()> nameOf, std::function<sdk::Values()> parametersOf,
                                 Repeat repeat)
{
    co_await CloudServicesHelper::WaitInitFinish();
    // An unavailable service gives an empty name, which ends the job at the check below. A name
    // function can cancel its event in the same way, by returning an empty text.
    const auto name = CloudServicesHelper::IsAvailable() ? nameOf() : "";
    const auto onceKey = EVENT_ANALYTICS_PREFIX + name;
    // The mark is read after the wait, and nothing suspends between here and the write below. Of
    // two calls that waited together, the one that resumes second therefore finds the mark of the
    // first.
    if (name.empty() || (repeat == Repeat::OncePerInstall && engine::Prefs().GetInt(onceKey) != 0))
        co_return;
    // Calling an empty std::function would throw, so a missing one stands for no parameters.
    const auto parameters = parametersOf ? parametersOf() : sdk::Values();
    try {
        sdk::Phone().eventAnalytics->LogEvent(name, parameters);
        // Unlike in ClaimOnce, the mark follows the send: if LogEvent throws, the event stays
        // unmarked and a later call can send it.
        if (repeat == Repeat::OncePerInstall)
            engine::Prefs().SetInt(onceKey, 1);
    } catch (const std::exception& error) {
        LogHelper::Log(error.what());
    }
}

// Runs directly when the service is already initialized, and otherwise as the callback of its
// Init. The check covers a callback that arrives without the service being ready.
void ActivateSocial()
{
    auto& social = *sdk::Phone().social;
    if (!social.IsInitialized())
        return;
    social.ActivateApp();
    social.SetAdvertiserTracking(true);
}

} // namespace

void Tracker::SetupLogger()
{
    // The exchange sets the flag and returns its old value: false on the first call, which goes
    // on, and true on later ones, which stop here.
    if (std::exchange(engine::Single<TrackerState>().isSetUp, true))
        return;
    InitSecondAnalytics();
    InitAttribution();
    InitSocial();
    LogManager::Init({.host = ZOKA::Global::URLHelper::Host(),
                      .maxRetryCount = 4,
                      .onceMaxReportCount = 100,
                      .reportInterval = 180s});
}

void Tracker::InitSecondAnalytics()
{
    auto& service = *sdk::Phone().secondAnalytics;
    service.Init(sdk::CurrentSettings().secondAnalyticsKey, ZOKA::Utility::BaseUtilities::Channel());
    // Logging and encryption are opposites: a debug build logs and does not encrypt, and a build
    // with NDEBUG does the reverse.
    service.SetLogEnabled(IS_DEBUG_BUILD);
    service.SetEncryptEnabled(!IS_DEBUG_BUILD);
}

void Tracker::InitAttribution()
{
    // There is no id until the backend has issued one. Nothing is set in that case, and
    // SetAttributionUserId has to be called once the id is known.
    if (const auto id = ZOKA::Global::UDIDManager::UDID(); !id.empty())
        SetAttributionUserId(id);
}

void Tracker::InitSocial()
{
    auto& social = *sdk::Phone().social;
    // The second callback of Init stops game time with scale 0 while the game is not shown, and
    // restores it with scale 1.
    if (social.IsInitialized())
        ActivateSocial();
    else
        social.Init(ActivateSocial, [](bool isGameShown) { engine::SetTimeScale(isGameShown ? 1 : 0); });
}

void Tracker::SetAttributionUserId(std::string_view id)
{
    sdk::Phone().attribution->SetUserId(id);
}

std::string Tracker::AttributionId()
{
    // This is a reference into the shared state, so the assignment below fills the cache. An empty
    // answer is not kept as final: the next call asks the service again.
    auto& id = engine::Single<TrackerState>().attributionId;
    if (id.empty())
        id = sdk::Phone().attribution->InstallId();
    return id;
}

void Tracker::Send(std::string_view category, std::string_view eventName, std::string_view label, const Value& value,
                   const Refer& refer, const Values& extra)
{
    if (category.empty() || eventName.empty() || label.empty())
        return;
    // "ground" and "lv1" become "ground_lv1". The second analytics service gets just this name and
    // the label; value, refer and extra go to the server log alone.
    const auto joinedName = fmt::format("{}_{}", category, eventName);
    ServerLog(joinedName, label, value, refer, extra);
    SendSecondAnalytics(joinedName, label);
}

void Tracker::ServerLog(LogEvent record)
{
    // Both ids and the retry count are overwritten, so whatever the caller put into these fields
    // is lost.
    record.logID = UUID();
    record.sessionId = UUID();
    record.retryCount = 0;
    LogManager::OnEvent(std::move(record));
}

void Tracker::ServerLog(std::string_view eventName, std::string_view label, const Value& value, const Refer& refer,
                        const Values& extra)
{
    LogEvent record(UUID());
    record.event = eventName;
    record.label = label;
    record.refer = refer;
    record.extra = extra;
    // The value travels inside the extra fields, where it replaces an entry of the caller's that
    // is also named "value". The assignment above has filled record.extra, so it can be
    // dereferenced here.
    if (!value.IsNone())
        (*record.extra)["value"] = value;
    record.sessionId = UUID();
    LogManager::OnEvent(std::move(record));
}

std::string Tracker::UUID()
{
    return engine::NewGuid(false);
}

void Tracker::SendAttribution(std::string_view eventName, const Values& values)
{
    sdk::Phone().attribution->SendEvent(eventName, values);
}

void Tracker::SendAttributionOnce(std::string_view eventName, const Values& values)
{
    if (ClaimOnce(ATTRIBUTION_PREFIX, eventName))
        SendAttribution(eventName, values);
}

void Tracker::SendSocial(std::string_view eventName, const Values& values)
{
    if (auto& social = *sdk::Phone().social; social.IsInitialized())
        social.LogEvent(eventName, values);
}

void Tracker::SendSocialOnce(std::string_view eventName, const Values& values)
{
    if (ClaimOnce(SOCIAL_PREFIX, eventName))
        SendSocial(eventName, values);
}

void Tracker::SendSecondAnalytics(std::string_view eventName, std::string_view label)
{
    sdk::Phone().secondAnalytics->LogEvent(eventName, label);
}

void Tracker::SendSecondAnalyticsOnce(std::string_view eventName, std::string_view label)
{
    if (ClaimOnce(SECOND_ANALYTICS_PREFIX, eventName))
        SendSecondAnalytics(eventName, label);
}

void Tracker::SendEventAnalytics(std::function<std::string()> eventStrDelegate,
                                 std::function<Values()> parametersDelegate)
{
    // The task is not awaited, so the caller does not learn whether the event was sent.
    SendWhenAvailable(std::move(eventStrDelegate), std::move(parametersDelegate), Repeat::Always);
}

void Tracker::SendEventAnalytics(std::string eventName, Values parameters)
{
    // Ready values are wrapped in functions to share the waiting path. The lambdas own them, since
    // they are read after the wait.
    SendEventAnalytics([name = std::move(eventName)] { return name; },
                       [values = std::move(parameters)] { return values; });
}

void Tracker::SendEventAnalyticsOnce(std::function<std::string()> eventStrDelegate)
{
    SendWhenAvailable(std::move(eventStrDelegate), {}, Repeat::OncePerInstall);
}

void Tracker::SendEventAnalyticsOnce(std::string eventName)
{
    SendEventAnalyticsOnce([name = std::move(eventName)] { return name; });
}
