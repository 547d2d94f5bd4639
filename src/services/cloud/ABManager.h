#pragma once

#include "engine/base/Event.h"
#include "engine/time/Task.h"
#include "playscreen/player/CharacterManager.h"
#include "sdk/Value.h"

/// The remotely tunable values: built-in defaults, overlaid with those of the last fetch, then refreshed. A getter
/// never fails: it reports a value that it cannot read, and gives a fallback.
class ABManager {
public:
    static constexpr std::int64_t DEFAULT_MINIMUM_FETCH_INTERVAL = 14'400'000;

    struct Keys {
        static constexpr auto KEY_LINER_CLOSE_BUTTON_SHOW_KEY = "KEY_LINER_CLOSE_BUTTON_SHOW_KEY";
        static constexpr auto KEY_LINER_INTERVAL_KEY = "KEY_LINER_INTERVAL_KEY";
        static constexpr auto SCORE_CONFIG_KEY = "SCORE_CONFIG_KEY";
        static constexpr auto KEY_LINER_COMING_WITHOUT_DIALOG = "LINER_COMING_WITHOUT_DIALOG";
        static constexpr auto NOTIFICATION_TIME_CONFIG_KEY = "NOTIFICATION_TIME_CONFIG_KEY";
        static constexpr auto INTERSTITIAL_AD_V1_ENABLE = "INTERSTITIAL_AD_V1_ENABLE";
        static constexpr auto INTERSTITIAL_AD_V2_ENABLE = "INTERSTITIAL_AD_V2_ENABLE";
        static constexpr auto INTERSTITIAL_AD_V2_ENABLE_LEVEL = "INTERSTITIAL_AD_V2_ENABLE_LEVEL";
        static constexpr auto INTERSTITIAL_AD_V2_COOL_DOWN = "INTERSTITIAL_AD_V2_COOL_DOWN";
        static constexpr auto INTERSTITIAL_AD_V2_UNLOCK_ENABLE = "INTERSTITIAL_AD_V2_UNLOCK_ENABLE";
        static constexpr auto SOLD_OUT_SKIN = "SOLD_OUT_SKIN";
        static constexpr auto BANNER_ENABLE = "BANNER_ENABLE";
        static constexpr auto BANNER_START_SHOW_LEVEL = "BANNER_START_SHOW_LEVEL";
        static constexpr auto INTERSTITIAL_AD_V2_INTERVAL_AFTER_MANUAL_AD =
            "INTERSTITIAL_AD_V2_INTERVAL_AFTER_MANUAL_AD";
        static constexpr auto RELIC_REBORN_FREQUENCY = "RELIC_REBORN_FREQUENCY";
        static constexpr auto RELIC_REBORN_MAX_PERCENTAGE = "RELIC_REBORN_MAX_PERCENTAGE";
        static constexpr auto FPS_LOW_BANNER_DESTROY_TIME = "FPS_LOW_BANNER_DESTROY_TIME";
        static constexpr auto IPAD_ROTATION_ENABLE = "IPAD_ROTATION_ENABLE";
        static constexpr auto KEY_MINIMUM_FETCH_INTERVAL_KEY = "KEY_MINIMUM_FETCH_INTERVAL_KEY";

        static constexpr auto LOCAL_CONFIG = "KR.StorageKeys.ABManager.LOCAL_CONFIG";
        static constexpr auto PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY =
            "KR.StorageKeys.ABManager.PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY";
    };

    /// Restores the stored flags before it returns, and refreshes them in the background.
    static void Init();
    static engine::Task<> RemoteFlagsInit();
    static bool IsFetched();
    /// Runs after each refresh has been taken in.
    static void SetFetchedCallback(engine::Action callback);
    /// The live table.
    static sdk::Values& GetABDict();

    static bool NeedLinerCloseButtonShow();
    static bool LinerComingWithoutDialog();
    static std::int64_t LinerInterval();
    /// The player levels at which a rating is asked for.
    static std::vector<int> ScoreConfigList();
    /// Switches the liner's wave of visitors on.
    static bool InterstitialADV1Enable();
    static bool InterstitialADV2Enable();
    static bool InterstitialADV2UnlockEnable();
    static int InterstitialADV2EnableLevel();
    /// In seconds.
    static int InterstitialADV2CoolDown();
    /// In seconds.
    static int InterstitialADV2IntervalAfterManualAD();
    /// None while the flag is empty.
    static std::optional<std::vector<KRGame::CharacterManager::SkinType>> SoldOutSkin();
    static bool BannerEnable();
    static int BannerStartLevel();
    static int RelicRebornFrequency();
    static float RelicRebornMaxPercentage();
    /// In seconds.
    static float FPSLowBannerDestroyTime();
};
