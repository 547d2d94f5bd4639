/*
 * Measures how far a mission has come, and words its description, its progress and the spot an
 * arrow should point to. The mission's ConditionType decides how TargetID is read and which
 * manager is asked. RefreshStatus stores the measured count, from which the progress text is made.
 * Descriptions take their arguments from the helpers below, where an empty optional means that the
 * target could not be resolved.
 */
#include "core/events/NotificationCenter.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "park/management/ManagementCenterManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/director/NPCManager.h"

namespace KRGame {
namespace {

using Mission = MainMissionsManager::MainMissionSingleModel;
using enum Mission::MissionConditionType;
using Arguments = std::optional<std::vector<std::string>>;

// One dinosaur target taken apart: "dino_1_3" gives the species "dino_1" and the level 3.
struct SpeciesAndLevel {
    std::string species;
    int level;
};

/// Reads "dino_1_3".
std::optional<SpeciesAndLevel> SplitDinoTarget(const std::string& target)
{
    const auto fields = engine::Split(target, '_');
    // Three fields are required because a species id has an underscore of its own: in "dino_1" the
    // last field belongs to the id and is no level.
    const auto level = fields.size() >= 3 ? engine::ParseInt(fields.back()) : std::nullopt;
    return level ? std::optional(SpeciesAndLevel{target.substr(0, target.rfind('_')), *level}) : std::nullopt;
}

/// Null for a mission about no construction, or an unknown one.
ConstructionItemModel* ConstructionOf(const Mission& mission)
{
    // The condition decides the form of TargetID: a plain construction id, or a text that names
    // the construction together with a level or an ability.
    switch (mission.ConditionType) {
    case ConsUnlocked:
    case ConsServeNpcCount: return Constructions().ItemModel(mission.TargetID);
    case ConsLevel: return ConstructionItemModel::LevelModel::SplitString(mission.TargetID).first;
    case ConsAbilityLevel: return std::get<0>(ConstructionItemModel::AbilityModel::SplitString(mission.TargetID));
    default: return nullptr;
    }
}

// The level wanted is part of TargetID and is not taken from TargetCount.
int TargetLevel(const Mission& mission)
{
    return ConstructionItemModel::LevelModel::SplitString(mission.TargetID).second;
}

ManagementCenterModel BonusOf(const Mission& mission)
{
    // TargetID is the ability type written as a number. Text that does not parse becomes -1.
    return Hub().ManagementCenterManager().CurrentBonus(
        static_cast<ManagementCenterModel::AbilityType>(engine::ParseInt(mission.TargetID).value_or(-1)));
}

int AbilityLevel(const Mission& mission)
{
    // The level within TargetID is not used here. The result is the level the player owns, or 0 if
    // the construction is unknown or the ability not unlocked.
    const auto [construction, type, level] = ConstructionItemModel::AbilityModel::SplitString(mission.TargetID);
    const auto* owned = construction ? construction->UnlockedAbilityModel(type) : nullptr;
    return owned ? owned->Level() : 0;
}

double CountDinos(const SpeciesAndLevel& wanted)
{
    return static_cast<double>(std::ranges::count_if(Hub().DinoManager().UnlockedDinoModels(), [&](const auto& dino) {
        // A higher level counts as well: for "dino_1_3", dinosaurs of that species at levels 3 and
        // 5 count, and one at level 2 does not.
        return dino->metaID == wanted.species && dino->Level >= wanted.level;
    }));
}

/// The count that the game's state gives; the mission's own where it gives none.
double Measure(const Mission& mission)
{
    const ConstructionItemModel* construction = ConstructionOf(mission);
    switch (mission.ConditionType) {
    // A construction that is still locked, or not found, leaves the count as it was.
    case ConsUnlocked: return construction && construction->IsUnlocked() ? 1 : mission.FinishedCount;
    case ConsLevel: return construction ? construction->Level() : 0;
    case ConsAbilityLevel: return AbilityLevel(mission);
    case ManagementCenterAbilityLevel: return BonusOf(mission).Level;
    case GroundTotalCount: return Hub().groundManager().UnlockedGroundCount();
    case UserLevel: return Hub().levelManager().Level();
    case OwnAssignedDinoCount: {
        const auto wanted = SplitDinoTarget(mission.TargetID);
        return wanted ? CountDinos(*wanted) : mission.FinishedCount;
    }
    // The comparison turns into 1 or 0, as does the nest's below.
    case OwnAssignedNpc: return std::ranges::count(NPCManager::Instance().UnlockedNPCItemStrs(), mission.TargetID) > 0;
    case NestUnlocked: {
        const auto* nest = Hub().NestManager().NestModelForID(mission.TargetID);
        return nest && nest->IsUnlocked();
    }
    // Visitors served and gold earned end up here: no total is looked up for them, so the
    // mission's own count is the record.
    default: return mission.FinishedCount;
    }
}

std::string Whole(double number)
{
    // Cuts off the fraction, so 2.9 reads "2" and progress is not rounded up to a target it has
    // not reached.
    return std::to_string(engine::TruncateToInt64(number));
}

Arguments ConstructionArguments(const Mission& mission)
{
    const ConstructionItemModel* construction = ConstructionOf(mission);
    if (!construction || construction->Catalogue().DisplayKey.empty())
        return std::nullopt;
    // The name comes first, and at most one more argument follows: the level, the ability's name
    // or the number of visitors. A mission to unlock the construction has the name alone.
    std::vector arguments{I18N::Text(construction->Catalogue().DisplayKey)};
    if (mission.ConditionType == ConsLevel)
        arguments.push_back(std::to_string(TargetLevel(mission)));
    else if (mission.ConditionType == ConsAbilityLevel)
        arguments.push_back(I18N::Text(construction->MetaData.AbilityModelDict.at(mission.TargetID).Name));
    else if (mission.ConditionType == ConsServeNpcCount)
        arguments.push_back(Whole(mission.TargetCount));
    return arguments;
}

Arguments DinoArguments(const Mission& mission)
{
    const auto wanted = SplitDinoTarget(mission.TargetID);
    const auto* species = wanted ? Hub().DinoManager().MetaModels().Find(wanted->species) : nullptr;
    if (!species)
        return std::nullopt;
    // The order is count, level, species: two of "dino_1_3" give "2", "3" and the species text. A
    // species without a description key borrows that of "dino_1".
    return {{Whole(mission.TargetCount), std::to_string(wanted->level),
             I18N::Text(species->descriptionKey.empty() ? "dino_1" : species->descriptionKey)}};
}

Arguments NestArguments(const Mission& mission)
{
    const auto* nest = Hub().NestManager().NestModelForID(mission.TargetID);
    if (!nest)
        return std::nullopt;
    std::vector arguments{I18N::Text(nest->metadataModel.name)};
    if (mission.ConditionType == NestServeNpcCount)
        arguments.push_back(Whole(mission.TargetCount));
    return arguments;
}

Arguments ArgumentsOf(const Mission& mission)
{
    using List = Arguments::value_type;
    switch (mission.ConditionType) {
    case ManagementCenterAbilityLevel:
        return List{I18N::Text(BonusOf(mission).DescriptionKey), Whole(mission.TargetCount)};
    case GroundTotalCount:
    case UserLevel: return List{Whole(mission.TargetCount)};
    case TotalEarnGold: return List{KrHelper::DisplayCoin(mission.TargetCount)};
    case OwnAssignedDinoCount: return DinoArguments(mission);
    case NestServeNpcCount:
    case NestUnlocked: return NestArguments(mission);
    case OwnAssignedNpc: {
        const auto* type = NPCManager::Instance().BaseNpcDataDict().Find(mission.TargetID);
        return type ? Arguments(List{I18N::Text(type->DesciptionKey)}) : std::nullopt;
    }
    // Any other condition lands here too. Where it concerns no construction the result is empty,
    // and so is the description.
    default: return ConstructionArguments(mission);
    }
}

} // namespace

void Mission::Describe(engine::Record& record)
{
    record("id", ID)("c_type", ConditionType)("t_id", TargetID)("t_c", TargetCount);
    record("r_gold", RewardGold)("r_diamond", RewardDiamond)("f_c", FinishedCount)("h_f", HasFinished);
}

bool Mission::IsDefined() const
{
    // A number that matches no enumerator has no name to find again, so the way there and back
    // tells whether the condition is a known one.
    return engine::EnumNamed<MissionConditionType>(engine::NameOf(ConditionType)).has_value();
}

void Mission::RefreshStatus()
{
    // Measure runs before the exchange stores its result, so it still sees the old count, which it
    // returns where the game's state gives none.
    const double before = std::exchange(FinishedCount, Measure(*this));
    HasFinished = IsFinished();
    // Only a rise is announced, after both fields are up to date. A fall from 3 to 2 is stored
    // without a notification.
    if (FinishedCount > before)
        Bus().PostNotification(EventName::MainMissionsStatusChanged);
}

std::string Mission::DescriptionKey() const
{
    // The enumerator's number is part of the key, so 3 gives "mission_type_3". Renumbering the
    // conditions would attach them to other texts.
    return fmt::format("mission_type_{}", static_cast<int>(ConditionType));
}

std::string Mission::Description() const
{
    const Arguments arguments = ArgumentsOf(*this);
    return arguments ? I18N::TextWithArgs(DescriptionKey(), *arguments) : "";
}

std::string Mission::ProgressDescription()
{
    // A finished mission is not measured again. For an unfinished one, asking for this text can
    // post the status notification.
    if (!HasFinished)
        RefreshStatus();
    if (IsFinished())
        return fmt::format("({})", I18N::Text("receive_tast"));
    // From here on the mission is unfinished, so conditions that are either met or not can write
    // their zero outright.
    switch (ConditionType) {
    case ConsUnlocked: return "(0/1)";
    case ConsLevel: return fmt::format("({}/{})", Whole(FinishedCount), TargetLevel(*this));
    case ConsServeNpcCount:
    case NestServeNpcCount:
    case TotalEarnGold:
        return fmt::format("({}/{})", KrHelper::DisplayCoin(FinishedCount), KrHelper::DisplayCoin(TargetCount));
    case OwnAssignedNpc:
    case NestUnlocked: return fmt::format("(0/{})", TargetCount);
    default:
        // An unknown condition, or a dinosaur target that cannot be read, shows 0 in place of
        // whatever count is stored.
        const bool counts = IsDefined() && (ConditionType != OwnAssignedDinoCount || SplitDinoTarget(TargetID));
        return fmt::format("({}/{})", Whole(counts ? FinishedCount : 0), TargetCount);
    }
}

namespace {

/// Where a building's levels and abilities are bought: null until the player's level shows it, since an arrow to a
/// spot with nothing on it shows the player nothing.
const engine::Object* ZoneToTrace(const Mission& mission)
{
    const ConstructionItemModel* construction = ConstructionOf(mission);
    if ((mission.ConditionType != ConsLevel && mission.ConditionType != ConsAbilityLevel) || !construction ||
        !construction->IsUnlocked())
        return nullptr;
    // The zone can exist and be inactive, so both are tested.
    const engine::Object* zone = Constructions().InteractionTriggerForItemModel(*construction);
    return zone && zone->IsActive() ? zone : nullptr;
}

} // namespace

bool Mission::NeedGuide() const
{
    // Uses the same lookup as NeedGuidePosition, so for the same game state the two agree.
    return ZoneToTrace(*this) != nullptr;
}

std::optional<engine::Vec3> Mission::NeedGuidePosition() const
{
    // The zone is looked up anew on each call and may be gone since NeedGuide was asked, so the
    // result has to be tested before use.
    const engine::Object* zone = ZoneToTrace(*this);
    return zone ? std::optional(zone->Position()) : std::nullopt;
}

} // namespace KRGame
