#include "economy/boosts/BuffManager.h"

#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/HaveNoMoneyDialog.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "services/cloud/ABManager.h"
#include "visitors/director/NPCManager.h"

namespace KRGame {
namespace {

using engine::Prefs;
using ZOKA::Utility::BaseUtilities;

constexpr double gainUpgradeExtraCoinTotalMinutes = 3;
constexpr double vipGainExtraCoinTotalMinutes = 5;
constexpr int LAST_LEVEL_WITHOUT_DOUBLE_COIN = 4;

double AreaSum(GroundPartType area, const ConsFunctionManager::AreaTotals& buildings,
               const ConsFunctionManager::AreaTotals& nests)
{
    const std::string key = std::to_string(static_cast<int>(area));
    return buildings.ValueOr(key) + nests.ValueOr(key);
}

} // namespace

void BuffManager::Awake()
{
    Bus().AddObserver(*this, EventName::DidEnterForeground, [this] { RefreshBuffs(); });
    manyTouristsComingDialogShownTotalCount = Prefs().GetInt(Keys::MANY_TOURIST_COMING_TOTAL_COUNT_KEY);
    TheLastTimeManyTouristsCame = TheLastTimeManyTouristsCamed = BaseUtilities::GetTimeStampUnitSecond();
    engine::Every(*this, 1s, [this] { RefreshBuffs(); });
    if (Hub().levelManager().Level() > LAST_LEVEL_WITHOUT_DOUBLE_COIN)
        IsDoubleCoinUnlocked();
    doubleNPCBuffModel.BuffEndTs = doubleCoinBuffModel.BuffEndTs = std::numeric_limits<std::int64_t>::max();
}

void BuffManager::RefreshBuffs()
{
    const int count = doubleNPCBuffModel.IsActive() + doubleCoinBuffModel.IsActive() + manyTouristsModel.IsActive() +
                      vehicleDrivingModel.IsActive();
    if (std::exchange(buffActiveCount, count) != count)
        Bus().PostNotification(EventName::BuffStatusChanged);
}

float BuffManager::CurrentRateFor(GrowthType type)
{
    switch (type) {
    case GrowthType::DoubleNPC: return doubleNPCBuffModel.IsActive() ? DOUBLE_NPC_TOTAL_RATE : 1;
    case GrowthType::DoubleCoin: return doubleCoinBuffModel.IsActive() ? DOUBLE_COIN_TOTAL_RATE : 1;
    case GrowthType::ManyTouristsComing:
        while (!manyTouristsTimeList.empty() && manyTouristsTimeList.front() <= engine::UnixMs())
            manyTouristsTimeList.pop_front();
        return manyTouristsModel.IsActive()
                   ? static_cast<float>(manyTouristsTimeList.size() * manyTouristsSingleExtraNPCCount)
                   : 0;
    default: return 1;
    }
}

bool BuffManager::IsDoubleCoinUnlocked()
{
    Prefs().SetInt(Keys::DOUBLE_COIN_UNLOCKED_KEY, 1);
    return true;
}

std::int64_t BuffManager::ManyTouristsCD() const
{
    const int waves = manyTouristsComingDialogShownTotalCount;
    const int factor = waves <= 10 ? 1 : waves <= 30 ? 2 : 3;
    return engine::TruncateToInt64(static_cast<double>(ABManager::LinerInterval()) * factor * 1.5);
}

void BuffManager::DisplayedManyTouristsDialog()
{
    Prefs().SetInt(Keys::MANY_TOURIST_COMING_TOTAL_COUNT_KEY, ++manyTouristsComingDialogShownTotalCount);
    TheLastTimeManyTouristsCame = BaseUtilities::GetTimeStampUnitSecond();
}

void BuffManager::IncreaseManyTourists()
{
    manyTouristsModel.BuffEndTs =
        engine::UnixMs() + engine::TruncateToInt64(NPCManager::Instance().SingleNPCVisitTotalTime()) * 1000;
    manyTouristsTimeList.push_back(manyTouristsModel.BuffEndTs);
}

double BuffManager::IncomeWithBoosts()
{
    return ConsFunctions().CreateCoinsPerMinWithAllowance(true) +
           static_cast<double>(Hub().NestManager().CreateCoinsPerMinWithAllowance(true));
}

double BuffManager::BasicIncome()
{
    return ConsFunctions().CreateCoinsPerMinWithAllowance(false) +
           static_cast<double>(Hub().NestManager().CreateBasicCoinsPerMin());
}

std::int64_t BuffManager::GainUpgradeExtraCoinWishedCoins() const
{
    return engine::TruncateToInt64(IncomeWithBoosts() * gainUpgradeExtraCoinTotalMinutes);
}

void BuffManager::GainUpgradeExtraCoins()
{
    Hub().coinManage().Reward(static_cast<double>(GainUpgradeExtraCoinWishedCoins()));
    lastGainUpgradeExtraCoinsTime = BaseUtilities::GetTimeStampUnitSecond();
}

std::int64_t BuffManager::VIPGainExtraCoinsWishedCoins() const
{
    return engine::TruncateToInt64(IncomeWithBoosts() * vipGainExtraCoinTotalMinutes);
}

int BuffManager::VIPTodayGainedCoinCount()
{
    const engine::DateTime now = engine::LocalTime();
    const std::string today = fmt::format("{}/{}/{}", now.year, now.month, now.day);
    if (Prefs().GetString(Keys::VIP_GAIN_EXTRA_DAY_STR) != today) {
        Prefs().SetString(Keys::VIP_GAIN_EXTRA_DAY_STR, today);
        Prefs().SetInt(Keys::VIP_GAIN_EXTRA_COIN_COUNT, 0);
    }
    return Prefs().GetInt(Keys::VIP_GAIN_EXTRA_COIN_COUNT);
}

void BuffManager::VIPGainExtraCoins()
{
    const int taken = VIPTodayGainedCoinCount();
    if (taken >= vipGainExtraCoinMaxCountPerDay)
        return;
    Prefs().SetInt(Keys::VIP_GAIN_EXTRA_COIN_COUNT, taken + 1);
    Hub().coinManage().Reward(static_cast<double>(VIPGainExtraCoinsWishedCoins()));
}

void BuffManager::TryShowGainTriggerExtraCoinDialog() const
{
    if (gainTriggerEnteredCount > 0)
        Dialogs().GetHaveNoMoneyDialog().Show();
}

void BuffManager::TryDestroyGainTriggerExtraCoinDialog() const
{
    if (gainTriggerEnteredCount <= 0 && Dialogs().HaveNoMoneyDialogLoaded())
        Dialogs().GetHaveNoMoneyDialog().Dismiss();
}

double BuffManager::CurrentTotalNeedGainCoins(GroundPartType partType) const
{
    return AreaSum(partType, ConsFunctions().CurrentTotalCoinCountDictionary(),
                   Hub().NestManager().CurrentTotalCoinCountDictionary());
}

double BuffManager::CurrentTotalNeedGainDiamonds(GroundPartType partType) const
{
    return AreaSum(partType, ConsFunctions().CurrentTotalDiamondCountDictionary(),
                   Hub().NestManager().CurrentTotalDiamondCountDictionary());
}

double BuffManager::CurrentTotalCoinCapacity(GroundPartType partType) const
{
    return AreaSum(partType, ConsFunctions().CurrentTotalCoinCapacityDictionary(),
                   Hub().NestManager().CurrentTotalCoinCapacityDictionary());
}

void BuffManager::DoOneTimeGainGoods(GroundPartType part) const
{
    Hub().PlayerPresenter()->PlayCollectCoinsThenDiamonds(CurrentTotalNeedGainCoins(part),
                                                          CurrentTotalNeedGainDiamonds(part));
    ConsFunctions().GainAllGoods(part);
    Hub().NestManager().GainAllGoods(part);
}

} // namespace KRGame
