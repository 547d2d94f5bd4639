/*
 * Writes the tables about constructions: a catalogue row, a position and a layout for each one, a
 * table of levels and abilities for those that earn and for the starter wharf, and one shared
 * table of management bonuses. Prices and gains come from Economy, upgrades from AbilitiesOf, and
 * places from the Park. Layout points are stored relative to the construction's root. The level
 * tables are held as columns, so entries at the same index belong together and each row must fill
 * all its columns.
 */
#include <fmt/format.h>

#include "tables/Abilities.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

constexpr int DECORATION_WEIGHT = 50;

// Wharves are told apart by the last character of their id, which must therefore differ between
// them. Other earning buildings of one theme share a key.
std::string FunctionKey(const Construction& construction)
{
    if (!construction.Earns())
        return "";
    return construction.function == Function::Wharf ? fmt::format("wharf_{}", construction.id.back())
                                                    : "store_" + construction.theme;
}

Json CatalogueRow(const Economy& economy, const Construction& construction)
{
    // The numbers themselves go into the table.
    enum Animation { Rise = 1, Fall = 2, Grow = 3 };
    // One step sets both the price and the level at which the construction unlocks, so the two
    // move together.
    const int step = economy.StepOf(construction);
    Json plots = Json::array();
    for (const Cell cell : construction.neededPlots)
        plots.push_back(cell.Id());
    const Animation animation = construction.function == Function::Wharf ? Rise : Fall;
    return {
        {"auto_unlocked", false},
        {"unlock_type", COIN},
        {"unlock_price", economy.Price(step)},
        {"unlock_level", economy.UnlockLevel(step)},
        {"pre_ground_ids", plots},
        {"pre_building_ids", construction.neededConstructions},
        {"display_key", construction.DisplayKey()},
        {"part", construction.area},
        {"function_type", construction.function},
        {"unlock_animation_type", construction.function == Function::Decoration ? Grow : animation},
        {"nest_id", construction.nest > 0 ? fmt::format("nest_{}", construction.nest) : ""},
        {"nest_weight", construction.nest > 0 ? DECORATION_WEIGHT : 0},
        {"ability_start_ids", Json::array()},
        {"function_key", FunctionKey(construction)},
    };
}

Json Position(glm::vec3 position)
{
    return {{"x", Number(position.x)}, {"y", Number(position.y)}, {"z", Number(position.z)}};
}

Json Transform(glm::vec3 position)
{
    Json transform = Position(position);
    // A quaternion of 0, 0, 0, 1 is no rotation.
    transform.update({{"r_X", 0}, {"r_Y", 0}, {"r_Z", 0}, {"r_W", 1}});
    return transform;
}

/// The game shapes a zone with a mark from its mark; one without, such as the info zone, takes its shape from here.
Json MarkedZone(glm::vec3 position)
{
    return {{"t", Transform(position)}};
}

Json Zone(glm::vec3 position, float radius)
{
    // Added to the diameter, this keeps a zone taller than it is wide: a radius of 3 gives a
    // height of 10.
    constexpr float TALLNESS = 4;
    return {{"t", Transform(position)},
            {"c",
             {{"c_R", Number(radius)},
              {"c_H", Number(2 * radius + TALLNESS)},
              {"c_C_X", 0},
              {"c_C_Y", 0},
              {"c_C_Z", 0},
              {"c_D", 1}}}};
}

/// From the root: above the front of the building, or above the booth or zone where the building lies far from it.
glm::vec3 BillboardOffset(const Construction& construction)
{
    constexpr float ABOVE_ROOF = 9;
    constexpr float ABOVE_HEADS = 6;
    // Both kinds must have an interaction zone, as it is read unchecked here. LayoutRow returns
    // early for constructions without one.
    if (construction.function == Function::Wharf || construction.function == Function::Helipad)
        return AtHeight(*construction.interactionZone - OnMap(construction.root), ABOVE_HEADS);
    return AtHeight(construction.booth.value_or(construction.footprint).Center() - OnMap(construction.root),
                    ABOVE_ROOF);
}

