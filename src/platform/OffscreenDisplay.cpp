/*
 * Draws the scene through EGL with no window or surface, and hands the result back as timings,
 * pixels or a PNG file. `SavePng` builds on `Capture`, and `Capture` on `Render`, which creates
 * the context and the renderer on its first call. A display that is never asked to draw therefore
 * needs no OpenGL.
 */
#include "platform/OffscreenDisplay.h"

#include "engine/base/Failure.h"
#include "platform/gl/GlRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

namespace platform {
namespace {

class SurfacelessContext {
public:
    SurfacelessContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
    {
        // The list ends at `EGL_NONE`. No config is asked for, as the context is bound without a
        // surface.
        constexpr std::array<EGLint, 3> VERSION{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr))
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION.data());
        if (context == EGL_NO_CONTEXT || !MakeCurrent())
            throw engine::Failure("cannot start OpenGL ES 3.0 without a display");
    }

    ~SurfacelessContext()
    {
        // A context that is still current is not destroyed until it is released, so it is unbound
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    bool MakeCurrent() const { return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

} // namespace

// The order of the members matters: the context must be current before the renderer is built, and
// must outlive it. The destructor binds it again because another context may have become current
// since, and the renderer is destroyed right after.
struct OffscreenDisplay::Graphics {
    ~Graphics() { context.MakeCurrent(); }

    SurfacelessContext context;
    GlRenderer renderer;
};

OffscreenDisplay::OffscreenDisplay(int width, int height) : size(width, height) {}

OffscreenDisplay::~OffscreenDisplay() = default;

FrameStats OffscreenDisplay::Render()
{
    if (!graphics)
        graphics = std::make_unique<Graphics>();
    graphics->context.MakeCurrent();

    // Timed from here, so that starting OpenGL does not count towards the first frame.
    const auto start = std::chrono::steady_clock::now();
    FrameStats stats = graphics->renderer.Draw(size);
    // Drawing commands are only queued; without this wait the time would leave out work the GPU
    // has yet to do.
    glFinish();
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

std::vector<glm::u8vec3> OffscreenDisplay::Capture()
{
    Render();
    std::vector<glm::u8vec4> bottomUp(static_cast<std::size_t>(size.x) * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, graphics->renderer.Picture().Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    std::vector<glm::u8vec3> pixels;
    pixels.reserve(bottomUp.size());
    // OpenGL gives the bottom row first, so rows are copied from the end. At 540 x 960 the first
    // one copied is pixels 517860 to 518399. Building each `u8vec3` from a `u8vec4` drops the
    // alpha.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= size.x)
        pixels.insert(pixels.end(), rowEnd - size.x, rowEnd);
    return pixels;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file)
{
    const auto pixels = Capture();
    // A bare file name has no parent, and an empty path cannot be created.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), size.x, size.y, glm::u8vec3::length(), pixels.data(), 0))
        throw engine::Failure("cannot write " + file.string());
}

} // namespace platform
