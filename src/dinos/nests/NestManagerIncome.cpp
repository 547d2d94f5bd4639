/*
 * Works out what nests charge and keeps the coins and diamonds they earn until they are collected.
 * A visit price grows from the residents' prices and moods, the decoration value, the earning
 * bonus and the level ratio. Payments pass through StoreCoins and StoreDiamonds, which keep the
 * totals by area in step with the stores; collecting moves the money to the wallets. RefreshGoods
 * books time away on a timer, writing to the stores directly and then rebuilding the totals.
 */
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/management/ManagementCenterManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/TicketGateManager.h"
#include "visitors/places/WharfManager.h"

namespace KRGame {
namespace {

using Ability = ManagementCenterModel::AbilityType;

constexpr float DECORATION_OF_ALL_PLOTS = 50;
constexpr int DECORATION_PER_HALF_STAR = 25;
constexpr int MOST_HALF_STARS = 10;
// Shorter gaps leave the time stamp alone, so they add up: a check after 20 s books nothing, and
// one 25 s later books 45 s.
constexpr std::int64_t SHORTEST_BOOKING_MS = 30000;
/// A senior tourist spreads its diamonds over this many nests.
constexpr float DIAMOND_SHARES = 10;

std::string AreaOf(const NestModel& nest)
{
    return std::to_string(static_cast<int>(nest.metadataModel.Part));
}

float RateOf(Ability ability)
{
    return 1 + static_cast<float>(Hub().ManagementCenterManager().CurrentBonus(ability).Bonus) / 100;
}

/// Visitors a minute at a nest, when `arrivals` a minute come to the gates.
float FlowFor(float arrivals)
{
    // The narrowest of three limits wins: with 9 arrivals and gates for 8, a nest still serves 6.
    return std::min(
        {arrivals, ConsFunctions().TicketGateManager().CurrentTotalServeNpcPerMin(true), NestManager::MAX_FLOW});
}

float Arrivals()
{
    return static_cast<float>(NPCManager::Instance().genNPCCountPerMin);
}

float DrawDiamonds(const NPCMetaData& tourist)
{
    const auto least = static_cast<float>(tourist.MinDiamond);
    const auto most = static_cast<float>(tourist.MaxDiamond);
    // Rounds a tenth of the draw: between 20 and 60, a middle draw of 40 gives 4. A draw below 5
    // gives 0.
    return std::nearbyint(((most - least) * static_cast<float>(GameHelper::random().NextDouble()) + least) /
                          DIAMOND_SHARES);
}

} // namespace

int NestManager::DecorateValueForNestID(const std::string& nestID) const
{
    const NestModel* nest = nestModels.Find(nestID);
    if (!nest)
        return 0;
    const auto& state = nest->CurrentStorageModel;
    // Cast before dividing, as whole numbers would give 0 until the last plot; the lower bound of
    // 1 keeps a row without plots from dividing by 0. With 2 of 4 plots and 30 from constructions
    // the value is 30 + 25 = 55.
    const float share = static_cast<float>(state.NestGroundCompleteCount) /
                        static_cast<float>(std::max(nest->metadataModel.groundCount, 1));
    return state.ConstructDecorateValue + static_cast<int>(share * DECORATION_OF_ALL_PLOTS);
}

int NestManager::StarValueForNestID(const std::string& nestID) const
{
    // A value of 55 gives 55 / 25 = 2 half stars. An undecorated nest is lifted to 1, and 250
    // reaches the top.
    return std::clamp(DecorateValueForNestID(nestID) / DECORATION_PER_HALF_STAR, 1, MOST_HALF_STARS);
}

double NestManager::NestDinoVisitPrice(const std::string& nestID) const
{
    double price = 0;
    for (const auto& dino : NestedDinoModelsWithNestID(nestID))
        price += dino->BasicVisitPrice() * dino->emotion / 100;
    return price;
}

double NestManager::NestDinoVisitPriceWithoutEmotion(const std::string& nestID) const
{
    double price = 0;
    for (const auto& dino : NestedDinoModelsWithNestID(nestID))
        price += dino->BasicVisitPrice();
    return price;
}

float NestManager::CurrentEarningRate()
{
    return RateOf(Ability::DinoVisit);
}

double NestManager::NestVisitPrice(const std::string& nestID) const
{
    // Decoration is a plain percentage, so a nest at 0 earns nothing. Dinosaurs worth 160 at
    // decoration 55 and earning rate 1.2 give 105.6, and a level ratio of 1.5 makes that 158.4.
    const double decorated = NestDinoVisitPrice(nestID) * DecorateValueForNestID(nestID) * CurrentEarningRate() / 100;
    return decorated * (Hub().levelManager().CurrentRatio() * 100) / 100;
}

double NestManager::CoinCapacityForNestModel(const NestModel& nest) const
{
    // Moods are left out, so a store does not shrink when its dinosaurs are unhappy.
    return nest.BasicCoinCapacity() * NestDinoVisitPriceWithoutEmotion(nest.nestID) *
           DecorateValueForNestID(nest.nestID) / 100;
}

double NestManager::CreateCoinsPerMinWithAllowance(bool needBuff)
{
    auto& director = NPCManager::Instance();
    auto& boosts = Hub().BuffManager();
    const float boost = needBuff && boosts.doubleNPCBuffModel.IsActive()
                            ? boosts.CurrentRateFor(BuffManager::GrowthType::DoubleNPC)
                            : 1;
    // The boost comes before the limits, so 4 arrivals doubled give at most 6, not 8.
    const float flow = FlowFor(Arrivals() * boost);
    const float meanRate = needBuff ? director.NpcRealAvgRate() : director.NpcBasicAvgRate();
    double coins = 0;
    for (const NestModel* nest : UnlockedNestModels())
        coins += NestVisitPrice(nest->nestID) * flow * meanRate;
    return coins;
}

std::int64_t NestManager::CreateBasicCoinsPerMin()
{
    const auto& wharves = ConsFunctions().WharfManager();
    const float flow = wharves.NPCTotalCountPerMin * wharves.NPCAvgRate * RateOf(Ability::WharfCreate);
    std::int64_t coins = 0;
    // Truncated nest by nest: two nests at 10.6 give 20, not 21.
    for (const NestModel* nest : UnlockedNestModels())
        coins += engine::TruncateToInt64(NestVisitPrice(nest->nestID) * flow);
    return coins;
}

void NestManager::StoreCoins(NestModel& nest, double coins)
{
    double& stored = nest.CurrentStorageModel.StoredCoin;
    // The total changes by what fitted: with 90 stored, room for 100 and 30 paid in, both rise by
    // 10. If the capacity has fallen below the store, the store is cut to it and the total falls
    // as well.
    const double before = std::exchange(stored, std::min(stored + coins, CoinCapacityForNestModel(nest)));
    coinTotals[AreaOf(nest)] += stored - before;
}

void NestManager::StoreDiamonds(NestModel& nest, double diamonds)
{
    nest.CurrentStorageModel.StoredDiamond += diamonds;
    diamondTotals[AreaOf(nest)] += diamonds;
}

void NestManager::OnNPCPayForNestID(const std::string& nestID, const NPCModel& visitor)
{
    NestModel* nest = OpenNest(nestID);
    if (!nest)
        return;
    const NPCMetaData& type = visitor.MetaData;
    if (type.IsSeniorTourist())
        StoreDiamonds(*nest, DrawDiamonds(type));
    else
        StoreCoins(*nest, std::max(NestVisitPrice(nestID) * (type.CurrentRate() * 100.0f) / 100, 0.0));
    OnGoodsStored(nestID);
}

void NestManager::IncreaseGoodsForNestID(const std::string& nestID, std::int64_t coins, std::int64_t diamonds)
{
    NestModel* nest = OpenNest(nestID);
    // A negative `coins` cancels the whole call, diamonds included.
    if (!nest || coins < 0)
        return;
    StoreCoins(*nest, static_cast<double>(coins));
    StoreDiamonds(*nest, static_cast<double>(diamonds));
    OnGoodsStored(nestID);
}

void NestManager::GainSingleGoodsFor(NestModel& nest, bool manual)
{
    auto& state = nest.CurrentStorageModel;
    const double coins = std::max(state.StoredCoin, 0.0);
    if (coins > 0) {
        coinTotals[AreaOf(nest)] -= coins;
        Hub().coinManage().IncreaseCoin(std::exchange(state.StoredCoin, 0));
    }
    if (state.StoredDiamond > 0) {
        // Must come before the exchange below, which sets the amount read here to 0.
        diamondTotals[AreaOf(nest)] -= state.StoredDiamond;
        Hub().diamondManager().IncreaseDiamond(std::exchange(state.StoredDiamond, 0));
    }
    if (!manual)
        return;
    Tracker::Send(Tracker::Category::NEST, "collect", "coin", {}, {}, {{"amount", coins}});
    VibrateHelper::Vibrate();
}

void NestManager::GainAllGoods(GroundPartType part)
{
    for (auto& [id, nest] : nestModels) {
        if (nest.metadataModel.Part == part)
            GainSingleGoodsFor(nest, false);
    }
}

void NestManager::StartGoodsClock()
{
    const std::int64_t now = engine::UnixMs();
    // A saved time later than now is cut to now, and a first start has none, so neither books
    // income for the past.
    latestRefreshGoodsTS =
        std::min(SavedState::Load<std::int64_t>(Keys::REFRESH_GOODS_TS_KEY, SavedState::Plain).value_or(now), now);
    goodsTimer.Stop();
    goodsTimer = engine::Every(*this, 2s, 3s, [this] { RefreshGoods(); });
    // Either event just raises the flag; the next tick of the timer does the work.
    for (const auto event : {EventName::WillEnterBackground, EventName::DidEnterForeground})
        Bus().AddObserver(*this, event, [this] { needRefreshGoods = true; });
    // A quick restart books nothing, and the bank must still know what is stored.
    RebuildTotals();
}

void NestManager::SaveGoodsClock() const
{
    SavedState::Save(Keys::REFRESH_GOODS_TS_KEY, latestRefreshGoodsTS, SavedState::Plain);
}

void NestManager::RefreshGoods()
{
    if (!std::exchange(needRefreshGoods, false))
        return;
    const std::int64_t now = engine::UnixMs();
    const std::int64_t gap = now - latestRefreshGoodsTS;
    // The device clock went back: start again from now and book nothing.
    if (gap < 0) {
        latestRefreshGoodsTS = now;
        SaveGoodsClock();
    } else if (gap >= SHORTEST_BOOKING_MS) {
        latestRefreshGoodsTS = now;
        BookTimeAway(gap);
        RebuildTotals();
    }
}

void NestManager::BookTimeAway(std::int64_t ms)
{
    const float flow = FlowFor(Arrivals());
    const float meanRate = NPCManager::Instance().NpcBasicAvgRate();
    const double share = Hub().ManagementCenterManager().OfflineGainRate();
    for (NestModel* nest : UnlockedNestModels()) {
        // The price per minute is divided by 60 and the milliseconds by 1000: price 120, flow 6,
        // mean rate 1 and share 0.5 over 60000 ms give 0.5 * 12 * 60 = 360.
        const double gained =
            share * (NestVisitPrice(nest->nestID) * flow / 60 * meanRate) * static_cast<double>(ms) / 1000;
        double& stored = nest->CurrentStorageModel.StoredCoin;
        // Tops up to the capacity but never lowers a store: 120 stored with room for 100 stays
        // 120.
        stored = std::max({stored, 0.0, std::min(stored + gained, CoinCapacityForNestModel(*nest))});
        OnGoodsStored(nest->nestID);
    }
}

// Counts open nests alone. Capacity totals are set nowhere else, so they keep their values until
// the next rebuild, even when decoration or residents change.
void NestManager::RebuildTotals()
{
    coinTotals.clear();
    diamondTotals.clear();
    capacityTotals.clear();
    for (const NestModel* nest : UnlockedNestModels()) {
        const std::string area = AreaOf(*nest);
        coinTotals[area] += nest->CurrentStorageModel.StoredCoin;
        diamondTotals[area] += nest->CurrentStorageModel.StoredDiamond;
        capacityTotals[area] += CoinCapacityForNestModel(*nest);
    }
}

} // namespace KRGame
