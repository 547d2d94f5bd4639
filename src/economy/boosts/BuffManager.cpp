/*
 * Keeps four timed boosts as end times in Unix milliseconds and turns them into rates for the rest
 * of the game. Awake restores the stored counters and starts a one-second timer, whose refresh
 * announces a change in the number of running boosts. The same class pays grants worth some
 * minutes of income, and sums or collects what an area's buildings and nests hold. Its dialogs of
 * extra coins depend on the count of zones the avatar stands in.
 */
#include "economy/boosts/BuffManager.h"

#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/GainExtraCoinDialog.h"
#include "economy/boosts/HaveNoMoneyDialog.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "services/cloud/ABManager.h"
#include "visitors/director/NPCManager.h"

#include <charconv>

namespace KRGame {
namespace {

using engine::Prefs;
using ZOKA::Utility::BaseUtilities;

constexpr int LAST_LEVEL_WITHOUT_DOUBLE_COIN = 4;
// As an end time it lies past every clock reading, so IsActive stays true. Nothing may be added to
// it.
constexpr auto FOREVER = std::numeric_limits<std::int64_t>::max();

/// A stored end time; one that does not read as a whole number counts as never.
std::int64_t StoredEnd(std::string_view key)
{
    const std::string text = Prefs().GetString(key, "-1");
    std::int64_t end = -1;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), end);
    // Parsing stops at the first character that is no digit, so "12x" would pass as 12 without the
    // check that the whole text was used. A number too large for 64 bits reports an error and also
    // gives -1.
    return error == std::errc{} && rest == text.data() + text.size() ? end : -1;
}

double AreaSum(GroundPartType area, const ConsFunctionManager::AreaTotals& buildings,
               const ConsFunctionManager::AreaTotals& nests)
{
    // The totals are keyed by the area's number written as text, so renumbering GroundPartType
    // would change which entries are found.
    const std::string key = std::to_string(static_cast<int>(area));
    return buildings.ValueOr(key) + nests.ValueOr(key);
}

} // namespace

void BuffManager::Awake()
{
    Bus().AddObserver(*this, EventName::DidEnterForeground, [this] { ReceivedDidEnterForeground(); });
    doubleNPCTotalCount = Prefs().GetInt(Keys::DOUBLE_NPC_TOTAL_COUNT_KEY);
    doubleCoinTotalCount = Prefs().GetInt(Keys::DOUBLE_COIN_TOTAL_COUNT_KEY);
    manyTouristsComingDialogShownTotalCount = Prefs().GetInt(Keys::MANY_TOURIST_COMING_TOTAL_COUNT_KEY);
    // Starting both at the present moment makes the wait for visitors count from the wake-up and
    // not from zero.
    TheLastTimeManyTouristsCame = TheLastTimeManyTouristsCamed = BaseUtilities::GetTimeStampUnitSecond();
    // Without this, a second Awake could leave two timers refreshing.
    t.Stop();
    t = engine::Every(*this, 1s, [this] { RefreshBuffs(); });
    // From level 5 on, the call is made for its side effect of storing the unlocked flag; its
    // result is not needed.
    if (Hub().levelManager().Level() > LAST_LEVEL_WITHOUT_DOUBLE_COIN)
        IsDoubleCoinUnlocked();
    doubleCoinBuffModel.BuffEndTs = StoredEnd(Keys::DOUBLE_COIN_END_TS_KEY);
    doubleNPCBuffModel.BuffEndTs = StoredEnd(Keys::DOUBLE_NPC_END_TS_KEY);
    // Both run for good in this park, whatever was stored; the store keeps its own value.
    doubleNPCBuffModel.BuffEndTs = doubleCoinBuffModel.BuffEndTs = FOREVER;
}

BuffManager::BuffModel* BuffManager::CurrentBuffModelFor(GrowthType type)
{
    switch (type) {
    case GrowthType::DoubleNPC: return &doubleNPCBuffModel;
    case GrowthType::DoubleCoin: return &doubleCoinBuffModel;
    case GrowthType::ManyTouristsComing: return &manyTouristsModel;
    case GrowthType::VehicleDriving: return &vehicleDrivingModel;
    }
    return nullptr;
}

void BuffManager::IncreaseDoubleNPCTime(std::int64_t seconds)
{
    AddTime(doubleNPCBuffModel, doubleNPCTotalCount, Keys::DOUBLE_NPC_END_TS_KEY, Keys::DOUBLE_NPC_TOTAL_COUNT_KEY,
            seconds);
}

void BuffManager::IncreaseDoubleCoinTime(std::int64_t seconds)
{
    AddTime(doubleCoinBuffModel, doubleCoinTotalCount, Keys::DOUBLE_COIN_END_TS_KEY, Keys::DOUBLE_COIN_TOTAL_COUNT_KEY,
            seconds);
}

