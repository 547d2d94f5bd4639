/*
 * Makes sure that ids used in one table, or by the game itself, lead to rows that exist.
 * CheckRequiredIds looks for a fixed list of ids, while CheckReferences follows the references
 * from table to table; either throws BadContent at the first gap. The references come down to
 * Check, which takes a list, a single id or an empty text alike, so optional references need no
 * case of their own.
 */
#include "tables/checks/Checks.h"
#include "tables/checks/Prerequisites.h"

namespace content::tables {
namespace {

// Tests for the table before looking into it, so an absent table is reported like an absent row.
void RequireIds(const Tables& tables, const std::string& table, std::initializer_list<std::string_view> ids,
                const std::string& prefix = "")
{
    for (const std::string_view name : ids) {
        const std::string id = prefix + std::string(name);
        if (!tables.contains(table) || !tables.at(table).contains(id))
            throw BadContent(table, id, "is missing, and the game needs it");
    }
}

/// A list of ids, a single one, or an empty text for none.
std::vector<std::string> IdsIn(const Json& value)
{
    // "nest_3" gives one id and "" none. An empty text inside a list isn't dropped, though, and is
    // looked up like any other id.
    if (value.is_array())
        return value;
    return value == "" ? std::vector<std::string>() : std::vector<std::string>{value};
}

class ReferenceChecker {
public:
    explicit ReferenceChecker(const Tables& tables) : tables(tables) {}

    void CheckAll() const
    {
        CheckLand();
        CheckConstructions();
        CheckDinos();
        CheckMember(VISITOR_KINDS, "nest_id", NESTS);
        CheckMember("Data/LandingFieldNpcItems", "npc_id", VISITOR_KINDS);
        CheckMember(PLAYER_LEVELS, "reward_dino_id", SPECIES);
        for (const auto& [id, family] : tables.at("Data/DropPropsTypeItems").items()) {
            for (const Json& kind : family.at("props"))
                Check("Data/DropPropsTypeItems", id, kind.at("meta_id"), "Data/DropPropsMetaData");
        }
    }

private:
    // Expects the target table to exist; just the ids missing from it are reported as BadContent.
    void Check(const std::string& table, const std::string& id, const Json& references, const std::string& target) const
    {
        for (const std::string& reference : IdsIn(references)) {
            if (!tables.at(target).contains(reference))
                throw BadContent(table, id, fmt::format("names {}, which is not in {}", reference, target));
        }
    }

    // Every row must have the member; a row without a reference holds an empty text or list.
    void CheckMember(const std::string& table, const std::string& member, const std::string& target) const
    {
        for (const auto& [id, row] : tables.at(table).items())
            Check(table, id, row.at(member), target);
    }

    void RequireTable(const std::string& table, const std::string& id, const std::string& needed) const
    {
        if (!tables.contains(needed))
            throw BadContent(table, id, "has no table " + needed);
    }

    void CheckLand() const
    {
        CheckMember(GROUNDS, "upgrade_l2_pre_id", GROUNDS);
        CheckMember(GROUNDS, "id", "Layout/Plots");
        // The source isn't stored as an id but worked out from the direction and the plot's cell,
        // so this proves that there is a plot on that side.
        for (const auto& [id, ground] : tables.at(GROUNDS).items())
            Check(GROUNDS, id, SourcePlotOf(ground), GROUNDS);
        for (const auto& [id, plot] : tables.at("Layout/Plots").items()) {
            for (const Json& site : plot.at("digSites"))
                Check("Layout/Plots", id, site.at("id"), RELICS);
        }
        CheckMember("Data/MinimapItems", "ground_id", GROUNDS);
        // The type decides what the id names: 0 is a construction, and other values are nests.
        for (const auto& [id, item] : tables.at("Data/MinimapItems").items())
            Check("Data/MinimapItems", id, item.at("obj_id"), item.at("item_type") == 0 ? CONSTRUCTIONS : NESTS);
        for (const auto& [key, ids] : tables.at("Data/PositionToConstruction").items())
            Check("Data/PositionToConstruction", key, ids, CONSTRUCTIONS);
    }

    void CheckConstructions() const
    {
        CheckMember(CONSTRUCTIONS, "pre_ground_ids", GROUNDS);
        CheckMember(CONSTRUCTIONS, "pre_building_ids", CONSTRUCTIONS);
        CheckMember(CONSTRUCTIONS, "nest_id", NESTS);
        for (const auto& [id, construction] : tables.at(CONSTRUCTIONS).items()) {
            // Looking a row's own id up in another table proves that the table has a matching row.
            Check(CONSTRUCTIONS, id, id, "Data/ConstructionPositionItems");
            Check(CONSTRUCTIONS, id, id, BUILDING_LAYOUTS);
            // Relies on the check just above, without which `at` could fail here with no word on
            // which construction is to blame.
            Check(BUILDING_LAYOUTS, id, tables.at(BUILDING_LAYOUTS).at(id).at("b_c").at(0).at("objID"),
                  "Layout/Models");
            // Without a function key, no levels table is asked for.
            if (construction.at("function_key") != "")
                CheckLevelsAndAbilities(id);
        }
    }

