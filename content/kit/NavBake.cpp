/*
 * Bakes walkable ground into navigation tiles with Recast and answers reachability questions on
 * the result with Detour. Triangles are sorted into the tiles they can affect, each tile is baked
 * independently in parallel, empty tiles are dropped, and the remainder fills one mesh. The same
 * tile data can be written as JSON. Queries first set which tiles are open in that shared mesh, so
 * they change state and must not run at the same time on one `NavBake`.
 */
#include "kit/NavBake.h"

#include "engine/navigation/NavTiles.h"
#include "kit/Baker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <map>
#include <unordered_set>

namespace content {
namespace {

using engine::NavTile;
using engine::NavTiles;
using Triangle = std::array<Vec3, 3>;

// The least upward part of a unit normal on walkable ground, which allows slopes of up to about
// 45.6 degrees.
constexpr float STEEPEST_NORMAL_Y = 0.7f;
constexpr float VERTICAL_REACH = 2;
constexpr int CLIMB_CELLS = static_cast<int>(NavTiles::CLIMB / NavTiles::CELL_HEIGHT);
constexpr int HEADROOM_CELLS = static_cast<int>(NavTiles::HEADROOM / NavTiles::CELL_HEIGHT);
// Isolated patches with fewer cells than this are dropped.
constexpr int SMALLEST_ISLAND_CELLS = 16;
// Regions smaller than this are merged into neighbours where possible, which gives fewer polygons.
constexpr int MERGED_REGION_CELLS = 400;
// How far, in cells, a simplified outline may stray from the raw one. The two height settings
// below are in world units instead.
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr float HEIGHT_SAMPLE_SPACING = 1.1f;
constexpr float HEIGHT_ERROR = 0.08f;
/// Recast rounds heights up; without this a floor that lies exactly on a cell's border would rise by a cell.
constexpr Vec3 ROUNDING_ALLOWANCE{0, 0.01f, 0};

// Recast reports failure by its return value; this turns it into an exception, so that no
// half-built tile is used.
void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Recast could not build a navigation tile");
}

/// Bakes one tile, looking a little way into its neighbours so that their edges meet.
class TileBaker {
public:
    TileBaker(const NavGround& ground, const NavTiles& grid, NavTile& tile)
        : ground(ground), grid(grid), tile(tile), border(BorderCells(ground, grid))
    {}

    static int ClearanceCells(const NavGround& ground, const NavTiles& grid)
    {
        // Rounded up so that the clearance is never cut short: 0.5 with cells of 0.3 is 1.67 cells
        // and becomes 2.
        return static_cast<int>(std::ceil(ground.clearance / grid.CellSize()));
    }
    // The border must exceed the clearance, as a wall that close beyond the tile's edge still
    // narrows the ground inside. The extra cells leave room for the steps after erosion.
    static int BorderCells(const NavGround& ground, const NavTiles& grid) { return ClearanceCells(ground, grid) + 3; }

    void Bake(const std::vector<const Triangle*>& triangles)
    {
        Rasterize(triangles);
        // Obstacles are blocked before the erosion, so walkers keep their clearance from them as
        // they do from walls and drops.
        for (const auto& obstacle : ground.obstacles)
            Block(obstacle);
        Require(rcErodeWalkableArea(&context, ClearanceCells(ground, grid), field));
        // The regions are grown from this distance field, so it has to come first and after the
        // last change to the walkable area.
        Require(rcBuildDistanceField(&context, field));
        // Cells within `border` get no polygons. They only influence the tile's inside, and the
        // neighbouring tile covers them itself.
        Require(rcBuildRegions(&context, field, border, SMALLEST_ISLAND_CELLS, MERGED_REGION_CELLS));
        rcContourSet contours;
        Require(rcBuildContours(&context, field, OUTLINE_ERROR_CELLS, 0, contours));
        rcPolyMesh mesh;
        Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, mesh));
        // Leaves `tile.polygons` empty, which is how the `NavBake` constructor recognises a tile
        // to drop.
        if (mesh.npolys == 0)
            return;
        tile.vertices.assign(mesh.verts, mesh.verts + 3 * mesh.nverts);
        tile.polygons.assign(mesh.polys, mesh.polys + NavTiles::POLYGON_STRIDE * mesh.npolys);
        AddHeights(mesh);
    }

