#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Object.h"

namespace engine {

/// Walks its object over a `NavMesh`. Agents neither avoid nor push each other. The object may be moved from outside at
/// any time, and the agent goes on from there. A subclass can override `OnUpdate` to choose when a step is taken.
class NavAgent : public EngineComponent {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    explicit NavAgent(NavMesh& mesh) : mesh(mesh) {}

    /// Units a second.
    float maxSpeed = 1;
    /// Degrees a second. The agent only turns while it walks.
    float rotationSpeed = 540;
    /// Stands still, but keeps its destination.
    bool isStopped = false;
    /// Whether it goes back to the mesh when it is off it, even while stopped. Otherwise it stands on any collider.
    bool snapsToMesh = true;
    /// Whether it falls to the ground and follows it. Otherwise it keeps its height.
    bool usesGravity = true;

    NavMesh& Mesh() const { return *mesh; }

    /// As it was set; the agent's own position while it has none.
    Vec3 Destination() const { return destination.value_or(Self().Position()); }
    bool HasDestination() const { return destination.has_value(); }
    /// Also asks for a path. One that is out of reach leads as near as it can, and on when more tiles open.
    void SetDestination(Vec3 point);
    void ClearDestination();
    /// Moves the object and drops the path. The destination stays.
    void Teleport(Vec3 position);

    /// Whether it stands at the destination, or at the end of its path and no further than 0.8 from it.
    bool ReachedDestination() const;
    /// Along the path, seen from above: 0 at its end or without a destination, infinite while there is no path yet.
    float RemainingDistance() const;

    /// Whether it wants to walk, and its path is missing or may have been outdated by tiles that opened.
    bool ShouldRecalculatePath() const { return !isStopped && NeedsPath(); }
    /// Joins the queue of searches, unless the path is still good, so calling it freely costs nothing.
    void SearchPath();

    /// Advances along the path, never past its end. Hand the result, changed or not, to `ApplyPose`.
    Pose NextPose(float deltaTime);
    void ApplyPose(const Pose& pose);

    /// Runs queued searches in turn until the frame's share of work is spent.
    static void ServeSearches();

protected:
    /// Searches when that is due, and takes a step.
    void OnUpdate() override;

private:
    bool NeedsPath() const;
    bool HasPath() const { return !path.empty() && !WasMovedFromOutside(); }
    bool WasMovedFromOutside() const;
    void NoticeOutsideMove();
    int Search();
    /// These return the height of the ground at the new position.
    float Walk(Vec3& position, float distance);
    float Stand(Vec3& position, float distance);
    float Fall(float height, float ground, float stride, float deltaTime);

    Ref<NavMesh> mesh;
    std::optional<Vec3> destination;
    std::vector<NavPath::Waypoint> path;
    std::size_t nextWaypoint = 0;
    /// The mesh's revision when the path was searched; none when it has to be searched anyway.
    std::optional<int> pathRevision;
    bool queued = false;

    /// Where the agent last left its object.
    Vec3 lastPosition = ZERO;
    /// While it stands, the nearest place on the mesh as of `footingRevision`.
    std::optional<NavPoint> footing;
    std::optional<int> footingRevision;
    bool onGround = false;
    float fallSpeed = 0;
};

} // namespace engine
