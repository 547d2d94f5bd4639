#include "engine/input/Input.h"

#include "engine/base/Failure.h"
#include "engine/base/Single.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float LONGEST_TAP_SECONDS = 0.3f;

} // namespace

void Input::CancelAll()
{
    pending.clear();
    for (const Touch& touch : touches)
        pending.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    held.reset();
}

void Input::HoldFingersFor(const Owner& owner)
{
    holds.push_back(owner.Life());
    for (const Touch& touch : touches) {
        if (touch.IsDown())
            pending.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }
}

void Input::SetKey(Key key, bool down)
{
    held[static_cast<int>(key)] = down;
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
    AdvanceTouches();
    SetAsideHeldFingers();
    RaiseGestures();
}

void Input::AdvanceTouches()
{
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    std::erase_if(heldFingers, [this](int fingerId) {
        return std::ranges::find(touches, fingerId, &Touch::fingerId) == touches.end();
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (const Report& report : std::exchange(pending, {})) {
        const bool mustQueue = std::ranges::count(pending, report.fingerId, &Report::fingerId) > 0;
        if (mustQueue || !Apply(report))
            pending.push_back(report);
    }
}

bool Input::Apply(const Report& report)
{
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began)
            touches.push_back({report.fingerId, report.phase, report.position, {}, report.position, RunTime()});
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->IsDown())
        return false;

    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled)
        touch->phase = report.phase;
    else if (touch->deltaPosition != Vec2(0))
        touch->phase = TouchPhase::Moved;
    return true;
}

bool Input::IsHolding()
{
    std::erase_if(holds, [](const Lifetime& life) { return !life.IsAlive(); });
    return !holds.empty();
}

void Input::SetAsideHeldFingers()
{
    if (IsHolding()) {
        for (const Touch& touch : touches) {
            if (touch.phase == TouchPhase::Began)
                heldFingers.push_back(touch.fingerId);
        }
    }
    gameTouches.clear();
    std::ranges::copy_if(touches, std::back_inserter(gameTouches), [this](const Touch& touch) {
        return std::ranges::find(heldFingers, touch.fingerId) == heldFingers.end();
    });
}

void Input::RaiseGestures() const
{
    for (const Touch& touch : gameTouches) {
        if (touch.phase == TouchPhase::Began)
            Guarded([&] { onFingerDown(touch); });
        if (touch.deltaPosition != Vec2(0))
            Guarded([&] { onFingerMove(touch); });
        if (!touch.IsDown())
            Guarded([&] { onFingerUp(touch); });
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

Vec2 MeanDelta(std::span<const Touch> touches)
{
    Vec2 mean{};
    for (const Touch& touch : touches)
        mean += touch.deltaPosition / static_cast<float>(touches.size());
    return mean;
}

} // namespace engine
