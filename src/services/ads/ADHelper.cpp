/*
 * Takes the game's ad requests, wraps their callbacks with counting and logging, and hands manual
 * ones to `ADManager`. Passive requests never get that far: they count an impression and close
 * with true inside the call. Counts live in the preferences and outlast the run, while the time of
 * the last reward and the default not-ready callback live in `AdState` and don't. The banner
 * methods pass straight on to the manager.
 */
#include "services/ads/ADHelper.h"

#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/settings/SettingManager.h"
#include "services/ads/ADManager.h"
#include "services/analytics/Tracker.h"
#include "services/cloud/ABManager.h"

namespace ZOKA::Ads {
namespace {

constexpr auto WATCHED_MANUAL_KEY = "TOTAL_WATCHED_MANUAL_AD_COUNT";
constexpr auto WATCHED_PASSIVE_KEY = "TOTAL_WATCHED_PASSIVE_AD_COUNT";
constexpr auto IMPRESSION_MANUAL_KEY = "TOTAL_IMPRESSION_MANUAL_AD_COUNT";
constexpr auto IMPRESSION_PASSIVE_KEY = "TOTAL_IMPRESSION_PASSIVE_AD_COUNT";
constexpr auto WATCHED_INTERSTITIAL_V2_KEY = "TOTAL_WATCHED_INTERSTITIAL_AD_V2_COUNT";

constexpr int MILESTONE_STEP = 15;
constexpr int LAST_MILESTONE = 1500;
/// Above these counts of interstitials watched, the cool-down is doubled and tripled.
constexpr int DOUBLE_COOL_DOWN_ABOVE = 20;
constexpr int TRIPLE_COOL_DOWN_ABOVE = 50;

void RefuseWithToast()
{
    ShowToast("error_no_ad");
    ::KRGame::GameHelper::PlayClickErrorSoundAndVibration();
}

// One instance serves the whole process through `engine::Single`, so replacing the callback
// affects all later manual requests that bring none of their own.
struct AdState {
    engine::Action notReadyCallback = RefuseWithToast;
    float manualRewardTime = 0;
};

void Increment(const char* key)
{
    engine::Prefs().SetInt(key, engine::Prefs().GetInt(key) + 1);
}

std::string MilestoneName()
{
    return fmt::format("video_ad_impression_[{0}]", ADHelper::TotalImpressionADCount());
}

void CountImpression(ADPlacement placement)
{
    Increment(placement == ADPlacement::manual ? IMPRESSION_MANUAL_KEY : IMPRESSION_PASSIVE_KEY);
    // Read after the increment, and over both placements together, so passive requests move the
    // milestones too. Totals 15, 30 and so on up to 1500 are reported; 16 is not, nor is 1515.
    const int total = ADHelper::TotalImpressionADCount();
    if (total > LAST_MILESTONE || total % MILESTONE_STEP != 0)
        return;
    Tracker::SendAttribution(MilestoneName());
    Tracker::SendEventAnalytics(MilestoneName);
}

void CountReward()
{
    Increment(WATCHED_MANUAL_KEY);
    engine::Single<AdState>().manualRewardTime = engine::GameTime();
}

const char* LabelOf(ADPlacement placement, ADHelper::GameADLogType logType)
{
    // The reward label depends on the placement: "watch_done" for passive, "rewarded" for manual.
    // The other two log types read the same for both.
    if (logType == ADHelper::GameADLogType::Rewarded)
        return placement == ADPlacement::passive ? "watch_done" : "rewarded";
    return logType == ADHelper::GameADLogType::Display ? "display" : "break";
}

} // namespace

void ADHelper::TryShow(ADPlacement placement, CloseHandler closeHandler, engine::Action displayCallback,
                       engine::Action manualNotReadyCallback, std::string refer)
{
    auto& manager = ADManager::Instance();
    // Set only when empty, so a hook that was installed earlier is kept.
    if (!manager.OnBgmNeedPause)
        manager.OnBgmNeedPause = BGMNeedSilence;
    // Empty callbacks become ones that do nothing, so the code below can call them without checks.
    if (!closeHandler)
        closeHandler = [](bool) {};
    if (!displayCallback)
        displayCallback = [] {};

    // Answered on the spot: no log is sent, the watched count doesn't change and the music isn't
    // silenced.
    if (placement == ADPlacement::passive) {
        displayCallback();
        CountImpression(placement);
        closeHandler(true);
        return;
    }

    // Captures by reference, which holds only because the manager runs it before its `TryShow`
    // returns. `close` may run long after that, so it copies what it needs.
    const auto display = [&] {
        displayCallback();
        CountImpression(placement);
        SendGameADLog(placement, GameADLogType::Display, refer);
    };
    const auto close = [=](bool rewarded) {
        // Counted before the handler runs, so that the handler already reads the new total and
        // reward time.
        if (rewarded)
            CountReward();
        closeHandler(rewarded);
        SendGameADLog(placement, rewarded ? GameADLogType::Rewarded : GameADLogType::Break, refer);
    };
    // The fallback is a function that looks up the current callback when it runs, not a copy of
    // the callback taken now.
    manager.TryShow(placement, close, display,
                    manualNotReadyCallback ? manualNotReadyCallback : DefaultManualNotReadyCallback);
}

bool ADHelper::IsReady(ADPlacement placement)
{
    return ADManager::Instance().IsReady(placement);
}

void ADHelper::DefaultManualNotReadyCallback()
{
    engine::Single<AdState>().notReadyCallback();
}

void ADHelper::SetDefaultManualNotReadyCallback(engine::Action callback)
{
    engine::Single<AdState>().notReadyCallback = std::move(callback);
}

int ADHelper::TotalWatchedManualADCount()
{
    return engine::Prefs().GetInt(WATCHED_MANUAL_KEY);
}

int ADHelper::TotalWatchedPassiveADCount()
{
    return engine::Prefs().GetInt(WATCHED_PASSIVE_KEY);
}

int ADHelper::TotalWatchedADCount()
{
    return TotalWatchedManualADCount() + TotalWatchedPassiveADCount();
}

int ADHelper::TotalImpressionManualADCount()
{
    return engine::Prefs().GetInt(IMPRESSION_MANUAL_KEY);
}

int ADHelper::TotalImpressionPassiveADCount()
{
    return engine::Prefs().GetInt(IMPRESSION_PASSIVE_KEY);
}

int ADHelper::TotalImpressionADCount()
{
    return TotalImpressionManualADCount() + TotalImpressionPassiveADCount();
}

int ADHelper::TotalInterstitialADV2WatchedCount()
{
    return engine::Prefs().GetInt(WATCHED_INTERSTITIAL_V2_KEY);
}

void ADHelper::SetTotalInterstitialADV2WatchedCount(int count)
{
    engine::Prefs().SetInt(WATCHED_INTERSTITIAL_V2_KEY, count);
}

int ADHelper::FixedInterstitialADV2CoolDown()
{
    const int watched = TotalInterstitialADV2WatchedCount();
    // The larger limit is tested first, since a count above 50 is also above 20. With a base of 60
    // seconds, 20 watched gives 60, 21 and 50 give 120, and 51 gives 180.
    const int factor = watched > TRIPLE_COOL_DOWN_ABOVE ? 3 : watched > DOUBLE_COOL_DOWN_ABOVE ? 2 : 1;
    return ABManager::InterstitialADV2CoolDown() * factor;
}

float ADHelper::ManualADRewardTs()
{
    return engine::Single<AdState>().manualRewardTime;
}

void ADHelper::BGMNeedSilence(bool needSilence)
{
    // All three go together, and each call with true needs a later one with false. `ADManager`
    // makes that second call when the ad closes.
    SettingManager::NeedTempChangeBgmNeedSilence(needSilence);
    SettingManager::NeedTempChangeSoundEffectNeedSilence(needSilence);
    SettingManager::NeedTempChangeVibrationNeedSilence(needSilence);
    ::KRGame::Bus().PostNotification(::KRGame::EventName::NeedSilence, {needSilence ? "True" : "False"});
}

void ADHelper::SendGameADLog(ADPlacement placement, GameADLogType logType, const std::string& refer)
{
    if (!refer.empty())
        Tracker::Send(Tracker::Category::GAME_AD, engine::NameOf(placement), LabelOf(placement, logType), {}, refer);
}

bool ADHelper::TryShowBanner(bool /*isTemp*/)
{
    return ADManager::Instance().TryShowBanner();
}

void ADHelper::HideBanner(bool /*isTemp*/)
{
    ADManager::Instance().HideBanner();
}

void ADHelper::DestroyBanner()
{
    ADManager::Instance().DestroyBanner();
}

bool ADHelper::IsBannerShowing()
{
    return ADManager::Instance().IsBannerShowing();
}

float ADHelper::BannerAvailableTime()
{
    return ADManager::Instance().BannerAvailableTime();
}

void ADHelper::SetBannerAvailableTime(float time)
{
    ADManager::Instance().SetBannerAvailableTime(time);
}

} // namespace ZOKA::Ads
