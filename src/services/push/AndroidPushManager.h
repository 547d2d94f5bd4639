#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Task.h"
#include "sdk/Value.h"

/// Binds the `PushManager` to the phone's messaging and notification services.
class AndroidPushManager : public ZOKA::Utility::Singleton<AndroidPushManager> {
public:
    engine::Task<> Init();
    /// Tells the backend, in six attempts at most.
    engine::Task<> ReportToken(std::string token);
    /// The address of the notification that opened the app; empty when there is none.
    std::string GetLastRespondedNotificationOpenUrl() const;

    void SendNotification(std::string title, std::string text, std::string customDataJson, engine::DateTime fireTime);
    void ClearLocalNotification();
    void RegisterNotificationChannel(std::string_view id, std::string_view name);

private:
    void RegisterMessagingListeners();
    void OnTokenReceived(const std::string& token) { ReportToken(token); }
    void OnMessageReceived(const sdk::Values& data);
    void OnOpenURL(const std::string& openURL);

    /// The data of the message that opened the app.
    std::optional<sdk::Values> lastMessageReceivedEventArgs;
    std::string lastOnNewIntentOpenURL;
    float registerMessagingListenersTime = 0;
};
