/*
 * Turns a table of pen sites into nests, one for each species group, and gives the nests' plots
 * their share of the pen with fences, barriers and an order of upgrading. The plots must already
 * be laid out, since cells are looked up with `PlotAt` and decorations are set on the floor found
 * there. Decorations become constructions tied to their nest. Viewing spots are only counted out
 * here; `PlaceZones` gives them their places.
 */
#include <algorithm>

#include <fmt/format.h>

#include "catalogue/Species.h"
#include "catalogue/park/Stages.h"

namespace content::park {
namespace {

// The site of one nest. `plots` and `spotCounts` run in parallel: the placing of zones uses a
// plot's index to find its group of spots, so a plot without spots still needs a 0.
struct PenPlan {
    std::vector<Cell> plots;
    Rect pen;
    Point checkPoint;
    /// How many viewing spots each plot adds.
    std::vector<std::size_t> spotCounts;
    /// A plot that holds the check point but is not on the way to the pen.
    std::optional<Cell> after = std::nullopt;
};

// clang-format off
std::vector<PenPlan> PenPlans()
{
    // Row n, counted from 1, belongs to species group n, so the order of rows matters. The order
    // of cells within a row is the order of upgrading. In row 2 the counts 5, 2, 0, 2 mean that
    // the third plot, {4, -2}, adds no viewing spot.
    return {
        {{{2, 0}, {2, 1}},                         {{1.5, 34.6}, {25.5, 43.6}},    {-0.51, 31.37},   {3, 3}},
        {{{3, -1}, {3, -2}, {4, -2}, {4, -1}},     {{-38.5, 50.5}, {-15, 74}},     {-9.2, 54.52},    {5, 2, 0, 2}},
        {{{5, 1}, {5, 2}, {6, 2}, {6, 1}},         {{15.5, 87}, {38.5, 109.5}},    {13.14, 87},      {4, 1, 0, 2}},
        {{{7, 1}, {7, 2}, {8, 2}, {8, 1}},         {{15, 121.5}, {38.5, 145}},     {4.61, 123.74},   {6, 1, 0, 0}},
        {{{6, -1}, {6, -2}, {7, -2}, {7, -1}},     {{-38.5, 104}, {-15, 127.5}},   {-12.64, 105.3},  {5, 1, 0, 2}},
        {{{8, -3}, {7, -3}, {9, -3}},              {{-61.3, 119}, {-49.5, 165}},   {-27.26, 149.3},  {3, 3, 1}},
        {{{11, 1}, {11, 2}, {12, 2}, {12, 1}},     {{15, 192.7}, {38.5, 216.3}},   {7, 200.7},       {4, 3, 0, 0}},
        {{{11, -1}, {11, -2}, {12, -2}, {12, -1}}, {{-38.5, 192.7}, {-15, 216.3}}, {-6.9, 198.2},    {5, 2, 0, 0}, Cell{11, 0}},
        {{{2, 5}, {2, 4}, {3, 4}, {3, 5}},         {{68, 32.7}, {92, 56.2}},       {96.4, 41.8},     {4, 1, 0, 4}},
        {{{1, 6}, {1, 7}, {2, 7}, {2, 6}},         {{103.8, 15}, {127.4, 38.5}},   {102.6, 6.7},     {4, 4, 3, 4}, Cell{0, 6}},
        {{{4, 6}, {4, 7}, {5, 7}, {5, 6}},         {{103.8, 68.5}, {127.4, 92}},   {97.9, 71.5},     {4, 4, 3, 2}},
        {{{6, 5}, {6, 6}, {6, 7}, {7, 7}, {7, 6}, {7, 5}},
                                                   {{85, 102.5}, {128, 128.5}},    {86.8, 98.7},     {3, 3, 3, 0, 0, 0}},
        {{{9, 7}, {9, 6}, {9, 8}},                 {{102, 156}, {141.5, 168}},     {144.4, 155.72},  {5, 1, 0}},
        {{{11, 7}, {11, 8}, {12, 8}, {12, 7}},     {{121.6, 192.7}, {145, 216.3}}, {116.82, 193.8},  {4, 2, 0, 3}},
        {{{10, 5}, {10, 4}, {11, 4}, {11, 5}},     {{68, 175}, {92, 198.5}},       {86.2, 168.4},    {3, 3, 1, 0}},
        {{{4, -4}, {3, -4}},                       {{-75, 50}, {-63.2, 74.5}},     {-79.5, 74.1},    {4, 5}},
        {{{3, -6}, {3, -5}, {2, -5}, {2, -6}},     {{-108.5, 32.7}, {-86, 56.2}},  {-111.6, 53},     {3, 4, 4, 4}},
        {{{1, -7}, {1, -8}, {2, -8}, {2, -7}},     {{-145, 15}, {-121.6, 38.5}},   {-115.5, 24.9},   {4, 3, 2, 4}},
        {{{3, -7}, {3, -8}, {4, -8}, {4, -7}},     {{-145, 50.5}, {-121.6, 74}},   {-116.2, 58.5},   {3, 4, 4, 4}},
        {{{6, -5}, {6, -4}, {7, -4}, {7, -5}},     {{-92, 104}, {-68, 127.5}},     {-98, 96},        {5, 0, 0, 0}},
        {{{6, -7}, {6, -8}, {7, -8}, {7, -7}},     {{-145, 103.6}, {-121.6, 126}}, {-115.2, 96.2},   {3, 1, 1, 0}},
        {{{9, -7}, {9, -8}, {9, -9}, {10, -9}, {10, -8}, {10, -7}},
                                                   {{-163.5, 156}, {-120.5, 182}}, {-117.2, 144.8},  {4, 0, 0, 3, 3, 0}},
        {{{8, -5}, {8, -4}, {9, -4}, {9, -5}},     {{-91, 139.8}, {-68, 163}},     {-92.4, 139.7},   {4, 2, 0, 2}},
        {{{11, -4}, {11, -5}, {12, -5}, {12, -4}}, {{-92, 192.7}, {-68, 216.3}},   {-71.05, 182.58}, {3, 1, 1, 1}},
    };
}
// clang-format on

using Themes = std::array<std::string_view, 4>;

/// In the order of `Rect::Corners`: low things to the south, where they do not hide the animals.
Themes DecorationThemes(const Nest& nest)
{
    constexpr Themes POOL{"LilyPads", "Boulders", "Fountain", "RockArch"};
    constexpr std::array BY_AREA{Themes{"FernBed", "Trough", "PalmTree", "Fountain"},
                                 Themes{"Boulders", "Trough", "Cactus", "RockArch"},
                                 Themes{"Crystals", "Trough", "PineTree", "BoneTotem"}};
    // `AreaAt` gives 1 to 3, hence the - 1. The first plot decides for the whole nest.
    return nest.isPool ? POOL : BY_AREA[AreaAt(nest.plots.front().Center()) - 1];
}

void AddDecorations(Park& park, const Nest& nest)
{
    constexpr float FENCE_GAP = 0.5f;
    // Each middle stands in from both fences by half the decoration and the gap, so the footprint
    // ends 0.5 short of them. The order of the corners decides both the number in the id and the
    // theme.
    const auto places = nest.pen.Grown(-DECORATION_SIZE / 2 - FENCE_GAP).Corners();
    const Themes themes = DecorationThemes(nest);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Rect footprint = Rect::Square(places[i], DECORATION_SIZE / 2);
        park.constructions.push_back({
            .id = ConstructionId(fmt::format("{}_decor{}", nest.number, i + 1)),
            .theme = std::string(themes[i]),
            .area = AreaAt(nest.plots.front().Center()),
            .root = park.OnFloor(places[i]),
            .footprint = footprint,
            .solids = {footprint.Grown(-FENCE_GAP)},
            .nest = nest.number,
            .neededPlots = {Cell::At(places[i])},
        });
    }
}

// The middle of the part is kept in every case, so the list is never empty. The other candidates
// lie a fifth of the part's size from the middle along each axis, and those too near a corner of
// the whole pen, where a decoration stands, are dropped.
std::vector<Point> WanderPoints(const Rect& part, const Rect& pen)
{
    constexpr float CORNER_TAKEN = DECORATION_SIZE + 2;
    std::vector<Point> points{part.Center()};
    for (const Point point : Rect::Around(part.Center(), part.Size() * 0.4f).Corners()) {
        const auto holdsPoint = [&](Point corner) { return Rect::Square(corner, CORNER_TAKEN).Contains(point); };
        if (std::ranges::none_of(pen.Corners(), holdsPoint))
            points.push_back(point);
    }
    return points;
}

PenPart PartOfPen(const Nest& nest, Cell cell, std::optional<Cell> after)
{
    // The pen of nest 1 spans x from 1.5 to 25.5 and the bounds of {2, 0} end at 8.89, so that
    // plot gets 1.5 to 8.89 and {2, 1} the rest.
    PenPart part{.area = nest.pen.Clipped(cell.Bounds()), .upgradeAfter = after};
    for (const Side side : SIDES) {
        // A side shared with another plot of the nest gets a barrier, any other side a lasting
        // fence. Both neighbours hold a barrier on their common edge.
        if (std::ranges::count(nest.plots, cell.Neighbour(side)) > 0)
            part.barriers[side] = EdgeOf(part.area, side);
        else
            part.fences.push_back(EdgeOf(part.area, side));
    }
    part.wanderPoints = WanderPoints(part.area, nest.pen);
    return part;
}

/// A plain pen is shared when the longest animal can turn round in it. The swimmers keep their pool, and the huge ones
/// the wide pens that they need, so no shared pen ever has to hold them.
bool IsDedicated(const PenPlan& plan, const SpeciesGroup& group)
{
    const float narrowSide = std::min(plan.pen.Size().x, plan.pen.Size().y);
    return group.habit == Habit::Swimmer || group.size == BodySize::Huge || narrowSide < BodyLength(BodySize::Huge);
}

void AddNest(Park& park, const PenPlan& plan, const SpeciesGroup& group)
{
    // Filled by position, in the order of the members of `Nest`; swapping the two bools there
    // would still compile.
    Nest nest{group.number,   plan.plots, plan.pen, group.habit == Habit::Swimmer, IsDedicated(plan, group),
              plan.checkPoint};
    for (const std::size_t count : plan.spotCounts)
        nest.viewingSpots.emplace_back(count);

    // Chains the upgrades: the first plot waits for the plan's extra plot, if there is one, and
    // each later plot for the one before it. For nest 8 that is {11, 0}, then {11, -1}, {11, -2}
    // and so on.
    std::optional<Cell> after = plan.after;
    for (const Cell cell : nest.plots) {
        Plot& plot = park.PlotAt(cell);
        plot.nest = nest.number;
        plot.pen = PartOfPen(nest, cell, after);
        after = cell;
    }
    AddDecorations(park, nest);
    park.nests.push_back(nest);
}

} // namespace

void LayOutPens(Park& park)
{
    const std::vector<PenPlan> plans = PenPlans();
    // Nests are added in the order of the groups, and `at` throws for a group without a row in the
    // table.
    for (const SpeciesGroup& group : SpeciesGroups())
        AddNest(park, plans.at(group.number - 1), group);
}

} // namespace content::park
