/*
 * Turns levels and abilities into columns and back. Two functions pair each column with its stored
 * name and its field, and reading a row, appending one and describing the record are just
 * different visitors passed through them. Row n of each such column belongs to the same level or
 * ability. Prerequisites vary in number, so they are handled apart, by a column of counts and one
 * flat column of IDs.
 */
#include "park/constructions/ConsLevelAndAbilityModelList.h"

namespace ZOKM::KRGame::Model {
namespace {

/// Calls `visit` with each level column's name, the column, and its field of `level`.
void ForLevelColumns(auto& table, auto& level, auto visit)
{
    // A column added here is read, appended and described with no further change. The names are
    // storage keys, so odd spellings such as "BaseUnitGainss" have to stay. The `auto&` parameters
    // let either side be const: the table when reading, the level when appending.
    visit("Levels", table.Levels, level.Level);
    visit("StageGains", table.StageGains, level.StageGain);
    visit("UpgradeTypes", table.UpgradeTypes, level.UpgradeType);
    visit("BaseCostCounts", table.BaseCostCounts, level.BaseCostCount);
    visit("IconNames", table.IconNames, level.IconName);
    visit("PrefabNames", table.PrefabNames, level.PrefabName);
    visit("Names", table.Names, level.Name);
    visit("Descriptions", table.Descriptions, level.Description);
    visit("BaseMaxQueueCounts", table.BaseMaxQueueCounts, level.BaseMaxQueueCount);
    visit("BaseCashingTimes", table.BaseCashingTimes, level.BaseCashingTime);
    visit("BaseStayTimes", table.BaseStayTimes, level.BaseStayTime);
    visit("BaseUnitGainss", table.BaseUnitGainss, level.BaseUnitGains);
    visit("BaseMaxGainss", table.BaseMaxGainss, level.BaseMaxGains);
    visit("BaseNPCCapacitys", table.BaseNPCCapacitys, level.BaseNPCCapacity);
}

/// Likewise, without the two columns of the prerequisites.
void ForAbilityColumns(auto& table, auto& ability, auto visit)
{
    visit("AbilityIDs", table.AbilityIDs, ability.ID);
    visit("AbilityPreConsLevels", table.AbilityPreConsLevels, ability.PreConsLevel);
    visit("AbilityAutoUnlockeds", table.AbilityAutoUnlockeds, ability.AutoUnlocked);
    visit("AbilityUpgradeTypes", table.AbilityUpgradeTypes, ability.UpgradeType);
    visit("AbilityBaseCostCounts", table.AbilityBaseCostCounts, ability.BaseCostCount);
    visit("AbilityImpactTypes", table.AbilityImpactTypes, ability.ImpactType);
    visit("AbilityImpactValueTypes", table.AbilityImpactValueTypes, ability.ImpactValueType);
    visit("AbilityReplacePrefabNames", table.AbilityReplacePrefabNames, ability.ReplacePrefabName);
    visit("AbilityImpactValues", table.AbilityImpactValues, ability.ImpactValue);
    visit("AbilityIconNames", table.AbilityIconNames, ability.IconName);
    visit("AbilityPrefabNames", table.AbilityPrefabNames, ability.PrefabName);
    visit("AbilityNames", table.AbilityNames, ability.Name);
    visit("AbilityDescriptions", table.AbilityDescriptions, ability.Description);
}

// `at` throws when a column is shorter than the one that sets the number of rows.
auto ReadRow(std::size_t row)
{
    return [row](std::string_view, const auto& column, auto& field) { field = column.at(row); };
}

constexpr auto APPEND_ROW = [](std::string_view, auto& column, const auto& field) { column.push_back(field); };

} // namespace

std::optional<ConstructionItemModel::Levels> ConsLevelAndAbilityModelList::GetLevelModelDict() const
{
    if (Levels.empty())
        return std::nullopt;
    ConstructionItemModel::Levels levels;
    // The `Levels` column sets the number of rows and also gives the key. Two rows with the same
    // level fill one entry, and the later row wins.
    for (std::size_t row = 0; row < Levels.size(); ++row)
        ForLevelColumns(*this, levels[Levels[row]], ReadRow(row));
    return levels;
}

std::optional<ConstructionItemModel::AbilitiesByID> ConsLevelAndAbilityModelList::GetAbilityModelDict() const
{
    if (AbilityIDs.empty())
        return std::nullopt;
    ConstructionItemModel::AbilitiesByID abilities;
    // Runs on through all rows and is never reset. With counts 0, 2, 1 and IDs a, b, c, the first
    // ability takes none, the second a and b, and the third c. Rows must therefore be read in
    // order.
    std::size_t offset = 0;
    for (std::size_t row = 0; row < AbilityIDs.size(); ++row) {
        auto& ability = abilities[AbilityIDs[row]];
        ForAbilityColumns(*this, ability, ReadRow(row));
        for (int taken = 0; taken < AbilityPreAbilityIDCounts.at(row); ++taken)
            ability.PreAbilityIDs.push_back(AbilityPreAbilityIDs.at(offset++));
    }
    return abilities;
}

void ConsLevelAndAbilityModelList::AddLevelModel(const LevelModel& level)
{
    ForLevelColumns(*this, level, APPEND_ROW);
}

void ConsLevelAndAbilityModelList::AddAbilityModel(const AbilityModel& ability)
{
    ForAbilityColumns(*this, ability, APPEND_ROW);
    // The count is added even when it is 0, so that this column stays as long as `AbilityIDs` and
    // later rows find their own prerequisites.
    AbilityPreAbilityIDCounts.push_back(static_cast<int>(ability.PreAbilityIDs.size()));
    std::ranges::copy(ability.PreAbilityIDs, std::back_inserter(AbilityPreAbilityIDs));
}

void ConsLevelAndAbilityModelList::Describe(engine::Record& record)
{
    const auto describe = [&](std::string_view name, auto& column, const auto&) { record(name, column); };
    // Stand in for the field argument, which this visitor ignores; only the names and the columns
    // are used.
    const LevelModel anyLevel;
    const AbilityModel anyAbility;
    ForLevelColumns(*this, anyLevel, describe);
    ForAbilityColumns(*this, anyAbility, describe);
    record("AbilityPreAbilityIDCounts", AbilityPreAbilityIDCounts)("AbilityPreAbilityIDs", AbilityPreAbilityIDs);
}

} // namespace ZOKM::KRGame::Model
