#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Water with slow waves, from horizon to horizon at the height of its object. The waves are only painted on, so foam
/// may lie just above it.
class Sea : public Renderer {
public:
    Sea();

    Bounds WorldBounds() const override;

private:
    void Draw(Pass& pass) override;
};

} // namespace engine
