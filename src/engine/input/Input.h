#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/math/Math.h"

#include <bitset>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger as one frame sees it. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// Since the last frame.
    Vec2 deltaPosition{};
    Vec2 startPosition{};
    /// In run time.
    float startTime = 0;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
    bool operator==(const Touch&) const = default;
};

enum class Key { A, C, D, S, W, Enter, Backspace, Escape, Count };

/// Fingers and keys. The window or a test pushes them at any time, and the next frame reads them. The mouse is finger
/// 0. Every finger is seen to begin in one frame and to end in a later one, however quick it was.
class Input {
public:
    void Press(int fingerId, Vec2 position) { pending.push_back({fingerId, TouchPhase::Began, position}); }
    /// Ignored for a finger that is not down.
    void Move(int fingerId, Vec2 position) { pending.push_back({fingerId, TouchPhase::Moved, position}); }
    void Release(int fingerId, Vec2 position) { pending.push_back({fingerId, TouchPhase::Ended, position}); }
    /// Ends every finger without a tap and lets go of the keys, as when the window loses the focus.
    void CancelAll();
    /// While the owner lives, the fingers reach the interface alone, as they would reach a screen of another program
    /// that lay over the game: those that are down end, and those that go down meanwhile are left out of `Touches()`
    /// and the gestures until they lift.
    void HoldFingersFor(const Owner& owner);
    void SetKey(Key key, bool down);
    void Type(std::string_view utf8) { pendingText += utf8; }
    /// A turn of the mouse wheel over `position`; positive is away from the user.
    void TurnWheel(Vec2 position, float notches);

    /// In the order they began, including those that end in this frame. None that a hold keeps for the interface.
    std::span<const Touch> Touches() const { return gameTouches; }
    /// Every finger, also those that a hold keeps from the game.
    std::span<const Touch> InterfaceTouches() const { return touches; }
    bool IsKeyHeld(Key key) const { return held[static_cast<int>(key)]; }
    /// Whether it went down, or repeated, in this frame.
    bool WasKeyPressed(Key key) const { return pressed[static_cast<int>(key)]; }
    const std::string& TypedText() const { return typedText; }
    float WheelNotches() const { return wheelNotches; }
    Vec2 WheelPosition() const { return wheelPosition; }

    // Gestures. They come whatever interface lies under the finger.

    Event<const Touch&> onFingerDown;
    Event<const Touch&> onFingerMove;
    /// Also for a finger that is cancelled.
    Event<const Touch&> onFingerUp;
    /// After `onFingerUp`, for a finger that was down briefly.
    Event<const Touch&> onFingerTap;
    /// Once in every frame that has touches.
    Event<std::span<const Touch>> onGesture;

    /// The engine's first step of a frame.
    void BeginFrame();

private:
    struct Report {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    using Keys = std::bitset<static_cast<int>(Key::Count)>;

    void AdvanceTouches();
    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool IsHolding();
    void SetAsideHeldFingers();
    void RaiseGestures() const;

    std::vector<Report> pending;
    std::vector<Touch> touches;
    std::vector<Touch> gameTouches;
    std::vector<Lifetime> holds;
    /// Those that went down during a hold.
    std::vector<int> heldFingers;
    Keys held;
    Keys pressed;
    Keys pendingPresses;
    std::string typedText;
    std::string pendingText;
    Vec2 wheelPosition{};
    float wheelNotches = 0;
    float pendingNotches = 0;
};

/// The running engine's input.
Input& GetInput();

/// The mean movement of the fingers since the last frame.
Vec2 MeanDelta(std::span<const Touch> touches);

} // namespace engine
