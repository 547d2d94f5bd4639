#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Task.h"
#include "sdk/Value.h"

namespace ZOKA::Global {

/// The backend's configuration of the app. The last one received is in force until a fetch brings another.
class AppConfigManager : public Utility::Singleton<AppConfigManager> {
public:
    struct Keys {
        static constexpr auto APP_CONFIG_KEY = "KR.StorageKeys.AppConfigManager.APP_CONFIG_KEY";
    };

    AppConfigManager();

    void DidFinishLaunch() { Fetch(); }
    engine::Task<> DidFinishLaunchAsync(engine::Seconds timeout) { return FetchAsync(timeout); }
    void Fetch();
    /// Two attempts at most, each with that time-out. Never fails.
    engine::Task<> FetchAsync(engine::Seconds timeout);

    /// While true, seven skins and the rating prompt are hidden.
    bool SHMS() const;
    /// The number that goes into the request signature. It is a setting: the backend's "jmo" is never used.
    int Jmo() const;

    sdk::Value TryGetValue(const std::string& key) const { return configs.ValueOr(key); }
    std::optional<std::string> TryGetStringValue(const std::string& key) const;
    std::optional<double> TryGetNumValue(const std::string& key) const;
    bool ContainKey(const std::string& key) const { return configs.contains(key); }
    void ResetAll() {}

private:
    sdk::Values configs;
};

} // namespace ZOKA::Global
