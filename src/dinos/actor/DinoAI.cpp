/*
 * Moves a dinosaur over its navigation mesh while the main camera has it in view; paths are still
 * searched out of sight.
 */
#include "dinos/actor/DinoAI.h"

#include "engine/Prelude.h"
#include "engine/render/Camera.h"

namespace PlayRoom::NPC {

DinoAI::DinoAI() : NavAgent(engine::NavMeshAt("Layout/Navigation/Dinos")) {}

void DinoAI::OnUpdate()
{
    if (ShouldRecalculatePath())
        SearchPath();
    if (IsInView())
        ApplyPose(NextPose(engine::DeltaTime()));
}

bool DinoAI::IsInView() const
{
    // A share of the screen, beyond each edge.
    constexpr float MARGIN = 0.2f;
    const auto* camera = engine::Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled())
        return false;
    // Shares from -0.2 to 1.2 pass, so movement begins a little before the dinosaur's position
    // enters the screen.
    const auto isOnScreen = [](float share) { return share >= -MARGIN && share <= 1 + MARGIN; };
    const engine::Vec3 point = camera->WorldToViewport(Self().Position());
    // A point behind the camera can still project onto the screen, hence the test of z.
    return point.z > 0 && isOnScreen(point.x) && isOnScreen(point.y);
}

} // namespace PlayRoom::NPC
