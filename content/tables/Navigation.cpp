/*
 * Describes the walkable ground for visitors and for dinosaurs as input for a navigation mesh.
 * Both functions first lay floors as quads and then block the boxes of the pens or buildings that
 * stand on them.
 */
#include "tables/Navigation.h"

namespace content::tables {
namespace {

using namespace park;

void AddFloor(NavGround& ground, const Floor& floor)
{
    const auto [southWest, southEast, northWest, northEast] = floor.area.Corners();
    const auto onFloor = [&](Point corner) { return AtHeight(corner, floor.HeightAt(corner)); };
    // Corners() lists the northern pair from west to east, so the last two are swapped here to go
    // round the edge. In the listed order the quad would cross itself.
    ground.AddQuad(onFloor(southWest), onFloor(southEast), onFloor(northEast), onFloor(northWest));
}

void Obstruct(NavGround& ground, const Rect& area, float floorHeight)
{
    // The box stands on the floor, with its centre at half its height.
    constexpr float HEIGHT = 3;
    ground.Block(AtHeight(area.Center(), floorHeight + HEIGHT / 2), AtHeight(area.Size(), HEIGHT));
}

void ObstructConstructions(NavGround& ground, const Park& park)
{
    for (const Construction& construction : park.constructions) {
        for (const Rect& solid : construction.solids)
            Obstruct(ground, solid, construction.root.y);
    }
}

} // namespace

NavGround VisitorGround(const Park& park)
{
    NavGround ground;
    for (const Plot& plot : park.plots) {
        for (const Floor& floor : plot.floors)
            AddFloor(ground, floor);
        if (plot.pen)
            Obstruct(ground, plot.pen->area, plot.FloorHeight());
    }
    ObstructConstructions(ground, park);
    return ground;
}

NavGround DinoGround(const Park& park)
{
    NavGround ground{.clearance = 1.3f};
    for (const Nest& nest : park.nests) {
        // The whole pen takes the floor height of the nest's first plot, so its plots must lie
        // level.
        const float height = park.PlotAt(nest.plots.front()).FloorHeight();
        AddFloor(ground, {nest.pen, height, height});
    }
    ObstructConstructions(ground, park);
    return ground;
}

} // namespace content::tables
