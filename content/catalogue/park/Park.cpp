/*
 * Builds the park on the first call of `ThePark` and answers where things are and which ground is
 * free. The stages run in a fixed order because later ones read what earlier ones put in: pens
 * look up plots by cell, and purchases look up nests and constructions. Lookups scan from the
 * front, so of two equal ids the first wins.
 */
#include "catalogue/park/Park.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "catalogue/park/Stages.h"

namespace content::park {
namespace {

Park LayOutPark()
{
    Park park;
    LayOutLand(park);
    LayOutPens(park);
    LayOutBuildings(park);
    PlaceZones(park);
    OrderPurchases(park);
    return park;
}

} // namespace

const Plot* Park::FindPlot(Cell cell) const
{
    const auto found = std::ranges::find(plots, cell, &Plot::cell);
    return found == plots.end() ? nullptr : &*found;
}

const Plot& Park::PlotAt(Cell cell) const
{
    if (const Plot* plot = FindPlot(cell))
        return *plot;
    throw std::runtime_error("The park has no plot " + cell.Id());
}

Plot& Park::PlotAt(Cell cell)
{
    return const_cast<Plot&>(std::as_const(*this).PlotAt(cell));
}

const Construction& Park::ConstructionById(std::string_view id) const
{
    const auto found = std::ranges::find(constructions, id, &Construction::id);
    if (found == constructions.end())
        throw std::runtime_error("The park has no construction " + std::string(id));
    return *found;
}

glm::vec3 Park::OnFloor(Point point) const
{
    // A point at y = -10 gives -10 / 17.78, about -0.56, hence row -1, which is then raised to row
    // 0.
    Cell cell = Cell::At(point);
    // The piers reach out from the shore plots.
    cell.row = std::max(cell.row, 0);
    return PlotAt(cell).OnFloor(point);
}

bool Park::IsClear(Point point, float radius) const
{
    const Rect area = Rect::Square(point, radius);
    return !IsOnStreet(point, radius) &&
           std::ranges::none_of(reserved, [&](const Rect& taken) { return taken.Overlaps(area); });
}

bool Park::IsOnStreet(Point point, float radius) const
{
    for (const Street& street : streets) {
        for (std::size_t i = 1; i < street.points.size(); ++i) {
            // Half the width is 1.7, so a thing of radius 1 is off the street once its middle is
            // 2.7 from the middle line.
            if (Segment{street.points[i - 1], street.points[i]}.DistanceTo(point) < radius + Street::WIDTH / 2)
                return true;
        }
    }
    return false;
}

bool Park::IsOnGuidedWay(Point point, float radius) const
{
    return std::ranges::any_of(guidedWays, [&](const Segment& way) { return way.DistanceTo(point) < radius; });
}

const Park& ThePark()
{
    // If a stage throws, the park stays unbuilt and the next call runs the layout anew.
    static const Park park = LayOutPark();
    return park;
}

} // namespace content::park
