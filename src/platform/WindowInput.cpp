#include "platform/WindowInput.h"

#include "engine/devices/Display.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <SDL_syswm.h>

using namespace engine;

namespace platform {
namespace {

constexpr int MOUSE_FINGER = 0;

/// From 0..1 across the window, counted from its top left.
Vec2 ToPixels(Vec2 share)
{
    return Vec2(share.x, 1 - share.y) * ScreenSize();
}

/// A dense display has several pixels to each of the window's units.
Vec2 MousePixels(SDL_Window& window, int x, int y)
{
    glm::ivec2 units;
    SDL_GetWindowSize(&window, &units.x, &units.y);
    return ToPixels(Vec2(x, y) / Vec2(units));
}

void PushButton(const SDL_MouseButtonEvent& event, SDL_Window& window, Input& input, float at)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 position = MousePixels(window, event.x, event.y);
    if (event.state == SDL_PRESSED)
        input.Press(MOUSE_FINGER, position, at);
    else
        input.Release(MOUSE_FINGER, position, at);
}

void PushTouch(const SDL_TouchFingerEvent& event, Input& input, float at)
{
    constexpr SDL_FingerID ID_MASK = 0xFFFFFF;
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const int finger = MOUSE_FINGER + 1 + static_cast<int>(event.fingerId & ID_MASK);
    const Vec2 position = ToPixels({event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        input.Press(finger, position, at);
    else if (event.type == SDL_FINGERUP)
        input.Release(finger, position, at);
    else
        input.Move(finger, position, at);
}

void PushKey(const SDL_KeyboardEvent& event, Input& input)
{
    const bool down = event.state == SDL_PRESSED;
    switch (event.keysym.sym) {
    case SDLK_a: return input.SetKey(Key::A, down);
    case SDLK_c: return input.SetKey(Key::C, down);
    case SDLK_d: return input.SetKey(Key::D, down);
    case SDLK_s: return input.SetKey(Key::S, down);
    case SDLK_w: return input.SetKey(Key::W, down);
    case SDLK_KP_ENTER:
    case SDLK_RETURN: return input.SetKey(Key::Enter, down);
    case SDLK_BACKSPACE: return input.SetKey(Key::Backspace, down);
    case SDLK_ESCAPE: return input.SetKey(Key::Escape, down);
    default: return;
    }
}

} // namespace

EventTimes::EventTimes()
{
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool EventTimes::Note(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT)
        return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11)
        return true;
    const XEvent& x = message.msg.x11.event;
    switch (x.type) {
    case MotionNotify: serverTime = static_cast<std::uint32_t>(x.xmotion.time); break;
    case ButtonPress:
    case ButtonRelease: serverTime = static_cast<std::uint32_t>(x.xbutton.time); break;
    default: return true;
    }
    // It cannot have arrived before it happened: the soonest arrival sets the clocks against each other.
    const std::uint32_t now = SDL_GetTicks();
    if (!serverToTicks || static_cast<std::int32_t>(now - (*serverTime + *serverToTicks)) < 0)
        serverToTicks = now - *serverTime;
#endif
    return true;
}

std::uint32_t EventTimes::TicksOf(const SDL_Event& event)
{
    const bool isPointer =
        event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (const auto server = std::exchange(serverTime, std::nullopt); isPointer && server && serverToTicks)
        return *server + *serverToTicks;
    return event.common.timestamp;
}

void PushInput(const SDL_Event& event, SDL_Window& window, Input& input, float at)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PushButton(event.button, window, input, at);
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.Move(MOUSE_FINGER, MousePixels(window, event.motion.x, event.motion.y), at);
        return;
    case SDL_MOUSEWHEEL:
        return input.TurnWheel(MousePixels(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PushTouch(event.tfinger, input, at);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(event.key, input);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    default: return;
    }
}

} // namespace platform
