/*
 * Carries a bonus's type, its level and the figures that belong to that level between the manager,
 * the save and the list.
 */
#pragma once

#include "engine/data/Record.h"

namespace KRGame {

/// One park-wide bonus, at the level that has been bought.
struct ManagementCenterModel {
    // The numbers, as text, are the keys of the table and the save, so a changed number would part
    // an ability from its row and its bought level.
    enum class AbilityType {
        WharfCreate = 0,
        NPCVisitSpeedRate = 2,
        OfflineEarnings = 3,
        BusinessConsEarnings = 4,
        BusinessConsReserves = 5,
        DinoVisit = 6,
        EntertainmentEarnings = 9,
        EntertainmentReserves = 10,
        NestReserves = 12,
        NestCostLower = 13,
        ConsCostLower = 14,
        EntertainmentCostLower = 15,
    };
    enum class BonusType { Percentage = 0, FixedValue = 1 };

    // The only field taken back from a save; the manager fills the others from the table.
    int Level = 0;
    AbilityType CurrentAbilityType{};
    /// Per cent.
    int Bonus = 0;
    BonusType CurrentBonusType{};
    std::string DescriptionKey;
    /// The diamonds that this level costs.
    std::int64_t UnlockPrice = -1;
    int UIWeight = 0;

    void Describe(engine::Record& record)
    {
        record("level", Level)("ability_type", CurrentAbilityType)("bonus", Bonus)("bonus_type", CurrentBonusType);
        record("description_key", DescriptionKey)("unlock_price", UnlockPrice)("UI_weight", UIWeight);
    }
};

} // namespace KRGame
