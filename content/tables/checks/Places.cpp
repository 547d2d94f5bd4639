/*
 * Proves that whatever a player can buy comes with a walkable way to the places that go with it.
 * For each plot, nest and construction, the checker gathers the tiles that are sure to be open
 * once the prerequisites are bought, then asks the nav mesh whether each place joins up with the
 * first landing over those tiles alone. The pens get a similar test on the dinos' mesh, between
 * wander points. The first place out of reach throws BadContent.
 */
#include "tables/checks/Checks.h"
#include "tables/checks/Prerequisites.h"

namespace content::tables {
namespace {

/// The avatar can go wherever visitors can, and into the pens besides, so their mesh proves its ways too.
class WayChecker {
public:
    WayChecker(const Tables& tables, const Park& park, NavBake& mesh)
        : tables(tables), park(park), mesh(mesh), prerequisites(tables)
    {}

    void CheckAll()
    {
        for (const Plot& plot : park.plots)
            CheckPriceBoards(plot);
        for (const Nest& nest : park.nests)
            CheckNest(nest);
        for (const Construction& construction : park.constructions)
            CheckConstruction(construction);
    }

private:
    // Has to come before the ExpectWay calls for a subject, because it replaces both the open
    // tiles and the entry to blame; nothing carries over from the last one.
    void AssumeBought(const std::string& offer, const std::string& table, const std::string& id)
    {
        // The game opens the piers, the first plot and the beach below the slides from the start.
        open = {{-1, -1}, {0, -1}, {1, -1}, {0, 0}, {9, 6}};
        // Implied holds the offer itself too, so a plot counts as open when its own places are
        // tested. Names without a row among the grounds, such as upgrades, open no tile.
        for (const std::string& bought : prerequisites.Implied(offer)) {
            if (const auto ground = tables.at(GROUNDS).find(bought); ground != tables.at(GROUNDS).end())
                open.emplace(ground->at("column"), ground->at("row"));
        }
        subject = {table, id};
    }

    void ExpectWay(Point place, std::string_view what, float reach = 0.5f)
    {
        constexpr glm::vec3 FIRST_LANDING{0, FLOOR_HEIGHT, -16};
        if (!mesh.Joined(FIRST_LANDING, park.OnFloor(place), open, reach)) {
            throw BadContent(
                subject.first, subject.second,
                fmt::format("can be had before a way leads to its {} at ({}, {})", what, place.x, place.y));
        }
    }

    void ExpectWays(const std::vector<Point>& places, std::string_view what)
    {
        for (const Point place : places)
            ExpectWay(place, what);
    }

    void CheckPriceBoards(const Plot& plot)
    {
        AssumeBought(plot.Id(), GROUNDS, plot.Id());
        for (const auto& [side, board] : plot.priceBoards)
            ExpectWay(board, "price board");
        for (const DigSite& site : park.digSites) {
            // A dig site inside the pen is skipped, as this mesh is the visitors' and they stay
            // out of the pens.
            if (Cell::At(site.place) == plot.cell && !(plot.pen && plot.pen->area.Contains(site.place)))
                ExpectWay(site.place, "dig site");
        }
    }

    void CheckNest(const Nest& nest)
    {
        // The ids from the table and the cells in nest.plots are both indexed by i, so the two
        // lists have to keep the same order.
        const std::vector<std::string> plots = PlotsOfNest(tables.at(NESTS).at(nest.Id()));
        for (std::size_t i = 0; i < plots.size(); ++i) {
            // Whichever plot is completed first opens the nest.
            AssumeBought(Prerequisites::UpgradeOf(plots[i]), NESTS, nest.Id());
            ExpectWay(nest.checkPoint, "check point", 1);
            ExpectWay(nest.zone, "zone");
            // With the third plot's upgrade (i = 2), viewing groups 0, 1 and 2 must be in reach,
            // so there have to be at least as many groups as plots.
            for (std::size_t group = 0; group <= i; ++group)
                ExpectWays(nest.viewingSpots.at(group), "viewing spot");
            if (nest.isPool)
                ExpectWay(park.PlotAt(nest.plots[i]).pen->upgradeZone, "upgrade zone");
        }
    }

    void CheckConstruction(const Construction& construction)
    {
        AssumeBought(construction.id, CONSTRUCTIONS, construction.id);
        if (const auto& line = construction.line) {
            ExpectWay(line->checkPoint, "check point");
            ExpectWays(line->places, "standing place");
            ExpectWays(line->ridePlaces, "standing place");
            if (line->exit)
                ExpectWay(*line->exit, "exit");
        }
        ExpectWays(PlacesFixedByTheGame(construction), "visitors' place");
        ExpectWay(construction.unlockZone, "unlock zone");
        if (construction.interactionZone)
            ExpectWay(*construction.interactionZone, "interaction zone");
        if (construction.counter)
            ExpectWay(construction.counter->checkInZone, "check-in zone");
    }

    static std::vector<Point> PlacesFixedByTheGame(const Construction& construction)
    {
        // Rounding gives a whole column even when the root lies off the middle of its cell: side 1
        // puts the waiting point at (15.53, -3.27), side -1 at (-15.53, -3.27).
        const float side = std::round(construction.root.x / CELL_SIZE);
        const Point gateWaitingPoint = side == 0 ? Point{3.4f, 3.54f} : Point{15.53f * side, -3.27f};
        if (construction.function == Function::Helipad)
            return {{39.92f, 33.72f}};
        if (construction.function == Function::Wharf)
            return {{16 * side, -16}, gateWaitingPoint};
        std::vector<Point> places;
        // Each wicket adds four places in one line; a middle gate with two wickets gets 8 here and
        // 4 below, 12 in all.
        for (const float x : construction.wickets)
            places.insert(places.end(), {{x, 5.27f}, {x, 11.27f}, {x, 13.27f}, {x, 15.27f}});
        if (construction.function == Function::Gate && side == 0)
            places.insert(places.end(), {{-5.6f, 17}, {-5.6f, 8}, {-1.2f, 17}, {-1.2f, 8}});
        return places;
    }

    const Tables& tables;
    const Park& park;
    NavBake& mesh;
    Prerequisites prerequisites;
    std::set<NavBake::Tile> open;
    /// The table and the id to blame.
    std::pair<std::string, std::string> subject;
};

} // namespace

void CheckWays(const Tables& tables, const Park& park, NavBake& visitorMesh)
{
    WayChecker(tables, park, visitorMesh).CheckAll();
}

// Opens a nest's plots one at a time in their listed order, so points on the second plot may rely
// on the first but not on the third. Each nest needs at least one plot, and its first pen at least
// one wander point, to give the starting place.
void CheckPens(const Park& park, NavBake& dinoMesh)
{
    for (const Nest& nest : park.nests) {
        const glm::vec3 first = park.OnFloor(park.PlotAt(nest.plots.front()).pen->wanderPoints.front());
        std::set<NavBake::Tile> open;
        for (const Cell cell : nest.plots) {
            open.emplace(cell.column, cell.row);
            for (const Point point : park.PlotAt(cell).pen->wanderPoints) {
                if (!dinoMesh.Joined(first, park.OnFloor(point), open))
                    throw BadContent(NESTS, nest.Id(), "has a wander point out of reach on " + cell.Id());
            }
        }
    }
}

} // namespace content::tables
