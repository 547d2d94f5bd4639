#pragma once

#include <SDL_events.h>
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Window;

namespace engine {
class Input;
}

namespace platform {

/// An event that SDL has handed over, with the time at which it happened in SDL's milliseconds.
struct StampedEvent {
    SDL_Event event;
    std::uint32_t ticks;
};

/// When each input event happened. SDL stamps an event when the game takes it, which at a low frame rate is most of a
/// frame late, and stamps all of a frame's events alike; X stamps each as it happens, so its stamp is used where there
/// is one. The two clocks are set against each other by the event that arrived soonest: none arrives before it
/// happened.
class EventTimes {
public:
    EventTimes();
    /// Every event that waits, in order. Those of the windowing system are only read for their times.
    std::vector<StampedEvent> TakeAll();
    /// The same for events taken at `now`, each with the windowing system's time where it has one.
    std::vector<StampedEvent> Stamp(const std::vector<std::pair<SDL_Event, std::optional<std::uint32_t>>>& taken,
                                    std::uint32_t now);

private:
    std::optional<std::uint32_t> serverToTicks;
};

/// Hands on an event of the mouse, a touch screen or the keyboard, and ignores any other. A finger acts at `at`, the
/// run time at which the event happened.
void PushInput(const SDL_Event& event, SDL_Window& window, engine::Input& input, float at);

} // namespace platform
