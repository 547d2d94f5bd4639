/*
 * Carries a construction through its purchases: the first unlock payment creates its saved state,
 * and levels and abilities are then bought from the wallets. A purchase checks, pays, changes the
 * saved state, and then refreshes the wharf, gate or line, the current mission and the scene, in
 * that order. Owned abilities are held twice, as saved keys and as a lazily built list of
 * catalogue records, which must be rebuilt when the keys change. Reading that list can itself
 * grant automatic abilities, which runs the purchase path from inside a getter.
 */
#include "park/constructions/ConstructionItemModel.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "economy/shop/IAPDialog.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "playscreen/scene/ParkScenePresenter.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/lines/NPCCheckInQueue.h"
#include "visitors/lines/NPCQueue.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/TicketGateManager.h"
#include "visitors/places/WharfManager.h"

using KRGame::CoinManager;
using KRGame::CurrencyType;
using KRGame::Hub;
using MissionType = KRGame::MainMissionsManager::MissionConditionType;

namespace ZOKM::KRGame::Model {
namespace {

struct Purchase {
    std::string_view itemName;
    void (CoinManager::*consumeCoins)(double);
};

constexpr Purchase LEVEL{"upgrade_cons_level", &CoinManager::ConsumeCoinForUpgradeConsLevel};
constexpr Purchase ABILITY{"upgrade_cons_ability", &CoinManager::ConsumeCoinForUpgradeConsAbility};

bool Refuse(std::string_view reasonKey, IAPDialog::PageType page)
{
    ShowToast(reasonKey);
    Dialogs().GetIAPDialog().Show(page);
    return false;
}

// Takes the money before it returns true, so callers must finish their other checks first. A
// balance equal to the price is enough.
bool Pay(const Purchase& purchase, CurrencyType currency, double price)
{
    if (currency == CurrencyType::Diamond) {
        if (Hub().diamondManager().Diamond() < price)
            return Refuse("error_diamond_not_enough", IAPDialog::PageType::Diamond);
        Hub().diamondManager().ConsumeDiamond(price, purchase.itemName);
    } else if (currency == CurrencyType::Coin) {
        if (Hub().coinManage().CurrentCoin() < price)
            return Refuse("error_coin_not_enough", IAPDialog::PageType::Coin);
        std::invoke(purchase.consumeCoins, Hub().coinManage(), price);
    }
    return true;
}

/// `Target` is the record whose ids such a mission names.
template <class Target>
void RefreshMission(MissionType type, const ConstructionItemModel& construction)
{
    // The type is compared before the id is split, since `TargetID` is read in the form that
    // `Target` defines.
    auto* mission = Hub().MainMissionsManager().GetCurrentModel();
    if (mission && mission->ConditionType == type &&
        std::get<0>(Target::SplitString(mission->TargetID)) == &construction)
        mission->RefreshStatus();
}

/// The level that a saved key gives of that type of ability; none for another type, or a malformed key.
std::optional<int> LevelInKey(const std::string& key, const std::string& type)
{
    // Read from the end, so a construction id may hold underscores: for type "1", "shop_3_1_2"
    // splits into shop, 3, 1 and 2, and gives 2.
    const auto pieces = engine::Split(key, '_');
    if (pieces.size() < 2 || pieces[pieces.size() - 2] != type)
        return std::nullopt;
    return engine::ParseInt(pieces.back());
}

auto* PresenterOf(const ConstructionItemModel& construction)
{
    return Constructions().ObjManager().ConstructionItemPresenterForConstructionID(construction.ConstructionID);
}

} // namespace

// `amount` is the total paid so far, not an addition. At a price of 500, a first call with 200
// creates a locked state at level 0, and one with 500 an unlocked state at level 1. Later calls
// store the amount and leave the lock and level alone.
void ConstructionItemModel::UpdateConsumedCoin(double amount)
{
    if (Restriction) {
        Restriction->UpdateConsumedCoin(amount);
        return;
    }
    const bool paid = Catalogue().UnlockPrice <= amount;
    Restriction =
        std::make_shared<RestrictionModel>(paid, Catalogue().UnlockPrice, Catalogue().UnlockType, amount, paid ? 1 : 0);
}

const ConstructionItemModel::LevelModel* ConstructionItemModel::CurrentLevelModel() const
{
    return Restriction ? MetaData.LevelModels.Find(Level()) : nullptr;
}

// Relies on levels numbered from 1 without gaps, as their count stands for the highest: with 3
// levels, level 3 has no next.
const ConstructionItemModel::LevelModel* ConstructionItemModel::NextLevelModel() const
{
    return Restriction && Level() < std::ssize(MetaData.LevelModels) ? MetaData.LevelModels.Find(Level() + 1) : nullptr;
}

bool ConstructionItemModel::Upgradeable() const
{
    return Function() == FunctionType::Wharf || Function() == FunctionType::TicketGate ||
           Function() == FunctionType::GoldEarning || Function() == FunctionType::EntertainmentFacilities;
}

std::string ConstructionItemModel::IconPath() const
{
    if (!Upgradeable())
        return Catalogue().DisplayKey;
    const LevelModel* level = CurrentLevelModel();
    return level ? level->IconName : "";
}

// With levels 1 to 3 in one stage and 4 to 6 in another, level 2 steps to 3 and 4, and stops there
// because 4 has another name. In the last stage it ends at the highest level, so 5 gives 6.
int ConstructionItemModel::NextAdvancedLevel() const
{
    const LevelModel* current = CurrentLevelModel();
    if (!current)
        return -1;
    int level = Level();
    while (MetaData.LevelModels.contains(level + 1) && MetaData.LevelModels.at(level).Name == current->Name)
        ++level;
    return level;
}

// With the same stages, level 5 steps down to 4 and then 3. In the first stage it ends at the
// lowest level, so 2 gives 1.
int ConstructionItemModel::LastAdvancedLevel() const
{
    const LevelModel* current = CurrentLevelModel();
    if (!current)
        return -1;
    int level = Level();
    while (MetaData.LevelModels.contains(level - 1) && MetaData.LevelModels.at(level).Name == current->Name)
        --level;
    return level;
}

bool ConstructionItemModel::TryUpgrade()
{
    const LevelModel* next = NextLevelModel();
    if (!next || !Pay(LEVEL, next->UpgradeType, next->CostCount()))
        return false;
    // Comes before the refreshes, which depend on the new level. `next` points into the catalogue,
    // so it still names the level just bought.
    Restriction->SetConstructionLevel(Level() + 1);
    RefreshFunction();
    RefreshMission<LevelModel>(MissionType::ConsLevel, *this);
    if (auto* scene = Constructions().ObjManager().ParkScenePresenter())
        scene->UpgradeConstruction(*this, next, nullptr);
    return true;
}

ConstructionItemModel::Abilities ConstructionItemModel::CurrentUnlockedAbilityModels()
{
    if (!Restriction)
        return {};
    // Saved keys take precedence over the first automatic grant. The flag in the next condition is
    // cleared before the grant runs, so a read during the grant does not start it again, and it is
    // tested last, so a locked construction does not use it up.
    if (!currentUnlockedAbilityModels && !Restriction->UnlockedAbilityKeys.empty())
        RebuildOwnedAbilities();
    // Not while it is only partly paid: an ability would give it a line, and visitors would walk up to nothing.
    if (!currentUnlockedAbilityModels && IsUnlocked() && std::exchange(isFirstTimeGetUnlockedAbilityModels, false))
        CheckAbilityModelAutoUnlock();
    return currentUnlockedAbilityModels.value_or(Abilities{});
}

// Keys without a catalogue record are left out of the list but stay in the save.
void ConstructionItemModel::RebuildOwnedAbilities()
{
    auto& owned = currentUnlockedAbilityModels.emplace();
    for (const std::string& key : Restriction->UnlockedAbilityKeys) {
        if (const AbilityModel* ability = MetaData.AbilityModelDict.Find(key))
            owned.push_back(ability);
    }
}

const ConstructionItemModel::AbilityModel* ConstructionItemModel::UnlockedAbilityModel(AbilityImpactType type)
{
    const Abilities owned = CurrentUnlockedAbilityModels();
    const auto found = std::ranges::find(owned, type, &AbilityModel::ImpactType);
    return found == owned.end() ? nullptr : *found;
}

bool ConstructionItemModel::IsAbilityModelUnlocked(const AbilityModel& ability) const
{
    // A key of another type gives no level, and an empty optional compares below a number, so it
    // does not match. Holding level 3 covers levels 1 to 3.
    return Restriction && std::ranges::any_of(Restriction->UnlockedAbilityKeys, [&](const std::string& key) {
               return MetaData.AbilityModelDict.contains(key) && LevelInKey(key, ability.Type()) >= ability.Level();
           });
}

bool ConstructionItemModel::IsPreAbilityUnlocked(const AbilityModel& ability) const
{
    // An empty list passes, and an id that the catalogue lacks does not block.
    return std::ranges::all_of(ability.PreAbilityIDs, [this](const std::string& id) {
        const AbilityModel* prerequisite = MetaData.AbilityModelDict.Find(id);
        return !prerequisite || IsAbilityModelUnlocked(*prerequisite);
    });
}

bool ConstructionItemModel::IsAbilityModelUnlockable(const AbilityModel& ability) const
{
    return Restriction && (ability.AutoUnlocked || (Level() >= ability.PreConsLevel && IsPreAbilityUnlocked(ability)));
}

ConstructionItemModel::Abilities ConstructionItemModel::PreAbilityUnlockedAbilityModels() const
{
    Abilities offered;
    for (const auto& [id, ability] : MetaData.AbilityModelDict) {
        if (!IsAbilityModelUnlocked(ability) && IsPreAbilityUnlocked(ability))
            offered.push_back(&ability);
    }
    return offered;
}

void ConstructionItemModel::CheckAbilityModelAutoUnlock()
{
    // Loops over a snapshot, because `TryUnlockAbilityModel` calls back here. Granting A may thus
    // grant B, which required A; if B is also in the outer list, it is refused there as already
    // owned.
    for (const AbilityModel* ability : PreAbilityUnlockedAbilityModels()) {
        if (ability->AutoUnlocked)
            TryUnlockAbilityModel(ability->ID);
    }
}

bool ConstructionItemModel::TryUnlockAbilityModel(const std::string& abilityID)
{
    const AbilityModel* ability = MetaData.AbilityModelDict.Find(abilityID);
    if (!ability || !IsAbilityModelUnlockable(*ability) || IsAbilityModelUnlocked(*ability))
        return false;
    if (!ability->AutoUnlocked && !Pay(ABILITY, ability->UpgradeType, ability->CostCount()))
        return false;
    Own(*ability);
    // The first level of either type provides the attendant, so a visitor waiting for check-in can
    // go ahead.
    const bool isTeller =
        ability->ImpactType == AbilityImpactType::CashingTime || ability->ImpactType == AbilityImpactType::WicketIndex1;
    if (isTeller && ability->Level() == 1)
        AnnounceCheckinEnabled();
    CheckAbilityModelAutoUnlock();
    RefreshFunction();
    RefreshMission<AbilityModel>(MissionType::ConsAbilityLevel, *this);
    if (auto* scene = Constructions().ObjManager().ParkScenePresenter())
        scene->UpgradeConstruction(*this, nullptr, ability);
    return true;
}

void ConstructionItemModel::Own(const AbilityModel& ability)
{
    auto& keys = Restriction->UnlockedAbilityKeys;
    // Keeps one key per type: level 2 overwrites the key of level 1 in place. Levels are not
    // compared here; `TryUnlockAbilityModel` has already refused any level that is covered.
    const auto lower = std::ranges::find_if(keys, [&](const std::string& key) {
        return MetaData.AbilityModelDict.contains(key) && LevelInKey(key, ability.Type());
    });
    if (lower == keys.end())
        keys.push_back(ability.ID);
    else
        *lower = ability.ID;
    RebuildOwnedAbilities();
}

// Other types also reach `RefreshQueue`, which does nothing unless it is a shop or a ride.
void ConstructionItemModel::RefreshFunction()
{
    if (Function() == FunctionType::Wharf)
        ConsFunctions().WharfManager().RefreshWharfStatus();
    else if (Function() == FunctionType::TicketGate)
        ConsFunctions().TicketGateManager().RefreshWicketsStatus();
    else
        RefreshQueue();
}

void ConstructionItemModel::RefreshQueue()
{
    auto& tour = NPCTourManager::Instance();
    if (Function() == FunctionType::GoldEarning) {
        if (auto* line = tour.InitShopQueue(ConstructionID))
            line->SetMaxLength(MaxQueueCount());
    } else if (Function() == FunctionType::EntertainmentFacilities) {
        if (auto* line = tour.InitEntertainmentQueue(ConstructionID))
            line->SetMaxLength(MaxQueueCount());
    }
}

// A yes is kept, while a no is looked up again on the next call, since an ability may be bought in
// between.
bool ConstructionItemModel::IsTellerUnlocked()
{
    isTellerUnlocked = isTellerUnlocked || UnlockedAbilityModel(AbilityImpactType::WicketIndex1) ||
                       UnlockedAbilityModel(AbilityImpactType::CashingTime);
    return isTellerUnlocked;
}

void ConstructionItemModel::SetIsArtificialCheckin(bool value)
{
    // Set first, so that a visitor released below already finds check-in enabled.
    isArtificialCheckin = value;
    if (value)
        AnnounceCheckinEnabled();
    if (auto* presenter = PresenterOf(*this))
        presenter->NeedArtificialCheckin(value);
}

void ConstructionItemModel::AnnounceCheckinEnabled()
{
    // Emptied before it runs, so the callback can set a new one without having it wiped
    // afterwards.
    if (const engine::Action waiting = std::exchange(OnCheckinEnabled, nullptr))
        waiting();
}

// The player's own service takes precedence over the presenter; with neither, the call does
// nothing.
void ConstructionItemModel::OnNpcCheckIn()
{
    if (isArtificialCheckin)
        Hub().PlayerPresenter()->StartCheckIn();
    else if (auto* presenter = PresenterOf(*this))
        presenter->NPCCheckinOnce();
}

void ConstructionItemModel::OnNpcCheckInFinish()
{
    if (isArtificialCheckin)
        Hub().PlayerPresenter()->StopCheckIn();
    else if (auto* presenter = PresenterOf(*this))
        presenter->NPCCheckFinish();
}

} // namespace ZOKM::KRGame::Model
