/*
 * Keeps the state of the plots through loading, paying, opening and upgrading. Awake joins the
 * table with the saved states, opens what is free or already paid for, and counts the open plots.
 * A payment is added to the plot's state, and the matching TryUnlock method raises the level once
 * nothing is left to pay, then tells the other managers. The queries for what to buy next read the
 * same models and the cached count.
 */
#include "park/ground/GroundManager.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/CoinManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManagerHelper.h"
#include "park/ground/GroundObjManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"

namespace KRGame {
namespace {

template <class T>
void AddIfAbsent(std::vector<T>& list, const T& value)
{
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

GroundItemModel::RestrictionModel& StateOf(GroundItemModel& model)
{
    // A plot has no state until it is paid into or opened, and Save writes only the plots that
    // have one. The returned reference points into the model, so writing through it changes the
    // plot.
    if (!model.CurrentRestrictionModel)
        model.CurrentRestrictionModel = GroundItemModel::RestrictionModel{};
    return *model.CurrentRestrictionModel;
}

/// Adding what was left to what was paid can fall a rounding error short of the price, and so leave a plot that was
/// paid for in full locked.
double PaidSum(double paid, double coin, bool paysTheRest, double price)
{
    // With 60 paid of 100, a payment of 40 gives 100, 50 gives 110 and 30 gives 90. The price can
    // lift the sum only when the payment covers the rest.
    return paysTheRest ? std::max(paid + coin, price) : paid + coin;
}

bool IsFirstNestPlot(const std::string& id)
{
    return id == GroundManager::GROUND_2_0_ID || id == GroundManager::GROUND_2_1_ID;
}

} // namespace

void GroundManager::Awake()
{
    // The order matters: the states need models to attach to, and the id lists are read before
    // AttachSavedStates because it fills them when they are empty. The count comes last, after the
    // free plots have opened.
    groundItemModels = GroundManagerHelper::ObtainGroundItemModels();
    // Save refuses to write while this is false, so a table that came back empty cannot replace
    // the saved states with nothing.
    isLoaded = !groundItemModels.empty();
    unlockedGroundLv1IDs = GroundManagerHelper::SavedUnlockedLv1Point();
    unlockedGroundLv2IDs = GroundManagerHelper::SavedUnlockedLv2Point();
    AttachSavedStates();
    RefreshRestrictionModels();
    UpdateGroundCountInfo();
}

void GroundManager::AttachSavedStates()
{
    // Older saves have no id lists.
    const bool rebuildsLists = unlockedGroundLv1IDs.empty();
    // The choice to rebuild is made before the loop because the loop fills the list: tested
    // inside, it would turn false after the first open plot.
    for (const auto& [id, state] : GroundManagerHelper::SavedPoint()) {
        GroundItemModel* plot = ItemModel(id);
        // A saved id that the table no longer has is dropped, and the next Save writes the states
        // without it.
        if (!plot)
            continue;
        plot->CurrentRestrictionModel = state;
        if (plot->IsLocked())
            continue;
        AddIfAbsent(unlockedGroundPartTypes, plot->Part);
        if (rebuildsLists)
            AddIfAbsent(unlockedGroundLv1IDs, id);
        if (rebuildsLists && plot->IsLevel2())
            AddIfAbsent(unlockedGroundLv2IDs, id);
    }
}

// Opens the free plots, and those whose price has dropped below what was paid.
void GroundManager::RefreshRestrictionModels()
{
    using enum GroundLevel;
    for (auto& [id, plot] : groundItemModels) {
        // StateOf gives a free plot its state. A plot with a price and no payments stays without
        // one and is skipped.
        if (!plot.CurrentRestrictionModel && plot.UnlockPrice == 0)
            StateOf(plot).level = Level1;
        if (!plot.CurrentRestrictionModel)
            continue;
        GroundLevel& level = plot.CurrentRestrictionModel->level;
        // The level is written directly, so no experience or notification follows. The Level1 test
        // comes first, and one pass can take a plot through both levels.
        if (plot.UnlockPriceLeft() <= 0 && plot.MaxLevel >= Level1 && level <= Locked)
            level = Level1;
        if (plot.UpgradeL2PriceLeft() <= 0 && plot.MaxLevel >= Level2 && level <= Level1)
            level = Level2;
    }
}

void GroundManager::UpdateGroundCountInfo()
{
    // IsGroundCountLocked reads this cached number, so it has to be taken again after a plot
    // opens. An upgrade leaves it alone, since the plot was counted already.
    unlockedGroundCount = static_cast<int>(UnlockedGroundIDs().size());
}

bool GroundManager::Save()
{
    if (!isLoaded)
        return false;
    return engine::Guarded([this] {
        GroundManagerHelper::SavedStates states;
        for (const auto& [id, plot] : groundItemModels) {
            if (plot.CurrentRestrictionModel)
                states[id] = plot.CurrentRestrictionModel;
        }
        SavedState::Save(Keys::RESTRICTION_MODELS_KEY, states);
        // An empty list is not written, so a list stored earlier stays as it is.
        if (!unlockedGroundLv1IDs.empty())
            SavedState::Save(Keys::UNLOCKED_GROUND_LV1_KEY, unlockedGroundLv1IDs);
        if (!unlockedGroundLv2IDs.empty())
            SavedState::Save(Keys::UNLOCKED_GROUND_LV2_KEY, unlockedGroundLv2IDs);
    });
}

void GroundManager::ReportProgress()
{
    if (groundItemModels.empty())
        return;
    // The type of the count is left open because the calls below pass sizes, an int and a signed
    // count.
    const auto report = [](const char* name, auto count) {
        Tracker::Send(Tracker::Category::GAME, "progress", "opened_count", {}, {}, {{name, static_cast<int>(count)}});
    };
    const auto isUpgradable = [](const auto& entry) { return entry.second.MaxLevel == GroundLevel::Level2; };
    report("opened_ground_count", UnlockedGroundIDs().size());
    report("opened_lv2_count", IDsWhere(&GroundItemModel::IsLevel2).size());
    report("total_lv1_ground_count", TotalGroundCount());
    report("total_lv2_ground_count", std::ranges::count_if(groundItemModels, isUpgradable));
}

void GroundManager::RebornNeeded()
{
    GameHelper::DeletePlayerPrefKey(Keys::RESTRICTION_MODELS_KEY);
}

GroundItemModel* GroundManager::ItemModel(const std::string& originModelGID, std::string_view targetPositionName)
{
    const GroundItemModel* origin = ItemModel(originModelGID);
    // A name that matches no side gives null, just as an unknown origin does.
    const auto side = engine::EnumNamed<GroundSide>(targetPositionName);
    return origin && side ? Neighbour(*origin, *side) : nullptr;
}

GroundItemModel* GroundManager::Neighbour(const GroundItemModel& origin, GroundSide side)
{
    return ItemModel(origin.RelationModel.TargetID(side));
}

bool GroundManager::IsGroundLockedByGameLevel(const GroundItemModel* model) const
{
    // A null model counts as not held back. Reaching the level exactly is enough: level 5 passes
    // an UnlockLevel of 5.
    return model && Hub().levelManager().Level() < model->UnlockLevel;
}

bool GroundManager::IsGroundCountLocked(const GroundItemModel* model) const
{
    return model && unlockedGroundCount < model->UnlockGroundCount;
}

bool GroundManager::IsForSale(const GroundItemModel& model) const
{
    return model.IsLocked() && !IsGroundLockedByGameLevel(&model) && !IsGroundCountLocked(&model);
}

std::vector<std::string> GroundManager::IDsWhere(Predicate holds) const
{
    std::vector<std::string> ids;
    // The predicate is a pointer to a member function, called on each plot in turn, so the ids
    // keep the order of the map.
    for (const auto& [id, plot] : groundItemModels) {
        if ((plot.*holds)())
            ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> GroundManager::UnlockedGroundIDs() const
{
    return IDsWhere(&GroundItemModel::IsUnlocked);
}

std::vector<std::string> GroundManager::IncompleteUnlockGroundIDs() const
{
    return IDsWhere(&GroundItemModel::NeedsUpgrade);
}

std::vector<std::string> GroundManager::MaxLevelGroundIDs() const
{
    return IDsWhere(&GroundItemModel::IsAtMaxLevel);
}

std::vector<std::string> GroundManager::LockableGroundIDs()
{
    std::vector<std::string> ids;
    for (const auto& [id, origin] : groundItemModels) {
        if (origin.IsLocked())
            continue;
        for (const GroundSide side : GROUND_SIDES) {
            // Relate marks on a source plot the sides where a neighbour is bought. Only open plots
            // therefore lead to new ones, and only across marked sides.
            const GroundItemModel* target = origin.TriggerDirection.Has(side) ? Neighbour(origin, side) : nullptr;
            if (target && IsForSale(*target))
                AddIfAbsent(ids, target->GroundID);
        }
    }
    return ids;
}

GroundItemModel* GroundManager::Cheapest(const std::vector<std::string>& ids, PriceLeft priceLeft)
{
    // Of equal prices the first wins, and an empty list gives null. Each id must be in the table,
    // because the projection uses the model without a test.
    const auto cheapest =
        std::ranges::min_element(ids, {}, [&](const std::string& id) { return (ItemModel(id)->*priceLeft)(); });
    return cheapest == ids.end() ? nullptr : ItemModel(*cheapest);
}

GroundItemModel* GroundManager::LeastCostLockingGroundItemModel()
{
    return Cheapest(LockableGroundIDs(), &GroundItemModel::UnlockPriceLeft);
}

GroundItemModel* GroundManager::LeastCostLockingNeedUpgradeGroundItemModel()
{
    return Cheapest(IncompleteUnlockGroundIDs(), &GroundItemModel::UpgradeL2PriceLeft);
}

GroundItemModel* GroundManager::LeastCostCoinAvailableLockingGroundItemModel()
{
    GroundItemModel* cheapest = LeastCostLockingGroundItemModel();
    // Testing the cheapest is enough: with 300 and 500 left to pay and 250 coins in the wallet,
    // neither plot can be afforded.
    return cheapest && cheapest->UnlockPriceLeft() <= Hub().coinManage().CurrentCoin() ? cheapest : nullptr;
}

GroundItemModel* GroundManager::LeastCostCoinAvailableLockingUpgradeGroundItemModel()
{
    GroundItemModel* cheapest = LeastCostLockingNeedUpgradeGroundItemModel();
    return cheapest && cheapest->UpgradeL2PriceLeft() <= Hub().coinManage().CurrentCoin() ? cheapest : nullptr;
}

void GroundManager::ConsumeCoinToUnlockGroundLv1(GroundItemModel& model, double coin)
{
    // Worked out before the state changes, because the price left depends on what has been paid.
    const bool paysTheRest = coin >= model.UnlockPriceLeft();
    auto& state = StateOf(model);
    state.UpdateConsumedLv1Coin(PaidSum(state.consumedUnlockLv1Coin, coin, paysTheRest, model.UnlockPrice));
    TryUnlockGroundLv1(model);
}

void GroundManager::TryUnlockGroundLv1(GroundItemModel& model)
{
    // A plot that is already open stops here, so the experience for its full price is granted
    // once, on opening, and not for part payments.
    if (model.UnlockPriceLeft() > 0 || model.IsUnlocked())
        return;
    StateOf(model).level = GroundLevel::Level1;
    // Must follow the new level, which decides whether the plot is counted.
    UpdateGroundCountInfo();
    Hub().levelManager().ConsumedCoinExchangeExp(model.UnlockPrice);

    const std::string& id = model.GroundID;
    if (id == GROUND_1_0_ID || IsFirstNestPlot(id))
        Hub().GuideManager().RefreshGuide();
    if (id == GROUND_1_0_ID)
        Tracker::SendAttribution("finish_first_tutorial");
    AddIfAbsent(unlockedGroundPartTypes, model.Part);
    AddIfAbsent(unlockedGroundLv1IDs, id);
}

void GroundManager::ConsumeCoinToUnlockGroundLv2(GroundItemModel& model, double coin)
{
    const bool paysTheRest = coin >= model.UpgradeL2PriceLeft();
    auto& state = StateOf(model);
    state.UpdateConsumedLv2Coin(PaidSum(state.consumedUnlockLv2Coin, coin, paysTheRest, model.UpgradeL2Price));
    TryUnlockGroundLv2(model);
}

void GroundManager::TryUnlockGroundLv2(GroundItemModel& model)
{
    // The plot has to be exactly at Level1: a locked one cannot skip that level, and one already
    // upgraded is not rewarded again.
    if (model.MaxLevel != GroundLevel::Level2 || model.Level() != GroundLevel::Level1 || model.UpgradeL2PriceLeft() > 0)
        return;
    const std::string& id = model.GroundID;
    // Set first, so that the managers and listeners called below, and the RefreshStatus at the
    // start of the animation, find the new level.
    StateOf(model).level = GroundLevel::Level2;
    Hub().NestManager().NestGroundCompleted(id);
    Hub().levelManager().ConsumedCoinExchangeExp(model.UpgradeL2Price);
    Bus().PostNotification(EventName::GroundWillUpgraded, {id});
    Tracker::Send(Tracker::Category::GROUND, "lv2", "upgrade", {}, {}, {{"ground_id", id}});
    // GroundWillUpgraded goes out at once, but GroundUpgraded waits for the end of the animation.
    // The lambda holds its own copy of the id because it runs after this method has returned.
    if (GroundItemPresenter* presenter = Hub().groundObjManage().GroundItemPresenterForGID(id))
        presenter->DealUpgradeL2Animation([id] { Bus().PostNotification(EventName::GroundUpgraded, {id}); });

    if (IsFirstNestPlot(id))
        Hub().GuideManager().RefreshGuide();
    Hub().MainMissionsManager().RefreshIf(MainMissionsManager::MissionConditionType::NestUnlocked);
    AddIfAbsent(unlockedGroundLv2IDs, id);
}

} // namespace KRGame
