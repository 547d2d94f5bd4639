/*
 * Collects reports of fingers, keys, text and the wheel between frames and hands them out at
 * `BeginFrame`. Each finger report goes into two queues. One feeds the frame view, which stretches
 * quick touches over several frames so that each phase is seen; the other feeds a timeline that
 * keeps the times and is replayed by `GameTouchesAt`. Fingers held for the interface are left out
 * of what the game gets from either view, and gestures are raised last, from what remains.
 */
#include "engine/input/Input.h"

#include "engine/base/Failure.h"
#include "engine/base/Single.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float LONGEST_TAP_SECONDS = 0.3f;

} // namespace

void Input::Push(const Report& report)
{
    pending.push_back(report);
    unstamped.push_back(report);
}

void Input::CancelAll()
{
    // The queues are cleared first, because `CancelFingers` puts its own reports into them.
    pending.clear();
    unstamped.clear();
    CancelFingers();
    held.reset();
}

void Input::HoldFingersFor(const Owner& owner)
{
    // Only the owner's lifetime is kept; `DropEndedHolds` looks at it at the start of each frame.
    holds.push_back(owner.Life());
    CancelFingers();
}

void Input::CancelFingers()
{
    // A finger that lifts in this frame is past cancelling; one that the frames have not yet seen go down is cancelled
    // all the same, since nothing has seen it.
    for (const Touch& touch : touches) {
        if (touch.IsDown())
            pending.push_back({touch.fingerId, TouchPhase::Canceled, touch.position, NEXT_FRAME});
    }
    for (const Touch& finger : fingersNow)
        unstamped.push_back({finger.fingerId, TouchPhase::Canceled, finger.position, NEXT_FRAME});
}

void Input::SetKey(Key key, bool down)
{
    held[static_cast<int>(key)] = down;
    // Kept apart from `held`, so a key that goes down and up between two frames still counts as
    // pressed.
    if (down)
        pendingPresses.set(static_cast<int>(key));
}

void Input::TurnWheel(Vec2 position, float notches)
{
    wheelPosition = position;
    pendingNotches += notches;
}

void Input::BeginFrame()
{
    pressed = std::exchange(pendingPresses, {});
    typedText = std::exchange(pendingText, {});
    wheelNotches = std::exchange(pendingNotches, 0);
    // The order matters: ended holds must go before new fingers are judged, and both views must
    // advance, marking held fingers, before the game's list is copied and the gestures read it.
    DropEndedHolds();
    AdvanceTouches();
    AdvanceTimeline();
    SetAsideHeldFingers();
    RaiseGestures();
}

void Input::AdvanceTouches()
{
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    // A finger stays held until both views have seen it lift.
    std::erase_if(heldFingers, [this](int fingerId) {
        return std::ranges::find(touches, fingerId, &Touch::fingerId) == touches.end() &&
               std::ranges::find(fingersNow, fingerId, &Touch::fingerId) == fingersNow.end();
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (const Report& report : std::exchange(pending, {})) {
        // Once one report of a finger waits, its later ones must wait too, or they would overtake
        // it. If a press, a move and a release come between two frames, the first frame shows the
        // press alone; the next applies both others and shows the finger ended, with its movement.
        const bool mustQueue = std::ranges::count(pending, report.fingerId, &Report::fingerId) > 0;
        if (mustQueue || !Apply(report))
            pending.push_back(report);
    }
}

bool Input::Apply(const Report& report)
{
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Any other report for an unknown finger is used up without effect.
        if (report.phase == TouchPhase::Began)
            touches.push_back({report.fingerId, report.phase, report.position, {}, report.position, RunTime()});
        return true;
    }
    // A finger that began in this frame must be seen so before it changes, and one that ended must
    // leave the list before its number can begin again.
    if (touch->phase == TouchPhase::Began || !touch->IsDown())
        return false;

    // Several moves in a frame add up: 3 pixels and then 4 give a delta of 7.
    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled)
        touch->phase = report.phase;
    else if (touch->deltaPosition != Vec2(0))
        touch->phase = TouchPhase::Moved;
    return true;
}

