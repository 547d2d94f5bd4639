#pragma once

#include "engine/base/Event.h"
#include "engine/time/Task.h"
#include "sdk/Value.h"

namespace sdk {

/// What event analytics, crash reports, remote flags and messaging stand on.
class CloudPlatform {
public:
    virtual ~CloudPlatform() = default;
    /// Whether those services can be used in this run.
    virtual engine::Task<bool> CheckDependencies() = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void Log(std::string_view text) = 0;
    /// A failure that the game caught and chose to report.
    virtual void RecordNonFatal(const std::exception_ptr& failure) = 0;
    /// A failure that got as far as the engine's loop.
    virtual void RecordUncaught(const std::exception_ptr& failure) = 0;
};

class RemoteFlags {
public:
    virtual ~RemoteFlags() = default;
    virtual engine::Task<> SetMinimumFetchInterval(std::chrono::milliseconds interval) = 0;
    virtual engine::Task<> SetDefaults(Values defaults) = 0;
    virtual engine::Task<> FetchAndActivate() = 0;
    /// The activated value, or else the default, or else nothing.
    virtual Value Get(const std::string& key) const = 0;
};

/// Pushes from the server.
class CloudMessaging {
public:
    virtual ~CloudMessaging() = default;

    engine::Event<const std::string&> tokenReceived;
    /// With the message's data.
    engine::Event<const Values&> messageReceived;
    /// A notification that carries an address has opened the app or brought it forward.
    engine::Event<const std::string&> openedWithUrl;
};

} // namespace sdk
