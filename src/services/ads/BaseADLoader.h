#pragma once

#include "engine/base/Owner.h"
#include "services/ads/ADConfig.h"
#include "services/ads/ADPlacement.h"

namespace ZOKA::Ads {

class IADLoader {
public:
    virtual ~IADLoader() = default;
    /// Closes with false at once when no ad is ready.
    virtual void Show(CloseHandler closeHandler) = 0;
    virtual bool IsReady() const = 0;
};

/// Keeps one ad unit loaded, and logs its impressions.
class BaseADLoader : public IADLoader, public engine::Owner {
public:
    BaseADLoader(ADPlacement placement, ADType type, const std::string& unitId, std::string_view sourceName,
                 bool isMediation);

    void Show(CloseHandler closeHandler) override;
    bool IsReady() const override;
    void SendLog(std::string_view label) const;

    const ADType Type;
    /// The one that is not of its type is empty.
    const std::string RewardedAdUnitId;
    const std::string InterstitialAdUnitId;

protected:
    /// The network whose ad is loaded.
    virtual std::string GetPlatform() const = 0;
    /// The revenue record of the last ad as JSON; empty when there is none.
    virtual std::string GetIlrd() const = 0;
    virtual void ShowRewardedAd(CloseHandler closeHandler) = 0;
    virtual void ShowInterstitial(CloseHandler closeHandler) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Stops listening to the ad service.
    virtual void AntiRegistered() = 0;

private:
    ADPlacement placement;
    std::string sourceName;
    bool isMediation;
};

} // namespace ZOKA::Ads
