#pragma once

struct SDL_Window;
union SDL_Event;

namespace engine {
class Input;
}

namespace platform {

/// Hands on an event of the mouse, a touch screen or the keyboard, and ignores any other.
void PushInput(const SDL_Event& event, SDL_Window& window, engine::Input& input);

} // namespace platform
