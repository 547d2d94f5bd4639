#pragma once

#include "engine/base/Owner.h"
#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The place on a mesh that is nearest to some point.
struct NavPoint {
    Vec3 position;
    /// Its tile's tag.
    unsigned tag = 0;
    /// Whether, seen from above, the point that was asked for lies inside the node.
    bool containsPoint = false;
    std::uint32_t node = 0;
};

struct NavPath {
    struct Waypoint {
        Vec3 position;
        /// The node that the way to the next waypoint crosses.
        std::uint32_t node = 0;
    };

    /// Empty when no tile is open.
    std::vector<Waypoint> waypoints;
    /// About how many nodes the search looked at.
    int work = 0;
};

/// Walkable ground in square tiles, each centred on its column (x) and row (z) times the tile size. All tiles start
/// closed, and queries see open ones only.
class NavMesh : public Owner {
public:
    /// From the baked JSON. Throws when that is damaged.
    explicit NavMesh(std::string_view json);
    ~NavMesh();

    /// These two ignore a tile that has no ground.
    void SetTileOpen(int column, int row, bool open);
    void SetTileTag(int column, int row, unsigned tag);
    bool IsTileOpen(int column, int row) const;
    /// Changes whenever a tile opens or closes.
    int Revision() const { return revision; }

    /// However far away; none only when no tile is open.
    std::optional<NavPoint> Nearest(Vec3 point) const;
    /// From the place nearest to `from` to the reachable place nearest to `to`.
    NavPath FindPath(Vec3 from, Vec3 to);
    /// The height of the node under `point`.
    float HeightAt(std::uint32_t node, Vec3 point) const;

private:
    struct State;
    std::unique_ptr<State> state;
    int revision = 0;
};

/// The running engine's one mesh of that address, loaded on first use. Throws `MissingAsset`.
NavMesh& NavMeshAt(std::string_view address);

} // namespace engine
