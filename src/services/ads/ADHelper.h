#pragma once

#include "engine/base/Event.h"
#include "services/ads/ADPlacement.h"

#include <string>

namespace ZOKA::Ads {

/// The one entry through which the game asks for an ad, and the counts of those shown.
class ADHelper {
public:
    enum class GameADLogType { Display, Rewarded, Break };

    /// A manual request plays a rewarded video; with none ready it closes with false and then runs the not-ready
    /// callback. A passive one shows nothing and closes with true. So `closeHandler` may run inside the call, or
    /// seconds later: wrap one that uses an object in `engine::WhileAlive`. `refer` names the button for analytics.
    static void TryShow(ADPlacement placement, CloseHandler closeHandler = {}, engine::Action displayCallback = {},
                        engine::Action manualNotReadyCallback = {}, std::string refer = {});
    static bool IsReady(ADPlacement placement);

    /// What a manual request without a callback of its own does when no video is ready; at first a toast and the error
    /// click.
    static void DefaultManualNotReadyCallback();
    static void SetDefaultManualNotReadyCallback(engine::Action callback);

    static int TotalWatchedManualADCount();
    static int TotalWatchedPassiveADCount();
    static int TotalWatchedADCount();
    static int TotalImpressionManualADCount();
    static int TotalImpressionPassiveADCount();
    static int TotalImpressionADCount();
    static int TotalInterstitialADV2WatchedCount();
    static void SetTotalInterstitialADV2WatchedCount(int count);
    /// In seconds; it grows with the interstitials watched.
    static int FixedInterstitialADV2CoolDown();
    /// The game time of the last reward in this run, or 0.
    static float ManualADRewardTs();
    /// Passive requests are answered without an ad, so none ever closes.
    static float PassiveADClosedTS() { return 0; }

    /// Silences music, effects and vibration, or lifts that.
    static void BGMNeedSilence(bool needSilence);
    /// Does nothing for an empty `refer`.
    static void SendGameADLog(ADPlacement placement, GameADLogType logType, const std::string& refer);

    // The game has no banner, so these give false or do nothing. `isTemp` marks a dialog's short hiding.
    static bool TryShowBanner(bool isTemp = false);
    static void HideBanner(bool isTemp = false);
    static void DestroyBanner();
    static bool IsBannerShowing();
    static float BannerAvailableTime();
    static void SetBannerAvailableTime(float time);
};

} // namespace ZOKA::Ads
