/*
 * Hands the address of an opened notification to the game's listener and reports it to analytics.
 * TryPerform is the common gate: it runs at start, on return to the foreground, when a launch
 * message arrives and on the game's own request. It fetches the current address and remembers the
 * last one handled, so that these overlapping triggers don't repeat it.
 */
#include "services/push/PushManager.h"

#include "services/analytics/LogReaper.h"
#include "services/analytics/Tracker.h"
#include "services/cloud/ExceptionHelper.h"
#include "services/push/AndroidPushManager.h"

namespace {

constexpr auto OWN_SCHEME = "local:";

void SendLifecycle(std::string_view label)
{
    Tracker::Send("app", "lifecycle", label);
}

} // namespace

void PushManager::TryInit()
{
    AndroidPushManager::Instance().Init();
}

void PushManager::RequestPerformIfNeed()
{
    // The flag is set even if there is no address yet, so a second call does nothing. Forcing lets
    // a listener that was set late still get an address already handled at start.
    if (!std::exchange(performFlag, true))
        TryPerform(true);
}

void PushManager::SendNotification(std::string title, std::string text, std::string customDataJson,
                                   engine::DateTime fireTime)
{
    AndroidPushManager::Instance().SendNotification(std::move(title), std::move(text), std::move(customDataJson),
                                                    fireTime);
}

void PushManager::ClearLocalNotification()
{
    AndroidPushManager::Instance().ClearLocalNotification();
}

void PushManager::OnStart()
{
    Self().SetName("PushManager");
    TryPerform(false);
}

void PushManager::OnApplicationPause(bool paused)
{
    SendLifecycle(paused ? "enter_background" : "enter_foreground");
    // A tapped notification may have brought the app forward with a new address.
    if (!paused)
        TryPerform(false);
}

void PushManager::OnApplicationQuit()
{
    SendLifecycle("terminate");
}

void PushManager::TryPerform(bool force)
{
    const auto openURL = AndroidPushManager::Instance().GetLastRespondedNotificationOpenUrl();
    // Addresses outside the app's own scheme are ignored, and so is an empty one. Without force,
    // an address equal to the last handled one is skipped.
    if (openURL.starts_with(OWN_SCHEME) && (force || openURL != lastSendedOpenURL))
        ZOKA::Global::ExceptionHelper::Try([&] { Perform(openURL); });
}

void PushManager::Perform(const std::string& openURL)
{
    // Recorded before the listener runs, so that an unforced TryPerform made from inside it finds
    // the address already handled.
    lastSendedOpenURL = openURL;
    LogEvent record;
    record.event = Tracker::Category::PUSH;
    record.label = "perform";
    record.openURL = openURL;
    Tracker::ServerLog(std::move(record));
    LogReaper::Instance().Report();
    if (pushPerformListeners)
        pushPerformListeners->OnReceiveNotificationResponse(openURL);
}
