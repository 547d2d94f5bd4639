#pragma once

#include "core/GroundPartType.h"
#include "engine/time/Timer.h"

#include <deque>

namespace KRGame {

/// The boosts, the grants of some minutes' income, and the collecting of a whole area.
class BuffManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view MANY_TOURIST_COMING_TOTAL_COUNT_KEY =
            "KR.StorageKeys.BuffManager.MANY_TOURIST_COMING_TOTAL_COUNT_KEY";
        static constexpr std::string_view VIP_GAIN_EXTRA_DAY_STR = "KR.StorageKeys.BuffManager.VIP_GAIN_EXTRA_DAY_STR";
        static constexpr std::string_view VIP_GAIN_EXTRA_COIN_COUNT =
            "KR.StorageKeys.BuffManager.VIP_GAIN_EXTRA_COIN_COUNT";
        static constexpr std::string_view DOUBLE_COIN_UNLOCKED_KEY = "KR.StorageKeys.BuffManager.DOUBLE_COIN_UNLOCKED";
        static constexpr std::string_view DOUBLE_NPC_END_TS_KEY = "KR.StorageKeys.BuffManager.DOUBLE_NPC_END_TS_KEY";
        static constexpr std::string_view DOUBLE_COIN_END_TS_KEY = "KR.StorageKeys.BuffManager.DOUBLE_COIN_END_TS_KEY";
        static constexpr std::string_view DOUBLE_NPC_TOTAL_COUNT_KEY =
            "KR.StorageKeys.BuffManager.DOUBLE_NPC_TOTAL_COUNT_KEY";
        static constexpr std::string_view DOUBLE_COIN_TOTAL_COUNT_KEY =
            "KR.StorageKeys.BuffManager.DOUBLE_COIN_TOTAL_COUNT_KEY";
        /// Kept for older saves; no golden money drops in this park.
        static constexpr std::string_view FIRST_GOLDEN_MONEY_DROPPED =
            "KR.StorageKeys.BuffManager.FIRST_GOLDEN_MONEY_DROPPED";
    };

    struct BuffModel {
        enum class GrowthType { DoubleNPC, DoubleCoin, ManyTouristsComing, VehicleDriving };

        GrowthType CurrentGrowthType{};
        /// Unix milliseconds; -1 for one that never ran.
        std::int64_t BuffEndTs = -1;

        bool IsActive() const { return BuffEndTs >= engine::UnixMs(); }
    };

    using GrowthType = BuffModel::GrowthType;

    static constexpr float DOUBLE_NPC_TOTAL_RATE = 2;
    static constexpr float DOUBLE_COIN_TOTAL_RATE = 2;
    static constexpr int manyTouristsSingleExtraNPCCount = 15;
    static constexpr int vipGainExtraCoinMaxCountPerDay = 1;

    /// The two doubling boosts run for good from the wake-up on.
    BuffModel doubleNPCBuffModel{GrowthType::DoubleNPC};
    BuffModel doubleCoinBuffModel{GrowthType::DoubleCoin};
    BuffModel manyTouristsModel{GrowthType::ManyTouristsComing};
    BuffModel vehicleDrivingModel{GrowthType::VehicleDriving};
    int manyTouristsComingDialogShownTotalCount = 0;
    /// How often each doubling boost was taken, as stored.
    int doubleNPCTotalCount = 0;
    int doubleCoinTotalCount = 0;
    /// The avatar's speed factor while the vehicle boost runs.
    float driveVehicleIncreaseParameter = 0;
    // Unix seconds.
    std::int64_t lastGainUpgradeExtraCoinsTime = 0;
    std::int64_t TheLastTimeManyTouristsCame = 0;
    std::int64_t TheLastTimeManyTouristsCamed = 0;

    void Awake();
    // A park restart, which the game never starts.
    void RebornNeeded() {}
    void ResetAll() {}
    void RefreshBuffs();
    void ReceivedDidEnterForeground() { RefreshBuffs(); }
    /// A factor; but for `ManyTouristsComing`, the number of extra visitors.
    float CurrentRateFor(GrowthType type);
    /// What the visitors-per-minute estimates apply while the double-visitor boost runs.
    static float DoubleNPCRate() { return DOUBLE_NPC_TOTAL_RATE; }
    static float DoubleCoinRate() { return DOUBLE_COIN_TOTAL_RATE; }
    /// Null for a kind that is none of the four.
    BuffModel* CurrentBuffModelFor(GrowthType type);
    BuffModel& DoubleNPCBuffModel() { return doubleNPCBuffModel; }
    BuffModel& DoubleCoinBuffModel() { return doubleCoinBuffModel; }
    BuffModel& ManyTouristsBuffModel() { return manyTouristsModel; }
    bool IsDoubleCoinUnlocked();
    // The billboards ask; the golden money never drops while the double coin runs for good.
    static bool NeedDropExtraGoldenMoney() { return false; }
    static bool NeedDropFirstGoldenMoney() { return false; }

    // Time added to a doubling boost, and the vehicle boost: nothing in this park offers them.
    void IncreaseDoubleNPCTime(std::int64_t seconds);
    void IncreaseDoubleCoinTime(std::int64_t seconds);
    void IncreaseVehicle(float parameter, int durationSeconds);

    /// Seconds of walking between two liners.
    std::int64_t ManyTouristsCD() const;
    void DisplayedManyTouristsDialog();
    void IncreaseManyTourists();
    int ManyTouristsTotalTimes() const { return manyTouristsComingDialogShownTotalCount; }
    static int ManyTouristsExtraNPCCount() { return manyTouristsSingleExtraNPCCount; }

    /// Of buildings and nests together, in coins a minute.
    static double IncomeWithBoosts();
    static double BasicIncome();
    // Three minutes of income.
    static float GainUpgradeExtraCoinTotalMinutes() { return gainUpgradeExtraCoinTotalMinutes; }
    std::int64_t GainUpgradeExtraCoinWishedCoins() const;
    void GainUpgradeExtraCoins();
    // Five minutes of income, once a day.
    static float VIPGainExtraCoinTotalMinutes() { return vipGainExtraCoinTotalMinutes; }
    static int VIPGainCoinMaxCount() { return vipGainExtraCoinMaxCountPerDay; }
    std::int64_t VIPGainExtraCoinsWishedCoins() const;
    int VIPTodayGainedCoinCount();
    void VIPGainExtraCoins();

    // The offer of extra coins stays open only while the avatar stands in a zone that takes coins.
    void GainTriggerEntered() { ++gainTriggerEnteredCount; }
    void GainTriggerExited() { gainTriggerEnteredCount = std::max(0, gainTriggerEnteredCount - 1); }
    void TryShowGainTriggerExtraCoinDialog() const;
    void TryDestroyGainTriggerExtraCoinDialog() const;
    static void ShowGainTriggerExtraCoinDialog();
    /// The offer of three minutes' income for a video; nothing calls it.
    static void ShowGainUpgradeExtraCoinDialog();

    // What an area's buildings and nests hold.
    double CurrentTotalNeedGainCoins(GroundPartType partType) const;
    double CurrentTotalNeedGainDiamonds(GroundPartType partType) const;
    double CurrentTotalCoinCapacity(GroundPartType partType) const;
    void DoOneTimeGainGoods(GroundPartType part) const;

private:
    static constexpr float gainUpgradeExtraCoinTotalMinutes = 3;
    static constexpr float vipGainExtraCoinTotalMinutes = 5;

    void AddTime(BuffModel& boost, int& totalCount, std::string_view endKey, std::string_view countKey,
                 std::int64_t seconds);

    int buffActiveCount = 0;
    int gainTriggerEnteredCount = 0;
    /// When each live wave ends, oldest first.
    std::deque<std::int64_t> manyTouristsTimeList;
    engine::Timer t;
};

} // namespace KRGame
