#pragma once

#include "sdk/Value.h"

namespace ZOKA::Ads {

enum class ADType { Unkonwn = -100, Interstitial = 0, RewardedVideo = 1, Banner = 2, Batch = 3 };

struct ADSource {
    static const ADSource Mediation;

    std::string_view name;
};

inline constexpr ADSource ADSource::Mediation{"max"};

struct ADConfigHelper {
    /// None for a missing dictionary or key.
    template <class Map>
    static std::optional<typename Map::mapped_type> GetConfigValueSafe(const std::optional<Map>& dictionary,
                                                                       const typename Map::key_type& key)
    {
        if (const auto* found = dictionary ? dictionary->Find(key) : nullptr)
            return *found;
        return std::nullopt;
    }
};

/// A unit entry for each ad source, by the source's name, among members of other shapes.
using ADUnits = std::optional<sdk::JsonMembers>;

struct ADIDItem {
    /// None when `units` has no entry for the source; one of the wrong shape is reported too.
    static std::optional<ADIDItem> ConvertFrom(const ADUnits& units, std::string_view sourceName);
    void Describe(engine::Record& record);

    std::string id;
};

struct ADMediationItem {
    /// Null for an unknown one.
    const Ads::ADSource* ADSource() const;
    Ads::ADType ADType() const;
    void Describe(engine::Record& record);

    std::string source;
    int type = 0;
};

/// The units of one placement.
struct ADConfigItem {
    void Describe(engine::Record& record);

    ADUnits rewardVideo;
    ADUnits interstitial;
    /// What to load, in order.
    std::vector<std::optional<ADMediationItem>> mediation;

    // Carried and stored, but read by no rule.
    bool disable = false;
    int countdownInterval = 0;
    int retryBaseInterval = 0;
};

struct BannerConfigItem {
    void Describe(engine::Record& record);

    bool disable = false;
    ADUnits bannerVideo;
    std::vector<std::optional<ADMediationItem>> mediation;
};

struct ADConfig {
    void Describe(engine::Record& record);

    std::optional<ADConfigItem> passiveAd;
    std::optional<ADConfigItem> manualAd;
    std::optional<BannerConfigItem> bannerAd;
};

} // namespace ZOKA::Ads
