#include "platform/gl/GlRenderer.h"

#include "engine/render/FrameComposer.h"

using namespace engine;

namespace platform {
namespace {

/// Every OpenGL ES 3.0 driver has this many.
constexpr int SAMPLE_COUNT = 4;

void SetSwitch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

void ClipTo(PixelArea area)
{
    glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
}

void Clear(const Pass& pass)
{
    GLbitfield buffers = GL_DEPTH_BUFFER_BIT;
    if (const auto& color = pass.clearColor) {
        glClearColor(color->r, color->g, color->b, 1);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (const PixelArea area = pass.clearDepth.Within(pass.clip); !area.IsEmpty()) {
        ClipTo(area);
        glClear(buffers);
    }
}

} // namespace

FrameStats GlRenderer::Draw(glm::ivec2 size)
{
    stats = {};
    meshes.ForgetDeadMeshes();
    flats.ForgetDeadSprites();
    if (!picture || picture->Size() != size) {
        multisampled.emplace(size, SAMPLE_COUNT);
        picture.emplace(size, 0);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, multisampled->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_SCISSOR_TEST);
    for (const Pass& pass : FrameComposer::Compose()) {
        if (!pass.clip.IsEmpty())
            DrawPass(pass);
    }
    glDisable(GL_SCISSOR_TEST);
    // Samples can only be merged into a picture of the same format, which a window need not have.
    multisampled->CopyTo(picture->Framebuffer());
    return stats;
}

void GlRenderer::DrawPass(const Pass& pass)
{
    glDepthMask(GL_TRUE);
    Clear(pass);
    ClipTo(pass.clip);
    SetSwitch(GL_DEPTH_TEST, pass.depthTested);

    glDisable(GL_BLEND);
    meshes.DrawSolid(pass);
    if (pass.sea)
        sea.Draw(*pass.sea, pass.view);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    flats.Draw(pass.shadows, pass.view);
    meshes.DrawTranslucent(pass);
    if (!pass.seenThrough.empty()) {
        glDepthFunc(GL_GREATER);
        meshes.DrawTranslucent(pass.view, pass.seenThrough);
        glDepthFunc(GL_LEQUAL);
    }
    flats.Draw(pass.flats, pass.view);
}

} // namespace platform
