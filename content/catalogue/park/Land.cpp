/*
 * Reads a text map into the park's plots and gives each its floors, its rails, the solids that
 * keep walkers from falling off, and its four walls. LayOutLand reads all plots before it adds any
 * walls, because AddWalls looks at the plots next door. The harbours come after that, since each
 * cuts a gap into a wall that AddWalls has set. Crossings, that is bridges and slopes, shape their
 * neighbours too: a wall shared with one shrinks to the width of the way.
 */
#include <algorithm>

#include "catalogue/park/Stages.h"

namespace content::park {
namespace {

using enum Floor::Finish;

// A letter tells the kind: g ground, b bridge, s slope, w beach; capitals lie on the upper level. The arrow points at
// the plot from which this one is bought, and * marks the start. Bridges run east to west, slopes rise to the north.
constexpr int TOP_ROW = 12;
// Each row has 19 codes, so the columns run from -9 to 9.
constexpr int FIRST_COLUMN = -9;
constexpr std::string_view PLOT_MAP[] = {
    // -8 -7 -6 -5 -4 -3 -2 -1  0  1  2  3  4  5  6  7  8  9
    ".. g> gv gv gv g< .. Gv G< .. G> Gv .. .. .. .. G> Gv ..", // 12
    ".. g> g> gv g> gv .. G> Gv G< G< G< .. Gv G< Gv G< G< ..", // 11
    "gv g< g< gv g> g> g> gv sv G^ G< .. .. G> Gv G< G< G< ..", // 10
    "g> g> gv gv g> gv g> gv g> gv G^ G< B< G< G< G> G> G^ G<", // 9
    ".. g> g> gv g< g< g> g> g> gv g> gv .. sv G^ .. .. G^ G<", // 8
    ".. gv g< gv g> gv g> gv g< gv g< g< .. gv g> g> gv .. ..", // 7
    ".. g> g> gv g< g< .. g> g> gv g> gv g> gv g< g< g< gv w<", // 6
    ".. .. .. g> g> g> b> g> g> gv g< g< .. gv gv g> gv gv ..", // 5
    ".. gv g< g^ g> g^ .. gv g< gv g< g< b< g< g< g< g< g< ..", // 4
    ".. g> g> g^ g< g^ .. g> g> gv g< g< .. gv g^ g^ .. .. ..", // 3
    ".. gv g< g> g^ .. g> g> g> gv g< g< .. g> g^ g> gv .. ..", // 2
    ".. g> g> g^ .. .. .. .. gv gv gv .. .. .. g^ g< g< .. ..", // 1
    ".. .. .. .. .. .. .. .. g> g* g< .. .. .. .. g^ g< .. ..", // 0
};

std::vector<Street> Streets()
{
    return {
        // The middle, from the piers to the slope.
        {{{0, -9}, {0, 29}}},
        {{{-16.15f, -9}, {-16.15f, 0}, {16.15f, 0}, {16.15f, -9}}},
        {{{-18.8f, 0}, {-18.8f, 29}}},
        {{{-18.8f, 0}, {-16.15f, 0}}},
        {{{16.15f, 0}, {18.8f, 0}, {18.8f, 29}}},
        {{{-34, 29}, {38, 29}}},
        {{{-5.5f, 29}, {-5.5f, 83.5f}}},
        {{{-5.5f, 47.5f}, {26.7f, 47.5f}, {26.7f, 69}, {42, 69}, {45, 71.12f}, {97.8f, 71.12f}}},
        {{{0, 83.5f}, {0, 156}, {-35.5f, 156}}},
        {{{-17.78f, 156}, {-17.78f, 189}, {-4, 189}, {-4, 178}, {24.6f, 178}, {24.6f, 160}, {75, 160}, {80, 165}}},
        {{{-4, 189}, {-4, 199}, {11, 199}}},
        // The west.
        {{{12, 83.5f}, {-38, 83.5f}, {-43, 88.9f}, {-64, 88.9f}, {-69, 84}, {-106.7f, 84}}},
        {{{-112.8f, 20}, {-112.8f, 78}, {-106.7f, 84}, {-106.7f, 190}, {-140, 190}}},
        {{{-35.5f, 140}, {-35.5f, 171.5f}, {-66, 171.5f}, {-72, 178}, {-106.7f, 178}}},
        {{{-106.7f, 142}, {-135, 142}}},
        // The east.
        {{{71.12f, 71.12f}, {71.12f, 160}}},
        {{{97.8f, 11}, {97.8f, 97.8f}}},
        {{{71.12f, 97.8f}, {141, 97.8f}}},
        {{{97.8f, 64.2f}, {141, 64.2f}, {141, 104}, {156, 104}}},
        {{{80, 165}, {96, 165}, {96, 171.5f}, {102, 178}, {146, 178}, {146, 149}}},
        {{{116.8f, 178}, {116.8f, 196}}},
    };
}

constexpr float HALF_CELL = CELL_SIZE / 2;
// Half the width of the gap that a bridge or slope leaves in a wall.
constexpr float HALF_WAY = Plot::WAY_WIDTH / 2;
constexpr float SOLID_TOP = 20;

Plot ReadPlot(Cell cell, std::string_view code)
{
    constexpr std::string_view KINDS = "gwbsGWBS";
    constexpr std::string_view ARROWS = "^v<>";
    constexpr std::size_t KIND_COUNT = 4;
    // The position gives both values: "Gv" is found at 4, so its kind is 4 % 4 = 0, ground, and
    // its altitude 2. The letters must follow the order of PlotKind, and the arrows that of SIDES.
    const std::size_t kind = KINDS.find(code[0]);
    Plot plot{.cell = cell, .kind = static_cast<PlotKind>(kind % KIND_COUNT), .altitude = kind < KIND_COUNT ? 1 : 2};
    // The start's * is no arrow, so that plot keeps no source.
    if (const std::size_t arrow = ARROWS.find(code[1]); arrow != std::string_view::npos)
        plot.source = SIDES[arrow];
    return plot;
}

std::vector<Plot> ReadPlotMap()
{
    constexpr std::size_t CODE_WIDTH = 3;
    std::vector<Plot> plots;
    for (int row = 0; row <= TOP_ROW; ++row) {
        // The map's first line is the northernmost row, so it is read from the bottom up.
        const std::string_view line = PLOT_MAP[TOP_ROW - row];
        for (std::size_t at = 0; at < line.size(); at += CODE_WIDTH) {
            // A code takes two characters and a space. The "sv" of row 10 starts at 24, so its
            // column is -9 + 24 / 3 = -1. ReadPlot gets the rest of the line but looks at two
            // characters only.
            if (line[at] != '.')
                plots.push_back(ReadPlot({row, FIRST_COLUMN + static_cast<int>(at / CODE_WIDTH)}, line.substr(at)));
        }
    }
    return plots;
}

bool IsMouth(const Plot& plot, Side side)
{
    // Tells whether a crossing opens to that side. Opposite sides give the same answer, so
    // AddWalls can ask a neighbour about the side that leads to it.
    const bool eastWest = side == Side::Left || side == Side::Right;
    return plot.kind == (eastWest ? PlotKind::Bridge : PlotKind::Slope);
}

/// Rails off one side of `way`, and fills the space from there to `limit` so that nobody falls off.
void AddFlank(Plot& plot, const Rect& way, Side side, const Rect& limit)
{
    const Segment rail = EdgeOf(way, side);
    plot.rails.push_back(rail);
    // From one end of the rail to the other end of the limit's edge is the diagonal of the strip
    // between them. This needs EdgeOf to run both edges in the same direction.
    plot.solids.push_back({Segment{rail.from, EdgeOf(limit, side).to}.Bounds(), SEA_LEVEL, SOLID_TOP});
}

void AddBridge(Plot& plot)
{
    const Rect deck = Rect::Around(plot.cell.Center(), {CELL_SIZE, Plot::WAY_WIDTH});
    plot.floors.push_back({deck, plot.FloorHeight(), plot.FloorHeight(), false, Planks});
    AddFlank(plot, deck, Side::Up, plot.cell.Bounds());
    AddFlank(plot, deck, Side::Down, plot.cell.Bounds());
}

void AddSlope(Plot& plot)
{
    constexpr float LANDING_DEPTH = 3.8f;
    const Rect way = Rect::Around(plot.cell.Center(), {Plot::WAY_WIDTH, CELL_SIZE});
    // The last 3.8 units in the north are level at the upper height, so that the climb ends before
    // the edge of the plot.
    const float landingStart = way.max.y - LANDING_DEPTH;
    const float top = plot.FloorHeight() + ALTITUDE_STEP;
    plot.floors.push_back({{way.min, {way.max.x, landingStart}}, plot.FloorHeight(), top, false, Steps});
    plot.floors.push_back({{{way.min.x, landingStart}, way.max}, top, top, false, Steps});
    AddFlank(plot, way, Side::Left, plot.cell.Bounds());
    AddFlank(plot, way, Side::Right, plot.cell.Bounds());
}

void AddBeach(Plot& plot)
{
    constexpr float STRAND_HEIGHT = 0.7f;
    const Rect bounds = plot.cell.Bounds();
    const float middle = bounds.Center().x;
    // The fourth value makes a floor rise along x instead of y. The western half leads from the
    // plot's own floor to the strand, and the eastern half stays level there.
    plot.floors.push_back({{bounds.min, {middle, bounds.max.y}}, plot.FloorHeight(), STRAND_HEIGHT, true, Sand});
    plot.floors.push_back({{{middle, bounds.min.y}, bounds.max}, STRAND_HEIGHT, STRAND_HEIGHT, false, Sand});
}

void AddFloors(Plot& plot)
{
    switch (plot.kind) {
    case PlotKind::Ground: plot.floors.push_back({plot.cell.Bounds(), plot.FloorHeight(), plot.FloorHeight()}); break;
    case PlotKind::Beach: AddBeach(plot); break;
    case PlotKind::Bridge: AddBridge(plot); break;
    case PlotKind::Slope: AddSlope(plot); break;
    }
}

/// Narrows the wall of a side to `gap`, and rails off the rest for good.
void NarrowWall(Plot& plot, Side side, const Segment& gap)
{
    Wall& wall = plot.walls[side];
    // Crossings already have rails along their whole way from AddFlank. The rails take the ends of
    // the old line, so the wall may only shrink after them.
    if (!plot.IsCrossing()) {
        plot.rails.push_back({wall.line.from, gap.from});
        plot.rails.push_back({gap.to, wall.line.to});
    }
    wall.line = gap;
}

void AddWalls(Plot& plot, const Park& park)
{
    for (const Side side : SIDES) {
        const Segment edge = EdgeOf(plot.cell.Bounds(), side);
        const Plot* neighbour = park.FindPlot(plot.cell.Neighbour(side));
        // The default for a full-width side; it stands unless this plot or its neighbour has a
        // mouth here.
        plot.walls[side] = {edge, plot.IsCrossing() ? WallRule::Inactive : WallRule::Normal};
        if (!IsMouth(plot, side) && !(neighbour && IsMouth(*neighbour, side)))
            continue;
        const Point middle = edge.Bounds().Center();
        // Shrinks half the edge to half the way and keeps its direction, so that the gap runs from
        // and to like the wall it replaces.
        const Point along = (edge.to - middle) * (HALF_WAY / HALF_CELL);
        NarrowWall(plot, side, {middle - along, middle + along});
        // The side toward the plot's source is open from the start. A bridge marked "b>" is bought
        // from the east, so its right wall is inactive, while its left one is normal and becomes
        // the switched wall.
        plot.walls[side].rule = plot.source == side ? WallRule::Inactive : WallRule::Normal;
        if (plot.source != side)
            plot.switchedWall = side;
    }
}

/// Rows of berths lie in pairs, either side of a lane that leads off the wharf's own.
std::vector<Stance> Berths(float wharfX)
{
    constexpr std::size_t BERTH_COUNT = 40;
    constexpr float WATERLINE = -0.4f;
    // Clear of the liner, whose hull reaches z = -26.5 as it lies before the wharves.
    constexpr float FIRST_LANE = -34;
    constexpr float LANE_SPACING = 14.6f;
    constexpr float LANE_TO_BERTH = 5;
    std::vector<Stance> berths;
    // A lane holds two rows of six. Four lanes make 48 berths, which the resize cuts to 40,
    // leaving the farthest lane with four. The first lane's rows lie at z = -29 and -39, and boats
    // in both face away from the lane.
    for (float lane = FIRST_LANE; berths.size() < BERTH_COUNT; lane -= LANE_SPACING) {
        for (const float way : {1.0f, -1.0f}) {
            for (const float x : {-2.6f, 2.6f, -4.75f, 4.75f, -6.9f, 6.9f})
                berths.push_back({{wharfX + x, WATERLINE, lane + way * LANE_TO_BERTH}, way > 0 ? 0.0f : 180.0f});
        }
    }
    berths.resize(BERTH_COUNT);
    return berths;
}

void AddHarbour(Park& park, float wharfX)
{
    constexpr float PIER_END = -17.4f;
    constexpr float HALF_PIER = 4;
    // The pier has no plot of its own; its floor, rails and solids belong to the shore plot north
    // of it.
    Plot& shore = park.PlotAt(Cell::At({wharfX, 0}));
    const Rect bounds = shore.cell.Bounds();
    const Rect pier{{wharfX - HALF_PIER, PIER_END}, {wharfX + HALF_PIER, bounds.min.y}};
    const Rect water{{bounds.min.x, PIER_END}, {bounds.max.x, bounds.min.y}};

    shore.floors.push_back({pier, FLOOR_HEIGHT, FLOOR_HEIGHT, false, Planks});
    NarrowWall(shore, Side::Down, EdgeOf(pier, Side::Up));
    // NarrowWall changes only the line, so the way onto the pier has to be opened separately.
    shore.walls[Side::Down].rule = WallRule::Inactive;
    AddFlank(shore, pier, Side::Left, water);
    AddFlank(shore, pier, Side::Right, water);
    // A strip one unit deep closes the seaward end across the full width of the plot; the flanks
    // close both sides.
    shore.solids.push_back({{{water.min.x, PIER_END - 1}, {water.max.x, PIER_END}}, SEA_LEVEL, SOLID_TOP});
    park.harbours.push_back({pier, Berths(wharfX)});
}

/// Riders leave the big wheel on a raised deck.
void AddWheelDeck(Park& park)
{
    constexpr float DECK_HEIGHT = 5;
    Plot& plot = park.PlotAt({12, -8});
    // The ramp climbs east to a height of 5, where the level part begins. The ferris wheel's exit
    // at (-134.7, 212) lies on that part, so the two must move together.
    plot.floors.push_back({{{-143, 210}, {-137.5f, 214}}, FLOOR_HEIGHT, DECK_HEIGHT, true, Planks});
    plot.floors.push_back({{{-137.5f, 210}, {-133.4f, 214}}, DECK_HEIGHT, DECK_HEIGHT, false, Planks});
    park.reserved.push_back({{-145, 210}, {-133.4f, 214}});
}

} // namespace

void LayOutLand(Park& park)
{
    park.plots = ReadPlotMap();
    for (Plot& plot : park.plots) {
        AddFloors(plot);
        AddWalls(plot, park);
    }
    // Entrance picks the harbours by index, so this order is fixed: 0 is the middle, 1 the east, 2
    // the west.
    for (const float wharfX : {0.0f, 16.15f, -16.15f})
        AddHarbour(park, wharfX);
    AddWheelDeck(park);
    park.streets = Streets();
}

} // namespace content::park
