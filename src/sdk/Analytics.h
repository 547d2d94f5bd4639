#pragma once

#include "engine/base/Event.h"
#include "sdk/Value.h"

namespace sdk {

class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;
    virtual void LogEvent(std::string_view name, const Values& parameters) = 0;
};

/// Tells which campaign brought an install.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void SetUserId(std::string_view id) = 0;
    /// May be empty.
    virtual std::string InstallId() = 0;
    /// The values travel as texts.
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
};

class SocialEvents {
public:
    virtual ~SocialEvents() = default;
    virtual bool IsInitialized() const = 0;
    /// `onGameShown` gets false while the service covers the game with a screen of its own, and true afterwards.
    virtual void Init(engine::Action onDone, std::function<void(bool)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const Values& values) = 0;
};

class SecondAnalytics {
public:
    virtual ~SecondAnalytics() = default;
    virtual void Init(std::string_view appKey, std::string_view channel) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void SetEncryptEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::string_view label) = 0;
};

} // namespace sdk
