/*
 * Fills the tables for nests, species, their levels, dig finds, mounts and the fossil.
 * AddDinoTables walks the species groups, pairs each with the nest of the same number and passes
 * both to the row builders, which return Json and keep no state. Prices, capacities and the order
 * of nests come from the Economy, so it must have been built from the same Park.
 */
#include <fmt/format.h>

#include "catalogue/DinoLooks.h"
#include "catalogue/Finds.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

// The common and the rare form of a group take neighbouring places in the chart, in the order the
// nests are bought: with three nests before this one they get 7 and 8. A species of a shared nest
// has an empty nest id.
Json SpeciesRow(const Economy& economy, const SpeciesGroup& group, const Nest& nest, bool rare)
{
    return {
        {"id", group.Id(rare)},     {"name", "species_" + group.Path(rare)},
        {"path", group.Path(rare)}, {"icon", group.Path(rare)},
        {"type", group.number},     {"body_type", group.size},
        {"rarity", rare},           {"nest_id", nest.dedicated ? group.NestId() : ""},
        {"category", group.habit},  {"chart_order", 2 * economy.NestsBefore(nest) + (rare ? 2 : 1)},
    };
}

Json LevelColumns(const Economy& economy, const SpeciesGroup& group, const Nest& nest, bool rare)
{
    const double bulk = BodyLength(group.size) * (rare ? 1.5 : 1);
    // Fierceness multiplies damage and divides health, so their product is the same for both
    // habits: at a strength of 10 a grazer has 20 damage and 200 health, any other 40 and 100.
    const double fierceness = group.habit == Habit::Grazer ? 2 : 4;
    Json columns;
    for (int level = 1; level <= DINO_LEVELS; ++level) {
        const auto materials = DinoMaterialAddresses(group, rare, level);
        // Level 1 has the plain bulk and each level adds 40 percent to the last, so level 3 stands
        // at 1.96 times level 1.
        const double strength = bulk * std::pow(1.4, level - 1);
        AppendToColumns(columns, {{"Levels", level},
                                  {"Meshs", DinoMeshAddress(group, rare, level)},
                                  {"Materail0", materials[0]},
                                  {"Materail1", materials[1]},
                                  {"Materail2", ""},
                                  {"Damages", std::lround(strength * fierceness)},
                                  {"HealthPoints", std::lround(strength * 40 / fierceness)},
                                  {"Defenses", 0},
                                  {"AttackSpeeds", 1},
                                  {"VisitPrices", economy.VisitPrice(nest, level, rare)}});
    }
    return columns;
}

/// A dedicated nest is named for its group. A shared one is named for its area, and numbered among the area's shared
/// nests, until a group moves in and lends it its name.
std::string NestName(const Park& park, const SpeciesGroup& group, const Nest& nest)
{
    if (nest.dedicated) {
        std::string name = group.Path(false) + "_nest";
        name.front() = static_cast<char>(std::tolower(name.front()));
        return name;
    }
    constexpr std::array AREA_NAMES{"jungle", "canyon", "pine"};
    const int area = AreaAt(nest.checkPoint);
    // Counts the shared nests of the area in front of this one, which needs park.nests sorted by
    // number from 1. With two of them in area 2 the name is canyon_pen_3. An area outside 1 to 3
    // makes at() throw.
    const auto sameArea = [&](const Nest& other) { return !other.dedicated && AreaAt(other.checkPoint) == area; };
    const auto before = std::ranges::count_if(park.nests.begin(), park.nests.begin() + (nest.number - 1), sameArea);
    return fmt::format("{}_pen_{}", AREA_NAMES.at(area - 1), before + 1);
}

Json NestRow(const Park& park, const Economy& economy, const SpeciesGroup& group, const Nest& nest)
{
    constexpr std::size_t PLACES = 4;
    Json row{{"id", nest.Id()},
             {"ground_count", nest.plots.size()},
             // A shared nest shows the nest icon of the buildings.
             {"icon", nest.dedicated ? group.Path(false) : "nest"},
             {"name", NestName(park, group, nest)},
             {"dedicated", nest.dedicated},
             {"part", AreaAt(nest.checkPoint)},
             {"coin_capacity", economy.NestCapacityUnit(nest)},
             {"dino_sty_costs", std::vector<int>(PLACES - 1)}};
    // The first plot has a key of its own and the others count on from 2: init_ground_id,
    // ground_id_2, ground_id_3.
    for (std::size_t i = 0; i < nest.plots.size(); ++i)
        row[i == 0 ? "init_ground_id" : fmt::format("ground_id_{}", i + 1)] = nest.plots[i].Id();
    return row;
}

