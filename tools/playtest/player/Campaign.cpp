/*
 * Plays the game by a fixed list of errands until a level is reached or the park is complete. Each
 * turn clears the screen and runs the first errand that finds something to do and the money for
 * it; when none does, the player earns coins. Errands only decide, from the game's own models, and
 * leave the walking and tapping to Player. The time between errands is recorded for the report and
 * limits how long the game may offer nothing. After the tutorial, PlayCampaign repeats such turns.
 */
#include "playtest/player/Campaign.h"

#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "park/management/ManagementCenterManager.h"
#include "playtest/Route.h"
#include "playtest/player/Player.h"
#include "playtest/player/Tutorial.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/director/NPCManager.h"

namespace playtest {
namespace {

using namespace KRGame;
using engine::Seconds;
using Mission = MainMissionsManager::MainMissionSingleModel;

/// Without any progress for this long, the game counts as stuck.
constexpr auto LONGEST_WAIT = 60min;
// Counts errands in a row that report success but leave Achievements() as it was; the thirteenth
// one throws.
constexpr int MOST_FUTILE_ERRANDS = 12;

// Any currency other than diamonds is compared with the coins.
bool CanAfford(CurrencyType currency, double price)
{
    return price <= (currency == CurrencyType::Diamond ? Hub().diamondManager().Diamond() : Coins());
}

const Mission* CurrentMission()
{
    return Hub().MainMissionsManager().CurrentModel();
}

bool IsEverythingDone()
{
    return !CurrentMission() && std::ranges::all_of(Hub().groundManager().GroundItemModels(), [](const auto& plot) {
        return plot.second.IsAtMaxLevel();
    }) && std::ranges::all_of(Constructions().ConstructionItemModels(), [](const auto& building) {
        return building.second.IsUnlocked();
    });
}

/// Any errand that works changes this.
auto Achievements()
{
    // Coins are not part of this, so an errand that merely moves coins counts as futile.
    return std::tuple(Hub().levelManager().Exp(), BuffManager::BasicIncome(), Hub().diamondManager().Diamond(),
                      Hub().DinoManager().UnlockedDinoModels().size(),
                      Hub().DinoManager().FetchAllUnlockedHasNestModels().size(),
                      CurrentMission() ? CurrentMission()->ID : "");
}

/// Each errand gives false when there is nothing to do, or not the money for it.
class Campaign {
public:
    explicit Campaign(Playthrough& play) : play(play), player(play), progressAt(play.Played()) {}

    void TakeATurn();
    /// The last stretch, from the last level to the park's completion, has its longest wait too.
    void ReportCompletion();

private:
    bool ClaimMission();
    bool DigAnEgg();
    bool HouseDinos();
    bool HireAnAttendant();
    bool WorkOnMission();
    bool BuyCheapest();
    bool BuyLevel(ConstructionItemModel& building);
    bool BuyAbility(const std::string& abilityID);
    bool BuyBonus(ManagementCenterModel::AbilityType type);
    bool BuyVisitorKind();
    void ReportLevel();

