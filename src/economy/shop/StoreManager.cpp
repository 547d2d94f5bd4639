/*
 * Prices the coin packs and runs the two daily gifts, each guarded by a counter for the day. A
 * payout adds the reward, raises the counter and sends false to the listeners, while a repeating
 * poll sends true as long as a gift is unclaimed. Coin amounts come from a table of rates by
 * level, loaded at creation.
 */
#include "economy/shop/StoreManager.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/LogHelper.h"
#include "services/backend/TimeCorrectionManager.h"

using namespace KRGame;

void StoreManager::OnCreate()
{
    // This poll is what notices a new day. It repeats true every ten seconds until the gift is
    // taken, so listeners must cope with repeats; false comes only from a payout.
    engine::Every(*this, 0s, 10s, [this] {
        if (BanknoteBoxCanBeOpened())
            OnBanknoteBoxStatusChanged(true);
        if (IsDailyDiamondEnable())
            OnDailyDiamondStatusChanged(true);
    });
    // If the table can't be read, the map stays empty and every pack's coin count comes back as
    // -1.
    if (auto table = GameHelper::ReadTable<decltype(DiamondCoinConversionRateModels)>("Data/DiamondCoinConversionRate"))
        DiamondCoinConversionRateModels = std::move(*table);
}

void StoreManager::RebornNeeded()
{
    OnBanknoteBoxStatusChanged.Clear();
    OnDailyDiamondStatusChanged.Clear();
}

const StoreManager::IAPCoinModel* StoreManager::GetIAPCoinModel(int id)
{
    const auto found = std::ranges::find(IAPCoinModels, id, &IAPCoinModel::ID);
    if (found != IAPCoinModels.end())
        return &*found;
    LogHelper::Log("StoreManager | !IAPCoinModels.ContainsKey(id)");
    return nullptr;
}

std::int64_t StoreManager::CoinCountForModelWithCurrentLevel(const IAPCoinModel* iAPCoinModel) const
{
    if (!iAPCoinModel) {
        LogHelper::Log("StoreManager | iAPCoinModel == null");
        return -1;
    }
    const IAPCoinModel& pack = *iAPCoinModel;
    const auto* rate = DiamondCoinConversionRateModels.Find(Hub().levelManager().Level());
    if (!rate) {
        LogHelper::Log(fmt::format("StoreManager | !DiamondCoinConversionRateModels.ContainsKey("
                                   "GameCenter.Instance.levelManager.Level) | Level: {0}",
                                   Hub().levelManager().Level()));
        return -1;
    }
    // The multiplier applies after the whole-number product, and any fraction is cut off. 50
    // diamonds at 35 coins make 1,750; a multiplier of 1.25 would give 2,187.5 and so 2,187.
    return engine::TruncateToInt64(static_cast<float>(pack.CostDiamond * rate->CoinCountForOneDiamond) *
                                   pack.CoinRewardMultiplyer);
}

bool StoreManager::BanknoteBoxCanBeOpened() const
{
    return GameHelper::TodayTotalCountForKey(Keys::BANKNOTE_OPEN_KEY) <= 0;
}

double StoreManager::OpenBankNoteBox()
{
    if (!BanknoteBoxCanBeOpened())
        return 0;
    // A basic income of 3,000 doubles to 6,000 and is lifted to the minimum of 10,000; one of
    // 8,000 pays 16,000.
    const double coins = std::max(BuffManager::BasicIncome() * banknoteBoxRewardCoefficient,
                                  static_cast<double>(banknoteBoxRewardMinCount));
    Hub().coinManage().Reward(coins);
    // The opening is counted before the event goes out, so a listener that asks the store again
    // already gets the new answer.
    GameHelper::TodayNeedAddCountForKey(Keys::BANKNOTE_OPEN_KEY);
    OnBanknoteBoxStatusChanged(false);
    return coins;
}

bool StoreManager::IsDailyDiamondEnable() const
{
    return GameHelper::TodayTotalCountForKey(Keys::DAILY_DIAMOND_KEY) <= 0;
}

void StoreManager::ClaimDailyDiamond(engine::Action call)
{
    if (!ZOKA::Global::TimeCorrectionManager::Instance().IsTimeAvailable())
        return;
    if (!IsDailyDiamondEnable()) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    // Diamonds are paid only for a rewarded video, once it has closed. The caller's action comes
    // last, so that it sees the raised counter.
    const auto onClosed = [this, call = std::move(call)](bool rewarded) {
        if (rewarded) {
            Hub().diamondManager().Reward(dailyDiamondCount);
            GameHelper::TodayNeedAddCountForKey(Keys::DAILY_DIAMOND_KEY);
            OnDailyDiamondStatusChanged(false);
        }
        if (call)
            call();
    };
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, engine::WhileAlive(*this, onClosed),
                                 GameHelper::PlayClickSoundAndVibration, {}, "daily_diamond");
}

std::chrono::milliseconds StoreManager::BanknoteRefreshCountdown()
{
    // At 23:59:30 local time this gives 30,000 ms.
    return std::chrono::milliseconds(engine::NextLocalMidnight() - engine::UnixMs());
}
