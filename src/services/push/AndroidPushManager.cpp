/*
 * Connects the phone's messaging and notification services to PushManager. Init waits for the
 * cloud services and then subscribes to tokens, messages and opened addresses. Tokens go to the
 * backend with retries. A launch message or an opened address is kept here until PushManager asks
 * for it through GetLastRespondedNotificationOpenUrl.
 */
#include "services/push/AndroidPushManager.h"

#include "core/helpers/BaseUtilities.h"
#include "sdk/Phone.h"
#include "services/backend/NetworkHelper.h"
#include "services/cloud/CloudServicesHelper.h"
#include "services/cloud/ExceptionHelper.h"
#include "services/push/PushManager.h"

using ZOKA::Global::NetworkHelper;
using ZOKA::Utility::BaseUtilities;

namespace {

constexpr auto SMALL_ICON = "icon_anroid_notification_small";
constexpr int DEFAULT_IMPORTANCE = 3;
constexpr int MAX_TOKEN_RETRIES = 5;
/// A message that comes within this many seconds of listening is the one that launched the app.
constexpr float LAUNCH_WINDOW = 0.3f;

} // namespace

engine::Task<> AndroidPushManager::Init()
{
    CloudServicesHelper::Init();
    co_await CloudServicesHelper::WaitInitFinish();
    // Without the cloud services nothing below is registered, neither the listeners nor the
    // notification channel.
    if (!CloudServicesHelper::IsAvailable())
        co_return;
    ZOKA::Global::ExceptionHelper::Try([this] {
        // Taken before the listeners are added, so that a message delivered during registration is
        // already measured against the right start.
        registerMessagingListenersTime = engine::GameTime();
        RegisterMessagingListeners();
        RegisterOpenURLListener();
        RegisterNotificationChannel(BaseUtilities::AppName(), BaseUtilities::AppName());
    });
}

void AndroidPushManager::RegisterMessagingListeners()
{
    auto& messaging = *sdk::Phone().messaging;
    messaging.tokenReceived.Add(*this, [this](const auto& token) { OnTokenReceived(token); });
    messaging.messageReceived.Add(*this, [this](const auto& data) { OnMessageReceived(data); });
}

void AndroidPushManager::RegisterOpenURLListener()
{
    // Must exist before the subscription below, whose handler dereferences it. An empty address is
    // ignored and leaves the earlier one in place.
    openURLListener = std::make_unique<IAndroidPushOpenURLListener>([this](const std::string& openURL) {
        if (!openURL.empty())
            lastOnNewIntentOpenURL = openURL;
    });
    sdk::Phone().messaging->openedWithUrl.Add(*this, [this](const auto& url) { openURLListener->OnOpenURL(url); });
}

// Takes the token by value because the coroutine can outlive the string that its caller holds.
engine::Task<> AndroidPushManager::ReportToken(std::string token)
{
    if (token.empty())
        co_return;
    const sdk::Values body{{"token", token}, {"enabled", true}};
    for (int retries = 0;; ++retries) {
        try {
            co_await NetworkHelper::Send(NetworkHelper::POSTRequest(ZOKA::Global::URLHelper::PUSH_TOKEN, {}, body));
            co_return;
        } catch (const engine::HttpFailure&) {
            // Tries are numbered 0 to 5, so the sixth failure gives up without another wait.
            // Failures of other types are not caught here and end the task.
            if (retries == MAX_TOKEN_RETRIES)
                co_return;
        }
        // Waits 2, 12, 22, 32 and 42 seconds between the six tries. It stands outside the handler
        // because C++ forbids co_await inside a catch block.
        co_await engine::Delay(10s * retries + 2s);
    }
}

void AndroidPushManager::OnMessageReceived(const sdk::Values& data)
{
    // Just the first message inside the window is taken. One that comes 0.1 s after registration
    // counts as the launch message; one at 0.3 s or later is dropped, as is a second one.
    if (lastMessageReceivedEventArgs || engine::GameTime() - registerMessagingListenersTime >= LAUNCH_WINDOW)
        return;
    lastMessageReceivedEventArgs = data;
    // Cleared so that the getter falls back to the address in this message. It must happen before
    // PushManager is told, since that call reads the address at once.
    lastOnNewIntentOpenURL.clear();
    PushManager::Instance().OnReceiveNotificationResponse({});
}

std::string AndroidPushManager::GetLastRespondedNotificationOpenUrl() const
{
    // An address from the opened-URL listener wins over the launch message, so one that arrives
    // later replaces the message's.
    if (lastOnNewIntentOpenURL.empty() && lastMessageReceivedEventArgs)
        return lastMessageReceivedEventArgs->ValueOr("open_url").Text();
    return lastOnNewIntentOpenURL;
}

void AndroidPushManager::SendNotification(std::string title, std::string text, std::string customDataJson,
                                          engine::DateTime fireTime)
{
    // The channel is the one that Init registers under the app's name, so both places must use the
    // same id. Android 8 and later don't show a notification whose channel is not registered.
    sdk::Phone().notifications->Schedule({.channel = BaseUtilities::AppName(),
                                          .title = std::move(title),
                                          .text = std::move(text),
                                          .smallIcon = SMALL_ICON,
                                          .fireTime = fireTime,
                                          .data = std::move(customDataJson)});
}

void AndroidPushManager::ClearLocalNotification()
{
    sdk::Phone().notifications->CancelAll();
}

void AndroidPushManager::RegisterNotificationChannel(std::string_view id, std::string_view name)
{
    sdk::Phone().notifications->RegisterChannel(id, name, name, DEFAULT_IMPORTANCE);
}