private:
    void Rasterize(const std::vector<const Triangle*>& triangles)
    {
        // The box grows by the border on each side, and `side` counts the same cells. The two must
        // agree, or the grid would not line up with the tile.
        const float margin = static_cast<float>(border) * grid.CellSize();
        const Vec3 low(grid.LowEdge(tile.column) - margin, NavTiles::BOTTOM, grid.LowEdge(tile.row) - margin);
        const Vec3 high(grid.LowEdge(tile.column + 1) + margin, NavTiles::TOP, grid.LowEdge(tile.row + 1) + margin);
        const int side = NavTiles::CELLS_PER_TILE + 2 * border;
        rcHeightfield solid;
        Require(
            rcCreateHeightfield(&context, solid, side, side, &low.x, &high.x, grid.CellSize(), NavTiles::CELL_HEIGHT));
        for (const Triangle* triangle : triangles) {
            const Vec3 a = (*triangle)[0] - ROUNDING_ALLOWANCE;
            const Vec3 b = (*triangle)[1] - ROUNDING_ALLOWANCE;
            const Vec3 c = (*triangle)[2] - ROUNDING_ALLOWANCE;
            const Vec3 normal = glm::cross(b - a, c - a);
            // Compares without normalising, so a triangle without area causes no division by zero.
            // A normal of (0, 3, 4) has length 5, and 3 is less than 3.5, so it is too steep.
            // `abs` makes the winding irrelevant.
            const bool walkable = std::abs(normal.y) >= STEEPEST_NORMAL_Y * glm::length(normal);
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid,
                                        CLIMB_CELLS));
        }
        // Takes away floors with too little room above them. This needs all triangles in place, as
        // any of them may be a ceiling.
        rcFilterWalkableLowHeightSpans(&context, HEADROOM_CELLS, solid);
        Require(rcBuildCompactHeightfield(&context, HEADROOM_CELLS, CLIMB_CELLS, solid, field));
    }

    // Blocks the floor under and inside a turned box. The corners run around its outline in order,
    // as Recast expects of a convex polygon. The blocked range starts a headroom below the box,
    // because a walker there would hit it, while floors above its top stay walkable.
    void Block(const NavGround::Obstacle& obstacle)
    {
        // Only cells whose centre is inside get blocked, so a thin fence has to be made thicker than a cell.
        const Vec3 half = glm::max(obstacle.size, 1.5f * grid.CellSize()) / 2.0f;
        const Quat turn = Euler({0, obstacle.yaw, 0});
        Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        for (Vec3& corner : corners)
            corner = obstacle.center + turn * (corner * half);
        rcMarkConvexPolyArea(&context, &corners[0].x, 4, obstacle.center.y - half.y - NavTiles::HEADROOM,
                             obstacle.center.y + half.y, RC_NULL_AREA, field);
    }

    void AddHeights(const rcPolyMesh& mesh)
    {
        // Owned by a smart pointer so that it is also freed when `Require` throws.
        const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                                    rcFreePolyMeshDetail);
        Require(rcBuildPolyMeshDetail(&context, mesh, field, HEIGHT_SAMPLE_SPACING, HEIGHT_ERROR, *detail));
        tile.details.assign(detail->meshes, detail->meshes + 4 * detail->nmeshes);
        tile.detailVertices.assign(detail->verts, detail->verts + 3 * detail->nverts);
        tile.detailTriangles.assign(detail->tris, detail->tris + 4 * detail->ntris);
        // Recast lifts these by one cell.
        for (std::size_t y = 1; y < tile.detailVertices.size(); y += 3)
            tile.detailVertices[y] -= NavTiles::CELL_HEIGHT;
    }

    const NavGround& ground;
    const NavTiles& grid;
    NavTile& tile;
    // Width in cells of the margin around the tile. `Rasterize` and `rcBuildRegions` have to use
    // the same value.
    int border;
    // `false` turns off Recast's logging and timers.
    rcContext context{false};
    // Filled by `Rasterize`, narrowed by `Block` and the erosion, and read again by `AddHeights`,
    // so each baker serves a single tile.
    rcCompactHeightfield field;
};

// Lists a triangle under each tile whose box, border included, it may touch. Tiles are centred on
// multiples of their size, hence the rounding. With a size of 32 and a margin of 2, a triangle
// from x = 10 to 15 covers 8 to 17, or 0.25 to 0.53 tiles, and goes to columns 0 and 1. The
// pointers lead into `ground.triangles`, which must not change meanwhile.
std::map<NavBake::Tile, std::vector<const Triangle*>> SortIntoTiles(const NavGround& ground, const NavTiles& grid)
{
    const float margin = static_cast<float>(TileBaker::BorderCells(ground, grid)) * grid.CellSize();
    std::map<NavBake::Tile, std::vector<const Triangle*>> sorted;
    for (const Triangle& triangle : ground.triangles) {
        const auto& [a, b, c] = triangle;
        const glm::ivec3 first(glm::round((glm::min(a, glm::min(b, c)) - margin) / grid.tileSize));
        const glm::ivec3 last(glm::round((glm::max(a, glm::max(b, c)) + margin) / grid.tileSize));
        for (int column = first.x; column <= last.x; ++column) {
            for (int row = first.z; row <= last.z; ++row)
                sorted[{column, row}].push_back(&triangle);
        }
    }
    return sorted;
}

/// Writes what a `Describe` function hands it as a JSON object.
class JsonWriter {
public:
    template <class T>
    static std::string Write(T& record)
    {
        JsonWriter writer;
        record.Describe(writer);
        // The doubled braces print as single ones around the joined members.
        return fmt::format("{{{}}}", fmt::join(writer.members, ","));
    }