    Playthrough& play;
    Player player;
    // The level reported last, which lags behind the game's until ReportLevel runs. It starts at
    // the level reached in the tutorial, so those levels get no line.
    int level = Hub().levelManager().Level();
    Seconds progressAt;
    // The longest gap between errands since the last report; printing it sets it back to zero.
    Seconds longestWait{};
    int futileErrands = 0;
};

void Campaign::TakeATurn()
{
    player.ClearScreen();
    // Taken before the errand runs, so its own walking and tapping do not count. When one errand
    // ends at 100 s and the next begins at 340 s, the wait is 240 s.
    const Seconds waited = play.Played() - progressAt;
    const auto before = Achievements();
    // The first errand to give true ends the chain, so a turn runs at most one. The order is
    // therefore the priority: rewards and dinos come before anything that costs coins.
    if (ClaimMission() || DigAnEgg() || HouseDinos() || HireAnAttendant() || WorkOnMission() || BuyVisitorKind() ||
        BuyCheapest()) {
        longestWait = std::max(longestWait, waited);
        progressAt = play.Played();
        // An errand without effect still renews progressAt, so the limit on waiting would never
        // notice one that repeats forever. This counter does.
        futileErrands = Achievements() == before ? futileErrands + 1 : 0;
        if (futileErrands > MOST_FUTILE_ERRANDS)
            throw Broken("an errand is run again and again without effect");
    } else if (waited > LONGEST_WAIT) {
        throw Broken(fmt::format("nothing to do for an hour at level {}; the mission is \"{}\"", level,
                                 CurrentMission() ? CurrentMission()->Description() : ""));
    } else {
        player.Earn();
    }
    // Checked after earning as well as after errands, since both can raise the level. Two levels
    // gained in one turn give a single line.
    if (level != Hub().levelManager().Level())
        ReportLevel();
}

void Campaign::ReportLevel()
{
    level = Hub().levelManager().Level();
    fmt::print("{}  level {:2}  {:>7}/min  longest wait {:4.0f} s  {:3} plots  {}\n", TimePlayed(play), level,
               KrHelper::DisplayCoin(BuffManager::IncomeWithBoosts()), std::exchange(longestWait, {}).count(),
               Hub().groundManager().UnlockedGroundCount(), CurrentMission() ? CurrentMission()->Description() : "");
    // Shows the line at once, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void Campaign::ReportCompletion()
{
    fmt::print("{}  the park is complete  longest wait {:4.0f} s since level {}\n", TimePlayed(play),
               std::exchange(longestWait, {}).count(), level);
    std::fflush(stdout);
}

bool Campaign::ClaimMission()
{
    return CurrentMission() && CurrentMission()->IsFinished() && player.TryTap("MainTaskButton") &&
           player.TryTap("MainTaskDialog/ClaimButton");
}

bool Campaign::DigAnEgg()
{
    const auto sites = DigSites();
    if (!sites.empty())
        player.Dig(sites.front());
    return !sites.empty();
}

// Looks for the first nest within reach that needs a merge or has a place to fill, and handles
// that one alone. An empty nest is settled before any merge, even when the homeless hold
// duplicates.
bool Campaign::HouseDinos()
{
    for (const NestModel* nest : Nests().UnlockedNestModels()) {
        const std::string& id = nest->nestID;
        DinoList dinos = Nests().NestedDinoModelsWithNestID(id);
        // Both answers must be read before the homeless join the list below. With two dinos in
        // three places and one homeless, there is room for one; afterwards the list holds three
        // and would say that the nest is full.
        const bool isEmpty = dinos.empty();
        const bool hasRoom = std::ssize(dinos) < Nests().DinoPlaceCurrentCount(id);
        const DinoList homeless = Nests().UnNestedDinoModelsWithNestID(id);
        dinos.insert(dinos.end(), homeless.begin(), homeless.end());
        // A shared nest opens to every group at once, maybe before the way to it is bought.
        const auto zone = NestZone(id);
        if (!zone || !FindRoute(Hands::AvatarPosition(), *zone, Player::ZONE_REACH))
            continue;
        // A homeless dino may be the twin of a housed one, which is why the joined list is
        // searched. A merge goes before settling, and also works when the nest is full.
        if (!isEmpty && DinoMergeManager::IsDinosHaveAnyDuplicates(dinos))
            player.Merge(id);
        else if (hasRoom && !homeless.empty())
            player.Settle(id);
        else
            continue;
        return true;
    }
    return false;
}

bool Campaign::HireAnAttendant()
{
    // Stops at the first building where something was bought, so a turn makes one purchase at
    // most.
    return std::ranges::any_of(Constructions().DisplayedConstructionDict(), [this](const auto& entry) {
        const auto* attendant = AttendantOnOffer(entry.first);
        return attendant && BuyAbility(attendant->ID);
    });
}

bool Campaign::WorkOnMission()
{
    using enum Mission::MissionConditionType;
    const Mission* mission = CurrentMission();
    if (!mission)
        return false;
    // What the target means depends on the condition: the ID of a building's level, the ID of an
    // ability, or the number of a bonus type. Other conditions give false and are left to the
    // remaining errands.
    const std::string target = mission->TargetID;
    switch (mission->ConditionType) {
    case ConsLevel: return BuyLevel(*ConstructionItemModel::LevelModel::SplitString(target).first);
    case ConsAbilityLevel: return BuyAbility(target);
    case ManagementCenterAbilityLevel: return BuyBonus(ManagementCenterModel::AbilityType{std::stoi(target)});
    default: return false;
    }
}

bool Campaign::BuyLevel(ConstructionItemModel& building)
{
    const auto* next = building.NextLevelModel();
    if (!next || !CounterZone(building.ConstructionID) || !CanAfford(next->UpgradeType, next->CostCount()))
        return false;
    player.BuyAt(building.ConstructionID, "Level");
    return true;
}

// Makes one purchase towards the ability, which may be a prerequisite or a level of the building
// instead. If the ability needs level 5 and the building is at 3, this call buys level 4 and gives
// true; later turns buy level 5 and then the ability itself.
bool Campaign::BuyAbility(const std::string& abilityID)
{
    ConstructionItemModel& building = *std::get<0>(ConstructionItemModel::AbilityModel::SplitString(abilityID));
    const auto& ability = building.MetaData.AbilityModelDict.at(abilityID);
    if (!CounterZone(building.ConstructionID) || building.IsAbilityModelUnlocked(ability))
        return false;
    // Tries the prerequisites in turn, each with its own prerequisites, until one of them leads to
    // a purchase. Those already unlocked give false and are passed over.
    if (!building.IsPreAbilityUnlocked(ability))
        return std::ranges::any_of(ability.PreAbilityIDs, [this](const auto& id) { return BuyAbility(id); });
    if (building.Level() < ability.PreConsLevel)
        return BuyLevel(building);
    if (!CanAfford(ability.UpgradeType, ability.CostCount()))
        return false;
    player.BuyAt(building.ConstructionID, abilityID);
    return true;
}

bool Campaign::BuyBonus(ManagementCenterModel::AbilityType type)
{
    const auto& centre = Hub().ManagementCenterManager();
    const auto next = centre.NextModelFor(centre.CurrentBonus(type));
    const auto* building = Constructions().ItemModelForType(ConstructionItemModel::FunctionType::ManagementCenter);
    const auto zone = CounterZone(building->ConstructionID);
    if (!zone || !next || !CanAfford(CurrencyType::Diamond, static_cast<double>(next->UnlockPrice)))
        return false;
    player.OpenAt(zone, "ManagementCenterDialog");
    // Every row has a button of the same name, so the row is told apart by the text of its
    // description.
    player.TapInList("ManagementCenterDialog", "BuyButton", I18N::Text(next->DescriptionKey));
    return true;
}

bool Campaign::BuyVisitorKind()
{
    for (const auto* kind : NPCManager::Instance().UnlockEnableNpcMetaData()) {
        const auto currency = static_cast<CurrencyType>(kind->UnlockType);
        const bool isAskedFor = CurrentMission() && CurrentMission()->TargetID == kind->ID;
        // Diamonds are kept for what a mission asks.
        if (!CanAfford(currency, kind->UnlockPrice) || (currency == CurrencyType::Diamond && !isAskedFor))
            continue;
        // The button is the way to every kind, so there is no point in trying the next one.
        if (!player.TryTap("NpcButton"))
            return false;
        player.TapInList("NPCDialog", "UnlockButton", I18N::Text(kind->ID));
        return true;
    }
    return false;
}

bool Campaign::BuyCheapest()
{
    const auto offers = Offers();
    // Only the first offer is looked at, which relies on Offers() putting the cheapest first. The
    // coins must cover all that is left to pay, so that no zone is left half paid.
    if (offers.empty() || offers.front().priceLeft() > Coins())
        return false;
    player.PayInto(offers.front());
    return true;
}

} // namespace

void PlayCampaign(Playthrough& play, std::optional<int> untilLevel)
{
    PlayTutorial(play);
    Campaign campaign(play);
    // The goal is checked before each turn, so a level that is already reached takes none. With a
    // limit of 5, turns go on through level 4.
    while (untilLevel ? Hub().levelManager().Level() < *untilLevel : !IsEverythingDone())
        campaign.TakeATurn();
    if (!untilLevel)
        campaign.ReportCompletion();
}

} // namespace playtest
