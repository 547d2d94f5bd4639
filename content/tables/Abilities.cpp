/*
 * Lists the upgrades that a building offers. LaddersOf chooses the upgrade lines by the building's
 * function, and AbilitiesOf flattens them into abilities, linking each level to the one before it.
 * First levels at a gate get extra rules about wickets. Ids are built from the numbers of Impact,
 * so changing those changes ids as well as names.
 */
#include "tables/Abilities.h"

#include <fmt/format.h>

namespace content::tables {
namespace {

using enum Impact;

// A rung's place in its ladder gives the ability's level; `buildingLevel` is what the building
// must have reached first.
struct Rung {
    int buildingLevel;
    int value;
};

struct Ladder {
    Impact impact;
    std::vector<Rung> rungs;
};

std::vector<Ladder> LaddersOf(const Construction& building)
{
    const Ladder price{UnitGains, {{2, 20}, {5, 40}, {8, 60}, {11, 80}, {14, 100}}};
    const Ladder store{MaxGains, {{3, 50}, {7, 100}, {12, 200}}};
    const Ladder service{CashingTime, {{1, 10}, {3, 30}, {6, 55}, {10, 80}}};
    const Ladder line{MaxQueueCount, {{2, 2}, {4, 4}, {9, 5}}};
    switch (building.function) {
    case Function::Wharf: return {{ParkingSpace, {{1, 3}, {4, 6}, {7, 9}, {10, 12}, {13, 14}}}, price, store};
    case Function::Shop: return {service, price, line, store};
    case Function::Ride:
        // A ride that is not full waits 30 s for more riders; the start line shortens that to 20, 12 and 7.5 s.
        return {service,
                price,
                line,
                {EntertainmentCapacity, {{2, 2}, {6, 4}, {11, 6}}},
                {MaxRunningInterval, {{3, 50}, {8, 150}, {13, 300}}},
                {StayTime, {{4, 15}, {9, 30}}},
                store};
    default: break;
    }
    std::vector<Ladder> ladders;
    // Each further lane opens two building levels later: lane 0 has rungs at levels 1 and 6, lane
    // 1 at 3 and 8, lane 3 at 7 and 12. The sum relies on the wicket impacts being consecutive,
    // and there are four of them.
    for (int lane = 0; lane < static_cast<int>(building.wickets.size()); ++lane) {
        ladders.push_back(
            {static_cast<Impact>(static_cast<int>(WicketIndex1) + lane), {{1 + 2 * lane, 10}, {6 + 2 * lane, 50}}});
    }
    ladders.insert(ladders.end(), {price, {MaxQueueCount, {{2, 1}}}, store, {CashingTime, {{1, 10}}}});
    return ladders;
}

std::string AbilityId(const Construction& building, Impact impact, int level)
{
    return fmt::format("{}_{}_{}", building.id, static_cast<int>(impact), level);
}

// An empty name means that the ability adds no model. CashingTime is tested first because it
// brings an attendant to every kind of building.
std::string ModelOf(const Construction& building, Impact impact)
{
    if (impact == CashingTime)
        return building.theme + "Attendant";
    if (building.function == Function::Shop && impact == UnitGains)
        return building.theme + std::string(MENU_BOARD_PROP);
    if (building.function == Function::Shop && impact == MaxGains)
        return building.theme + std::string(COIN_CHEST_PROP);
    return "";
}

/// A gate's first wicket comes before its others, and brings the attendant with it. Only the main gate is served by
/// hand until then, so the others have it from the start.
void ApplyGateRules(const Construction& gate, Ability& ability)
{
    if (ability.impact == WicketIndex1)
        ability.isAutomatic = gate.id != ConstructionId("1_damen1");
    // The comparison covers the second to fourth wickets, as these have the highest numbers in
    // Impact. The gate needs at least one wicket, or the id named here would belong to no ability.
    if (ability.impact == CashingTime || ability.impact > WicketIndex1)
        ability.neededAbilities.push_back(AbilityId(gate, WicketIndex1, 1));
    if (ability.impact == CashingTime)
        ability.isAutomatic = true;
}

} // namespace

std::string_view NameOf(Impact impact)
{
    // Indexed by the value of Impact, so the order must match it. The empty entry fills the unused
    // number 4.
    constexpr std::array NAMES{
        "UnitGains",          "CashingTime",  "MaxQueueCount",         "ParkingSpace", "",
        "MaxRunningInterval", "StayTime",     "EntertainmentCapacity", "MaxGains",     "WicketIndex1",
        "WicketIndex2",       "WicketIndex3", "WicketIndex4"};
    return NAMES[static_cast<std::size_t>(impact)];
}

std::vector<Ability> AbilitiesOf(const Construction& building)
{
    std::vector<Ability> abilities;
    for (const auto& [impact, rungs] : LaddersOf(building)) {
        int level = 0;
        for (const Rung& rung : rungs) {
            // Levels count from 1 within each ladder: the second CashingTime rung of a shop is
            // level 2, worth 30, and needs building level 3.
            ++level;
            Ability ability{.id = AbilityId(building, impact, level),
                            .impact = impact,
                            .level = level,
                            .value = rung.value,
                            .isPercentage =
                                impact != MaxQueueCount && impact != ParkingSpace && impact != EntertainmentCapacity,
                            .neededBuildingLevel = rung.buildingLevel,
                            .model = ModelOf(building, impact)};
            // Gate rules touch first levels only; higher ones depend on them through this chain.
            if (level > 1)
                ability.neededAbilities.push_back(AbilityId(building, impact, level - 1));
            else if (building.function == Function::Gate)
                ApplyGateRules(building, ability);
            abilities.push_back(ability);
        }
    }
    return abilities;
}

} // namespace content::tables
