/*
 * Keeps the uncollected earnings of constructions and pays them into the player's wallets. Fares
 * arrive through OnNPCPayForConsID() and go to a store or straight to a wallet, while a timer
 * books estimated earnings for the time the player was away. Constructions are found by id, but
 * stores by function key, so models with the same key share one store. The totals per area are
 * derived from the stores and must be adjusted or counted anew whenever a store changes. Awake()
 * has to run before stores can be found, and it also replaces and wakes the managers owned here.
 */
#include "park/revenue/ConsFunctionManager.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/management/ManagementCenterManager.h"
#include "park/rides/RideManagers.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/LandingFieldManager.h"
#include "visitors/places/TicketGateManager.h"
#include "visitors/places/WharfManager.h"

KRGame::ConsFunctionManager& ConsFunctions()
{
    return Constructions().FunctionManager();
}

namespace KRGame {
namespace {

using FunctionType = ConstructionItemModel::FunctionType;

// Most of the work waits for a flag: a tick returns at once unless needRefreshGoods has been set
// since the last one.
constexpr auto FIRST_TICK = 2s;
constexpr auto TICK_PERIOD = 3s;
constexpr std::int64_t SHORTEST_ABSENCE_MS = 30'000;

/// Gates, shops and rides. A wharf keeps fares too, but earns nothing while the player is away.
bool EarnsByItself(const ConstructionItemModel& model)
{
    return model.Upgradeable() && model.Function() != FunctionType::Wharf;
}

std::string AreaOf(const ConstructionItemModel& model)
{
    return std::to_string(static_cast<int>(model.Catalogue().Part));
}

/// A tenth of what the type pays elsewhere.
double DiamondFare(const NPCMetaData& type)
{
    // With diamonds from 20 to 40 and a chance of 0.5 this gives (20 * 0.5 + 20) / 10 = 3. The
    // result is a whole number, and a half goes to the even neighbour, so 2.5 becomes 2.
    const auto chance = static_cast<float>(GameHelper::random().NextDouble());
    const auto spread = static_cast<float>(type.MaxDiamond - type.MinDiamond);
    return engine::RoundHalfEven((spread * chance + static_cast<float>(type.MinDiamond)) / 10);
}

template <class Manager>
void Renew(std::unique_ptr<Manager>& manager)
{
    manager = std::make_unique<Manager>();
}

} // namespace

ConsFunctionManager::ConsFunctionManager()
{
    // Made here as well as in Awake(), because the accessors dereference these pointers and may be
    // called before then.
    MakeSubManagers();
}

// Defined here, where the managers' types are complete. The header only declares them, and
// unique_ptr needs the full type to delete its object.
ConsFunctionManager::~ConsFunctionManager() = default;

void ConsFunctionManager::Awake()
{
    LoadNeedShowTrigger();
    NPCManager::Instance().LoadData();
    // Replaces the managers made by the constructor, so a reference taken from an accessor before
    // this point must not be kept.
    MakeSubManagers();
    AwakeSubManagers();
    // The stores come first, so that the next step adds empty ones only for keys that were not
    // loaded. The totals come last, as they expect a store for every function model.
    LoadStores();
    RefreshFunctionModels();
    RefreshAreaTotals();
    timer.Stop();
    timer = engine::Every(*this, FIRST_TICK, TICK_PERIOD, [this] { RefreshGoods(); });
    for (const EventName name : {EventName::WillEnterBackground, EventName::DidEnterForeground})
        Bus().AddObserver(*this, name, [this] { needRefreshGoods = true; });
}

void ConsFunctionManager::LoadNeedShowTrigger()
{
    // NOT_LOADED stands for no stored choice. The choice is made once, as 1 or -1, and stored, so
    // later launches repeat it without comparing versions again.
    needShowTrigger = engine::Prefs().GetInt(Keys::NEED_SHOW_TRIGGER, NOT_LOADED);
    if (needShowTrigger != NOT_LOADED)
        return;
    needShowTrigger = ZOKA::Utility::BaseUtilities::LastVersionBelowComparedVersion("3.0") ? 1 : -1;
    engine::Prefs().SetInt(Keys::NEED_SHOW_TRIGGER, needShowTrigger);
}

void ConsFunctionManager::MakeSubManagers()
{
    Renew(wharf);
    Renew(ticketGate);
    Renew(research);
    Renew(landing);
    Renew(pirateShip);
    Renew(ferrisWheel);
    Renew(waterSlides);
}

void ConsFunctionManager::AwakeSubManagers()
{
    wharf->Awake();
    ticketGate->Awake();
    research->Awake();
    landing->Awake();
    pirateShip->Awake();
    ferrisWheel->Awake();
    waterSlides->Awake();
}

void ConsFunctionManager::LoadStores()
{
    using Saved = engine::OrderedMap<std::string, std::optional<ConsFunctionStoredModel>>;
    consFunctionStorageDict.clear();
    for (const auto& [key, store] : SavedState::Load<Saved>(Keys::STORAGE_KEY).value_or(Saved{})) {
        // An entry saved as null is dropped. RefreshFunctionModels() makes an empty store for its
        // key if a displayed construction still uses it.
        if (store)
            consFunctionStorageDict[key] = *store;
    }
    const std::int64_t now = engine::UnixMs();
    const auto saved = SavedState::LoadWith(Keys::LATEST_CAL_TS_KEY, engine::ParseInt64, SavedState::Plain);
    // Without a saved time this is now, so there is no absence to book. A time in the future, as
    // after the clock was set back, also becomes now, and a negative one becomes 0.
    latestDealtTS = std::clamp<std::int64_t>(saved.value_or(now), 0, now);
}

bool ConsFunctionManager::Save()
{
    research->Save();
    landing->Save();
    SaveLatestDealtTS();
    // The returned value speaks for the writing of the stores alone, not for the saves before it.
    return engine::Guarded([this] { SavedState::Save(Keys::STORAGE_KEY, consFunctionStorageDict); });
}

void ConsFunctionManager::SaveLatestDealtTS() const
{
    engine::Prefs().SetString(Keys::LATEST_CAL_TS_KEY, std::to_string(latestDealtTS));
}

void ConsFunctionManager::RebornNeeded()
{
    // Stopped first, so that no tick books earnings during the reset. The observers go as well,
    // since Awake() adds both again.
    timer.Stop();
    engine::Prefs().SetString(Keys::LATEST_CAL_TS_KEY, "");
    GameHelper::SetPlayerPrefForString(Keys::STORAGE_KEY, "");
    landing->RebornNeeded();
    pirateShip->RebornNeeded();
    ferrisWheel->RebornNeeded();
    waterSlides->RebornNeeded();
    Bus().RemoveObserver(*this, EventName::WillEnterBackground);
    Bus().RemoveObserver(*this, EventName::DidEnterForeground);
}

void ConsFunctionManager::RefreshFunctionModels()
{
    // Only the list of models is rebuilt. Stores are added but not removed, so money stays in the
    // store of a construction that is no longer displayed, and try_emplace leaves the contents of
    // an existing store alone.
    consFunctionItemDict.clear();
    for (const auto& [id, model] : Constructions().DisplayedConstructionDict()) {
        if (model->Function() == FunctionType::Unknown || model->FunctionKey().empty())
            continue;
        consFunctionItemDict[id] = model;
        consFunctionStorageDict.try_emplace(model->FunctionKey(), ConsFunctionStoredModel{model->FunctionKey()});
    }
}

ConsFunctionStoredModel* ConsFunctionManager::GoodsStoredModel(const std::string& constructionId)
{
    const ConstructionItemModel* model = consFunctionItemDict.ValueOr(constructionId);
    return model ? consFunctionStorageDict.Find(model->FunctionKey()) : nullptr;
}

double ConsFunctionManager::SingleConsModelMaxGains(ConstructionItemModel* model)
{
    return model && model->Upgradeable() ? model->MaxGain() : 0;
}

void ConsFunctionManager::OnNPCPayForConsID(const std::string& constructionID, const NPCModel& npcModel,
                                            bool isArtificial)
{
    ConstructionItemModel* model = consFunctionItemDict.ValueOr(constructionID);
    if (!model)
        return;
    // An absence that is still to be booked must keep its starting point.
    if (!needRefreshGoods)
        latestDealtTS = engine::UnixMs();

    const NPCMetaData& type = npcModel.MetaData;
    if (type.IsSeniorTourist()) {
        const double diamonds = DiamondFare(type);
        if (!isArtificial)
            return IncreaseSingleGoods(*model, 0, diamonds);
        Hub().diamondManager().IncreaseDiamond(diamonds);
        Hub().PlayerPresenter()->PlayCollectDiamondAnimation(diamonds);
    } else {
        const double coins = model->PanelUnitGains() * (type.CurrentRate() * 100) / 100;
        if (!isArtificial)
            return IncreaseSingleGoods(*model, coins, 0);
        Hub().coinManage().IncreaseCoin(coins);
        Hub().PlayerPresenter()->PlayCollectCoinAnimation(coins);
    }
}

void ConsFunctionManager::IncreaseSingleGoods(ConstructionItemModel& model, double coins, double diamonds)
{
    // Besides a missing store, a model that cannot be upgraded also ends the call, and the fare is
    // then dropped.
    ConsFunctionStoredModel* store = GoodsStoredModel(model.ConstructionID);
    if (!store || !model.Upgradeable())
        return;
    // Coins stop at the model's limit, and the area's total grows only by what fitted: with 95
    // held, a limit of 100 and a fare of 10, the store holds 100 and the total rises by 5.
    // Diamonds have no limit.
    const double held = std::min(store->coin + coins, model.MaxGain());
    totalCoins[AreaOf(model)] += held - store->coin;
    totalDiamonds[AreaOf(model)] += diamonds;
    store->RefreshCoins(held);
    store->RefreshDiamond(store->Diamond + diamonds);
}

void ConsFunctionManager::GainSingleGoodsFor(const std::string& constructionId, bool isManual)
{
    ConsFunctionStoredModel* store = GoodsStoredModel(constructionId);
    if (!store)
        return;
    // Emptied before the wallets grow, so anything that reacts to the payment finds nothing left
    // to collect. The ID is kept, because the store stays in use.
    const ConsFunctionStoredModel taken = std::exchange(*store, {store->ID});
    // Counted anew, since subtracting would leave rounding errors in an area that holds nothing.
    RefreshAreaTotals();
    if (taken.coin > 0)
        Hub().coinManage().IncreaseCoin(taken.coin);
    if (taken.Diamond > 0)
        Hub().diamondManager().IncreaseDiamond(taken.Diamond);
    if (taken.exp > 0)
        Hub().levelManager().IncreaseExp(taken.exp);
    // Reported even when the store held no coins, with an amount of 0.
    if (isManual) {
        Tracker::Send(Tracker::Category::CONSTRUCTION, "building", "collect_coin", {}, {},
                      {{"amount", std::max(taken.coin, 0.0)}});
        VibrateHelper::Vibrate();
    }
}

void ConsFunctionManager::GainAllGoods(GroundPartType partType)
{
    for (const ConstructionItemModel* model : FunctionSet()) {
        // If two models share a store, the first empties it and the second finds nothing to pay.
        if (model->Catalogue().Part == partType)
            GainSingleGoodsFor(model->ConstructionID, false);
    }
}

void ConsFunctionManager::RefreshGoods()
{
    // The flag is cleared before the level is checked, so one request leads to at most one
    // booking.
    if (!std::exchange(needRefreshGoods, false) ||
        Hub().levelManager().Level() < GuideManager::interactionTriggerShowLevel)
        return;
    const std::int64_t now = engine::UnixMs();
    const std::int64_t absence = now - latestDealtTS;
    // The clock has gone back since the last count. Counting restarts from now, and this is
    // written at once.
    if (absence < 0) {
        latestDealtTS = now;
        SaveLatestDealtTS();
    } else if (absence >= SHORTEST_ABSENCE_MS) {
        // A shorter absence is not booked and leaves the starting time as it was.
        BookAbsence(absence);
        RefreshAreaTotals();
        latestDealtTS = now;
        Bus().PostNotification(EventName::ConsFunctionCoinChanged);
    }
}

void ConsFunctionManager::BookAbsence(std::int64_t milliseconds)
{
    auto& visitors = NPCManager::Instance();
    const float admitted = AdmittedPerMin(static_cast<float>(visitors.genNPCCountPerMin));
    const double visitorRate = visitors.NpcBasicAvgRate();
    const double awayRate = Hub().ManagementCenterManager().OfflineGainRate();
    for (ConstructionItemModel* model : FunctionSet()) {
        if (!EarnsByItself(*model))
            continue;
        // A construction serves no more visitors than the gates admit, and no more than it can
        // handle itself.
        const float served = std::min(admitted, model->CalculateGuaranteedServeNpcPerMin());
        // Fares per minute become coins per second, times the seconds away. A fare of 10, 6
        // visitors a minute, a visitor rate of 1, an away rate of 0.5 and 60,000 ms give 50 * (10
        // * 6 / 60 * 1 / 100) * 60 = 30 coins, before the limit is applied.
        const double gain = (awayRate * 100) * (model->PanelUnitGains() * served / 60 * visitorRate / 100) *
                            static_cast<double>(milliseconds) / 1000;
        ConsFunctionStoredModel& store = consFunctionStorageDict.at(model->FunctionKey());
        store.RefreshCoins(std::max(0.0, std::min(store.coin + gain, model->MaxGain())));
    }
}

void ConsFunctionManager::RefreshAreaTotals()
{
    totalCoins.clear();
    totalDiamonds.clear();
    totalCapacity.clear();
    std::set<std::string> counted;
    for (ConstructionItemModel* model : FunctionSet()) {
        const std::string area = AreaOf(*model);
        // Capacity is added for each model, but the money in a shared store only once, under the
        // area of the first model that has its key.
        if (EarnsByItself(*model))
            totalCapacity[area] += model->MaxGain();
        if (!counted.insert(model->FunctionKey()).second)
            continue;
        const ConsFunctionStoredModel& store = consFunctionStorageDict.at(model->FunctionKey());
        totalCoins[area] += store.coin;
        totalDiamonds[area] += store.Diamond;
    }
}

double ConsFunctionManager::CreateCoinsPerMinWithAllowance(bool needBuff) const
{
    auto& visitors = NPCManager::Instance();
    const bool doubled = needBuff && Hub().BuffManager().doubleNPCBuffModel.IsActive();
    // The boost multiplies arrivals before the gates limit them, so it adds nothing once the gates
    // are full.
    const float admitted =
        AdmittedPerMin(static_cast<float>(visitors.genNPCCountPerMin) * (doubled ? BuffManager::DoubleNPCRate() : 1));
    const double visitorRate = needBuff ? visitors.NpcRealAvgRate() : visitors.NpcBasicAvgRate();
    double coins = 0;
    for (ConstructionItemModel* model : FunctionSet()) {
        // With a fare of 10, 12 visitors admitted, room to serve 8 and a visitor rate of 1.5, this
        // adds 10 * 8 * 1.5 = 120 coins a minute.
        if (EarnsByItself(*model))
            coins +=
                model->PanelUnitGains() * std::min(admitted, model->CalculateGuaranteedServeNpcPerMin()) * visitorRate;
    }
    return coins;
}

float ConsFunctionManager::AdmittedPerMin(float arrivingPerMin) const
{
    // With 20 visitors arriving and gates that can serve 12, 12 get in.
    return std::min(arrivingPerMin, ticketGate->CurrentTotalServeNpcPerMin(true));
}

std::vector<ConstructionItemModel*> ConsFunctionManager::FunctionSet() const
{
    std::vector<ConstructionItemModel*> models;
    for (const auto& [id, model] : consFunctionItemDict)
        models.push_back(model);
    return models;
}

} // namespace KRGame
