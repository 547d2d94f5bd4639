#include "platform/gl/GlRenderer.h"

#include "engine/render/FrameComposer.h"

using namespace engine;

namespace platform {
namespace {

/// Every OpenGL ES 3.0 driver has this many.
constexpr int SAMPLE_COUNT = 4;
// How the stencil marks a sample for the meshes that must stay in sight: one of them is in sight there, or all that
// cover it are hidden.
constexpr GLint SEEN = 1;
constexpr GLint HIDDEN = 2;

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
    GLbitfield buffers = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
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
    DrawSeenThrough(pass);
    flats.Draw(pass.flats, pass.view);
}

void GlRenderer::DrawSeenThrough(const Pass& pass)
{
    if (pass.seenThrough.empty())
        return;
    if (pass.clearDepth.Within(pass.clip) != pass.clip)
        glClear(GL_STENCIL_BUFFER_BIT);
    const auto drawAll = [&] { meshes.DrawEvery(pass.view, pass.seenThrough); };
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);

    // Where one of them is the nearest thing drawn, it is in sight already. Drawn again in the same way, it reaches
    // the same depth.
    glStencilFunc(GL_ALWAYS, SEEN, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawAll();

    // Anywhere else that they cover, something nearer hides them, however close it stands. There they are drawn
    // again as if alone, so that only the nearest of their own surfaces shows.
    glDepthMask(GL_TRUE);
    glStencilFunc(GL_EQUAL, HIDDEN, SEEN);
    glDepthFunc(GL_ALWAYS);
    glDepthRangef(1, 1);
    drawAll();
    glDepthRangef(0, 1);
    glStencilFunc(GL_EQUAL, HIDDEN, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDepthFunc(GL_LESS);
    drawAll();

    // Once a sample. Their depth stays, so what lies between them and the cover shows with them.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawAll();
    glDisable(GL_STENCIL_TEST);
}

} // namespace platform
