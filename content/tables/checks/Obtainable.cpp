/*
 * Proves by simulated play that the park can be completed and its missions met. CheckObtainable
 * buys whatever is on offer until nothing is, then reports what was left over and any species
 * without a source. MissionChecker walks the missions in order and keeps the offers opened, the
 * bonus levels bought and the diamonds earned, so each mission is judged by what came before it.
 * Both take prices and dependencies from Prerequisites, and both count only eggs in dig sites as
 * certain.
 */
#include "tables/Missions.h"
#include "tables/checks/Checks.h"
#include "tables/checks/Prerequisites.h"

namespace content::tables {
namespace {

/// Buys the cheapest thing on offer, as the signpost suggests, until there is none.
Prerequisites::Progress PlayThrough(const Prerequisites& prerequisites)
{
    Prerequisites::Progress progress = prerequisites.NewGame();
    // Offers are asked for afresh after each purchase, since buying one thing can bring others
    // within reach. The first of them is taken to be the cheapest.
    for (auto offers = prerequisites.OnOffer(progress); !offers.empty(); offers = prerequisites.OnOffer(progress))
        prerequisites.Buy(progress, offers.front());
    return progress;
}

/// How many of each species lie in the ground. Only these are certain: a reward can be missed.
std::map<std::string, int> FirstEggs(const Tables& tables)
{
    std::map<std::string, int> eggs;
    for (const Json& plot : tables.at("Layout/Plots")) {
        // A species that is new to the map starts at 0, so two sites with the same one give 2.
        // Species without a site get no entry, which CheckObtainable relies on.
        for (const Json& site : plot.at("digSites"))
            ++eggs[tables.at(RELICS).at(site.at("id").get<std::string>()).at("dino_id")];
    }
    return eggs;
}

bool ComesOfFossil(const Tables& tables, const std::string& species)
{
    return std::ranges::any_of(tables.at("Data/FossilItems"), [&](const Json& fossil) {
        return std::ranges::any_of(fossil.at("opts"),
                                   [&](const Json& outcome) { return outcome.at("dino_id") == species; });
    });
}

/// "dino_1_3" is "dino_1" and 3.
std::pair<std::string, int> SplitLevel(const std::string& target)
{
    // A target without an underscore would give a position past the end; the bound keeps it within
    // the string, and the level then reads as 0.
    const std::size_t at = std::min(target.rfind('_'), target.size() - 1);
    return {target.substr(0, at), std::atoi(target.c_str() + at + 1)};
}

/// Follows the chain, and keeps track of what its missions have had the player open so far.
class MissionChecker {
public:
    explicit MissionChecker(const Tables& tables)
        : tables(tables), prerequisites(tables), eggs(FirstEggs(tables)), lastLevel(PlayThrough(prerequisites).level),
          opened(prerequisites.Implied(ConstructionId("2_lu1_0")))
    {
        // The tutorial, which ends with that decoration, also builds the gate.
        opened.insert(ConstructionId("1_damen1"));
    }

    void CheckAll()
    {
        // The JSON type keeps the order of insertion, so missions come in the order in which they
        // were added to the table, not sorted by id.
        for (const auto& [id, mission] : tables.at(MISSIONS).items()) {
            current = id;
            // Checked before its reward is added, so a mission cannot be paid for with its own
            // diamonds.
            Check(mission.at("c_type"), mission.at("t_id"), mission.at("t_c"));
            diamonds += mission.at("r_diamond").get<double>();
        }
    }

private:
    // Throws in the name of the current mission, so CheckAll must set `current` before any check
    // runs.
    void Expect(bool holds, const std::string& otherwise) const
    {
        if (!holds)
            throw BadContent(MISSIONS, current, "cannot be met here: " + otherwise);
    }

    const Json& Row(const std::string& table, const std::string& id) const
    {
        // Tested first, so that an unknown id is reported with its mission and not as a plain JSON
        // error.
        Expect(tables.at(table).contains(id), fmt::format("{} is not in {}", id, table));
        return tables.at(table).at(id);
    }

    std::string OpeningOf(const std::string& nest) const
    {
        return Prerequisites::UpgradeOf(Row(NESTS, nest).at("init_ground_id"));
    }

    void Open(const std::string& offer)
    {
        // Whatever the offer depends on counts as opened too, as the player cannot get there
        // without it.
        for (const std::string& need : prerequisites.Implied(offer))
            opened.insert(need);
    }

    void ExpectNestOpen(const std::string& nest) const
    {
        Expect(opened.contains(OpeningOf(nest)), "no earlier mission opens " + nest);
    }

    void ExpectSharedNestOpen() const
    {
        for (const auto& [id, nest] : tables.at(NESTS).items()) {
            if (!nest.at("dedicated").get<bool>() && opened.contains(OpeningOf(id)))
                return;
        }
        Expect(false, "no earlier mission opens a shared nest");
    }

    // Returns the building's table of levels, whose columns CheckUpgrade searches. A building
    // without such a table fails here.
    const Json& ExpectBuilt(const std::string& building) const
    {
        Expect(opened.contains(building), "no earlier mission builds " + building);
        Expect(tables.contains(LEVELS_TABLE_PREFIX + building), building + " earns nothing");
        return tables.at(LEVELS_TABLE_PREFIX + building);
    }

