#pragma once

#include "core/base/Singleton.h"
#include "engine/time/Task.h"
#include "services/ads/ADConfig.h"

namespace ZOKA::Ads {

/// Holds this run's ad configuration, and fetches the next run's.
class ADConfigManager : public Utility::Singleton<ADConfigManager> {
public:
    static constexpr auto AD_CONFIG_KEY = "Tidewick.AD.Config.Prefs";

    ADConfigManager();

    static std::string_view GetDefaultADConfig();

    void DidFinishLaunch() { FetchAsync(); }
    /// Never fails.
    engine::Task<> FetchAsync();
    /// Stores it for the next start, if it serves a placement.
    void UpdateConfig(const std::optional<ADConfig>& fetched);

    const ADConfig config;
};

} // namespace ZOKA::Ads
