/*
 * Estimates playing time by dividing each price by the income per minute expected at the step when
 * it falls due, and adding up the minutes. A price of 600 at an income of 200 counts as 3 minutes.
 */
#include "tables/Pace.h"

#include "tables/Abilities.h"

namespace content::tables {

double EstimateHours(const Park& park, const Economy& economy)
{
    double minutes = 0;
    for (int step = Economy::TUTORIAL_STEPS; step < economy.StepCount(); ++step)
        minutes += economy.Price(step) / economy.Income(step);
    for (const Nest& nest : park.nests) {
        if (!economy.IsSoldForDiamonds(nest))
            minutes += economy.VisitorKindPrice(nest) / economy.Income(economy.StepOf(nest));
    }
    for (const Construction& building : park.constructions) {
        if (!building.Earns())
            continue;
        const auto minutesAt = [&](int level) {
            return economy.UpgradePrice(building, level) / economy.Income(economy.DueStep(building, level));
        };
        // Level 1 comes with the building, whose own price was counted among the steps.
        for (int level = 2; level <= BUILDING_LEVELS; ++level)
            minutes += minutesAt(level);
        // An ability costs as much as the building level it needs, and an automatic one is free.
        for (const Ability& ability : AbilitiesOf(building))
            minutes += ability.isAutomatic ? 0 : minutesAt(ability.neededBuildingLevel);
    }
    return minutes / 60;
}

} // namespace content::tables
