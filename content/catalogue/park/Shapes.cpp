/*
 * Does the plane geometry of the layout: rectangles, distances, sides and the grid of cells. The
 * functions keep no state. Several look up a table by the number of a `Side`, so those tables must
 * follow the enum's order Up, Down, Left, Right.
 */
#include "catalogue/park/Shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace content::park {

bool Rect::Contains(Point point) const
{
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const
{
    // Strict, so rectangles that merely share an edge do not overlap and neighbours may touch.
    // `Contains`, in contrast, counts the edge as inside.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

float Segment::DistanceTo(Point point) const
{
    const Point along = to - from;
    const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(point, from + along * share);
}

std::string_view NameOf(Side side)
{
    constexpr std::array NAMES{"Up", "Down", "Left", "Right"};
    return NAMES[static_cast<std::size_t>(side)];
}

Side Opposite(Side side)
{
    constexpr std::array OPPOSITES{Side::Down, Side::Up, Side::Right, Side::Left};
    return OPPOSITES[static_cast<std::size_t>(side)];
}

Point Outward(Side side)
{
    const std::array directions{Point{0, 1}, Point{0, -1}, Point{-1, 0}, Point{1, 0}};
    return directions[static_cast<std::size_t>(side)];
}

Segment EdgeOf(const Rect& rect, Side side)
{
    const auto [southWest, southEast, northWest, northEast] = rect.Corners();
    const std::array edges{Segment{northWest, northEast}, Segment{southWest, southEast}, Segment{southWest, northWest},
                           Segment{southEast, northEast}};
    return edges[static_cast<std::size_t>(side)];
}

Cell Cell::At(Point point)
{
    // Rounds to the nearest cell centre, with the row from y. The point (-0.51, 31.37) gives 31.37
    // / 17.78, about 1.76, so row 2, and column 0.
    return {static_cast<int>(std::lround(point.y / CELL_SIZE)), static_cast<int>(std::lround(point.x / CELL_SIZE))};
}

std::string Cell::Key() const
{
    return fmt::format("{}_{}", row, column);
}

Cell Cell::Neighbour(Side side) const
{
    const Point step = Outward(side);
    return {row + static_cast<int>(step.y), column + static_cast<int>(step.x)};
}

int AreaAt(Point point)
{
    // The middle of column 3, 3 times 17.78. The strict comparisons leave a point right on the
    // border in area 1; column 4, at 71.12, falls in area 2.
    constexpr float BORDER = 53.340004f;
    if (point.x > BORDER)
        return 2;
    return point.x < -BORDER ? 3 : 1;
}

} // namespace content::park
