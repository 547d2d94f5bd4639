#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Event.h"
#include "services/ads/ADConfig.h"
#include "services/ads/ADPlacement.h"

namespace ZOKA::Ads {

class BaseADLoader;
class BaseBannerLoader;

/// Starts the ad service, owns the placements' loaders and picks a ready one. Features go through `ADHelper`.
class ADManager : public Utility::Singleton<ADManager> {
public:
    ADManager();
    ~ADManager();

    /// Later calls do nothing. No banner loader is built, whatever `withBanners` says: there is no banner to load.
    void Initialize(bool withBanners = false);
    void ConfigUpdated();
    /// Passed on as soon as the service has started.
    void SetHasUserConsent(bool consent);

    bool IsReady(ADPlacement placement) const { return FindReadyLoader(placement); }
    void TryShow(ADPlacement placement, CloseHandler closeHandler, const engine::Action& displayCallback,
                 const engine::Action& manualNotReadyCallback);

    static void SendLog(std::string_view eventName, std::string_view label);
    static void SendLog(std::string_view eventName, std::string_view label, std::string_view platform,
                        std::string_view mediation, std::string_view ilrd);

    // The ad service offers the game no banner, so there is never a banner loader.
    bool IsBannerShowing() const;
    bool IsBannerReady() const;
    /// False unless a banner shows.
    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();
    float BannerAvailableTime() const { return bannerAvailableTime; }
    void SetBannerAvailableTime(float time) { bannerAvailableTime = time; }

    /// Gets true when an ad starts and false when it closes.
    std::function<void(bool)> OnBgmNeedPause;

private:
    using Loaders = std::vector<std::unique_ptr<BaseADLoader>>;

    static Loaders BuildLoaders(ADPlacement placement, const std::optional<ADConfigItem>& section);
    void OnSdkInitialized();
    BaseADLoader* FindReadyLoader(ADPlacement placement) const;
    void PauseBgm(bool paused) const;

    Loaders manualADLoaders;
    Loaders passiveADLoaders;
    std::vector<std::unique_ptr<BaseBannerLoader>> bannerLoaders;
    ADConfig config;
    std::optional<bool> hasUserConsent;
    bool initStarted = false;
    bool initFinish = false;
    float bannerAvailableTime = 0;
};

} // namespace ZOKA::Ads
