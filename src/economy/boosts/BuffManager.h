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
    // Unix seconds.
    std::int64_t lastGainUpgradeExtraCoinsTime = 0;
    std::int64_t TheLastTimeManyTouristsCame = 0;
    std::int64_t TheLastTimeManyTouristsCamed = 0;

    void Awake();
    void RefreshBuffs();
    /// A factor; but for `ManyTouristsComing`, the number of extra visitors.
    float CurrentRateFor(GrowthType type);
    bool IsDoubleCoinUnlocked();

    /// Seconds of walking between two liners.
    std::int64_t ManyTouristsCD() const;
    void DisplayedManyTouristsDialog();
    void IncreaseManyTourists();

    /// Of buildings and nests together, in coins a minute.
    static double IncomeWithBoosts();
    static double BasicIncome();
    // Three minutes of income.
    std::int64_t GainUpgradeExtraCoinWishedCoins() const;
    void GainUpgradeExtraCoins();
    // Five minutes of income, once a day.
    std::int64_t VIPGainExtraCoinsWishedCoins() const;
    int VIPTodayGainedCoinCount();
    void VIPGainExtraCoins();

    // The offer of extra coins stays open only while the avatar stands in a zone that takes coins.
    void GainTriggerEntered() { ++gainTriggerEnteredCount; }
    void GainTriggerExited() { gainTriggerEnteredCount = std::max(0, gainTriggerEnteredCount - 1); }
    void TryShowGainTriggerExtraCoinDialog() const;
    void TryDestroyGainTriggerExtraCoinDialog() const;

    // What an area's buildings and nests hold.
    double CurrentTotalNeedGainCoins(GroundPartType partType) const;
    double CurrentTotalNeedGainDiamonds(GroundPartType partType) const;
    double CurrentTotalCoinCapacity(GroundPartType partType) const;
    void DoOneTimeGainGoods(GroundPartType part) const;

private:
    int buffActiveCount = 0;
    int gainTriggerEnteredCount = 0;
    /// When each live wave ends, oldest first.
    std::deque<std::int64_t> manyTouristsTimeList;
};

} // namespace KRGame
