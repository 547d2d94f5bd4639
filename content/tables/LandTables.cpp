/*
 * Fills the tables for plots, the minimap, the buildings near each plot and the lost items.
 * AddLandTables builds them one after another from the Park, and none reads another's result, so
 * their order is free. The Economy is needed just for the plots' prices and levels, which it finds
 * by the step of their purchase.
 */
#include <fmt/format.h>

#include "catalogue/Finds.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

std::string_view TypeOf(const Plot& plot)
{
    if (plot.IsCrossing())
        return plot.kind == PlotKind::Bridge ? "bridge" : "slope";
    return "ground";
}

/// A bridge or a slope opens new country, and asks for most of the land before it.
int PlotsNeededFor(const Park& park, const Plot& plot, int step)
{
    constexpr int SPARED_PLOTS = 3;
    if (!plot.IsCrossing())
        return 0;
    // Counts the plots bought before this one, less the spared ones: after 12 plots a crossing
    // asks for 9. The crossing must itself be among the purchases, since the step is used as an
    // offset into them.
    const auto bought = std::count_if(park.purchases.begin(), park.purchases.begin() + step,
                                      [](const Purchase& purchase) { return purchase.kind == Purchase::Kind::Plot; });
    return static_cast<int>(bought) - SPARED_PLOTS;
}

Json GroundRow(const Park& park, const Economy& economy, const Plot& plot)
{
    // A plot that is there from the start has step -1, which gives a price of 0 and the unlock
    // level of the first tutorial step. In the same way, a plot without an upgrade gets an upgrade
    // price of 0.
    const int step = economy.StepOf(Purchase::Kind::Plot, plot.Id());
    return {
        {"id", plot.Id()},
        {"max_level", plot.MaxLevel()},
        {"upgrade_l2_pre_id", plot.pen && plot.pen->upgradeAfter ? plot.pen->upgradeAfter->Id() : ""},
        {"upgrade_l2_price", economy.Price(economy.StepOf(Purchase::Kind::PlotUpgrade, plot.Id()))},
        {"unlock_price", economy.Price(step)},
        {"unlock_ground_count", PlotsNeededFor(park, plot, step)},
        {"unlock_level", economy.UnlockLevel(step)},
        {"row", plot.cell.row},
        {"column", plot.cell.column},
        {"altitude", plot.altitude},
        {"type", TypeOf(plot)},
        {"source_trigger_direction", plot.source ? NameOf(*plot.source) : "None"},
        // The border columns hold the middle's pool and ship, and must not count as an outer area being opened.
        {"part", std::abs(plot.cell.column) <= 3 ? 1 : plot.Area()},
    };
}

Json MinimapItems(const Park& park)
{
    // The order matters, as the table holds these as the numbers 0 and 1.
    enum ItemType { ConstructionItem, NestItem };
    Json items = Json::object();
    // The first item to claim a cell keeps it, and cells without a plot are passed over. Nests are
    // added first, so a construction on a nest's plot does not replace it.
    const auto add = [&](Cell cell, ItemType type, const std::string& id, bool showsDino) {
        if (park.FindPlot(cell) && !items.contains(cell.Id()))
            items[cell.Id()] = {
                {"ground_id", cell.Id()}, {"item_type", type}, {"obj_id", id}, {"can_shinning", showsDino}};
    };
    for (const Nest& nest : park.nests) {
        for (const Cell cell : nest.plots)
            add(cell, NestItem, nest.Id(), cell == nest.plots.front());
    }
    for (const Construction& construction : park.constructions) {
        if (construction.interactionZone) {
            // A wharf is shown where visitors use it, other constructions where they stand.
            const bool onPier = construction.function == Function::Wharf;
            add(Cell::At(onPier ? *construction.interactionZone : OnMap(construction.root)), ConstructionItem,
                construction.id, false);
        }
    }
    return items;
}

/// For each plot, the buildings worth a visit on it and around it, nearest first.
Json NearbyConstructions(const Park& park)
{
    // Reaches the eight cells around a plot: the middle of a diagonal neighbour is about 1.41
    // cells away, that of the next cell but one is 2.
    constexpr float REACH = 1.6f * CELL_SIZE;
    Json table = Json::object();
    for (const Plot& plot : park.plots) {
        // Sorts by distance, and as a multimap keeps buildings that are equally far.
        std::multimap<float, std::string> nearby;
        for (const Construction& construction : park.constructions) {
            const Function function = construction.function;
            if (construction.interactionZone && function != Function::Mail && function != Function::TaskBoard)
                nearby.emplace(glm::distance(*construction.interactionZone, plot.cell.Center()), construction.id);
        }
        // The plot's entry comes into being with its first id, so a plot with nothing in reach has
        // no key in the table.
        for (const auto& [distance, id] : nearby) {
            if (distance < REACH)
                table[plot.cell.Key()].push_back(id);
        }
    }
    return table;
}

/// The families take the park's spots in turns.
Json LostItemFamily(const Park& park, std::string_view family, std::size_t turn, int cooldownSeconds)
{
    constexpr int MOST_AT_ONCE = 2;
    constexpr std::size_t FAMILY_COUNT = 2;
    // Gives each kind of the family the same chance: 0.25 for four kinds.
    const auto kinds = std::ranges::count(LOST_ITEMS, family, &LostItem::family);
    Json row{{"id", family},
             {"cd", cooldownSeconds},
             {"vip_cd", -1},
             {"max_count", MOST_AT_ONCE},
             {"vip_max_count", MOST_AT_ONCE}};
    for (const LostItem& item : LOST_ITEMS) {
        if (item.family == family)
            row["props"].push_back({{"meta_id", item.model}, {"percentage", Number(1.0f / static_cast<float>(kinds))}});
    }
    // Turn 0 takes spots 0, 2 and 4, turn 1 takes 1, 3 and 5. FAMILY_COUNT must match the number
    // of families, and each needs its own turn, or spots would be shared or left out.
    for (std::size_t i = turn; i < park.lostItemSpots.size(); i += FAMILY_COUNT) {
        const glm::vec3 spot = park.OnFloor(park.lostItemSpots[i]);
        row["create_positions"].push_back(fmt::format("{:.2f},{:.2f},{:.2f}", spot.x, spot.y, spot.z));
    }
    return row;
}

void AddLostItems(Tables& tables, const Park& park)
{
    tables["Data/DropPropsTypeItems"] = {{"Wallet", LostItemFamily(park, "Wallet", 0, 420)},
                                         {"Belongings", LostItemFamily(park, "Belongings", 1, 300)}};
    for (const LostItem& item : LOST_ITEMS) {
        // Rows are keyed by model, the same name that the families' props use as meta_id.
        tables["Data/DropPropsMetaData"][item.model] = {
            {"meta_id", item.model},
            {"model_name", item.model},
            {"reward_type", 0},
            {"reward_parameter", item.incomeSeconds},
            {"vip_reward_parameter", -1},
            {"reward_duration", 0},
            {"description_key", fmt::format("lost_{}", item.model)},
        };
    }
}

} // namespace

void AddLandTables(Tables& tables, const Park& park, const Economy& economy)
{
    // Adds the rows by plot id, while the minimap and the nearby constructions are assigned as
    // whole tables.
    for (const Plot& plot : park.plots)
        tables["Data/GroundItems"][plot.Id()] = GroundRow(park, economy, plot);
    tables["Data/MinimapItems"] = MinimapItems(park);
    tables["Data/PositionToConstruction"] = NearbyConstructions(park);
    AddLostItems(tables, park);
}

} // namespace content::tables
