/*
 * Allocates color and depth renderbuffers of one size and sample count, attaches them to a
 * framebuffer, and copies the color out by a blit.
 */
#include "platform/gl/RenderTarget.h"

#include "engine/base/Failure.h"

namespace platform {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Storage must come before the attachment is judged: completeness needs equal sample counts,
    // so both buffers take the same `samples`.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw engine::Failure(fmt::format("cannot draw a picture of {} x {}", size.x, size.y));
}

void RenderTarget::CopyTo(GLuint destination) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Equal rectangles matter here, since a multisampled source cannot be scaled while it is
    // resolved.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace platform
