#pragma once

#include "platform/gl/FlatPainter.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/RenderTarget.h"
#include "platform/gl/SeaPainter.h"

namespace platform {

/// Draws the running engine's scene with OpenGL ES 3.0. Its context must be current whenever it is used or destroyed.
class GlRenderer {
public:
    FrameStats Draw(glm::ivec2 size);
    /// What `Draw` drew last.
    const RenderTarget& Picture() const { return picture.value(); }

private:
    void DrawPass(const engine::Pass& pass);
    /// Shows what must stay in sight through whatever hides it, but not through itself.
    void DrawSeenThrough(const engine::Pass& pass);

    FrameStats stats;
    MeshPainter meshes{stats};
    SeaPainter sea{stats};
    FlatPainter flats{stats};
    std::optional<RenderTarget> multisampled;
    std::optional<RenderTarget> picture;
};

} // namespace platform
