/*
 * Finds a way for the avatar with a best-first search over a grid that starts at his feet and is
 * probed with physics casts as it grows. Advance takes the most promising place from `open`, tries
 * its eight neighbours with Step, and records those it can reach in `nodes`, each with the index
 * of the place before it. Near the goal, TraceBack follows those indices to build the way. The
 * search can be spread over many calls, as its state stays in the object.
 */
#include "playscreen/player/AvatarRoute.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/physics/Physics.h"

#include <limits>

namespace KRGame {
namespace {

using namespace engine;

constexpr float CELL = 0.7f;
/// A little slimmer than the avatar, or a cast would start inside a wall that it leans on, and miss it.
constexpr float PROBE_RADIUS = 0.45f;
constexpr float PROBE_HEIGHT = 0.9f;
constexpr float LARGEST_STEP = 0.6f;
// The least upward part of a floor's normal; 0.7 allows slopes up to about 45 degrees.
constexpr float FLOOR_STEEPNESS = 0.7f;
// Added for each step into such a zone, as much as 25 units of walking. The zone is still crossed
// where no other way exists.
constexpr float ZONE_PENALTY = 25;
/// Above 1 the search hurries toward the goal, at the price of a slightly longer way.
constexpr float GREED = 1.4f;
constexpr LayerMask SOLID = ~(MaskOf(Layers::Player) | MaskOf(Layers::Dino) | MaskOf(Layers::NPC));

bool IsCostly(const Collider& zone)
{
    return zone.HasTag(Tags::UnlockGroundTrigger) || zone.HasTag(Tags::GroundToLv2Trigger) ||
           zone.HasTag(Tags::UnlockBuildingTrigger) || zone.HasTag(Tags::ConsCheckInTrigger);
}

std::vector<const Collider*> CostlyZonesAt(Vec3 point)
{
    constexpr float ABOVE_ALL_ZONES = 12;
    std::vector<const Collider*> zones;
    for (const RayHit& hit : RaycastAll(point + UP * ABOVE_ALL_ZONES, -UP, ABOVE_ALL_ZONES, {.hitsTriggers = true})) {
        if (IsCostly(*hit.collider))
            zones.push_back(hit.collider);
    }
    return zones;
}

std::optional<Vec3> FloorUnder(Vec3 point)
{
    const auto hit = Raycast(point + UP * PROBE_HEIGHT, -UP, PROBE_HEIGHT + LARGEST_STEP, {SOLID});
    return hit && hit->normal.y > FLOOR_STEEPNESS ? std::optional(hit->point) : std::nullopt;
}

/// Tells a slope from a ledge, such as the side of a ramp, which the avatar cannot climb.
bool RisesGently(Vec3 from, Vec3 to)
{
    constexpr int SAMPLES = 5;
    constexpr float LARGEST_LEDGE = 0.15f;
    float height = from.y;
    // Stops once the rest of the rise is within a ledge, so level and downward steps need no
    // samples. A ramp rising 0.5 passes at 0.1, 0.2, 0.3 and 0.4, while a sudden rise of 0.5 fails
    // at the sample that meets it.
    for (int sample = 1; sample <= SAMPLES && to.y - height > LARGEST_LEDGE; ++sample) {
        const auto floor = FloorUnder(Lerp(from, to, static_cast<float>(sample) / SAMPLES));
        if (!floor || floor->y - height > LARGEST_LEDGE)
            return false;
        height = floor->y;
    }
    return true;
}

std::optional<Vec3> Step(Vec3 from, Vec3 offset)
{
    const auto floor = FloorUnder(from + offset);
    if (!floor || !RisesGently(from, *floor))
        return std::nullopt;
    const bool blocked =
        SphereCast(from + UP * PROBE_HEIGHT, PROBE_RADIUS, *floor - from, glm::distance(*floor, from), {SOLID})
            .has_value();
    return blocked ? std::nullopt : floor;
}

/// The block that holds a cell, and the cell's bit in it.
std::pair<std::int64_t, std::size_t> Locate(glm::ivec2 cell, int block)
{
    // Rounds down where `/` rounds toward zero: with blocks of 64, cell -1 belongs to block -1 at
    // place 63, not to block 0.
    const auto below = [block](int along) { return along / block - (along % block < 0 ? 1 : 0); };
    const glm::ivec2 corner{below(cell.x), below(cell.y)};
    const glm::ivec2 within = cell - corner * block;
    // The unsigned cast keeps a negative y from overwriting the half that holds x.
    return {static_cast<std::int64_t>(corner.x) << 32 | static_cast<std::uint32_t>(corner.y),
            static_cast<std::size_t>(within.x * block + within.y)};
}

constexpr glm::ivec2 NEIGHBOURS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

} // namespace

float LevelDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool CanWalkStraight(Vec3 from, Vec3 to, float room)
{
    // The probes run level, at the height of the floor where he starts.
    const Vec3 start = FloorUnder(from).value_or(from) + UP * PROBE_HEIGHT;
    const Vec3 way{to.x - from.x, 0, to.z - from.z};
    const float length = glm::length(way);
    if (length == 0)
        return true;
    const Vec3 ahead = way / length;
    // A wider probe would start inside what he leans on, and miss it; slim ones beside him find what he would brush.
    const Vec3 aside = glm::cross(ahead, UP) * room;
    return std::ranges::none_of(std::array{ZERO, aside, -aside}, [&](Vec3 offset) {
        return SphereCast(start + offset, PROBE_RADIUS, ahead, length, {SOLID}).has_value();
    });
}

std::optional<std::vector<Vec3>> FindAvatarRoute(Vec3 from, Vec3 goal, float reach)
{
    AvatarRouteSearch search(from, goal, reach);
    while (!search.Advance(std::numeric_limits<int>::max())) {
    }
    return search.Way();
}

AvatarRouteSearch::AvatarRouteSearch(Vec3 from, Vec3 goal, float reach)
    : goal(goal), reach(reach), wanted(CostlyZonesAt(goal)), nodes{{FloorUnder(from).value_or(from), {0, 0}, 0, -1}}
{
    seen.Insert({0, 0});
    open.emplace(0, 0);
}

bool AvatarRouteSearch::Cells::Contains(glm::ivec2 cell) const
{
    const auto [key, bit] = Locate(cell, BLOCK);
    const auto block = blocks.find(key);
    return block != blocks.end() && block->second.test(bit);
}

void AvatarRouteSearch::Cells::Insert(glm::ivec2 cell)
{
    const auto [key, bit] = Locate(cell, BLOCK);
    blocks[key].set(bit);
}

bool AvatarRouteSearch::Advance(int places)
{
    const auto isWanted = [this](const Collider* zone) { return std::ranges::count(wanted, zone) > 0; };
    for (int left = places; !over && left > 0; --left) {
        if (open.empty()) {
            over = true;
            break;
        }
        const int index = open.top().second;
        const Node node = nodes[index];
        open.pop();
        ++searched;
        // A reach below one cell counts as one cell, as the grid seldom lands right on the goal.
        if (LevelDistance(node.floor, goal) <= std::max(reach, CELL)) {
            TraceBack(index);
            break;
        }
        for (const glm::ivec2 direction : NEIGHBOURS) {
            const Vec3 offset = Vec3(direction.x, 0, direction.y) * CELL;
            // A neighbour that fails is not marked as seen, so it can still be reached from
            // another side, such as the foot of a ramp.
            const auto floor = seen.Contains(node.cell + direction) ? std::nullopt : Step(node.floor, offset);
            if (!floor)
                continue;
            // Outside all costly zones the list is empty, all_of is true, and nothing is added.
            const float penalty = std::ranges::all_of(CostlyZonesAt(*floor), isWanted) ? 0 : ZONE_PENALTY;
            nodes.push_back({*floor, node.cell + direction, node.cost + glm::length(offset) + penalty, index});
            seen.Insert(nodes.back().cell);
            open.emplace(nodes.back().cost + GREED * LevelDistance(*floor, goal), nodes.size() - 1);
        }
    }
    // What is left to search is no longer wanted.
    if (over) {
        // Comes after TraceBack, which still reads the nodes.
        open = {};
        seen = {};
        nodes = {};
    }
    return over;
}

void AvatarRouteSearch::TraceBack(int last)
{
    std::vector<Vec3> route;
    for (int i = last; i >= 0; i = nodes[i].previous)
        route.push_back(nodes[i].floor);
    std::ranges::reverse(route);
    way = std::move(route);
    over = true;
}

} // namespace KRGame
