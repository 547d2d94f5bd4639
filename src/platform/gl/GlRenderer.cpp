#include "platform/gl/GlRenderer.h"

#include "engine/render/FrameComposer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace engine;

namespace platform {
namespace {

/// Every OpenGL ES 3.0 driver has this many.
constexpr int SAMPLE_COUNT = 4;
/// Handing memory back takes a few milliseconds, so it waits until there is this much.
constexpr std::size_t RETURNED_BYTES = 1 << 20;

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

/// The heap keeps freed memory that lies among blocks still in use, until it is asked to give it back.
void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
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

    // The arrays of a mesh's first drawing are let go of once they are in their buffers.
    unreturnedBytes += meshes.TakeLetGoBytes();
    if (unreturnedBytes >= RETURNED_BYTES) {
        ReturnFreedMemory();
        unreturnedBytes = 0;
    }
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
    flats.Draw(pass.flats, pass.view);
}

} // namespace platform
