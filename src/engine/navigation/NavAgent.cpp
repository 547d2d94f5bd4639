/*
 * Steers an object along a path in two separate halves: searches wait in a shared queue that
 * `ServeSearches` works off, and each update computes a pose and applies it. `lastPosition` ties
 * the halves together, since an object found elsewhere was moved from outside and its path,
 * footing and fall no longer count. A path is also searched again once the mesh's revision differs
 * from the one it was found under. Horizontal movement comes first, in `Walk` or `Stand`, and the
 * ground height they return is then handed to `Fall`.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/Single.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// In nodes looked at rather than in time, so that every run plays alike. About a millisecond.
constexpr int SEARCH_WORK_PER_FRAME = 3000;
constexpr float SAME_PLACE = 0.01f;
constexpr float ARRIVAL_RADIUS = 0.2f;
/// A destination may lie in the margin that the mesh keeps round obstacles.
constexpr float OFF_MESH_ARRIVAL_RADIUS = 0.8f;
constexpr float ARRIVAL_HEIGHT = 4;
constexpr float STEP_DOWN = 0.6f;
constexpr float GROUND_PROBE_LIFT = 2;
constexpr float GROUND_PROBE_LENGTH = 100;

struct SearchQueue {
    std::deque<Ref<NavAgent>> agents;
};

Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

float FlatDistance(Vec3 a, Vec3 b)
{
    return glm::length(Flat(a - b));
}

/// Moves `position` horizontally and returns what is left of `distance`, negative when it fell short.
float Approach(Vec3& position, Vec3 target, float distance)
{
    const float gap = FlatDistance(position, target);
    // A gap of zero normally ends here too, before the division below.
    if (gap <= distance)
        position = {target.x, position.y, target.z};
    else
        position += Flat(target - position) * (distance / gap);
    return distance - gap;
}

// Starts 2 above the position, so ground slightly over the feet is found as well, and reaches 98
// below it. Colliders that belong to an agent, this one or another, do not count as ground.
std::optional<float> ColliderHeightBelow(Vec3 position)
{
    for (const RayHit& hit : RaycastAll(position + UP * GROUND_PROBE_LIFT, -UP, GROUND_PROBE_LENGTH)) {
        if (!hit.collider->Self().GetInParent<NavAgent>())
            return hit.point.y;
    }
    return std::nullopt;
}

} // namespace

void NavAgent::SetDestination(Vec3 point)
{
    // Setting the same point again keeps the path, so this may be called every frame.
    if (destination != point)
        ClearDestination();
    destination = point;
    SearchPath();
}

void NavAgent::ClearDestination()
{
    destination.reset();
    path.clear();
    pathRevision.reset();
}

void NavAgent::Teleport(Vec3 position)
{
    Self().SetPosition(position);
    NoticeOutsideMove();
    // Repeated here because `NoticeOutsideMove` does nothing for a shift within `SAME_PLACE`.
    path.clear();
    pathRevision.reset();
}

bool NavAgent::ReachedDestination() const
{
    const Vec3 position = Self().Position();
    if (!destination || std::abs(destination->y - position.y) > ARRIVAL_HEIGHT)
        return false;
    const float gap = FlatDistance(position, *destination);
    // The wider radius needs a path that is walked to its end; without a path the remaining
    // distance is infinite and the test fails.
    return gap <= ARRIVAL_RADIUS || (gap <= OFF_MESH_ARRIVAL_RADIUS && RemainingDistance() <= ARRIVAL_RADIUS);
}

float NavAgent::RemainingDistance() const
{
    if (!destination)
        return 0;
    if (!HasPath())
        return std::numeric_limits<float>::infinity();
    float distance = 0;
    Vec3 from = Self().Position();
    for (const auto& waypoint : std::span(path).subspan(nextWaypoint))
        distance += FlatDistance(std::exchange(from, waypoint.position), waypoint.position);
    return distance;
}

bool NavAgent::NeedsPath() const
{
    // An empty `pathRevision` equals no revision, so resetting it is enough to ask for a search.
    return destination && (pathRevision != mesh->Revision() || WasMovedFromOutside());
}

void NavAgent::SearchPath()
{
    // `queued` keeps an agent from standing in the queue twice.
    if (NeedsPath() && !std::exchange(queued, true))
        Single<SearchQueue>().agents.emplace_back(this);
}

void NavAgent::ServeSearches()
{
    auto& agents = Single<SearchQueue>().agents;
    // The budget is checked between searches, so the last one may overrun it. With 2900 spent, one
    // more still runs in full.
    for (int work = 0; work < SEARCH_WORK_PER_FRAME && !agents.empty(); agents.pop_front()) {
        if (NavAgent* agent = agents.front())
            Guarded([&] { work += agent->Search(); });
    }
}

int NavAgent::Search()
{
    // Cleared before the early return; otherwise an agent whose destination was dropped while it
    // waited could never queue again.
    queued = false;
    if (!NeedsPath())
        return 0;
    // Brings `lastPosition` up to date first, or the next step would take the new path for
    // outdated and drop it.
    NoticeOutsideMove();
    NavPath found = mesh->FindPath(Self().Position(), *destination);
    path = std::move(found.waypoints);
    nextWaypoint = 0;
    // Recorded even when no path was found, so the search is not repeated until a tile opens or
    // closes.
    pathRevision = mesh->Revision();
    return found.work;
}

bool NavAgent::WasMovedFromOutside() const
{
    const Vec3 shift = Self().Position() - lastPosition;
    return glm::dot(shift, shift) > SAME_PLACE * SAME_PLACE;
}

void NavAgent::NoticeOutsideMove()
{
    if (!WasMovedFromOutside())
        return;
    lastPosition = Self().Position();
    path.clear();
    pathRevision.reset();
    footingRevision.reset();
    onGround = false;
    fallSpeed = 0;
}

NavAgent::Pose NavAgent::NextPose(float deltaTime)
{
    NoticeOutsideMove();
    const Vec3 start = Self().Position();
    Pose pose{start, Self().Rotation()};
    const float stride = maxSpeed * deltaTime;
    // An old path is still followed while its replacement waits in the queue.
    const bool walks = !isStopped && nextWaypoint < path.size();
    const float ground = walks ? Walk(pose.position, stride) : Stand(pose.position, stride);
    if (walks && FlatDistance(pose.position, start) > SAME_PLACE) {
        const Quat heading = LookRotation(Flat(pose.position - start));
        pose.rotation = RotateTowards(pose.rotation, heading, rotationSpeed * deltaTime);
    }
    if (usesGravity)
        pose.position.y = Fall(start.y, ground, stride, deltaTime);
    return pose;
}

float NavAgent::Walk(Vec3& position, float distance)
{
    // The footing belongs to the place being left, so the next `Stand` has to look it up again.
    footingRevision.reset();
    for (; nextWaypoint < path.size(); ++nextWaypoint) {
        // What is left of the stride carries on round the corner: with 0.5 to go and a waypoint
        // 0.3 away, 0.2 goes toward the next one.
        distance = Approach(position, path[nextWaypoint].position, distance);
        if (distance < 0)
            break;
    }
    // The waypoint behind the agent names the node being crossed. Before the first waypoint there
    // is none, so that waypoint's own height serves.
    return nextWaypoint == 0 ? path.front().position.y : mesh->HeightAt(path[nextWaypoint - 1].node, position);
}

float NavAgent::Stand(Vec3& position, float distance)
{
    // Looks up the mesh once per revision, not on each frame of standing.
    if (std::exchange(footingRevision, mesh->Revision()) != mesh->Revision())
        footing = mesh->Nearest(position);
    if (!snapsToMesh || !footing)
        return ColliderHeightBelow(position).value_or(footing ? footing->position.y : position.y);
    if (FlatDistance(position, footing->position) > SAME_PLACE)
        Approach(position, footing->position, distance);
    return footing->position.y;
}

float NavAgent::Fall(float height, float ground, float stride, float deltaTime)
{
    fallSpeed -= GRAVITY.y * deltaTime;
    // On the ground it reaches down further than a fall would, so that slopes and low steps are
    // followed. With a stride of 0.02 the reach is 0.62: ground 0.5 lower is stepped onto, ground
    // 0.7 lower starts a fall. Higher ground lifts the agent at once.
    const float drop = onGround ? stride + STEP_DOWN : fallSpeed * deltaTime;
    onGround = height - drop <= ground;
    if (!onGround)
        return height - fallSpeed * deltaTime;
    fallSpeed = 0;
    return ground;
}

void NavAgent::ApplyPose(const Pose& pose)
{
    Object& self = Self();
    const bool turns = pose.rotation != self.Rotation();
    if (pose.position != self.Position())
        self.SetPosition(pose.position);
    if (turns)
        self.SetRotation(pose.rotation);
    // Marks the step as the agent's own, so that it does not pass for a move from outside.
    lastPosition = pose.position;
}

void NavAgent::OnUpdate()
{
    if (ShouldRecalculatePath())
        SearchPath();
    ApplyPose(NextPose(DeltaTime()));
}

} // namespace engine