Json LayoutRow(const Park& park, const Construction& construction)
{
    constexpr float INFO_MARGIN = 4;
    // Puts a map point on the floor there before subtracting the root, so a difference in floor
    // height ends up in y.
    const auto local = [&](Point point) { return park.OnFloor(point) - construction.root; };
    Json row{{"id", construction.id}};
    row["b_c"].push_back({{"objID", construction.Model()}, {"t", Transform({})}});
    row.update(Position(construction.root));
    row["t_t"] = Transform(local(construction.unlockZone));
    // The task board's and the store's models bring their own zones.
    if (!construction.interactionZone || construction.function == Function::TaskBoard || construction.storePage)
        return row;

    const glm::vec3 interaction = local(*construction.interactionZone);
    row["i_m"] = MarkedZone(interaction);
    if (construction.function == Function::Mail)
        return row;
    const glm::vec3 billboard = BillboardOffset(construction);
    const glm::vec3 below{billboard.x, 0, billboard.z};
    // Centred under the billboard and wide enough to take in the whole interaction zone: if that
    // lies 5 away, the radius is 5 + ZONE_RADIUS + 4.
    row["info_m"] = Zone(below, glm::distance(below, interaction) + Construction::ZONE_RADIUS + INFO_MARGIN);
    if (construction.counter)
        row["c_i_m"] = MarkedZone(local(construction.counter->checkInZone));
    // The coin that tells that money waits hovers low over the ring that collects it, where the avatar is seen
    // standing to take it, rather than up with the card.
    constexpr float COIN_HEIGHT = 1.6f;
    // "m_m" is measured from the billboard, hence the subtraction: billboard and offset add up to
    // a point 1.6 above the interaction zone.
    row["b_m"] = {{"o_m", Transform(billboard)},
                  {"c_m", Transform(glm::vec3(0))},
                  {"m_m", Transform(interaction + glm::vec3{0, COIN_HEIGHT, 0} - billboard)}};
    return row;
}

// Base values before any ability; what a building does not use stays 0.
struct Service {
    std::string_view kind;
    int lineLength = 0;
    double cashingSeconds = 0;
    double rideSeconds = 0;
    int riders = 0;
};

Service ServiceOf(const Construction& building, int level)
{
    // A ride plays at its clip's own speed until an ability hurries it.
    static const std::map<std::string, double> RIDE_SECONDS{
        {"PirateShip", 18.2}, {"FerrisWheel", 10}, {"WaterSlide", 6.4}};
    switch (building.function) {
    // Only here does the level matter: a wharf gains berths as it rises, while the other kinds
    // keep one length of line.
    case Function::Wharf: return {"wharf", Economy::Berths(level), 1};
    case Function::Gate: return {"gate", 3, 3};
    case Function::Ride: return {"ride", 5, 2, RIDE_SECONDS.at(building.theme), 4};
    default: return {"shop", 5, 3};
    }
}

Json LevelRow(const Economy& economy, const Construction& building, int level)
{
    // Integer division groups the levels: were there 5 to a stage, level 7 would give (7 - 1) / 5
    // + 1 = stage 2, which starts at level 6.
    const int stage = (level - 1) / curves::LEVELS_PER_STAGE + 1;
    const int stageStart = (stage - 1) * curves::LEVELS_PER_STAGE + 1;
    const Service service = ServiceOf(building, level);
    return {
        {"Levels", level},
        {"StageGains", static_cast<int>(100 * (curves::BuildingLevelGain(stageStart) - 1))},
        {"UpgradeTypes", COIN},
        {"BaseCostCounts", level == 1 ? 0 : economy.UpgradePrice(building, level)},
        {"IconNames", building.Model(stage)},
        {"PrefabNames", building.Model(stage)},
        {"Names", fmt::format("stage_{}", stage)},
        {"Descriptions", fmt::format("stage_about_{}", service.kind)},
        {"BaseMaxQueueCounts", service.lineLength},
        {"BaseCashingTimes", service.cashingSeconds},
        {"BaseStayTimes", service.rideSeconds},
        {"BaseUnitGainss", building.Earns() ? economy.UnitGain(building, level) : 0},
        {"BaseMaxGainss", building.Earns() ? economy.StoreCapacity(building, level) : 0},
        {"BaseNPCCapacitys", service.riders},
    };
}

