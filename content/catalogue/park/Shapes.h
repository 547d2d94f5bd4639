#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace content::park {

inline constexpr float CELL_SIZE = 17.78f;
/// A plot's floor lies this far above its pivot.
inline constexpr float FLOOR_HEIGHT = 3;
/// The upper level lies this far above the lower.
inline constexpr float ALTITUDE_STEP = 8;
inline constexpr float SEA_LEVEL = 0;

/// A place on the map: `x` is the world's x, `y` the world's z.
using Point = glm::vec2;

inline glm::vec3 AtHeight(Point point, float height)
{
    return {point.x, height, point.y};
}

inline Point OnMap(glm::vec3 position)
{
    return {position.x, position.z};
}

struct Rect {
    Point min{};
    Point max{};

    static Rect Around(Point center, Point size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Rect Square(Point center, float radius) { return {center - radius, center + radius}; }

    Point Center() const { return (min + max) / 2.0f; }
    Point Size() const { return max - min; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Clipped(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Contains(Point point) const;
    bool Overlaps(const Rect& other) const;
    /// South-west, south-east, north-west, north-east.
    std::array<Point, 4> Corners() const { return {min, Point{max.x, min.y}, Point{min.x, max.y}, max}; }
};

struct Segment {
    Point from{};
    Point to{};

    Rect Bounds() const { return {glm::min(from, to), glm::max(from, to)}; }
    float DistanceTo(Point point) const;
};

/// An upright block in world space.
struct Solid {
    Rect area;
    float bottom = 0;
    float top = 0;
};

struct Stance {
    glm::vec3 position{};
    /// Degrees; 0 faces +z, 90 faces +x.
    float yaw = 0;
};

/// Up is +z, Right is +x.
enum class Side { Up, Down, Left, Right };
inline constexpr std::array SIDES{Side::Up, Side::Down, Side::Left, Side::Right};

std::string_view NameOf(Side side);
Side Opposite(Side side);
Point Outward(Side side);
Segment EdgeOf(const Rect& rect, Side side);

/// One square of the plot grid.
struct Cell {
    int row = 0;
    int column = 0;

    static Cell At(Point point);

    /// "6_-2"
    std::string Key() const;
    /// "Ground_6_-2"
    std::string Id() const { return "Ground_" + Key(); }
    Point Center() const { return Point(column, row) * CELL_SIZE; }
    Rect Bounds() const { return Rect::Square(Center(), CELL_SIZE / 2); }
    Cell Neighbour(Side side) const;

    auto operator<=>(const Cell&) const = default;
};

/// 1 in the middle (jungle), 2 in the east (canyon), 3 in the west (pines).
int AreaAt(Point point);

} // namespace content::park
