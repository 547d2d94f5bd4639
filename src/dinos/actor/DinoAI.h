#pragma once

#include "engine/navigation/NavAgent.h"

namespace PlayRoom::NPC {

/// A dinosaur's agent. It moves only while it can be seen.
class DinoAI : public engine::NavAgent {
public:
    DinoAI();

private:
    void OnUpdate() override;
    bool IsInView() const;
};

} // namespace PlayRoom::NPC