// Extends a boost from its present end, or from now if it has run out: with 60 seconds left, 30
// more give 90, while an expired one gets just 30. Zero or negative time changes nothing and is
// not counted.
void BuffManager::AddTime(BuffModel& boost, int& totalCount, std::string_view endKey, std::string_view countKey,
                          std::int64_t seconds)
{
    if (seconds <= 0)
        return;
    // A boost that runs for good stays so: adding to the largest end would overflow.
    if (boost.BuffEndTs != FOREVER) {
        const std::int64_t from = std::max(boost.BuffEndTs, engine::UnixMs());
        // Comparing in seconds before multiplying keeps the sum within 64 bits; a time too long to
        // fit becomes FOREVER.
        boost.BuffEndTs = seconds >= (FOREVER - from) / 1000 ? FOREVER : from + seconds * 1000;
    }
    Prefs().SetString(endKey, std::to_string(boost.BuffEndTs));
    // Counted for a boost that runs for good as well, so the total tells how often it was taken,
    // not how much time was added.
    Prefs().SetInt(countKey, ++totalCount);
    RefreshBuffs();
}

// Replaces the running time instead of extending it, so a shorter second ride ends sooner. Nothing
// is stored, and the boost does not survive a restart.
void BuffManager::IncreaseVehicle(float parameter, int durationSeconds)
{
    if (durationSeconds <= 0)
        return;
    driveVehicleIncreaseParameter = parameter;
    vehicleDrivingModel.BuffEndTs = engine::UnixMs() + std::int64_t{durationSeconds} * 1000;
    RefreshBuffs();
}

// Compares only how many boosts run, so extending an active one posts nothing. The count starts at
// 0, so the first refresh after Awake, with both doubling boosts running, does post.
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
        // Ended waves are dropped here, when the rate is asked for; this relies on the list being
        // oldest first. Three live waves give 3 * 15 = 45 extra visitors, and 0 rather than 1 is
        // the neutral value.
        while (!manyTouristsTimeList.empty() && manyTouristsTimeList.front() <= engine::UnixMs())
            manyTouristsTimeList.pop_front();
        return manyTouristsModel.IsActive()
                   ? static_cast<float>(manyTouristsTimeList.size() * manyTouristsSingleExtraNPCCount)
                   : 0;
    case GrowthType::VehicleDriving: return vehicleDrivingModel.IsActive() ? driveVehicleIncreaseParameter : 1;
    }
    return 1;
}

// Returns true in every case; what it does is store the flag, and only if it is not there yet.
bool BuffManager::IsDoubleCoinUnlocked()
{
    if (Prefs().GetInt(Keys::DOUBLE_COIN_UNLOCKED_KEY) != 1)
        Prefs().SetInt(Keys::DOUBLE_COIN_UNLOCKED_KEY, 1);
    return true;
}

std::int64_t BuffManager::ManyTouristsCD() const
{
    const int waves = manyTouristsComingDialogShownTotalCount;
    // The wait lengthens as waves pile up: with an interval of 100 it is 150 through the 10th
    // wave, 300 from the 11th to the 30th, and 450 after that.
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
    // The model keeps only the latest end, the list keeps one per wave. The visit time loses its
    // fraction before the scaling, so 90.7 seconds count as 90000 milliseconds. No refresh is
    // called, so the notification waits for the next tick.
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
    // At 200 coins a minute this gives 600. It is worked out anew on each call, so the sum paid
    // follows the income at that moment.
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

// Reading also resets: the first call on a new local calendar day stores that day and sets the
// count to 0. The date text is only compared for equality, so it needs no padding.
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
    // Must come before the limit check, or yesterday's count would block today's grant.
    const int taken = VIPTodayGainedCoinCount();
    if (taken >= vipGainExtraCoinMaxCountPerDay)
        return;
    Prefs().SetInt(Keys::VIP_GAIN_EXTRA_COIN_COUNT, taken + 1);
    Hub().coinManage().Reward(static_cast<double>(VIPGainExtraCoinsWishedCoins()));
}

void BuffManager::TryShowGainTriggerExtraCoinDialog() const
{
    if (gainTriggerEnteredCount > 0)
        ShowGainTriggerExtraCoinDialog();
}

void BuffManager::ShowGainTriggerExtraCoinDialog()
{
    Dialogs().GetHaveNoMoneyDialog().Show();
}

void BuffManager::ShowGainUpgradeExtraCoinDialog()
{
    Dialogs().GetGainExtraCoinDialog().Show();
}

void BuffManager::TryDestroyGainTriggerExtraCoinDialog() const
{
    // Asking whether the dialog is loaded first avoids fetching it merely to dismiss it.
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
    // The amounts for the player's animation are read before the goods are gained, while the area
    // still holds them.
    Hub().PlayerPresenter()->PlayCollectCoinsThenDiamonds(CurrentTotalNeedGainCoins(part),
                                                          CurrentTotalNeedGainDiamonds(part));
    ConsFunctions().GainAllGoods(part);
    Hub().NestManager().GainAllGoods(part);
}

} // namespace KRGame