    void CheckLevelsAndAbilities(const std::string& id) const
    {
        const std::string table = LEVELS_TABLE_PREFIX + id;
        RequireTable(CONSTRUCTIONS, id, table);
        const Json& columns = tables.at(table);
        for (const auto* column : {"PrefabNames", "AbilityPrefabNames"}) {
            for (const Json& model : columns.at(column))
                Check(table, id, model, "Layout/Models");
        }
        // Asking only for abilities in earlier rows rules out cycles as well.
        const Json& abilities = columns.at("AbilityIDs");
        // The needs of all abilities lie end to end in one list, and the counts say how many
        // belong to each. With counts 0, 1, 2 the first ability takes none, the second takes the
        // first entry and the third the next two. The counts must not add up to more than the list
        // holds.
        auto needed = columns.at("AbilityPreAbilityIDs").begin();
        for (auto ability = abilities.begin(); ability != abilities.end(); ++ability) {
            for (int left = columns.at("AbilityPreAbilityIDCounts").at(ability - abilities.begin()); left > 0; --left) {
                // The search stops short of the ability itself, so an ability that names itself
                // fails as well; getting `ability` back means not found.
                if (std::find(abilities.begin(), ability, *needed) == ability)
                    throw BadContent(table, ability->get<std::string>(), "needs an ability that no earlier row has");
                ++needed;
            }
        }
    }

    void CheckDinos() const
    {
        CheckMember(SPECIES, "nest_id", NESTS);
        CheckMember(RELICS, "dino_id", SPECIES);
        CheckMember("Data/DinoMountModel", "DinoID", SPECIES);
        for (const auto& [id, species] : tables.at(SPECIES).items())
            RequireTable(SPECIES, id, DINO_LEVELS_TABLE_PREFIX + id);
        for (const auto& [id, nest] : tables.at(NESTS).items())
            Check(NESTS, id, PlotsOfNest(nest), GROUNDS);
        for (const auto& [id, fossil] : tables.at("Data/FossilItems").items()) {
            for (const Json& outcome : fossil.at("opts"))
                Check("Data/FossilItems", id, outcome.at("dino_id"), SPECIES);
        }
    }

    const Tables& tables;
};

} // namespace

void CheckRequiredIds(const Tables& tables)
{
    constexpr int TOUR_NESTS = 24;
    RequireIds(tables, GROUNDS, {"0_0", "0_1", "0_-1", "1_0", "2_0", "2_1", "5_0"}, "Ground_");
    RequireIds(tables, CONSTRUCTIONS,
               {"0_matou0",   "3_matou1",    "7_matou2",    "7_matou3",       "1_damen1",       "7_damen2",
                "7_damen3",   "2_lu1_0",     "4_mail",      "5_tingjiping",   "3_dian1",        "5_dian2",
                "4_dian3",    "4_dian4",     "6_dian5",     "6_dian6",        "6_dian7p3",      "7_dian8p3",
                "10_dian9p3", "11_dian10p3", "11_dian11p3", "7_dian12p2",     "7_dian13p2",     "8_dian14p2",
                "8_dian15p2", "9_dian16p2",  "10_dian17p2", "3_haidaochuan1", "10_shuihuati01", "11_motianlun01"},
               ConstructionId(""));
    // Asks for nest_1 up to nest_24; further nests are free to exist.
    for (int number = 1; number <= TOUR_NESTS; ++number)
        RequireIds(tables, NESTS, {std::to_string(number)}, "nest_");
    RequireIds(tables, SPECIES, {"dino_1"});
    RequireIds(tables, RELICS, {"relic_2_0"});
    RequireIds(tables, "Data/FossilItems", {"fossil_npc_task"});
    RequireIds(tables, VISITOR_KINDS, {"Cat_B_Casual_C", "Dog_A_Casual_B", "Chicken_Casual_A"});
    RequireIds(tables, "Data/Skin", {"Classic"});
    RequireIds(tables, "Data/DropPropsTypeItems", {"Wallet"});
}

void CheckReferences(const Tables& tables)
{
    ReferenceChecker(tables).CheckAll();
}

} // namespace content::tables
