/*
 * Works out the order of purchases by walking a list of goals and buying first what each goal
 * depends on. The methods recurse into prerequisites before they add their own purchase, so a
 * purchase follows what it needs. Goals may overlap, since a purchase already listed is not
 * repeated. Plots, nests and constructions must all be in the park before this runs.
 */
#include <algorithm>

#include "catalogue/park/Stages.h"

namespace content::park {
namespace {

// What a player works toward after the tutorial, in turn: nests, constructions (without the prefix of their ids) and
// plots that nothing else needs. The land on the way to a goal is bought with it.
constexpr std::string_view GOALS[] = {
    "Ground_3_0",     "nest_1",      "3_matou1",   "3_dian1",        "nest_2",     "3_research", "4_dian3",
    "3_haidaochuan1", "5_saddlery",  "nest_3",     "4_management",   "5_dian2",    "4_mail",     "4_costume1",
    "4_tasks",        "nest_4",      "4_dian4",    "5_bank1",        "7_matou2",   "nest_5",     "5_tingjiping",
    "7_damen2",       "nest_6",      "nest_16",    "6_dian7p3",      "7_matou3",   "nest_8",     "6_dian6",
    "7_damen3",       "nest_7",      "6_dian5",    "nest_11",        "8_dian14p2", "7_bank2",    "7_dian12p2",
    "nest_17",        "7_bank3",     "7_dian8p3",  "nest_19",        "8_costume3", "nest_9",     "8_costume2",
    "nest_12",        "10_dian17p2", "nest_15",    "7_dian13p2",     "Ground_8_4", "nest_18",    "nest_10",
    "8_dian15p2",     "nest_13",     "9_dian16p2", "10_shuihuati01", "nest_14",    "nest_20",    "nest_21",
    "11_dian10p3",    "nest_23",     "nest_24",    "Ground_10_-5",   "10_dian9p3", "nest_22",    "11_dian11p3",
    "11_motianlun01",
};

class Shopper {
public:
    explicit Shopper(Park& park) : park(park) {}

    void FollowTutorial()
    {
        Build(park.ConstructionById(ConstructionId("1_damen1")));
        Build(park.ConstructionById(ConstructionId("2_lu1_0")));
    }

    void Reach(std::string_view goal)
    {
        // Nests and plots are matched by their full ids. A goal that matches neither is taken for
        // a construction, and `ConstructionById` throws if there is none.
        if (const auto nest = std::ranges::find(park.nests, goal, &Nest::Id); nest != park.nests.end())
            Finish(*nest);
        else if (const auto plot = std::ranges::find(park.plots, goal, &Plot::Id); plot != park.plots.end())
            Buy(*plot);
        else
            Build(park.ConstructionById(ConstructionId(goal)));
    }

private:
    void Add(Purchase::Kind kind, const std::string& id)
    {
        // The kind is part of the key, so one plot id can be listed both as a plot and as an
        // upgrade.
        if (bought.emplace(kind, id).second)
            park.purchases.push_back({kind, id});
    }

    void Buy(const Plot& plot)
    {
        // The plot that the park starts with has no source. It ends the recursion and is not
        // listed as bought.
        if (!plot.source)
            return;
        Buy(park.PlotAt(plot.cell.Neighbour(*plot.source)));
        Add(Purchase::Kind::Plot, plot.Id());
    }

    void Complete(Cell cell)
    {
        const Plot& plot = park.PlotAt(cell);
        // For {2, 1} of nest 1 this completes {2, 0} first, and only then is {2, 1} bought and
        // upgraded.
        if (plot.pen && plot.pen->upgradeAfter)
            Complete(*plot.pen->upgradeAfter);
        Buy(plot);
        if (plot.pen)
            Add(Purchase::Kind::PlotUpgrade, plot.Id());
    }

    void Build(const Construction& construction)
    {
        for (const Cell cell : construction.neededPlots)
            Complete(cell);
        Add(Purchase::Kind::Construction, construction.id);
    }

    void Finish(const Nest& nest)
    {
        for (const Cell cell : nest.plots) {
            Complete(cell);
            // Decorations come right after the upgrade of the plot they stand on, before the
            // nest's next plot.
            for (const Construction& construction : park.constructions) {
                if (construction.nest == nest.number && construction.neededPlots.contains(cell))
                    Build(construction);
            }
        }
    }

    Park& park;
    std::set<std::pair<Purchase::Kind, std::string>> bought;
};

} // namespace

void OrderPurchases(Park& park)
{
    Shopper shopper(park);
    shopper.FollowTutorial();
    for (const std::string_view goal : GOALS)
        shopper.Reach(goal);
}

} // namespace content::park
