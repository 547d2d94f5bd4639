/*
 * Ties the ad configuration's members to their JSON names through the `Describe` methods, and
 * turns loosely typed entries into usable values. A unit is looked up by source name and read only
 * then, so one bad entry doesn't spoil the rest of the configuration.
 */
#include "services/ads/ADConfig.h"

#include "services/cloud/ExceptionHelper.h"

#include <nlohmann/json.hpp>

namespace ZOKA::Ads {

std::optional<ADIDItem> ADIDItem::ConvertFrom(const ADUnits& units, std::string_view sourceName)
{
    std::optional<ADIDItem> item;
    const auto member =
        sourceName.empty() ? std::nullopt : ADConfigHelper::GetConfigValueSafe(units, std::string(sourceName));
    if (member && *member) {
        Game::ExceptionHelper::Try([&] {
            // Read into a local first, so that a failure halfway leaves `item` empty instead of
            // partly filled.
            ADIDItem read;
            engine::json::Read(**member, read);
            item = std::move(read);
        });
    }
    return item;
}

void ADIDItem::Describe(engine::Record& record)
{
    record("id", id);
}

const ADSource* ADMediationItem::ADSource() const
{
    return source == Ads::ADSource::Mediation.name ? &Ads::ADSource::Mediation : nullptr;
}

ADType ADMediationItem::ADType() const
{
    const auto known = static_cast<Ads::ADType>(type);
    // A cast accepts any number, so the range is checked here: 1 gives `RewardedVideo`, while 7 or
    // -1 gives `Unkonwn`.
    return known >= Ads::ADType::Interstitial && known <= Ads::ADType::Batch ? known : Ads::ADType::Unkonwn;
}

void ADMediationItem::Describe(engine::Record& record)
{
    record("source", source)("type", type);
}

void ADConfigItem::Describe(engine::Record& record)
{
    record("disable", disable)("reward_video", rewardVideo)("interstitial", interstitial)("mediation", mediation);
    record("count_down_interval", countdownInterval)("retry_base_interval", retryBaseInterval);
}

void BannerConfigItem::Describe(engine::Record& record)
{
    record("disable", disable)("banner_video", bannerVideo)("mediation", mediation);
}

void ADConfig::Describe(engine::Record& record)
{
    record("passive_ad", passiveAd)("manual_ad", manualAd)("banner_ad", bannerAd);
}

} // namespace ZOKA::Ads
