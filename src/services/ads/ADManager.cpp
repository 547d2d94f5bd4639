/*
 * Starts the ad SDK, builds a list of loaders for each placement and shows an ad from the first
 * one that is ready. `Initialize` takes the configuration and starts the platform; the loaders
 * appear only when the SDK reports back, so until then every request finds none and closes with
 * false. Consent may arrive at any time and is held until the SDK can take it. Sound is silenced
 * just before an ad and restored when it closes.
 */
#include "services/ads/ADManager.h"

#include "sdk/Phone.h"
#include "services/ads/ADConfigManager.h"
#include "services/ads/BaseBannerLoader.h"
#include "services/ads/MediationADLoader.h"
#include "services/ads/MediationPlatform.h"
#include "services/analytics/Tracker.h"
#include "services/backend/UDIDManager.h"

namespace ZOKA::Ads {
namespace {

constexpr auto CATEGORY = "ad";

/// Empty when the section has no usable unit for the item.
std::string UnitIdFor(const ADMediationItem& item, const ADConfigItem& section)
{
    const auto type = item.ADType();
    // Only interstitials and rewarded videos get a unit here; a banner, a batch or an unknown
    // source gives an empty id and so no loader.
    if (!item.ADSource() || (type != ADType::Interstitial && type != ADType::RewardedVideo))
        return {};
    const auto& units = type == ADType::Interstitial ? section.interstitial : section.rewardVideo;
    return ADIDItem::ConvertFrom(units, item.ADSource()->name).value_or(ADIDItem()).id;
}

void SendToMarketing(const char* eventName)
{
    Tracker::SendAttribution(eventName);
    Tracker::SendSocial(eventName);
    Tracker::SendEventAnalytics(eventName);
}

} // namespace

ADManager::ADManager() = default;
ADManager::~ADManager() = default;

void ADManager::Initialize(bool /*withBanners*/)
{
    if (std::exchange(initStarted, true))
        return;
    // The loaders are built from `config` once the SDK is ready, so it has to be filled before the
    // SDK starts.
    ConfigUpdated();
    // Subscribed before `Init`, so that the event can't be missed even if it is raised inside that
    // call.
    sdk::Phone().ads->initialized.Add(*this, [this] { OnSdkInitialized(); });
    MediationPlatform::Instance().Init(Global::UDIDManager::UDID());
}

void ADManager::ConfigUpdated()
{
    config = ADConfigManager::Instance().config;
}

void ADManager::OnSdkInitialized()
{
    // Must come before the consent is replayed, because `SetHasUserConsent` forwards it only when
    // this is set.
    initFinish = true;
    // Consent given before the SDK was ready reaches it here, ahead of the first loader. When none
    // was given, nothing is sent.
    if (hasUserConsent)
        SetHasUserConsent(*hasUserConsent);
    manualADLoaders = BuildLoaders(ADPlacement::manual, config.manualAd);
    passiveADLoaders = BuildLoaders(ADPlacement::passive, config.passiveAd);
}

ADManager::Loaders ADManager::BuildLoaders(ADPlacement placement, const std::optional<ADConfigItem>& section)
{
    Loaders loaders;
    if (!section)
        return loaders;
    for (const auto& item : section->mediation) {
        // Null items and items without a unit are skipped. The rest keep the order of the
        // configuration, which `FindReadyLoader` treats as priority.
        if (const auto unitId = item ? UnitIdFor(*item, *section) : ""; !unitId.empty())
            loaders.push_back(std::make_unique<MediationADLoader>(placement, item->ADType(), unitId));
    }
    return loaders;
}

void ADManager::SetHasUserConsent(bool consent)
{
    hasUserConsent = consent;
    if (initFinish)
        sdk::Phone().ads->SetHasUserConsent(consent);
}

BaseADLoader* ADManager::FindReadyLoader(ADPlacement placement) const
{
    const auto& loaders = placement == ADPlacement::manual ? manualADLoaders : passiveADLoaders;
    const auto found = std::ranges::find_if(loaders, [](const auto& loader) { return loader->IsReady(); });
    return found == loaders.end() ? nullptr : found->get();
}

void ADManager::TryShow(ADPlacement placement, CloseHandler closeHandler, const engine::Action& displayCallback,
                        const engine::Action& manualNotReadyCallback)
{
    // Owns its copy of the handler, since the loader may call it long after this method has
    // returned.
    const auto close = [this, closeHandler = std::move(closeHandler)](bool rewarded) {
        // A handler that fails must not leave the game silent.
        if (closeHandler)
            engine::Guarded([&] { closeHandler(rewarded); });
        PauseBgm(false);
    };

    SendLog(engine::NameOf(placement), "ad_play_encount");
    SendToMarketing("manual_ad_encount");
    if (BaseADLoader* loader = FindReadyLoader(placement)) {
        SendToMarketing("manual_ad_impression");
        if (displayCallback)
            displayCallback();
        // Silenced before `Show`, so that a close from inside `Show` still has the last word and
        // the sound comes back.
        PauseBgm(true);
        loader->Show(close);
        return;
    }
    SendLog(engine::NameOf(placement), "encount_not_impression");
    // The request is closed first and the not-ready callback runs afterwards, so the caller has
    // its false before a toast appears. Lifting the silence here happens even though this request
    // never set it.
    close(false);
    if (manualNotReadyCallback)
        manualNotReadyCallback();
}

bool ADManager::IsBannerShowing() const
{
    return std::ranges::any_of(bannerLoaders, [](const auto& loader) { return loader->IsShowing(); });
}

bool ADManager::IsBannerReady() const
{
    return std::ranges::any_of(bannerLoaders, [](const auto& loader) { return loader->IsReady(); });
}

bool ADManager::TryShowBanner()
{
    for (const auto& loader : bannerLoaders) {
        // A loader that is ready but fails to show doesn't end the search; the next one is tried.
        // With no loaders the result is false.
        if (loader->IsReady() && loader->Show())
            return true;
    }
    return false;
}

void ADManager::HideBanner()
{
    for (const auto& loader : bannerLoaders)
        loader->Hide();
}

void ADManager::DestroyBanner()
{
    for (const auto& loader : bannerLoaders)
        loader->Destroy();
}

void ADManager::PauseBgm(bool paused) const
{
    if (OnBgmNeedPause)
        OnBgmNeedPause(paused);
}

void ADManager::SendLog(std::string_view eventName, std::string_view label)
{
    Tracker::Send(CATEGORY, eventName, label);
}

void ADManager::SendLog(std::string_view eventName, std::string_view label, std::string_view platform,
                        std::string_view mediation, std::string_view ilrd)
{
    Tracker::Send(CATEGORY, eventName, label, {}, {},
                  {{"ad_platform", platform}, {"ad_mediation", mediation}, {"ad_ird", ilrd}});
}

} // namespace ZOKA::Ads
