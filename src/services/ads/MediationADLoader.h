#pragma once

#include "sdk/AdMediation.h"
#include "services/ads/BaseADLoader.h"

namespace ZOKA::Ads {

/// A loader on the ad-mediation service. It loads at once, after every show, and with growing delays after a failure.
class MediationADLoader : public BaseADLoader {
public:
    MediationADLoader(ADPlacement placement, ADType type, const std::string& unitId);

    void AntiRegistered() override { listening.Reset(); }

private:
    std::string GetPlatform() const override { return netWorkName; }
    std::string GetIlrd() const override;
    void ShowRewardedAd(CloseHandler handler) override { ShowUnit(std::move(handler)); }
    void ShowInterstitial(CloseHandler handler) override { ShowUnit(std::move(handler)); }
    bool IsRewardedAdReady() const override { return IsUnitReady(); }
    bool IsInterstitialReady() const override { return IsUnitReady(); }

    bool IsRewarded() const { return Type == ADType::RewardedVideo; }
    const std::string& UnitId() const { return IsRewarded() ? RewardedAdUnitId : InterstitialAdUnitId; }
    sdk::AdFormat& Format() const;
    bool IsUnitReady() const;
    void ShowUnit(CloseHandler handler);
    void Load();
    int& RetryAttempt() { return IsRewarded() ? rewardedAdRetryAttempt : interstitialsRetryAttempt; }

    void Listen();
    void OnLoaded(const sdk::AdInfo& ad);
    void OnLoadFailed(sdk::AdError error);
    void OnHidden(const sdk::AdInfo& ad);
    void OnDisplayFailed(const sdk::AdInfo& ad, sdk::AdError error);
    void Close(bool completed);
    void SendError(std::string_view network, sdk::AdError error) const;

    engine::Scope listening;
    /// Of the show in progress.
    CloseHandler closeHandler;
    bool isRewardedAdReceivedReward = false;
    std::string netWorkName;
    std::optional<sdk::AdInfo> currentAdInfo;
    /// Failed loads in a row, of the loader's type.
    int rewardedAdRetryAttempt = 0;
    int interstitialsRetryAttempt = 0;
};

} // namespace ZOKA::Ads
