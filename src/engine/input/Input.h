#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/math/Math.h"

#include <bitset>
#include <functional>
#include <limits>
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
///
/// What acts in physics steps sees more finely: `GameTouchesAt` gives the fingers as they stood at a moment of the
/// frame, from the times at which they were pushed. So a drag moves the park alike at any frame rate, and a finger that
/// goes down, moves and lifts between two frames still did all of that.
class Input {
public:
    /// Pushed with no time, a finger acts at the time of the next frame. A time is in run time; one before the last
    /// frame counts as at its time, one after the next frame as at that.
    static constexpr float NEXT_FRAME = std::numeric_limits<float>::infinity();

    void Press(int fingerId, Vec2 position, float at = NEXT_FRAME)
    {
        Push({fingerId, TouchPhase::Began, position, at});
    }
    /// Ignored for a finger that is not down.
    void Move(int fingerId, Vec2 position, float at = NEXT_FRAME) { Push({fingerId, TouchPhase::Moved, position, at}); }
    void Release(int fingerId, Vec2 position, float at = NEXT_FRAME)
    {
        Push({fingerId, TouchPhase::Ended, position, at});
    }
    /// Ends every finger without a tap and lets go of the keys, as when the window loses the focus.
    void CancelAll();
    /// While the owner lives, the fingers reach the interface alone, as they would reach a screen of another program
    /// that lay over the game: those that are down end, and those that go down meanwhile are left out of
    /// `GameTouches()`, `GameTouchesAt` and the gestures until they lift.
    void HoldFingersFor(const Owner& owner);
    /// Asked of each finger where it goes down: true keeps that finger for the interface alone until it lifts, as a
    /// hold does, so that a drag that begins on a card moves nothing in the park. The interface sets it.
    std::function<bool(Vec2)> keepsForInterface;
    void SetKey(Key key, bool down);
    void Type(std::string_view utf8) { pendingText += utf8; }
    /// A turn of the mouse wheel over `position`; positive is away from the user.
    void TurnWheel(Vec2 position, float notches);

    /// Every finger, in the order they began, including those that end in this frame. The interface reads these.
    std::span<const Touch> AllTouches() const { return touches; }
    /// Those of `AllTouches()` that the park may see: none that a hold keeps for the interface.
    std::span<const Touch> GameTouches() const { return gameTouches; }
    /// The fingers that the park may see as they stood at a moment of this frame, such as the end of a physics step:
    /// those down then, in the order they began, at rest (`Stationary`) where they had got to, with the time at which
    /// they went down. A moment outside the frame counts as its start or its end.
    std::vector<Touch> GameTouchesAt(float time) const;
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
        /// Run time.
        float time;
    };
    using Keys = std::bitset<static_cast<int>(Key::Count)>;

    void Push(const Report& report);
    /// Ends every finger that is down, in either view.
    void CancelFingers();
    void AdvanceTouches();
    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    /// Brings the fingers as they stood at the last frame up to the end of this one.
    void AdvanceTimeline();
    static void Replay(std::vector<Touch>& fingers, const Report& report);
    /// Forgets the holds whose owners have gone.
    void DropEndedHolds();
    bool IsHolding() const { return !holds.empty(); }
    void SetAsideHeldFingers();
    bool IsHeld(int fingerId) const { return std::ranges::find(heldFingers, fingerId) != heldFingers.end(); }
    void RaiseGestures() const;

    std::vector<Report> pending;
    std::vector<Touch> touches;
    /// Reports in the order they were pushed, for `GameTouchesAt`: those since the last frame, and then those within
    /// it.
    std::vector<Report> unstamped;
    std::vector<Report> frameReports;
    /// The fingers down at the last frame's time and at this one's, whatever the frames saw of them.
    std::vector<Touch> fingersBefore;
    std::vector<Touch> fingersNow;
    float frameStart = 0;
    float frameEnd = 0;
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
