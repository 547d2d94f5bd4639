/*
 * Sends navigation agents to a fixed point or to where a touch hits the scene. Both go through
 * AgentOf, which makes the agent on first use.
 */
#include "devtools/scenes/NavigationTrials.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Timer.h"

using namespace engine;

NavAgent& AgentOf(Object& object)
{
    NavAgent* agent = object.Get<NavAgent>();
    return agent ? *agent : object.Add<NavAgent>(NavMeshAt("Layout/Navigation/Visitors"));
}

void QJTest1Presenter::OnStart()
{
    AgentOf(Self()).SetDestination(destination);
    Every(*this, 0.5s, [this] {
        const Vec3 way = destination - Self().Position();
        // Left squared: 3 off in x and 4 in z gives 25, not 5.
        remainingDistance = glm::dot(way, way);
    });
}

void TarnPlayer::OnUpdate()
{
    const auto touches = GetInput().GameTouches();
    if (touches.empty() || !touches.front().IsDown())
        return;
    const Ray ray = Camera::Main()->ScreenPointToRay(touches.front().position);
    // A ray that hits nothing leaves the earlier destination in force.
    if (const auto hit = Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity()))
        AgentOf(Self()).SetDestination(hit->point);
}
