/*
 * Fills the tables for player levels, the worth of a diamond in coins, and skins. Rewards and
 * rates are taken from the economy at the step where a player reaches the level, so they grow with
 * the expected income.
 */
#include "catalogue/Skins.h"
#include "catalogue/Species.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

const SpeciesGroup& NewestGroupAt(const Park& park, const Economy& economy, int step)
{
    // A nest scores the step at which it opens, or -1 while it is still closed. With nests at
    // steps 0, 12 and 40, step 20 gives scores of 0, 12 and -1, and the second wins. If none is
    // open, all score the same and the first is taken.
    const auto newest = std::ranges::max_element(
        park.nests, {}, [&](const Nest& nest) { return economy.StepOf(nest) <= step ? economy.StepOf(nest) : -1; });
    return SpeciesGroups()[newest->number - 1];
}

/// Rewards take turns. The tutorial's are never dinosaurs, which would start the merging lesson in its midst.
Json LevelRow(const Park& park, const Economy& economy, int level)
{
    constexpr double TUTORIAL_COINS = 100;
    const int step = economy.StepReaching(level);
    const bool inTutorial = level <= curves::TUTORIAL_END_LEVEL;
    // All columns are set to empty values first, so each row has the same shape and a reward
    // changes just its own fields.
    Json row{{"id", std::to_string(level)}, {"level", level},       {"exp", economy.ExpToLeave(level)},
             {"reward_type", ""},           {"reward_dino_id", ""}, {"reward_coin", 0},
             {"reward_diamond", 0}};
    if (level == 1)
        return row;
    // The level that ends the tutorial gets no coins and goes on to the tests by remainder. After
    // it, coins, a dinosaur and diamonds follow in turn.
    if (inTutorial ? level < curves::TUTORIAL_END_LEVEL : level % 3 == 0) {
        const double coins = inTutorial ? TUTORIAL_COINS : economy.Income(step) * curves::LEVEL_REWARD_MINUTES;
        row.update({{"reward_type", "coin"}, {"reward_coin", Rounded(coins)}});
    } else if (level % 3 == 1) {
        row.update({{"reward_type", "dino"}, {"reward_dino_id", NewestGroupAt(park, economy, step).Id(false)}});
    } else {
        // The division drops the half, so level 11 gives 5 + 5 = 10 diamonds.
        row.update({{"reward_type", "diamond"}, {"reward_diamond", 5 + level / 2}});
    }
    return row;
}

} // namespace

void AddPlayerTables(Tables& tables, const Park& park, const Economy& economy)
{
    for (int level = 1; level <= curves::LAST_LEVEL; ++level)
        tables["Data/Level"][std::to_string(level)] = LevelRow(park, economy, level);

    // One row more than the level table has, and each rate uses the income at the level after its
    // own.
    for (int level = 1; level <= curves::LAST_LEVEL + 1; ++level) {
        const double coins = economy.Income(economy.StepReaching(level + 1)) * curves::DIAMOND_WORTH_MINUTES;
        tables["Data/DiamondCoinConversionRate"][std::to_string(level)] = {
            {"coin_count_for_one_diamond", std::llround(Rounded(coins))}};
    }

    for (const Skin& skin : Skins()) {
        // Compared by address, which works because the loop holds references into the same list.
        const bool isOwnLook = &skin == &Skins().front();
        tables["Data/Skin"][skin.key] = {{"Name", skin.name},
                                         {"MaterialCount", 1},
                                         {"IsUniqueMesh", !isOwnLook},
                                         {"Rate", skin.boxWeight},
                                         {"NeedOnlineDaysCount", skin.loginDays},
                                         {"NeedADCount", skin.videos},
                                         {"IsUnlocked", isOwnLook}};
    }
}

} // namespace content::tables
