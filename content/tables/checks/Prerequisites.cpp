/*
 * Turns the plots, their upgrades and the constructions into one graph of offers, and plays
 * purchases through it. The constructor collects every offer first and only then resolves each
 * one's full set of prerequisites, since a need may name an offer that comes later. NewGame,
 * OnOffer and Buy then work on a Progress that the caller holds, and leave the graph as it is.
 */
#include "tables/checks/Prerequisites.h"

#include "tables/checks/Checks.h"

namespace content::tables {

std::string SourcePlotOf(const Json& ground)
{
    const auto side = std::ranges::find(SIDES, ground.at("source_trigger_direction").get<std::string>(), NameOf);
    return side == SIDES.end() ? "" : CellOf(ground).Neighbour(*side).Id();
}

Prerequisites::Prerequisites(const Tables& tables) : tables(tables)
{
    for (const auto& [id, ground] : tables.at(GROUNDS).items()) {
        Offer& plot = offers[id];
        plot = {GROUNDS, ground.at("unlock_price"), ground.at("unlock_level"), ground.at("unlock_ground_count")};
        // A free plot may do without a source, as NewGame buys it without looking at its needs.
        if (const std::string source = SourcePlotOf(ground); !source.empty())
            plot.needs.push_back(source);
        else if (plot.price > 0)
            throw BadContent(GROUNDS, id, "cannot be obtained: no zone leads to it");
        if (ground.at("max_level") == 1)
            continue;
        Offer& upgrade = offers[UpgradeOf(id)];
        upgrade = {.table = GROUNDS, .price = ground.at("upgrade_l2_price"), .needs = {id}};
        if (const std::string before = ground.at("upgrade_l2_pre_id"); !before.empty())
            upgrade.needs.push_back(CompletionOf(before));
    }
    for (const auto& [id, row] : tables.at(CONSTRUCTIONS).items()) {
        Offer& construction = offers[id];
        construction = {CONSTRUCTIONS, row.at("unlock_price"), row.at("unlock_level"), 0, row.at("pre_building_ids")};
        for (const std::string plot : row.at("pre_ground_ids"))
            construction.needs.push_back(CompletionOf(plot));
    }
    std::set<std::string> underWay;
    for (const auto& [name, offer] : offers)
        Resolve(name, underWay);
}

std::string Prerequisites::CompletionOf(const std::string& plot) const
{
    return tables.at(GROUNDS).at(plot).at("max_level") == 1 ? plot : UpgradeOf(plot);
}

void Prerequisites::Resolve(const std::string& offer, std::set<std::string>& underWay)
{
    // This test has to come before the one on underWay, whose names are never taken out. If two
    // offers both need a third, its second visit ends here; an offer that is under way but not yet
    // resolved can only be part of a circle.
    if (implied.contains(offer))
        return;
    if (!underWay.insert(offer).second)
        throw BadContent(offers.at(offer).table, offer, "is among its own prerequisites");
    std::set<std::string> all{offer};
    for (const std::string& need : offers.at(offer).needs) {
        Resolve(need, underWay);
        all.insert(implied.at(need).begin(), implied.at(need).end());
    }
    implied[offer] = all;
}

Prerequisites::Progress Prerequisites::NewGame() const
{
    Progress progress;
    for (const auto& [name, offer] : offers) {
        if (offer.price == 0)
            Buy(progress, name);
    }
    return progress;
}

std::vector<std::string> Prerequisites::OnOffer(const Progress& progress) const
{
    std::vector<std::string> names;
    for (const auto& [name, offer] : offers) {
        if (progress.level >= offer.playerLevel && progress.plots >= offer.plotCount &&
            !progress.bought.contains(name) &&
            std::ranges::all_of(offer.needs, [&](const std::string& need) { return progress.bought.contains(need); }))
            names.push_back(name);
    }
    // Stable, so that equal prices keep the map's order by name and the result is the same each
    // time.
    std::ranges::stable_sort(names, {}, [&](const std::string& name) { return offers.at(name).price; });
    return names;
}

// Expects an offer that is not bought yet, since a repeat would add its plot and exp again.
void Prerequisites::Buy(Progress& progress, const std::string& offer) const
{
    progress.bought.insert(offer);
    progress.plots += tables.at(GROUNDS).contains(offer) ? 1 : 0;
    progress.exp += offers.at(offer).price / Economy::COINS_PER_EXP;
    // A purchase brings one level at most.
    const Json& levels = tables.at(PLAYER_LEVELS);
    // With 250 exp where the row asks for 100, the player goes up once and keeps 150 for the next
    // purchase. Without a row for the level, exp just piles up.
    if (const auto row = levels.find(std::to_string(progress.level));
        row != levels.end() && progress.exp >= row->at("exp")) {
        progress.exp -= row->at("exp").get<double>();
        ++progress.level;
    }
}

} // namespace content::tables
