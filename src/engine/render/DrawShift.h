#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Draws its object and all below it, cameras included, away from where they are. Physics uses it to show a body
/// between its last two poses; the game never sees the difference.
class DrawShift : public EngineComponent {
public:
    /// In world space.
    Vec3 offset = ZERO;

private:
    void OnCreate() override;
};

} // namespace engine
