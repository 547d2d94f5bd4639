/*
 * Moves a masked content rectangle along one axis; the scroll position is read back from where
 * that rectangle is anchored. While a finger drags, it sets the position and the late update
 * measures a velocity from it; after that, the same update lets the content glide on and spring
 * back. All moves go through `Place`, and listeners hear of them once, from the late update.
 */
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

/// The share of its speed that a glide has left after one second.
constexpr float SPEED_KEPT = 0.135f;
constexpr float SLOWEST_GLIDE = 10;
/// Per second, toward the finger's speed and toward the end that was overshot.
constexpr float FOLLOW_RATE = 14;
/// How far a finger can pull the content beyond an end.
constexpr float LONGEST_PULL = 160;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float WHEEL_STEP = 90;

} // namespace

Rect& ScrollView::Content()
{
    if (!content) {
        Self().Add<Mask>();
        content = AddRect(Self(), "Content");
        if (direction == Direction::Vertical)
            content->SetAnchors(Align::TOP_LEFT, Align::TOP_RIGHT).SetPivot(Align::TOP);
        else
            content->SetAnchors(Align::BOTTOM_LEFT, Align::TOP_LEFT).SetPivot(Align::LEFT);
        content->SetSizeDelta({});
    }
    return *content;
}

float ScrollView::LengthOf(const Rect& rect) const
{
    return direction == Direction::Vertical ? rect.Height() : rect.Width();
}

float ScrollView::Range()
{
    return std::max(LengthOf(Content()) - LengthOf(GetRect()), 0.0f);
}

float ScrollView::Along(Vec2 screenPoint) const
{
    const Vec2 local = ToLocal(screenPoint);
    // Signed like the scroll position, so that a finger going left raises it in a horizontal view.
    return direction == Direction::Vertical ? local.y : -local.x;
}

float ScrollView::ScrollPosition()
{
    const Vec2 position = Content().AnchoredPosition();
    return direction == Direction::Vertical ? position.y : -position.x;
}

void ScrollView::Place(float position)
{
    direction == Direction::Vertical ? Content().SetAnchoredY(position) : Content().SetAnchoredX(-position);
}

void ScrollView::SetScrollPosition(float units)
{
    UpdateLayout();
    StopMovement();
    const float position = std::clamp(units, 0.0f, Range());
    // Shifts a drag under way by as much, so that its next move goes on from here; it needs the
    // old position, hence before `Place`.
    grip += position - ScrollPosition();
    Place(position);
}

float ScrollView::NormalizedPosition()
{
    const float share = Range() > 0 ? ScrollPosition() / Range() : 0;
    // With a range of 400, position 100 gives 0.75 vertically and 0.25 horizontally; content that
    // fits gives 1 and 0.
    return direction == Direction::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float value)
{
    // The range is read here already, before `SetScrollPosition` updates the layout itself.
    UpdateLayout();
    SetScrollPosition(Range() * (direction == Direction::Vertical ? 1 - value : value));
}

void ScrollView::ScrollToStart()
{
    SetScrollPosition(0);
}

void ScrollView::OnBeginDrag(Pointer& pointer)
{
    grip = ScrollPosition() - Along(pointer.position);
    StopMovement();
    SetDragging(true);
}

void ScrollView::OnDrag(Pointer& pointer)
{
    if (!dragging)
        return;
    const float wanted = grip + Along(pointer.position);
    const float allowed = std::clamp(wanted, 0.0f, Range());
    const float pull = wanted - allowed;
    // Beyond an end the content lags ever more and never quite reaches `LONGEST_PULL`: a pull of
    // 320 shows as 80.
    Place(allowed + pull * LONGEST_PULL / (std::abs(pull) + 2 * LONGEST_PULL));
}

void ScrollView::OnEndDrag(Pointer& /*pointer*/)
{
    SetDragging(false);
}

void ScrollView::OnWheel(float notches)
{
    SetScrollPosition(ScrollPosition() - notches * WHEEL_STEP);
}

void ScrollView::OnDisable()
{
    StopMovement();
    SetDragging(false);
}

void ScrollView::SetDragging(bool value)
{
    if (std::exchange(dragging, value) != value)
        onDraggingChanged(value);
}

void ScrollView::OnLateUpdate()
{
    const float seconds = UnscaledDeltaTime();
    // A finger that rests before it lets go brings the velocity down toward zero.
    if (!dragging)
        Glide(seconds);
    else if (inertia && seconds > 0)
        velocity = Lerp(velocity, (ScrollPosition() - lastPosition) / seconds, FOLLOW_RATE * seconds);

    // The velocity above needs the last frame's position, so it is replaced only now.
    if (std::exchange(lastPosition, ScrollPosition()) != ScrollPosition())
        onValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds)
{
    const float position = ScrollPosition() + velocity * seconds;
    const float allowed = std::clamp(position, 0.0f, Range());
    const float spring = std::exp(-FOLLOW_RATE * seconds);
    const float overshoot = (position - allowed) * spring;
    // Past an end the speed dies faster than the overshoot: in a sixtieth of a second about 0.63
    // of it is left, against 0.79.
    velocity *= position == allowed ? std::pow(SPEED_KEPT, seconds) : spring * spring;
    if (std::abs(velocity) < SLOWEST_GLIDE)
        StopMovement();
    // The decay alone would never quite reach the end.
    const float next = allowed + (std::abs(overshoot) < RESTING_DISTANCE ? 0 : overshoot);
    if (next != ScrollPosition())
        Place(next);
}

} // namespace engine::ui
