/*
 * Takes SDL's waiting events, works out when each happened, and turns those of the mouse, touch
 * screen and keyboard into calls on the engine's input. `TakeAll` empties the queue and notes the
 * X server's time beside each event; `Stamp` then moves those times onto SDL's clock by an offset
 * that is kept between calls. `PushInput` sorts one event by its type. The left mouse button acts
 * as finger 0, and positions are handed on in pixels counted from the bottom left.
 */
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
    // In a window of 800 by 600 units on a screen of 1600 by 1200 pixels, (400, 150) is the share
    // (0.5, 0.25) and becomes pixel (800, 900).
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
    // An indirect device such as a trackpad reports places on its own surface, which mean nothing
    // as a share of the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL's ids have 64 bits, so the low 24 are kept to fit an int. Adding 1 keeps id 0 apart from
    // the mouse.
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

/// Of an event of the windowing system that tells of the pointer.
std::optional<std::uint32_t> ServerTimeOf(const SDL_Event& event)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // The type is tested first, since `syswm` is only filled for this kind of event.
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    switch (x.type) {
    // X counts milliseconds in 32 bits even where its type is wider, so the cast lets sums wrap as
    // SDL's ticks do.
    case MotionNotify: return static_cast<std::uint32_t>(x.xmotion.time);
    case ButtonPress:
    case ButtonRelease: return static_cast<std::uint32_t>(x.xbutton.time);
    default: return std::nullopt;
    }
#else
    return std::nullopt;
#endif
}

} // namespace

EventTimes::EventTimes()
{
    // SDL leaves these events off by default, and without them `Stamp` has only SDL's own times.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::vector<StampedEvent> EventTimes::TakeAll()
{
    // A message of the windowing system lives only until the next event is taken, so its time is read at once.
    std::vector<std::pair<SDL_Event, std::optional<std::uint32_t>>> taken;
    for (SDL_Event event; SDL_PollEvent(&event);)
        taken.emplace_back(event, ServerTimeOf(event));
    return Stamp(taken, SDL_GetTicks());
}

std::vector<StampedEvent>
EventTimes::Stamp(const std::vector<std::pair<SDL_Event, std::optional<std::uint32_t>>>& taken, std::uint32_t now)
{
    // All of them arrived now, so the latest sets the clocks first.
    for (const auto& [event, serverTime] : taken) {
        // With an offset of 500, server time 1000 would mean tick 1500. If `now` is 1490, the
        // signed difference is -10, so the offset drops to 490. Taking the difference as signed
        // keeps this right when either clock wraps.
        if (serverTime && (!serverToTicks || static_cast<std::int32_t>(now - (*serverTime + *serverToTicks)) < 0))
            serverToTicks = now - *serverTime;
    }
    std::vector<StampedEvent> stamped;
    std::optional<std::uint32_t> pointerTime;
    for (const auto& [event, serverTime] : taken) {
        if (event.type == SDL_SYSWMEVENT) {
            // SDL's own event for it comes next.
            pointerTime = serverTime;
            continue;
        }
        const bool isPointer =
            event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        // The time goes to the very next event and is cleared, so it cannot stick to a later one.
        const auto time = std::exchange(pointerTime, std::nullopt);
        stamped.push_back({event, isPointer && time ? *time + *serverToTicks : event.common.timestamp});
    }
    return stamped;
}

void PushInput(const SDL_Event& event, SDL_Window& window, Input& input, float at)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PushButton(event.button, window, input, at);
    case SDL_MOUSEMOTION:
        // Without the left button held there is no finger down, so plain hovering is dropped.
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
