#pragma once

#include "sdk/Analytics.h"
#include "sdk/Cloud.h"
#include "sdk/Device.h"

// The local services that only write to the `Journal`.
namespace sdk {

class LocalEventAnalytics : public EventAnalytics {
public:
    void LogEvent(std::string_view name, const Values& parameters) override;
};

class LocalAttribution : public Attribution {
public:
    void SetUserId(std::string_view id) override;
    // Answers with an empty string and records nothing.
    std::string InstallId() override { return {}; }
    void SendEvent(std::string_view name, const Values& values) override;
};

// An `engine::Owner` because the delayed part of `Init` is started in its name and captures
// `this`.
class LocalSocialEvents : public SocialEvents, public engine::Owner {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(engine::Action onDone, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override;
    void SetAdvertiserTracking(bool enabled) override;
    void LogEvent(std::string_view name, const Values& values) override;

private:
    // Turns true one frame after `Init`, not during it, and isn't set back.
    bool initialized = false;
};

class LocalSecondAnalytics : public SecondAnalytics {
public:
    void Init(std::string_view appKey, std::string_view channel) override;
    void SetLogEnabled(bool enabled) override;
    void SetEncryptEnabled(bool enabled) override;
    void LogEvent(std::string_view name, std::string_view label) override;
};

class LocalCrashReports : public CrashReports {
public:
    void SetUserId(std::string_view id) override;
    void Log(std::string_view text) override;
    void RecordNonFatal(const std::exception_ptr& failure) override;
    void RecordUncaught(const std::exception_ptr& failure) override;
};

class LocalNotifications : public Notifications {
public:
    void RegisterChannel(std::string_view id, std::string_view name, std::string_view description,
                         int importance) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
};

class LocalStoreReview : public StoreReview {
public:
    void RequestReview() override;
};

} // namespace sdk
