#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Task.h"
#include "sdk/Value.h"

/// What the phone tells of a notification with an address that opened the app or brought it forward.
class IAndroidPushOpenURLListener {
public:
    explicit IAndroidPushOpenURLListener(std::function<void(const std::string&)> action)
        : OnOpenURLAction(std::move(action))
    {}

    void OnOpenURL(const std::string& openURL) const
    {
        if (OnOpenURLAction)
            OnOpenURLAction(openURL);
    }

private:
    std::function<void(const std::string&)> OnOpenURLAction;
};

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
    void RegisterOpenURLListener();

    /// The data of the message that opened the app.
    std::optional<sdk::Values> lastMessageReceivedEventArgs;
    std::string lastOnNewIntentOpenURL;
    std::unique_ptr<IAndroidPushOpenURLListener> openURLListener;
    float registerMessagingListenersTime = 0;
};
