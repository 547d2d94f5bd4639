#pragma once

#include "engine/render/Pass.h"
#include "platform/gl/FrameStats.h"
#include "platform/gl/GlObjects.h"

namespace platform {

/// Draws the sea as one square below the camera, with its waves painted on.
class SeaPainter {
public:
    explicit SeaPainter(FrameStats& stats);

    void Draw(const engine::SeaDraw& sea, const engine::Viewpoint& view);

private:
    FrameStats& stats;
    GlProgram program;
    GlGeometry square{2};
};

} // namespace platform
