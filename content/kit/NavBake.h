#pragma once

#include "kit/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace content {

/// What walkers may stand on and what is in their way, in world space between the heights -10 and 50.
struct NavGround {
    struct Obstacle {
        Vec3 center;
        Vec3 size;
        float yaw = 0;
    };

    /// Either winding. Slopes up to 45 degrees and steps up to 0.6 can be walked.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) { triangles.push_back({a, b, c}); }
    /// The corners in order round the edge.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// Blocks the floor from a walker's height below the box up to its top. `yaw` is in degrees.
    void Block(Vec3 center, Vec3 size, float yaw = 0) { obstacles.push_back({center, size, yaw}); }

    std::vector<std::array<Vec3, 3>> triangles;
    std::vector<Obstacle> obstacles;
    float tileSize = 17.78f;
    /// How far walkers keep from edges and obstacles. It is rounded up to cells, of which a tile has 64 a side.
    float clearance = 0.5f;
};

/// A navigation mesh in tiles, each centred on its column (x) and row (z) times the tile size.
class NavBake {
public:
    /// Column, row.
    using Tile = std::pair<int, int>;

    explicit NavBake(const NavGround& ground);
    ~NavBake();

    /// The asset that `engine::NavMesh` loads.
    std::string Json() const;
    /// The tiles with anything to walk on.
    std::set<Tile> Tiles() const;

    /// The walkable point of the `open` tiles nearest to `point`, if there is one within `reach` horizontally and 2
    /// vertically.
    std::optional<Vec3> Nearest(Vec3 point, const std::set<Tile>& open, float reach = 0.5f);
    /// Whether both points have a `Nearest`, and one can walk between the two over `open` tiles.
    bool Joined(Vec3 from, Vec3 to, const std::set<Tile>& open, float reach = 0.5f);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace content
