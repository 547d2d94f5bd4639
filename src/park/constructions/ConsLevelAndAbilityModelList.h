/*
 * Keeps a construction's levels and abilities as parallel columns. The entries at one index of the
 * level columns make up one level, and the ability columns work the same way apart from the flat
 * list of prerequisites. The two `Add` methods lengthen their group of columns together, and the
 * two `Get` methods rebuild the models from them.
 */
#pragma once

#include "park/constructions/ConstructionItemModel.h"

namespace ZOKM::KRGame::Model {

/// One construction's levels and abilities as they are stored: a column for each field.
struct ConsLevelAndAbilityModelList {
    using LevelModel = ConstructionItemModel::LevelModel;
    using AbilityModel = ConstructionItemModel::AbilityModel;

    // Its length is the number of levels read back, so the other level columns must be at least as
    // long.
    std::vector<int> Levels;
    std::vector<int> StageGains;
    std::vector<::KRGame::CurrencyType> UpgradeTypes;
    std::vector<double> BaseCostCounts;
    std::vector<std::string> IconNames;
    std::vector<std::string> PrefabNames;
    std::vector<std::string> Names;
    std::vector<std::string> Descriptions;
    std::vector<int> BaseMaxQueueCounts;
    std::vector<float> BaseCashingTimes;
    std::vector<float> BaseStayTimes;
    std::vector<double> BaseUnitGainss;
    std::vector<double> BaseMaxGainss;
    std::vector<int> BaseNPCCapacitys;

    // Likewise sets the number of abilities.
    std::vector<std::string> AbilityIDs;
    std::vector<int> AbilityPreConsLevels;
    // How many entries of `AbilityPreAbilityIDs` belong to each ability, 0 included.
    std::vector<int> AbilityPreAbilityIDCounts;
    /// The prerequisites of all abilities, one after the other.
    std::vector<std::string> AbilityPreAbilityIDs;
    std::vector<bool> AbilityAutoUnlockeds;
    std::vector<::KRGame::CurrencyType> AbilityUpgradeTypes;
    std::vector<double> AbilityBaseCostCounts;
    std::vector<AbilityModel::AbilityImpactType> AbilityImpactTypes;
    std::vector<AbilityModel::AbilityImpactValueType> AbilityImpactValueTypes;
    std::vector<std::string> AbilityReplacePrefabNames;
    std::vector<double> AbilityImpactValues;
    std::vector<std::string> AbilityIconNames;
    std::vector<std::string> AbilityPrefabNames;
    std::vector<std::string> AbilityNames;
    std::vector<std::string> AbilityDescriptions;

    // None without rows. A column that is too short throws.
    std::optional<ConstructionItemModel::Levels> GetLevelModelDict() const;
    std::optional<ConstructionItemModel::AbilitiesByID> GetAbilityModelDict() const;

    // Both append without looking for an entry that has the same level or ID.
    void AddLevelModel(const LevelModel& level);
    void AddAbilityModel(const AbilityModel& ability);
    void Describe(engine::Record& record);
};

} // namespace ZOKM::KRGame::Model
