#pragma once

#include "core/base/SingletonMono.h"
#include "engine/time/Time.h"

class IPushPerformListener {
public:
    virtual ~IPushPerformListener() = default;
    virtual void OnReceiveNotificationResponse(const std::string& openURL) = 0;
};

/// Passes each address on to a function.
class SimplePushPerformListener : public IPushPerformListener {
public:
    explicit SimplePushPerformListener(std::function<void(const std::string&)> action) : action(std::move(action)) {}

    void OnReceiveNotificationResponse(const std::string& openURL) override
    {
        if (action)
            action(openURL);
    }

private:
    std::function<void(const std::string&)> action;
};

/// The game's side of pushes and notifications. It also tells analytics when the app is left and returned to.
class PushManager : public ZOKA::Utility::SingletonMono<PushManager> {
public:
    enum class NotificationAuthStatus { Authorized, Denied, NotDetermined };

    void TryInit();
    void OnReceiveNotificationResponse(std::string_view /*message*/) { TryPerform(false); }
    /// Once a run, handles the notification's address even if it has been handled before.
    void RequestPerformIfNeed();
    void SetPushPerformListener(std::shared_ptr<IPushPerformListener> listener)
    {
        pushPerformListeners = std::move(listener);
    }

    void SendNotification(std::string title, std::string text, std::string customDataJson, engine::DateTime fireTime);
    void ClearLocalNotification();

    // Notifications need no permission here.
    NotificationAuthStatus GetNotificationAuthStatus() const { return NotificationAuthStatus::Authorized; }
    void ReportPushAuthStatus() {}
    void RequestDeviceTokenAuthorizationAndReport() {}
    void TryRequestNotificationAuth() {}

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void TryPerform(bool force);
    void Perform(const std::string& openURL);

    std::shared_ptr<IPushPerformListener> pushPerformListeners;
    std::string lastSendedOpenURL;
    bool performFlag = false;
};
