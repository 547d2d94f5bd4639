/*
 * Wraps a Detour mesh whose tiles are opened and closed through polygon flags. `FindPath` snaps
 * both ends to open ground, tries a straight walk, falls back to a graph search, and pulls the
 * resulting corridor of nodes into waypoints. The corridor and corner buffers belong to the mesh's
 * state and are overwritten by each search, so searches on one mesh must not overlap. `NavMeshAt`
 * loads meshes by address and keeps them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/NavTiles.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

namespace engine {
namespace {

constexpr int MAX_SEARCH_NODES = 16384;
// In nodes; a longer route is cut off here.
constexpr int MAX_CORRIDOR = 1024;
constexpr int MAX_WAYPOINTS = 2 * MAX_CORRIDOR;
/// What locating the two ends costs, in nodes.
constexpr int BASE_WORK = 30;
// Half the width of the box searched, tried in turn, so that the usual nearby point stays cheap.
constexpr float SEARCH_RADII[] = {0.5f, 4, 24, 120, 600};

struct LoadedMeshes {
    std::map<std::string, NavMesh, std::less<>> byAddress;
};

} // namespace

struct NavMesh::State {
    /// Fills `corridor` if nothing is in the way. A search could stray from the straight line between large nodes.
    bool WalkStraight(const NavPoint& start, const NavPoint& goal)
    {
        float reached = 0;
        Vec3 wallNormal;
        query.raycast(start.node, &start.position.x, &goal.position.x, &anyOpen, &reached, &wallNormal.x,
                      corridor.data(), &corridorSize, MAX_CORRIDOR);
        // Detour reports a huge `reached` when no wall is hit. The ray ignores height, so it may
        // end on another floor above or below the goal; comparing the last node rules that out.
        return reached >= 1 && corridorSize > 0 && corridor[corridorSize - 1] == goal.node;
    }

    /// Fills `corridor` and returns the work done.
    int Search(const NavPoint& start, const NavPoint& goal)
    {
        // For a goal out of reach, Detour returns the way to the node nearest to it.
        query.findPath(start.node, goal.node, &start.position.x, &goal.position.x, &anyOpen, corridor.data(),
                       &corridorSize, MAX_CORRIDOR);
        // With both ends in one node Detour returns before clearing its node pool, whose count
        // would still be that of an earlier search.
        return start.node == goal.node ? 0 : query.getNodePool()->getNodeCount();
    }

    std::vector<NavPath::Waypoint> PullTaut(Vec3 from, Vec3 to)
    {
        Vec3 end = to;
        // The corridor may end short of the goal, so the end is moved onto its last node.
        query.closestPointOnPoly(corridor[corridorSize - 1], &to.x, &end.x, nullptr);
        int count = 0;
        // Asking for all crossings adds a waypoint at each border between nodes, not just at
        // corners, so that each stretch lies in one node and `HeightAt` can follow the ground.
        query.findStraightPath(&from.x, &end.x, corridor.data(), corridorSize, &corners[0].x, nullptr,
                               cornerNodes.data(), &count, MAX_WAYPOINTS, DT_STRAIGHTPATH_ALL_CROSSINGS);
        std::vector<NavPath::Waypoint> waypoints(count);
        // Detour gives the final point no node, so it takes the corridor's last.
        for (int i = 0; i < count; ++i)
            waypoints[i] = {corners[i], cornerNodes[i] ? cornerNodes[i] : corridor[corridorSize - 1]};
        return waypoints;
    }

    // `query` points at this mesh. The default filter passes polygons with any flag set, which
    // leaves out closed tiles, as their flags are 0.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter anyOpen;
    std::map<const dtMeshTile*, unsigned> tags;

    std::array<dtPolyRef, MAX_CORRIDOR> corridor;
    int corridorSize = 0;
    std::array<Vec3, MAX_WAYPOINTS> corners;
    std::array<dtPolyRef, MAX_WAYPOINTS> cornerNodes;
};

NavMesh::NavMesh(std::string_view json) : state(std::make_unique<State>())
{
    std::string error;
    const auto tiles = FromJson<NavTiles>(json, &error);
    if (!tiles)
        throw MissingAsset("damaged navigation mesh: " + error);
    tiles->Fill(state->mesh);
    state->query.init(&state->mesh, MAX_SEARCH_NODES);
}

// Defined here because `State` is incomplete in the header.
NavMesh::~NavMesh() = default;

void NavMesh::SetTileOpen(int column, int row, bool open)
{
    // A new revision makes agents search again, so setting a tile to the state it already has must
    // not count.
    if (open == IsTileOpen(column, row))
        return;
    NavTiles::SetOpen(state->mesh, column, row, open);
    ++revision;
}

void NavMesh::SetTileTag(int column, int row, unsigned tag)
{
    state->tags[state->mesh.getTileAt(column, row, 0)] = tag;
}

bool NavMesh::IsTileOpen(int column, int row) const
{
    const dtMeshTile* tile = state->mesh.getTileAt(column, row, 0);
    // The first polygon speaks for the tile, since `SetOpen` gives them all the same flag.
    return tile && tile->polys[0].flags == NavTiles::OPEN;
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point) const
{
    NavPoint found{point};
    for (const float radius : SEARCH_RADII) {
        const Vec3 extent(radius, NavTiles::TOP - NavTiles::BOTTOM, radius);
        state->query.findNearestPoly(&point.x, &extent.x, &state->anyOpen, &found.node, &found.position.x,
                                     &found.containsPoint);
        // A hit beyond the radius may come from a corner of the box while something nearer lies
        // just outside it. At radius 0.5, a hit 0.45 away on both axes is 0.64 off, so the next
        // size is tried.
        if (found.node && std::hypot(found.position.x - point.x, found.position.z - point.z) <= radius)
            break;
    }
    if (!found.node)
        return std::nullopt;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    state->mesh.getTileAndPolyByRefUnsafe(found.node, &tile, &polygon);
    if (const auto tag = state->tags.find(tile); tag != state->tags.end())
        found.tag = tag->second;
    return found;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to)
{
    NavPath path{.work = BASE_WORK};
    const auto start = Nearest(from);
    const auto goal = Nearest(to);
    if (!start || !goal)
        return path;
    // A failed straight walk may leave part of a corridor behind, which `Search` overwrites.
    if (!state->WalkStraight(*start, *goal))
        path.work += state->Search(*start, *goal);
    if (state->corridorSize > 0)
        path.waypoints = state->PullTaut(start->position, goal->position);
    // A straight walk through 5 nodes costs 30 + 5 = 35.
    path.work += state->corridorSize;
    return path;
}

float NavMesh::HeightAt(std::uint32_t node, Vec3 point) const
{
    Vec3 closest = point;
    // Takes no filter, so a node still gives its height after its tile has closed.
    state->query.closestPointOnPoly(node, &point.x, &closest.x, nullptr);
    return closest.y;
}

NavMesh& NavMeshAt(std::string_view address)
{
    auto& meshes = Single<LoadedMeshes>().byAddress;
    if (const auto found = meshes.find(address); found != meshes.end())
        return found->second;
    const auto json = FindTextAsset(address);
    if (!json)
        throw MissingAsset("missing navigation mesh " + std::string(address));
    // Built in place, so damaged JSON throws without leaving an entry. Map entries do not move, so
    // references handed out earlier outlast later loads.
    return meshes.try_emplace(std::string(address), *json).first->second;
}

} // namespace engine
