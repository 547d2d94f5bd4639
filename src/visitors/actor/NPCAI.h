#pragma once

#include "engine/navigation/NavAgent.h"

namespace PlayRoom::NPC {

/// A visitor's agent. Out of view it takes fewer and longer steps.
class NPCAI : public engine::NavAgent {
public:
    NPCAI();

    float NormalMaxSpeed = 1;

    /// With a small margin around the screen.
    static bool IsInView(engine::Vec3 point);

private:
    /// Out of view it moves in one frame of so many.
    static constexpr int groupCount = 3;

    void OnStart() override;
    void OnUpdate() override;

    int index = 0;
};

} // namespace PlayRoom::NPC