void Input::AdvanceTimeline()
{
    frameStart = std::exchange(frameEnd, RunTime());
    // The state before this frame's reports is what `GameTouchesAt` replays from, so it must be
    // saved before the loop below changes `fingersNow`.
    fingersBefore = fingersNow;
    frameReports = std::exchange(unstamped, {});
    float last = frameStart;
    for (Report& report : frameReports) {
        // Times never run backwards within the list, which lets `GameTouchesAt` stop at the first
        // later report. In a frame from 1.00 to 1.02, reports at 0.90, 1.01 and `NEXT_FRAME` get
        // 1.00, 1.01 and 1.02.
        last = report.time = std::clamp(report.time, last, frameEnd);
        if (report.phase == TouchPhase::Began && !IsHeld(report.fingerId) &&
            (IsHolding() || (keepsForInterface && keepsForInterface(report.position))))
            heldFingers.push_back(report.fingerId);
        Replay(fingersNow, report);
    }
}

// Unlike `Apply`, this makes nothing wait: a finger may go down, move and lift within one frame. A
// second press of a finger that is already down only moves it.
void Input::Replay(std::vector<Touch>& fingers, const Report& report)
{
    const auto finger = std::ranges::find(fingers, report.fingerId, &Touch::fingerId);
    if (finger == fingers.end()) {
        if (report.phase == TouchPhase::Began)
            fingers.push_back(
                {report.fingerId, TouchPhase::Stationary, report.position, {}, report.position, report.time});
    } else if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        fingers.erase(finger);
    } else {
        finger->position = report.position;
    }
}

std::vector<Touch> Input::GameTouchesAt(float time) const
{
    // Replaying on a copy lets callers ask for any moments, in any order.
    std::vector<Touch> fingers = fingersBefore;
    for (const Report& report : frameReports) {
        if (report.time > time)
            break;
        Replay(fingers, report);
    }
    std::erase_if(fingers, [this](const Touch& finger) { return IsHeld(finger.fingerId); });
    return fingers;
}

void Input::DropEndedHolds()
{
    std::erase_if(holds, [](const Lifetime& life) { return !life.IsAlive(); });
}

void Input::SetAsideHeldFingers()
{
    if (IsHolding()) {
        for (const Touch& touch : touches) {
            // Only fingers that begin are marked. Those already down when the hold started have
            // been cancelled instead, and the game must still see them end to get its
            // `onFingerUp`.
            if (touch.phase == TouchPhase::Began && !IsHeld(touch.fingerId))
                heldFingers.push_back(touch.fingerId);
        }
    }
    gameTouches.clear();
    std::ranges::copy_if(touches, std::back_inserter(gameTouches),
                         [this](const Touch& touch) { return !IsHeld(touch.fingerId); });
}

void Input::RaiseGestures() const
{
    // Handlers may push reports or start a hold meanwhile: that fills the queues and leaves this
    // list alone until the next frame.
    for (const Touch& touch : gameTouches) {
        if (touch.phase == TouchPhase::Began)
            Guarded([&] { onFingerDown(touch); });
        if (touch.deltaPosition != Vec2(0))
            Guarded([&] { onFingerMove(touch); });
        if (!touch.IsDown())
            Guarded([&] { onFingerUp(touch); });
        // Both times are those of frames, not of the reports: a finger first seen at 2.0 and seen
        // to end at 2.25 taps, one that ends at 2.4 does not. A cancelled finger never taps.
        if (touch.phase == TouchPhase::Ended && RunTime() - touch.startTime <= LONGEST_TAP_SECONDS)
            Guarded([&] { onFingerTap(touch); });
    }
    if (!gameTouches.empty())
        Guarded([&] { onGesture(gameTouches); });
}

Input& GetInput()
{
    return Single<Input>();
}

// Without touches the loop never divides, and the mean is zero. Deltas of (4, 0) and (0, 2) give
// (2, 1).
Vec2 MeanDelta(std::span<const Touch> touches)
{
    Vec2 mean{};
    for (const Touch& touch : touches)
        mean += touch.deltaPosition / static_cast<float>(touches.size());
    return mean;
}

} // namespace engine