Json AbilityRow(const Economy& economy, const Construction& building, const Ability& ability)
{
    const std::string_view name = NameOf(ability.impact);
    return {
        {"AbilityIDs", ability.id},
        {"AbilityPreConsLevels", ability.neededBuildingLevel},
        {"AbilityPreAbilityIDCounts", ability.neededAbilities.size()},
        {"AbilityAutoUnlockeds", ability.isAutomatic},
        {"AbilityUpgradeTypes", COIN},
        {"AbilityBaseCostCounts",
         ability.isAutomatic ? 0 : economy.UpgradePrice(building, ability.neededBuildingLevel)},
        {"AbilityImpactTypes", ability.impact},
        {"AbilityImpactValueTypes", ability.isPercentage ? 1 : 0},
        {"AbilityReplacePrefabNames", ""},
        {"AbilityImpactValues", ability.value},
        {"AbilityIconNames", fmt::format("Ability_{}", name)},
        {"AbilityPrefabNames", ability.model},
        {"AbilityNames", fmt::format("ability_{}", name)},
        {"AbilityDescriptions",
         fmt::format("ability_about_{}", ability.impact >= Impact::WicketIndex1 ? NameOf(Impact::CashingTime) : name)},
    };
}

Json LevelsAndAbilities(const Economy& economy, const Construction& building)
{
    Json columns;
    // A construction that does not earn, such as a starter wharf that gets here without earning,
    // has a single level and no abilities.
    for (int level = 1; level <= (building.Earns() ? BUILDING_LEVELS : 1); ++level)
        AppendToColumns(columns, LevelRow(economy, building, level));
    // Created up front, so that both lists exist even when there are no abilities.
    columns["AbilityIDs"] = Json::array();
    columns["AbilityPreAbilityIDs"] = Json::array();
    for (const Ability& ability : building.Earns() ? AbilitiesOf(building) : std::vector<Ability>()) {
        AppendToColumns(columns, AbilityRow(economy, building, ability));
        // One flat list for all abilities, which only "AbilityPreAbilityIDCounts" can divide:
        // counts of 0, 1 and 2 mean that the first ability needs nothing, the second takes the
        // first id, and the third the next two. Ids must therefore be added in the order of the
        // rows.
        for (const std::string& id : ability.neededAbilities)
            columns["AbilityPreAbilityIDs"].push_back(id);
    }
    return columns;
}

Json ManagementBonuses()
{
    struct Bonus {
        int type;
        std::string_view name;
        int percentPerLevel;
    };
    constexpr Bonus BONUSES[] = {
        {0, "WharfCreate", 10},          {6, "DinoVisit", 10},
        {4, "BusinessConsEarnings", 10}, {9, "EntertainmentEarnings", 15},
        {3, "OfflineEarnings", 20},      {12, "NestReserves", 20},
        {5, "BusinessConsReserves", 20}, {10, "EntertainmentReserves", 20},
        {14, "ConsCostLower", 4},
    };
    constexpr int BONUS_LEVELS = 10;
    // Every bonus gets this same list, with one price per level from 1 to 10.
    Json prices;
    for (int level = 1; level <= BONUS_LEVELS; ++level)
        prices.push_back(curves::BonusDiamondPrice(level));
    Json table;
    for (const Bonus& bonus : BONUSES) {
        const Json row{{"ability_type", bonus.type},
                       {"unit_bonus", bonus.percentPerLevel},
                       {"bonus_type", 0},
                       {"description_key", fmt::format("bonus_{}", bonus.name)},
                       {"unlock_prices", prices},
                       {"UI_weight", table.size()}};
        table[std::to_string(bonus.type)] = row;
    }
    return table;
}

} // namespace

void AddConstructionTables(Tables& tables, const Park& park, const Economy& economy)
{
    // Rows are keyed by id, so two constructions with the same id would leave only the later one's
    // rows.
    for (const Construction& construction : park.constructions) {
        tables["Data/ConstructionMetaItemsNew"][construction.id] = CatalogueRow(economy, construction);
        tables["Data/ConstructionPositionItems"][construction.id] = Position(construction.root);
        tables["Data/BuildingItems"][construction.id] = LayoutRow(park, construction);
        // Each of these buildings gets a table of its own, with its id at the end of the address.
        if (construction.Earns() || construction.IsStarterWharf())
            tables[LEVELS_TABLE_PREFIX + construction.id] = LevelsAndAbilities(economy, construction);
    }
    tables["Data/ManagementCenterMetaModelItems"] = ManagementBonuses();
}

} // namespace content::tables
