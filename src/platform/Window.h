#pragma once

#include "engine/devices/Display.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {
class Engine;
class Sprite;
struct SystemFacts;
} // namespace engine

namespace platform {

class EventTimes;
class GlRenderer;

/// The game's resizable portrait window.
class Window : public engine::Display {
public:
    /// Throws, with one line for the user, when there is no display or no OpenGL ES 3.0.
    explicit Window(const std::string& title);
    ~Window() override;

    engine::Vec2 Size() const override { return size; }
    void Draw() override;

    void SetIcon(const engine::Sprite& icon);
    /// Fills in what it knows of the screen and the graphics driver.
    void Describe(engine::SystemFacts& facts) const;
    /// Runs the frames until the window is closed, SIGTERM or SIGINT arrives or the game asks to end; then quits `app`.
    void Run(engine::Engine& app);

private:
    struct Video {
        Video();
        ~Video();
    };

    /// The wall clock's span since the last frame, which the next frame turns into its share of run time. A stall cuts
    /// that share short, and the events are spread over it in proportion.
    struct FrameSpan {
        std::uint32_t fromTicks;
        std::uint32_t toTicks;
        float fromRunTime;
        engine::Seconds elapsed;

        /// Of an event stamped with SDL's milliseconds.
        float RunTimeOf(std::uint32_t ticks) const;
    };

    void HandleEvents(engine::Engine& app, const FrameSpan& span);
    void HandleWindowEvent(const SDL_WindowEvent& event, engine::Engine& app);
    void MeasureSize();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<EventTimes> eventTimes;
    glm::ivec2 size{1};
};

} // namespace platform