    void CheckUpgrade(const std::string& building, const std::string& column, const Json& entry,
                      bool countIsLevel) const
    {
        const Json& entries = ExpectBuilt(building).at(column);
        Expect(std::find(entries.begin(), entries.end(), entry) != entries.end(), building + " has no such upgrade");
        // The target already names the level, so a target ending in 3 must come with a count of 3.
        Expect(countIsLevel, "its count is not the level that it names");
    }

    void CheckBonus(const std::string& type, int level)
    {
        const auto isCentre = [&](const std::string& offer) {
            const Json& constructions = tables.at(CONSTRUCTIONS);
            // Opened offers also include plots, which are not in this table, so the lookup must
            // come first.
            return constructions.contains(offer) && constructions.at(offer).at("function_type") == Function::Management;
        };
        Expect(std::ranges::any_of(opened, isCentre), "no earlier mission builds the management centre");
        const Json& prices = Row(BONUSES, type).at("unlock_prices");
        // There is one price for each level, so this also keeps the loop below within the list.
        Expect(level <= std::ssize(prices), "the bonus has fewer levels");
        // The reference writes the level back, so later missions pay only for what is new: from
        // level 1 to level 3 costs the second and third prices, and a level already owned costs
        // nothing.
        for (int& owned = bonusLevels[type]; owned < level; ++owned)
            diamonds -= prices.at(owned).get<double>();
        Expect(diamonds >= 0, "earlier missions pay too few diamonds");
    }

    void CheckDinos(const std::string& target, double count)
    {
        const auto [species, level] = SplitLevel(target);
        const std::string& home = Row(SPECIES, species).at("nest_id");
        // Species without a nest of their own need any nest that is not dedicated.
        if (home.empty())
            ExpectSharedNestOpen();
        else
            ExpectNestOpen(home);
        // Each level takes twice the eggs of the one below: 2 dinosaurs of level 3 need 2 * 4 = 8.
        // Missions do not use eggs up, so each is compared with the full number in the ground.
        Expect(level >= 1 && count * std::exp2(level - 1) <= eggs[species], "the dig sites hold too few " + species);
    }

    void Check(Condition condition, const std::string& target, double count)
    {
        switch (condition) {
        // The row is fetched only to make sure that the construction exists before it counts as
        // opened.
        case Condition::Built: Row(CONSTRUCTIONS, target); return Open(target);
        case Condition::NestOpen: return Open(OpeningOf(target));
        case Condition::BuildingLevel: {
            const auto [building, level] = SplitLevel(target);
            return CheckUpgrade(building, "Levels", level, count == level);
        }
        case Condition::AbilityLevel: {
            // An ability is split twice: "a_1_3" gives the line "a_1" and level 3, and the line
            // gives the building "a". The list of abilities holds the whole target.
            const auto [line, level] = SplitLevel(target);
            return CheckUpgrade(SplitLevel(line).first, "AbilityIDs", target, count == level);
        }
        case Condition::BonusLevel: return CheckBonus(target, static_cast<int>(count));
        case Condition::PlotCount:
            return Expect(count <= static_cast<double>(tables.at(GROUNDS).size()), "too few plots");
        // Compared with the level at the end of the play-through, not with the one reached by this
        // mission.
        case Condition::PlayerLevel: return Expect(count <= lastLevel, "the whole park brings a lower level");
        case Condition::DinoCount: return CheckDinos(target, count);
        case Condition::VisitorKind: return ExpectNestOpen(Row(VISITOR_KINDS, target).at("nest_id"));
        case Condition::BuildingServes:
            ExpectBuilt(target);
            return Expect(Row(CONSTRUCTIONS, target).at("function_type") != Function::Wharf, "wharves count nobody");
        case Condition::NestServes: return ExpectNestOpen(target);
        case Condition::CoinsEarned: return;
        }
        // Each case above returns, so only a value without a case comes here.
        Expect(false, "the game has no such condition");
    }

    const Tables& tables;
    // Must be declared before `lastLevel` and `opened`, which the constructor works out from it.
    Prerequisites prerequisites;
    std::map<std::string, int> eggs;
    int lastLevel;
    std::set<std::string> opened;
    std::map<std::string, int> bonusLevels;
    double diamonds = 0;
    std::string current;
};

} // namespace

void CheckObtainable(const Tables& tables)
{
    const Prerequisites prerequisites(tables);
    const Prerequisites::Progress end = PlayThrough(prerequisites);
    // The cheapest of those left is where the player got stuck.
    std::multimap<double, std::string> left;
    for (const auto& [name, offer] : prerequisites.Offers()) {
        // Names that were never bought are those that play could not reach, whether for want of
        // level, plots or another purchase.
        if (!end.bought.contains(name))
            left.emplace(offer.price, name);
    }
    if (!left.empty()) {
        const std::string& name = left.begin()->second;
        throw BadContent(prerequisites.Offers().at(name).table, name,
                         fmt::format("cannot be obtained: play ends at level {} with {} plots", end.level, end.plots));
    }

    const auto eggs = FirstEggs(tables);
    for (const auto& [id, species] : tables.at(SPECIES).items()) {
        // A fossil is enough only for a species marked as rare; any other must lie in a dig site.
        if (!eggs.contains(id) && !(species.at("rarity") == true && ComesOfFossil(tables, id)))
            throw BadContent(SPECIES, id, "cannot be obtained: no dig site holds it");
    }
}

void CheckMissions(const Tables& tables)
{
    MissionChecker(tables).CheckAll();
}

} // namespace content::tables
