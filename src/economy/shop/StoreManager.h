#pragma once

#include "core/base/SingletonMono.h"
#include "engine/data/Record.h"

/// What the shop offers: coin packs for diamonds, and two daily gifts.
class StoreManager : public ZOKA::Utility::SingletonMono<StoreManager> {
public:
    struct Keys {
        static constexpr std::string_view BANKNOTE_OPEN_KEY = "KR.StorageKeys.StoreManager.BANKNOTE_OPEN_KEY";
        static constexpr std::string_view DAILY_DIAMOND_KEY = "KR.StorageKeys.StoreManager.DAILY_DIAMOND_KEY";
    };

    struct IAPCoinModel {
        int ID = 0;
        std::int64_t CostDiamond = 0;
        float CoinRewardMultiplyer = 1;
    };

    static constexpr std::array<IAPCoinModel, 4> IAPCoinModels{{{0, 50, 1}, {1, 100, 1}, {2, 200, 1}, {3, 500, 1}}};
    static constexpr int dailyDiamondCount = 10;
    /// Minutes of basic income.
    static constexpr int banknoteBoxRewardCoefficient = 2;
    static constexpr std::int64_t banknoteBoxRewardMinCount = 10000;
    /// This shop sells no vouchers.
    static constexpr int ADVouchersCount = 0;

    bool Save() { return true; }
    /// A park restart, which the game never starts: the views let go.
    void RebornNeeded();

    static int IAPCoinModelCount() { return static_cast<int>(IAPCoinModels.size()); }
    /// Null, with a log line, for an id that is no pack.
    static const IAPCoinModel* GetIAPCoinModel(int id);
    /// -1 at a level that the table lacks, or for no pack.
    std::int64_t CoinCountForModelWithCurrentLevel(const IAPCoinModel* iAPCoinModel) const;
    std::int64_t CoinCountForModelWithCurrentLevel(const IAPCoinModel& pack) const
    {
        return CoinCountForModelWithCurrentLevel(&pack);
    }

    bool BanknoteBoxCanBeOpened() const;
    /// Gives the coins paid; 0 when it was opened today.
    double OpenBankNoteBox();
    bool IsDailyDiamondEnable() const;
    /// `call` runs when the video has closed, rewarded or not.
    void ClaimDailyDiamond(engine::Action call);
    // Until the next local midnight.
    static std::chrono::milliseconds BanknoteRefreshCountdown();
    static std::chrono::milliseconds DailyDiamondRefreshCountDown() { return BanknoteRefreshCountdown(); }

    // Whether the gift is waiting.
    engine::Event<bool> OnBanknoteBoxStatusChanged;
    engine::Event<bool> OnDailyDiamondStatusChanged;

private:
    struct DiamondCoinConversionRateModel {
        std::int64_t CoinCountForOneDiamond = 0;
        void Describe(engine::Record& record) { record("coin_count_for_one_diamond", CoinCountForOneDiamond); }
    };

    void OnCreate() override;

    engine::OrderedMap<int, DiamondCoinConversionRateModel> DiamondCoinConversionRateModels;
};
