/*
 * Ties the fields of the construction records to their stored names, and works out what is derived
 * from them: discounted costs, descriptions and the pieces of level and ability ids. Such an id
 * contains the id of its construction, so the SplitString methods cut it and look the rest up
 * through the construction manager. Costs are worked out anew on each call from the current
 * management bonus, while the base cost stays as stored.
 */
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "park/constructions/ConstructionManager.h"
#include "park/management/ManagementCenterManager.h"

namespace ZOKM::KRGame::Model {
namespace {

constexpr int NO_ABILITY_LEVEL = 99;

/// An id of three pieces or more whose last is a number, cut before that.
struct NumberedID {
    std::string stem;
    int number;
};

// "Constructions_3_matou1_2" is cut into "Constructions_3_matou1" and 2. "Constructions_3" has a
// single underscore and gives nothing, although it ends in a number.
std::optional<NumberedID> CutNumber(const std::string& id)
{
    if (std::ranges::count(id, '_') < 2)
        return std::nullopt;
    const auto cut = id.rfind('_');
    const auto number = engine::ParseInt(id.substr(cut + 1));
    if (!number)
        return std::nullopt;
    return NumberedID{id.substr(0, cut), *number};
}

double Discounted(double price, ::KRGame::CurrencyType currency)
{
    // The bonus lowers coin prices only; other currencies pass through unchanged.
    if (currency != ::KRGame::CurrencyType::Coin)
        return price;
    const auto discount = ::KRGame::ManagementCenterModel::AbilityType::ConsCostLower;
    // With a bonus of 20, a price of 500 becomes 500 * 80 / 100 = 400. The result is not rounded.
    return price * (100 - ::KRGame::Hub().ManagementCenterManager().CurrentBonus(discount).Bonus) / 100;
}

} // namespace

void ConstructionItemModel::BuildMetaModel::Describe(engine::Record& record)
{
    record("auto_unlocked", AutoUnlocked)("unlock_type", UnlockType)("unlock_price", UnlockPrice);
    record("unlock_level", UnlockLevel)("pre_ground_ids", UnlockedGroundIDs)("pre_building_ids", PREConstructionIDs);
    record("display_key", DisplayKey)("part", Part)("function_type", CFunctionType);
    record("unlock_animation_type", UnlockAnimationType)("nest_id", NestID)("nest_weight", NestWeight);
    record("ability_start_ids", AbilityStartIDs)("function_key", FunctionKey);
}

void ConstructionItemModel::RestrictionModel::Describe(engine::Record& record)
{
    // Saved records are read by these names, so renaming one would lose that field from existing
    // saves.
    record("is_unlocked", IsUnlocked)("unlock_type", UnlockType)("consumed_coin", consumedCoin);
    record("cons_level", ConstructionLevel)("unlocked_ability_keys", UnlockedAbilityKeys);
}

void ConstructionItemModel::LevelModel::Describe(engine::Record& record)
{
    record("level", Level)("stage_gain", StageGain)("upgrade_type", UpgradeType)("cost", BaseCostCount);
    record("icon", IconName)("prefab", PrefabName)("name", Name)("description", Description);
    record("queue_count", BaseMaxQueueCount)("cashing_time", BaseCashingTime)("stay_time", BaseStayTime);
    record("unit_gains", BaseUnitGains)("max_gains", BaseMaxGains)("npc_capacity", BaseNPCCapacity);
}

double ConstructionItemModel::LevelModel::CostCount() const
{
    return Discounted(BaseCostCount, UpgradeType);
}

std::pair<ConstructionItemModel*, int> ConstructionItemModel::LevelModel::SplitString(const std::string& levelID)
{
    // A well-formed id that the catalogue lacks gives null together with its parsed number, so
    // test the pointer, not the number.
    if (const auto cut = CutNumber(levelID))
        return {Constructions().ItemModel(cut->stem), cut->number};
    return {nullptr, 0};
}

void ConstructionItemModel::AbilityModel::Describe(engine::Record& record)
{
    record("id", ID)("pre_cons", PreConsLevel)("pre_ability_ids", PreAbilityIDs)("auto_unlocked", AutoUnlocked);
    record("up_type", UpgradeType)("cost", BaseCostCount)("i_type", ImpactType)("i_v_type", ImpactValueType);
    record("r_prefab", ReplacePrefabName)("i_value", ImpactValue)("icon", IconName)("prefab", PrefabName);
    record("name", Name)("description", Description);
}

const std::pair<std::string, int>& ConstructionItemModel::AbilityModel::Ending() const
{
    // Worked out on the first call and kept, so a later change of the ID would go unnoticed. The
    // reference points into this ability and must not outlive it.
    if (!ending) {
        // "Constructions_3_matou1_speed_2" ends in "speed" and 2. An ID that can't be cut gives an
        // empty word and 0.
        const auto cut = CutNumber(ID).value_or(NumberedID{});
        ending.emplace(cut.stem.substr(cut.stem.rfind('_') + 1), cut.number);
    }
    return *ending;
}

double ConstructionItemModel::AbilityModel::CostCount() const
{
    return Discounted(BaseCostCount, UpgradeType);
}

std::string ConstructionItemModel::AbilityModel::GetDescription() const
{
    return I18N::TextWithArgs(Description, {engine::NumberText(ImpactValue)});
}

std::tuple<ConstructionItemModel*, ConstructionItemModel::AbilityImpactType, int>
ConstructionItemModel::AbilityModel::SplitString(const std::string& abilityID)
{
    if (const auto cut = CutNumber(abilityID)) {
        // Drops the ability's own word as well: "Constructions_3_matou1_speed" becomes
        // "Constructions_3_matou1". The ability itself is then looked up by its full id.
        auto* construction = Constructions().ItemModel(cut->stem.substr(0, cut->stem.rfind('_')));
        if (const auto* ability = construction ? construction->MetaData.AbilityModelDict.Find(abilityID) : nullptr)
            return {construction, ability->ImpactType, cut->number};
    }
    // Only the null construction marks a failure, as CashingTime is also a valid result.
    return {nullptr, AbilityImpactType::CashingTime, NO_ABILITY_LEVEL};
}

} // namespace ZOKM::KRGame::Model