Json Mounts()
{
    // The order matters: a row's place sets its price, and the first is the mount unlocked from
    // the start. A number listed twice would overwrite its own row.
    constexpr int MOUNT_GROUPS[] = {1, 3, 2, 19, 4, 5, 23, 9, 24, 8};
    Json table = Json::object();
    for (const int number : MOUNT_GROUPS) {
        const SpeciesGroup& group = SpeciesGroups()[number - 1];
        if (!CanBeRidden(group))
            throw std::runtime_error("Data/DinoMountModel: " + group.Path(false) + " cannot be ridden");
        const MountFit fit = MountFitOf(group);
        const Json row{{"Path", group.Path(false)},
                       {"UnlockPrice", curves::MountDiamondPrice(static_cast<int>(table.size()))},
                       {"IsUnlocked", table.empty()},
                       {"Scale", Number(fit.scale)},
                       {"AnimatorSpeed", Number(fit.animatorSpeed)},
                       {"Reverse", fit.reverse},
                       {"Spine", fit.spine},
                       {"Height", fit.height},
                       {"Field", Number(fit.field)},
                       {"DinoID", group.Id(false)}};
        table[group.Path(false)] = row;
    }
    return table;
}

/// Any species can come of the fossil, those of the early nests most often.
Json Fossils(const Park& park, const Economy& economy)
{
    constexpr int RESEARCH_SECONDS = 15 * 60;
    constexpr double RARE_SHARE = 0.25;
    const auto count = static_cast<double>(park.nests.size());
    Json outcomes;
    for (const SpeciesGroup& group : SpeciesGroups()) {
        // The weights fall by one from nest to nest and are divided by their sum: four nests get
        // 4, 3, 2 and 1 tenths. They add up to 1 as long as no two nests share a step.
        const double share = (count - economy.NestsBefore(park.nests[group.number - 1])) / (count * (count + 1) / 2);
        // The added half lifts even an exact value: a share of 0.1 gives the rare form 0.025,
        // which is written as 0.02501.
        for (const bool rare : {true, false}) {
            // Rounded up, for a draw beyond the sum of the shares would yield nothing.
            const double chance = std::ceil(share * (rare ? RARE_SHARE : 1 - RARE_SHARE) * 1e5 + 0.5) / 1e5;
            outcomes.push_back({{"dino_id", group.Id(rare)}, {"prob", chance}});
        }
    }
    const std::string id = "fossil_npc_task";
    return {{id,
             {{"id", id},
              {"duration", RESEARCH_SECONDS},
              {"icon", FOSSIL_NAME},
              {"model", FOSSIL_NAME},
              {"opts", outcomes}}}};
}

} // namespace

void AddDinoTables(Tables& tables, const Park& park, const Economy& economy)
{
    for (const SpeciesGroup& group : SpeciesGroups()) {
        // Each group needs a nest at its own number, for the index is not checked.
        const Nest& nest = park.nests[group.number - 1];
        tables["Data/NestMetadata"][nest.Id()] = NestRow(park, economy, group, nest);
        for (const bool rare : {false, true}) {
            tables["Data/DinoMetadata"][group.Id(rare)] = SpeciesRow(economy, group, nest, rare);
            tables[DINO_LEVELS_TABLE_PREFIX + group.Id(rare)] = LevelColumns(economy, group, nest, rare);
        }
    }
    // A site leads to its species by the group's number, counted from 1, and by rarity. Sites with
    // the same id would overwrite each other's row.
    for (const DigSite& site : park.digSites) {
        tables["Data/RelicItems"][site.id] = {{"id", site.id},
                                              {"has_shown", false},
                                              {"dug_times", 0},
                                              {"is_showing", true},
                                              {"dino_id", SpeciesGroups()[site.group - 1].Id(site.rare)}};
    }
    // These two tables are assigned whole, replacing what they held, while the rows above are
    // added key by key.
    tables["Data/DinoMountModel"] = Mounts();
    tables["Data/FossilItems"] = Fossils(park, economy);
}

} // namespace content::tables
