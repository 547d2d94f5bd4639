/*
 * Starts the mediation service and turns its revenue events into analytics events. Init sets the
 * key and a non-empty user id before it calls Initialize, then subscribes SendRevenue to
 * interstitials, rewarded videos and banners. The platform counts as initialized when the service
 * says so, not when Init returns.
 */
#include "services/ads/MediationPlatform.h"

#include "sdk/Phone.h"
#include "sdk/Settings.h"
#include "services/analytics/Tracker.h"

namespace ZOKA::Ads {
namespace {

void SendRevenue(const sdk::AdInfo& ad)
{
    sdk::Values parameters{
        {"ad_platform", "MAX"},      {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitIdentifier},
        {"ad_format", ad.placement}, {"value", ad.revenue},         {"currency", "USD"}};
    // The country is optional, and its key is left out when the service gives none.
    if (const auto country = sdk::Phone().ads->CountryCode())
        parameters["max_country_code"] = *country;
    parameters["creative_identifier"] = ad.creativeIdentifier;
    parameters["network_placement"] = ad.networkPlacement;
    Tracker::SendEventAnalytics("ad_impression", std::move(parameters));
}

} // namespace

void MediationPlatform::Init(std::string_view userId)
{
    if (initialized)
        return;
    auto& service = *sdk::Phone().ads;
    // Subscribed before Initialize, so that the event is caught even if it fires during that call.
    service.initialized.Add(*this, [this] { initialized = true; });
    service.SetSdkKey(sdk::CurrentSettings().adSdkKey);
    if (!userId.empty())
        service.SetUserId(userId);
    service.Initialize();
    service.Interstitial().revenuePaid.Add(*this, SendRevenue);
    service.Rewarded().revenuePaid.Add(*this, SendRevenue);
    service.bannerRevenuePaid.Add(*this, SendRevenue);
}

} // namespace ZOKA::Ads
