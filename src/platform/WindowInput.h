#pragma once

#include <cstdint>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine {
class Input;
}

namespace platform {

/// When each input event happened, in SDL's milliseconds. SDL stamps an event when the game takes it, which at a low
/// frame rate is a frame late, and stamps all of a frame's events alike; X stamps each as it happens, so its stamp is
/// used where there is one. The two clocks are set against each other by the event that arrived soonest.
class EventTimes {
public:
    EventTimes();
    /// Takes note of an event of the windowing system. True for one that is no more than that.
    bool Note(const SDL_Event& event);
    std::uint32_t TicksOf(const SDL_Event& event);

private:
    std::optional<std::uint32_t> serverToTicks;
    /// Of the windowing system's last pointer event, which SDL's next one stands for.
    std::optional<std::uint32_t> serverTime;
};

/// Hands on an event of the mouse, a touch screen or the keyboard, and ignores any other. A finger acts at `at`, the
/// run time at which the event happened.
void PushInput(const SDL_Event& event, SDL_Window& window, engine::Input& input, float at);

} // namespace platform
