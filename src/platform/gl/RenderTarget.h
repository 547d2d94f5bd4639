#pragma once

#include "platform/gl/GlObjects.h"

namespace platform {

/// A picture with depth and stencil to draw into.
class RenderTarget {
public:
    /// With 0 `samples` there is one for each pixel. Throws when the driver cannot provide it.
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    void CopyTo(GLuint destination) const;

private:
    glm::ivec2 size;
    GlRenderbuffer color;
    GlRenderbuffer depthAndStencil;
    GlFramebuffer framebuffer;
};

} // namespace platform
