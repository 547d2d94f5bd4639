/*
 * Keeps track of which constructions are built, for sale or still waiting, and moves them along as
 * coins, levels, grounds and other constructions come in. The catalogue models live in one
 * dictionary, and the saved records of payment and unlocking are attached to them on waking.
 * Status is worked out afresh from a model and its record, while the lists beside it remember what
 * stands in the park and what waits for which event. Reveal brings waiting constructions into
 * view, and when a building is finished its function is started and its followers are revealed.
 */
#include "park/constructions/ConstructionManager.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManagerHelper.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "visitors/places/LandingFieldManager.h"
#include "visitors/places/TicketGateManager.h"
#include "visitors/places/WharfManager.h"

using KRGame::Bus;
using KRGame::CurrencyType;
using KRGame::EventName;
using KRGame::Hub;

ZOKM::KRGame::PlayRoom::ConstructionManager& Constructions()
{
    return Hub().ConstructionManager();
}

namespace ZOKM::KRGame::PlayRoom {
namespace {

using RestrictionModel = ConstructionItemModel::RestrictionModel;

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// Keeps the order of arrival and searches the whole list, so it costs more as the list grows.
void AddOnce(std::vector<std::string>& ids, const std::string& id)
{
    if (!Contains(ids, id))
        ids.push_back(id);
}

// Both the weight and the nest must be given; a weight without a nest counts for nothing.
bool DecoratesNest(const ConstructionItemModel& model)
{
    return model.Catalogue().NestWeight > 0 && !model.Catalogue().NestID.empty();
}

// An unlocked construction has at least level 1. A record at level 0 is raised to 1, and one at
// level 3 stays there.
void Unlock(RestrictionModel& record)
{
    record.SetUnlocked();
    record.SetConstructionLevel(std::max(record.ConstructionLevel, 1));
}

// A mission about levels is refreshed whichever construction changed, but one about unlocking only
// when its target is this construction.
void RefreshMissionAbout(const std::string& id)
{
    using Type = ::KRGame::MainMissionsManager::MissionConditionType;
    auto* mission = Hub().MainMissionsManager().GetCurrentModel();
    if (mission && (mission->ConditionType == Type::ConsLevel ||
                    (mission->ConditionType == Type::ConsUnlocked && mission->TargetID == id)))
        mission->RefreshStatus();
}

} // namespace

ConstructionManager::ConstructionManager()
    : objManager(std::make_unique<ConstructionObjManager>()),
      functionManager(std::make_unique<::KRGame::ConsFunctionManager>())
{}

// Defaulted here because a unique_ptr needs the full type to delete what it owns, and the includes
// above provide it.
ConstructionManager::~ConstructionManager() = default;

void ConstructionManager::Awake()
{
    // Has to be filled before the constructions are sorted below, since the ground lock is checked
    // against it.
    maxLevelGroundIDs = Hub().groundManager().MaxLevelGroundIDs();
    Bus().AddObserver(*this, EventName::GroundUnlocked, [this] { ReceivedGroundUpgraded(); });
    Bus().AddObserver(*this, EventName::GroundUpgraded, [this] { ReceivedGroundUpgraded(); });
    Bus().AddObserver(*this, EventName::LevelUp, [this] { ReceivedLevelUp(); });

    restrictionModels = ConstructionManagerHelper::SavedRestrictionModels();
    unlockedConstructionIDs = ConstructionManagerHelper::SavedUnlockedConstructionIDs();
    constructionDictionary = ConstructionManagerHelper::ObtainConstructionMetaModels();
    metaDataBuildingModels = ConstructionManagerHelper::SavedMetaDataBuildingModels();
    // Records go onto the models before the sorting. Without them a construction already paid for
    // would be treated as one without a record.
    const bool hasTaskBoard = AttachRestrictions();
    UpdateConstructionsInfos();

    functionManager->Awake();
    functionManager->RefreshFunctionModels();
    // Reads the displayed IDs, so it has to follow UpdateConstructionsInfos.
    RefreshEnableForNpcToVisitCons();
    if (hasTaskBoard)
        Hub().TryAwakeDailyTaskManager();
}

bool ConstructionManager::AttachRestrictions()
{
    // Read before the loop, because RememberIfUnlocked fills this very list. Tested inside, it
    // would turn false after the first unlocked construction and the rest would be left out.
    const bool rebuildsUnlockedIDs = unlockedConstructionIDs.empty();
    bool hasTaskBoard = false;
    for (const auto& [id, record] : restrictionModels) {
        ConstructionItemModel* model = ItemModel(id);
        // A record whose construction is not in the catalogue is passed over but stays in
        // restrictionModels, so it is saved again.
        if (!model)
            continue;
        // The model and restrictionModels now share one record, so what is later paid through the
        // model is also what Save writes.
        model->Restriction = record;
        // The catalogue's price is set before the record is asked whether it is paid, so that a
        // changed price is taken into account.
        record->SetUnlockPrice(model->Catalogue().UnlockPrice);
        if (record->IsPaid())
            record->SetUnlocked();
        if (record->IsUnlocked && model->HasLevelModels())
            Unlock(*record);
        if (rebuildsUnlockedIDs)
            RememberIfUnlocked(*model);
        hasTaskBoard |= model->Function() == FunctionType::DailyTask;
    }
    return hasTaskBoard;
}

// The lists hold pointers into constructionDictionary, so its entries must stay where they are
// once this has run.
void ConstructionManager::UpdateConstructionsInfos()
{
    for (auto& [id, model] : constructionDictionary) {
        switch (GetSingleConstructionStatus(model)) {
        // A replaced construction is listed as displayed too, which keeps Reveal from showing it
        // again.
        case ConstructionStatus::UnlockedAndReplaced:
        case ConstructionStatus::UnlockedAndDisplaying:
            displayedConstructionIDs.push_back(id);
            displayedConstructionDict[id] = &model;
            break;
        case ConstructionStatus::TriggerEnabled: triggerEnabledModels[id] = &model; break;
        case ConstructionStatus::None: AddToWaitingLists(model); break;
        }
        if (DecoratesNest(model))
            nestDecorateConsDict[model.Catalogue().NestID].push_back(&model);
    }
}

// One construction can wait in several lists. If it needs level 5 and one ground and the level
// comes first, Reveal still finds it locked and leaves it out; the ground's list then brings it up
// again.
void ConstructionManager::AddToWaitingLists(const ConstructionItemModel& model)
{
    // A level already reached will not be announced again, so only a level still ahead is worth
    // waiting for.
    if (IsConstructionLockedByGameLevel(model))
        preLevelDict[model.Catalogue().UnlockLevel].push_back(model.ConstructionID);
    for (const std::string& id : model.Catalogue().PREConstructionIDs)
        preConstructionIDDict[id].push_back(model.ConstructionID);
    for (const std::string& id : model.Catalogue().UnlockedGroundIDs)
        preGroundIDDict[id].push_back(model.ConstructionID);
}

// The result speaks for the two lists saved here and not for the function manager, which is saved
// before the guarded part.
bool ConstructionManager::Save()
{
    functionManager->Save();
    return engine::Guarded([this] {
        SavedState::Save(Keys::PLAYER_PREFS_KEY, restrictionModels);
        SavedState::Save(Keys::UNLOCKED_CONSTRUCTION_IDS, unlockedConstructionIDs);
    });
}

void ConstructionManager::ReportProgress()
{
    const auto report = [](const char* name, int count) {
        Tracker::Send(Tracker::Category::GAME, "progress", "opened_count", {}, {}, {{name, count}});
    };
    report("opened_building_count", UnlockedConstructionsCount());
    report("total_building_count", static_cast<int>(constructionDictionary.size()));
}

void ConstructionManager::RebornNeeded()
{
    for (const EventName name : {EventName::GroundUnlocked, EventName::GroundUpgraded, EventName::LevelUp})
        Bus().RemoveObserver(*this, name);
    ::KRGame::GameHelper::DeletePlayerPrefKey(Keys::PLAYER_PREFS_KEY);
    functionManager->RebornNeeded();
}

void ConstructionManager::AddDisplayedConstructionID(const std::string& id)
{
    AddOnce(displayedConstructionIDs, id);
}

// This is more than a query: it unlocks a record that is fully paid and enters the model's record
// among those to be saved. A model with a record is not checked for locks any more, so one that
// was partly paid stays for sale.
ConstructionStatus ConstructionManager::GetSingleConstructionStatus(ConstructionItemModel& model)
{
    if (!model.Restriction)
        return StatusWithoutRecord(model);
    if (!model.IsUnlocked()) {
        if (!model.Restriction->IsPaid())
            return ConstructionStatus::TriggerEnabled;
        Unlock(*model.Restriction);
    }
    RefreshSingleConstructionItemModel(model);
    // The first wharf gives way as soon as the second one is unlocked, although its own record
    // stays unlocked.
    if (model.ConstructionID == Keys::WHARF_0_CONS_ID) {
        if (const auto* bigWharf = ItemModel(Keys::WHARF_1_CONS_ID); bigWharf && bigWharf->IsUnlocked())
            return ConstructionStatus::UnlockedAndReplaced;
    }
    return ConstructionStatus::UnlockedAndDisplaying;
}

ConstructionStatus ConstructionManager::StatusWithoutRecord(ConstructionItemModel& model)
{
    const auto& row = model.Catalogue();
    if (row.UnlockType == CurrencyType::Unknown)
        return ConstructionStatus::None;
    // This comes before the lock check, so a construction that costs no coins stands whatever
    // level, grounds or constructions it names.
    if (row.UnlockType == CurrencyType::Coin && row.UnlockPrice <= 0) {
        model.UpdateConsumedCoin(row.UnlockPrice);
        // Follows the payment so that the record then on the model gets into restrictionModels and
        // is saved.
        RefreshSingleConstructionItemModel(model);
        return ConstructionStatus::UnlockedAndDisplaying;
    }
    return IsConstructionLocked(model) ? ConstructionStatus::None : ConstructionStatus::TriggerEnabled;
}

ConstructionStatus ConstructionManager::GetSingleConstructionIDStatus(const std::string& id)
{
    ConstructionItemModel* model = ItemModel(id);
    return model ? GetSingleConstructionStatus(*model) : ConstructionStatus::None;
}

bool ConstructionManager::IsDisplaying(const std::string& id)
{
    return GetSingleConstructionIDStatus(id) == ConstructionStatus::UnlockedAndDisplaying;
}

bool ConstructionManager::IsConstructionLockedByGameLevel(const ConstructionItemModel& model) const
{
    return Hub().levelManager().Level() < model.Catalogue().UnlockLevel;
}

// All grounds named must be at their highest level; one that is merely unlocked is not enough. An
// empty list locks nothing.
bool ConstructionManager::IsConstructionPreGroundsLocked(const ConstructionItemModel& model) const
{
    return std::ranges::any_of(model.Catalogue().UnlockedGroundIDs,
                               [this](const std::string& id) { return !Contains(maxLevelGroundIDs, id); });
}

// A replaced construction still counts as built here. The status of one without a record can ask
// for its own prerequisites in turn, so the catalogue must not let them form a circle. An ID that
// is not in the catalogue has status None and keeps the construction locked.
bool ConstructionManager::IsConstructionPreConstructionLocked(const ConstructionItemModel& model)
{
    return std::ranges::any_of(model.Catalogue().PREConstructionIDs, [this](const std::string& id) {
        const ConstructionStatus status = GetSingleConstructionIDStatus(id);
        return status == ConstructionStatus::TriggerEnabled || status == ConstructionStatus::None;
    });
}

bool ConstructionManager::IsConstructionLocked(const ConstructionItemModel& model)
{
    return IsConstructionLockedByGameLevel(model) || IsConstructionPreGroundsLocked(model) ||
           IsConstructionPreConstructionLocked(model);
}

void ConstructionManager::ReceivedGroundUpgraded()
{
    maxLevelGroundIDs = Hub().groundManager().MaxLevelGroundIDs();
    // Walks a copy, so the loop does not depend on maxLevelGroundIDs staying unchanged while
    // constructions are revealed. Grounds dealt with earlier have no list left and reveal nothing.
    for (const std::string& groundID : IDs(maxLevelGroundIDs)) {
        DealTryShowConstructionWithGrounds(groundID);
        functionManager->RefreshFunctionModels();
    }
}

void ConstructionManager::DealTryShowConstructionWithGrounds(const std::string& groundID)
{
    Reveal(preGroundIDDict.ValueOr(groundID));
    // The list can go even if some of its constructions are still locked, because what they lack
    // has a list of its own.
    preGroundIDDict.erase(groundID);
}

void ConstructionManager::ReceivedLevelUp()
{
    DealTryShowConstructionWithLevel(Hub().levelManager().Level());
    functionManager->RefreshFunctionModels();
}

void ConstructionManager::DealTryShowConstructionWithLevel(int level)
{
    for (const ConstructionItemModel* model : Reveal(preLevelDict.ValueOr(level)))
        RememberIfUnlocked(*model);
    preLevelDict.erase(level);
}

// Checks each ID again, since one fulfilled condition may not be the last. The result holds those
// that are for sale or built, including any that were on display before and are not shown a second
// time.
ConstructionManager::Models ConstructionManager::Reveal(const IDs& waiting)
{
    Models revealed;
    for (const std::string& id : waiting) {
        const ConstructionStatus status = GetSingleConstructionIDStatus(id);
        if (status == ConstructionStatus::None)
            continue;
        // ItemModel cannot be null here, because an unknown ID has status None and was skipped
        // above.
        ConstructionItemModel& model = *revealed.emplace_back(ItemModel(id));
        if (status == ConstructionStatus::TriggerEnabled)
            triggerEnabledModels[id] = &model;
        if (!Contains(displayedConstructionIDs, id))
            objManager->TryShowConstructionItem(model, false);
    }
    return revealed;
}

void ConstructionManager::RememberIfUnlocked(const ConstructionItemModel& model)
{
    if (model.IsUnlocked())
        AddOnce(unlockedConstructionIDs, model.ConstructionID);
}

void ConstructionManager::ConsumeCoinToUnlockModel(ConstructionItemModel& model, double coins)
{
    // The sum of the steps can fall a rounding error short of the price, which no further coin would then make up.
    const bool paysTheRest = coins >= model.PriceLeft();
    const double paid = model.ConsumedCoin() + coins;
    // With a price of 500 and 450 paid, 50 more gives at least 500 even if the sum falls a hair
    // short. An overpayment is kept as it is: 80 more gives 530.
    model.UpdateConsumedCoin(paysTheRest ? std::max(paid, model.Catalogue().UnlockPrice) : paid);
    TryUnlockConstruction(model);
}

// Runs after every payment, so most of it must do no harm when nothing is unlocked yet. The
// earlier state is noted first, so that the guide is refreshed just at the moment when the ticket
// gate opens.
void ConstructionManager::TryUnlockConstruction(ConstructionItemModel& model)
{
    const bool wasLocked = !model.IsUnlocked();
    if (!model.Restriction && model.Catalogue().UnlockPrice <= 0)
        model.UpdateConsumedCoin(0);
    else if (model.Restriction && wasLocked && model.Restriction->IsPaid())
        Unlock(*model.Restriction);
    if (wasLocked && model.IsUnlocked() && model.Function() == FunctionType::TicketGate)
        Hub().GuideManager().RefreshGuide();
    RememberIfUnlocked(model);
    RefreshMissionAbout(model.ConstructionID);
}

void ConstructionManager::RefreshSingleConstructionItemModel(const ConstructionItemModel& model)
{
    // An entry that exists already is left alone; this adds the record of a construction paid for
    // since the start.
    if (model.Restriction)
        restrictionModels.try_emplace(model.ConstructionID, model.Restriction);
}

void ConstructionManager::UnlockedConstruction(ConstructionItemModel& model)
{
    const std::string& id = model.ConstructionID;
    Tracker::Send(Tracker::Category::CONSTRUCTION, "building", "done", {}, {},
                  {{"construction_id", id}, {"type", static_cast<int>(model.Function())}});
    if (id == Keys::WHARF_1_CONS_ID)
        Tracker::Send(Tracker::Category::CONSTRUCTION, "building", "level_up");
    functionManager->RefreshFunctionModels();
    if (DecoratesNest(model)) {
        Tracker::Send(Tracker::Category::NEST, "build", "construction", {}, {}, {{"construction_id", id}});
        // The nest gets the weight before the notification goes out, so observers find it counted.
        Hub().NestManager().NestConstructionCompleted(model.Catalogue().NestID, model.Catalogue().NestWeight);
        Bus().PostNotification(EventName::NestStarIncrease, {model.Catalogue().NestID});
    }
    StartFunction(model);
    RememberIfUnlocked(model);
}

void ConstructionManager::StartFunction(ConstructionItemModel& model)
{
    switch (model.Function()) {
    case FunctionType::Wharf: functionManager->WharfManager().WharfConstructionFinished(model); break;
    case FunctionType::TicketGate: functionManager->TicketGateManager().RefreshWicketsStatus(); break;
    // Shops and rides share a step, since both become places for visitors to go to.
    case FunctionType::GoldEarning:
    case FunctionType::EntertainmentFacilities: RefreshEnableForNpcToVisitCons(); break;
    case FunctionType::ResearchCenter: functionManager->ResearchManager().TryInitializeWorkbench(); break;
    case FunctionType::LandingField: functionManager->LandingManager().TryInitialize(); break;
    case FunctionType::DailyTask: Hub().TryAwakeDailyTaskManager(); break;
    default: break;
    }
}

void ConstructionManager::UnlockAnimationFinished(ConstructionItemModel& model)
{
    const std::string& id = model.ConstructionID;
    // The lists change only if the construction really stands. The function models and the
    // notification below are dealt with in either case.
    if (IsDisplaying(id)) {
        // Until this point a paid construction is still among those for sale, as the entry
        // outlasts its animation.
        triggerEnabledModels.erase(id);
        AddDisplayedConstructionID(id);
        displayedConstructionDict[id] = &model;
        if (id == Keys::WHARF_1_CONS_ID) {
            if (auto* starterWharf = objManager->ConstructionItemPresenterForConstructionID(Keys::WHARF_0_CONS_ID))
                starterWharf->NeedDestroySelf();
        }
        // Constructions that named this one as a prerequisite get their chance now. One that still
        // lacks a level or a ground is left out and comes up with that event.
        for (const ConstructionItemModel* follower : Reveal(preConstructionIDDict.ValueOr(id)))
            RememberIfUnlocked(*follower);
    }
    if (model.Function() != FunctionType::Decoration)
        functionManager->RefreshFunctionModels();
    // Sent last, so observers find the lists and the revealed followers up to date.
    Bus().PostNotification(EventName::ConstructionUnlockFinished);
}

// If several constructions have the type, the first in the dictionary's order is returned, whether
// it is built or not. Null means that there is none.
ConstructionItemModel* ConstructionManager::ItemModelForType(FunctionType functionType)
{
    for (auto& [id, model] : constructionDictionary) {
        if (model.Function() == functionType)
            return &model;
    }
    return nullptr;
}

int ConstructionManager::UnlockedConstructionsCount() const
{
    // Counts the models themselves and not unlockedConstructionIDs, so it does not depend on that
    // list being complete.
    return static_cast<int>(
        std::ranges::count_if(constructionDictionary, [](const auto& entry) { return entry.second.IsUnlocked(); }));
}

const ConstructionManager::MetaDataBuildingModel*
ConstructionManager::MetaDataBuildingModelForID(const std::string& id) const
{
    return metaDataBuildingModels.Find(id);
}

// Compares what is left to pay and not the full price: one of 1000 with 900 paid comes before an
// untouched one of 200. On a tie the first found stays, and null means that nothing is for sale.
ConstructionItemModel* ConstructionManager::LeastCostLockingConstructionItemModel()
{
    ConstructionItemModel* cheapest = nullptr;
    for (const auto& [id, model] : triggerEnabledModels) {
        // The status is asked again because a construction that is paid for stays in
        // triggerEnabledModels until its animation ends.
        if (GetSingleConstructionStatus(*model) == ConstructionStatus::TriggerEnabled &&
            (!cheapest || model->PriceLeft() < cheapest->PriceLeft()))
            cheapest = model;
    }
    return cheapest;
}

engine::Object* ConstructionManager::PriceBoardObjectForItemModel(const ConstructionItemModel& model) const
{
    const auto* presenter = objManager->ConstructionItemPresenterForConstructionID(model.ConstructionID);
    return presenter ? presenter->PriceBoardObject() : nullptr;
}

engine::Object* ConstructionManager::InteractionTriggerForItemModel(const ConstructionItemModel& model) const
{
    const auto* presenter = objManager->ConstructionItemPresenterForConstructionID(model.ConstructionID);
    return presenter ? presenter->InteractionTrigger() : nullptr;
}

engine::Object* ConstructionManager::InteractionTriggerForType(FunctionType functionType)
{
    const ConstructionItemModel* model = ItemModelForType(functionType);
    return model ? InteractionTriggerForItemModel(*model) : nullptr;
}

// Built anew from the displayed IDs, so a new shop or ride appears here once its ID has been added
// to them. IDs without a model are skipped.
void ConstructionManager::RefreshEnableForNpcToVisitCons()
{
    isEnableForNpcToVisitCons.clear();
    for (const std::string& id : displayedConstructionIDs) {
        ConstructionItemModel* model = ItemModel(id);
        if (model && (model->Function() == FunctionType::GoldEarning ||
                      model->Function() == FunctionType::EntertainmentFacilities))
            isEnableForNpcToVisitCons.push_back(model);
    }
}

void ConstructionManager::RefreshQueues()
{
    for (ConstructionItemModel* model : IsEnableForNpcToVisitCons())
        model->RefreshQueue();
}

} // namespace ZOKM::KRGame::PlayRoom
