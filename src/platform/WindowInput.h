#pragma once

struct SDL_Window;
union SDL_Event;

namespace engine {
class Input;
}

namespace platform {

/// Hands on an event of the mouse, a touch screen or the keyboard, and ignores any other. A finger acts at `at`, the
/// run time at which the event happened.
void PushInput(const SDL_Event& event, SDL_Window& window, engine::Input& input, float at);

} // namespace platform
