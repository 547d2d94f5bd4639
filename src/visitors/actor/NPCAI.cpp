#include "visitors/actor/NPCAI.h"

#include "core/helpers/GameHelper.h"
#include "engine/render/Camera.h"
#include "visitors/director/AStarManager.h"

namespace PlayRoom::NPC {

NPCAI::NPCAI() : NavAgent(AStarManager::npcRecastGraph()) {}

bool NPCAI::IsInView(engine::Vec3 point)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return false;
    const engine::Vec3 seen = camera->WorldToViewport(point);
    return seen.z > 0 && seen.x >= -0.05 && seen.x <= 1.05 && seen.y >= -0.05 && seen.y <= 1.05;
}

void NPCAI::OnStart()
{
    index = KRGame::GameHelper::random().Next(groupCount);
}

void NPCAI::OnUpdate()
{
    if (ShouldRecalculatePath())
        SearchPath();

    const engine::Vec3 position = Self().Position();
    const bool inView = IsInView(position);
    // Coming into view or leaving it, the agent changes its pace and looks for its way anew.
    constexpr float SPEED_TOLERANCE = 0.1f;
    const float speed = inView ? NormalMaxSpeed : NormalMaxSpeed * static_cast<float>(groupCount);
    if (std::abs(maxSpeed - speed) > SPEED_TOLERANCE) {
        maxSpeed = speed;
        SearchPath();
    }
    if (!inView) {
        index = (index + 1) % groupCount;
        if (index != 0)
            return;
    }

    // One who has fallen through the ground is put back on its level of the park.
    Pose next = NextPose(engine::DeltaTime());
    if (next.position.y < (inView ? -3.5f : 0))
        next.position.y = position.y > 5 ? 11 : 3;
    ApplyPose(next);
}

} // namespace PlayRoom::NPC