    // Called by `Describe` for each field. The overloads of `Text` choose the form by type, and a
    // nested tile goes back through `Write`. Names are written as they are and must need no
    // escaping.
    template <class T>
    JsonWriter& operator()(std::string_view name, T& value)
    {
        members.push_back(fmt::format("\"{}\":{}", name, Text(value)));
        return *this;
    }

private:
    static std::string Text(std::integral auto number) { return std::to_string(number); }
    static std::string Text(float number) { return fmt::format("{:.6g}", number); }
    static std::string Text(NavTile& tile) { return Write(tile); }
    template <class T>
    static std::string Text(std::vector<T>& list)
    {
        std::vector<std::string> texts;
        for (T& element : list)
            texts.push_back(Text(element));
        return fmt::format("[{}]", fmt::join(texts, ","));
    }

    std::vector<std::string> members;
};

} // namespace

void NavGround::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    // The corners must follow each other around the edge, since the quad is split along the line
    // from a to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

struct NavBake::State {
    void OpenOnly(const std::set<Tile>& open)
    {
        // Sets every tile, not just the open ones, because the previous query's choice is still
        // stored in the mesh. Tiles in `open` that were never baked have no effect.
        for (const NavTile& tile : grid.tiles)
            NavTiles::SetOpen(mesh, tile.column, tile.row, open.contains({tile.column, tile.row}));
    }

    /// No polygon (0) when none is in reach.
    std::pair<dtPolyRef, Vec3> Locate(Vec3 point, float reach) const
    {
        const Vec3 extent(reach, VERTICAL_REACH, reach);
        // The default filter accepts a polygon with any flag set and refuses one without flags.
        const dtQueryFilter anyOpen;
        dtPolyRef polygon = 0;
        Vec3 found = point;
        query.findNearestPoly(&point.x, &extent.x, &anyOpen, &polygon, &found.x);
        const Vec3 gap = found - point;
        // The search uses a box, whose corners lie up to 1.41 times `reach` away, so the distance
        // is measured again as a circle in the plane and a limit in height.
        const bool inReach = std::hypot(gap.x, gap.z) <= reach && std::abs(gap.y) <= VERTICAL_REACH;
        return {inReach ? polygon : 0, found};
    }

    NavTiles grid;
    dtNavMesh mesh;
    dtNavMeshQuery query;
};

NavBake::NavBake(const NavGround& ground) : state(std::make_unique<State>())
{
    NavTiles& grid = state->grid;
    grid.tileSize = ground.tileSize;
    const auto triangles = SortIntoTiles(ground, grid);
    // All tiles are added before the parallel part, which then holds references into this vector.
    // The map's order makes the order of the tiles repeatable.
    for (const auto& entry : triangles)
        grid.tiles.push_back({entry.first.first, entry.first.second});
    InParallel(grid.tiles.size(), [&](std::size_t index) {
        NavTile& tile = grid.tiles[index];
        // Each call writes only to its own tile. `at` merely reads the shared map, whereas `[]`
        // could insert into it.
        TileBaker(ground, grid, tile).Bake(triangles.at({tile.column, tile.row}));
    });
    // Comes before `Fill`, so the mesh receives only tiles with ground.
    std::erase_if(grid.tiles, [](const NavTile& tile) { return tile.polygons.empty(); });
    grid.Fill(state->mesh);
    // Only searches need nodes, and this query makes none.
    state->query.init(&state->mesh, 64);
}

// Defined here, where `State` is complete, because the smart pointer needs the full type to delete
// it.
NavBake::~NavBake() = default;

std::string NavBake::Json() const
{
    return JsonWriter::Write(state->grid);
}

std::set<NavBake::Tile> NavBake::Tiles() const
{
    std::set<Tile> tiles;
    for (const NavTile& tile : state->grid.tiles)
        tiles.emplace(tile.column, tile.row);
    return tiles;
}

std::optional<Vec3> NavBake::Nearest(Vec3 point, const std::set<Tile>& open, float reach)
{
    state->OpenOnly(open);
    const auto [polygon, found] = state->Locate(point, reach);
    return polygon ? std::optional(found) : std::nullopt;
}

// Floods outwards from the start polygon until it meets the goal or runs out. It tells only
// whether a way exists, not how long it is. Two points on the same polygon are joined at once.
bool NavBake::Joined(Vec3 from, Vec3 to, const std::set<Tile>& open, float reach)
{
    state->OpenOnly(open);
    const dtPolyRef start = state->Locate(from, reach).first;
    const dtPolyRef goal = state->Locate(to, reach).first;
    if (!start || !goal)
        return false;
    std::unordered_set<dtPolyRef> seen{start};
    for (std::vector<dtPolyRef> pending{start}; !pending.empty() && !seen.contains(goal);) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        state->mesh.getTileAndPolyByRefUnsafe(pending.back(), &tile, &polygon);
        pending.pop_back();
        // A polygon without flags may be reached but not crossed, since its links are not
        // followed. Links also lead into neighbouring tiles.
        for (unsigned link = polygon->firstLink; polygon->flags && link != DT_NULL_LINK;
             link = tile->links[link].next) {
            // `insert` reports whether the polygon is new, so each is queued once and loops in the
            // mesh cannot keep the search running.
            if (seen.insert(tile->links[link].ref).second)
                pending.push_back(tile->links[link].ref);
        }
    }
    return seen.contains(goal);
}

} // namespace content
