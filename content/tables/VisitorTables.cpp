/*
 * Fills the tables of visitor kinds, of helicopter visitors and of arrival rates. One pass over
 * the kinds writes a row for each and, for senior kinds, a second row under the same id in the
 * helicopter table. The arrival table follows, in steps of the number of constructions. The only
 * state kept between kinds is a running index, which goes into their weights.
 */
#include "catalogue/Visitors.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

/// Weights must differ, for they also sort the list; they are large, so that they differ little.
constexpr int FIRST_WEIGHT = 100;

Json KindRow(const Park& park, const Economy& economy, const VisitorKind& kind, int index)
{
    // In tenths of a diamond at each stop.
    constexpr int LEAST_SENIOR_FEE = 3;
    Json row{{"id", kind.id},    {"rate", 1},           {"description_key", kind.id},
             {"min_diamond", 0}, {"max_diamond", 0},    {"npc_weight", FIRST_WEIGHT + index},
             {"nest_id", ""},    {"unlock_type", COIN}, {"unlock_price", 0}};
    if (kind.seniority > 0) {
        // Seniority 1 gives fees from 4 to 7, and seniority 3 from 6 to 13. The weight of 0
        // replaces the running one.
        row.update({{"min_diamond", LEAST_SENIOR_FEE + kind.seniority},
                    {"max_diamond", LEAST_SENIOR_FEE + 1 + 3 * kind.seniority},
                    {"npc_weight", 0}});
    } else if (kind.nest > 0) {
        // A kind counts its nest from 1, as 0 means that it has none.
        const Nest& nest = park.nests[kind.nest - 1];
        // The weight trades the nest's place in the park's list for the number of nests before it:
        // index 7 and nest 3, with 4 nests before it, give 100 + 7 - 2 + 4 = 109.
        row.update({{"rate", curves::VisitorRate(economy.NestsBefore(nest))},
                    {"npc_weight", FIRST_WEIGHT + index - (kind.nest - 1) + economy.NestsBefore(nest)},
                    {"nest_id", nest.Id()},
                    {"unlock_type", economy.IsSoldForDiamonds(nest) ? DIAMOND : COIN},
                    {"unlock_price", economy.VisitorKindPrice(nest)}});
    }
    return row;
}

Json SpawnRows(const Park& park, const Economy& economy)
{
    constexpr int ROW_WIDTH = 4;
    Json rows;
    // With 10 constructions the rows start at 0, 4 and 8, and the last one reaches to 11.
    for (int from = 0; from < static_cast<int>(park.constructions.size()); from += ROW_WIDTH) {
        rows[std::to_string(from)] = {{"ConstructionMin", from},
                                      {"ConstructionMax", from + ROW_WIDTH - 1},
                                      {"NPCCountPerMin", curves::ShipsPerMinute(from)},
                                      {"maxUser", curves::VisitorCap(from)},
                                      {"SingleNPCVisitTotalTime", std::lround(60 * economy.VisitMinutes(from + 1))}};
    }
    return rows;
}

} // namespace

void AddVisitorTables(Tables& tables, const Park& park, const Economy& economy)
{
    constexpr std::array HELICOPTER_WEIGHTS{6, 3, 1};
    constexpr std::array HELICOPTER_MINUTES{8, 10, 15};
    int index = 0;
    for (const VisitorKind& kind : VisitorKinds()) {
        tables["Data/NPCItems"][kind.id] = KindRow(park, economy, kind, index++);
        if (kind.seniority > 0) {
            // Seniority must lie between 1 and 3 here, for it indexes both arrays.
            tables["Data/LandingFieldNpcItems"][kind.id] = {
                {"npc_id", kind.id},
                {"create_probability", HELICOPTER_WEIGHTS[kind.seniority - 1]},
                {"create_duration", HELICOPTER_MINUTES[kind.seniority - 1] * 60'000}};
        }
    }
    tables["Data/NPCCountPerMin"] = SpawnRows(park, economy);
}

} // namespace content::tables
