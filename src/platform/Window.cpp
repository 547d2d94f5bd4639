/*
 * Opens an SDL window with OpenGL ES 3.0 and drives the engine's main loop. Each turn of `Run`
 * measures the time since the last, hands over the events of that span, lets the engine run one
 * frame, then sleeps until the next is due. `Draw` shows the renderer's picture, at the size that
 * `MeasureSize` keeps up to date from window events.
 */
#include "platform/Window.h"

#include "engine/Engine.h"
#include "engine/devices/SystemDevice.h"
#include "engine/input/Input.h"
#include "platform/WindowInput.h"
#include "platform/gl/GlRenderer.h"

#include <SDL.h>
#include <thread>

using namespace engine;

namespace platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Vec2 USUAL_SIZE{540, 960};
constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
/// Leaves room for the title bar.
constexpr float LARGEST_SHARE_OF_SCREEN = 0.94f;
constexpr auto FRAME_TIME = std::chrono::nanoseconds(1s) / FRAME_RATE;
/// After a stall the game slows down rather than leaps.
constexpr Seconds LONGEST_FRAME = 0.25s;

[[noreturn]] void ThrowCannot(std::string_view what)
{
    throw Failure(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// Shrinks the usual size to fit the screen's height, keeping its proportions, and never enlarges
// it. On a usable height of 768 the factor is 0.94 * 768 / 960 = 0.752, which gives 406 x 721.
glm::ivec2 FirstSize()
{
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return USUAL_SIZE;
    return USUAL_SIZE * std::min(1.0f, LARGEST_SHARE_OF_SCREEN * static_cast<float>(screen.h) / USUAL_SIZE.y);
}

SDL_Window* OpenWindow(const std::string& title)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = FirstSize();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        ThrowCannot("open a window");
    SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    return window;
}

std::string GlText(GLenum name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

} // namespace

Window::Video::Video()
{
    // The hints go before the start of the video system. The first keeps a touch from arriving a
    // second time as a mouse event; the second lets the click that focuses the window count as
    // input.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowCannot("open a window");
    // With no desktop SDL falls back on a window that nobody can see or close.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when the constructor throws, so the video system is shut
        // down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Failure("cannot open a window: there is no display");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order the class declares them: `video` first, as a window needs it,
// then the window and its context. They are destroyed in reverse, so the renderer goes while its
// context still exists.
Window::Window(const std::string& title)
    : window(OpenWindow(title), SDL_DestroyWindow), context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext)
{
    if (!context)
        ThrowCannot("start OpenGL ES 3.0");
    // Needs a current context, which creating one has just provided; so does the renderer.
    SDL_GL_SetSwapInterval(1);
    renderer = std::make_unique<GlRenderer>();
    eventTimes = std::make_unique<EventTimes>();
    MeasureSize();
}

Window::~Window() = default;

void Window::Draw()
{
    renderer->Draw(size);
    renderer->Picture().CopyTo(0);
    SDL_GL_SwapWindow(window.get());
}

void Window::SetIcon(const Sprite& icon)
{
    auto rgba = icon.Pixels();
    // The surface borrows the memory of `rgba` and does not free it, so `rgba` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), icon.Width(), icon.Height(), 32,
                                                              4 * icon.Width(), SDL_PIXELFORMAT_RGBA32);
    if (!rgba.empty())
        SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

// Facts that SDL cannot tell keep the value they came with. A refresh rate of 0 means unknown. The
// OpenGL queries need the window's context to be current.
void Window::Describe(SystemFacts& facts) const
{
    constexpr int SHADER_LEVEL = 30;
    const int screen = SDL_GetWindowDisplayIndex(window.get());
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(screen, &mode) == 0 && mode.refresh_rate > 0)
        facts.refreshRate = mode.refresh_rate;
    if (float dpi = 0; SDL_GetDisplayDPI(screen, &dpi, nullptr, nullptr) == 0)
        facts.dpi = dpi;
    facts.graphicsName = GlText(GL_RENDERER);
    facts.graphicsApi = "OpenGLES3";
    facts.graphicsVersion = GlText(GL_VERSION);
    facts.shaderLevel = SHADER_LEVEL;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
}

float Window::FrameSpan::RunTimeOf(std::uint32_t ticks) const
{
    // SDL's milliseconds wrap round after 49 days.
    const auto span = static_cast<std::int32_t>(toTicks - fromTicks);
    const auto into = static_cast<std::int32_t>(ticks - fromTicks);
    const float share = span > 0 ? std::clamp(static_cast<float>(into) / static_cast<float>(span), 0.0f, 1.0f) : 1;
    return fromRunTime + share * static_cast<float>(elapsed.count());
}

void Window::Run(Engine& app)
{
    // Set back by one frame, so that the first elapsed time is about a frame and not zero.
    auto lastFrame = Stopwatch::now() - FRAME_TIME;
    auto nextFrame = Stopwatch::now();
    std::uint32_t lastTicks = SDL_GetTicks();
    while (true) {
        const auto now = Stopwatch::now();
        const std::uint32_t ticks = SDL_GetTicks();
        const Seconds elapsed = std::min<Seconds>(now - std::exchange(lastFrame, now), LONGEST_FRAME);
        // Comes before the frame, while `RunTime()` still gives the start of the span that the
        // frame will add.
        HandleEvents(app, {std::exchange(lastTicks, ticks), ticks, RunTime(), elapsed});
        if (app.IsQuitRequested())
            break;
        app.Frame(elapsed);
        // Counting from the planned time keeps the pace even. After a late frame the plan restarts
        // from now, so missed frames are not made up in a burst.
        nextFrame = std::max(nextFrame + FRAME_TIME, Stopwatch::now());
        std::this_thread::sleep_until(nextFrame);
    }
    app.Quit();
}

void Window::HandleEvents(Engine& app, const FrameSpan& span)
{
    for (const auto& [event, ticks] : eventTimes->TakeAll()) {
        // SDL also turns SIGTERM and SIGINT into this.
        if (event.type == SDL_QUIT)
            app.RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window, app);
        else
            PushInput(event, *window, GetInput(), span.RunTimeOf(ticks));
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, Engine& app)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureSize(); break;
    // Releases that happen while another window has the focus may never arrive here, so held input
    // is ended now.
    case SDL_WINDOWEVENT_FOCUS_LOST: GetInput().CancelAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: app.SetInBackground(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: app.SetInBackground(false); break;
    default: break;
    }
}

void Window::MeasureSize()
{
    // In pixels, which on a high-density screen differ from the units of the window's size.
    // Neither side goes below 1.
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    size = glm::max(size, 1);
}

} // namespace platform
