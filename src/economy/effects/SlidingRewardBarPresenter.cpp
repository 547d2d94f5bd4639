/*
 * Slides a cursor back and forth over a bar and publishes the multiplier zone beneath it. Enabling
 * the bar restarts the slide, and the late update turns the cursor's position into a zone that
 * others can observe. The zones mirror around the middle, so the distance from the centre is
 * enough to tell them apart.
 */
#include "economy/effects/SlidingRewardBarPresenter.h"

#include "core/kit/Kit.h"

namespace PlayRoom::Dialog {
namespace {

using Bar = SlidingRewardBarPresenter;

constexpr engine::Vec3 LEFT_END{-Bar::HALF_BAR_LENGTH, -44, 0};
constexpr engine::Vec3 RIGHT_END{Bar::HALF_BAR_LENGTH, -44, 0};
// How far each zone reaches from the middle.
constexpr float MAX_REACH = 27.5f;
constexpr float X4_REACH = 102.5f;
constexpr float X3_REACH = 186.5f;

void BuildSlidingRewardBar(engine::Object& root)
{
    using namespace kit;
    constexpr float HEIGHT = 60;
    Put(root, At(0, -300, 2 * Bar::HALF_BAR_LENGTH, HEIGHT));
    Capsule(root, "Frame", Fill(-7), Palette::CARD);
    Capsule(root, "X2", Fill(), Palette::DIAMOND);
    // The blocks lie on top of one another, widest first, so that the ends of the wider ones stay
    // visible as the outer zones.
    Block(root, "X3", Sized(2 * X3_REACH, HEIGHT), Palette::CONFIRM);
    Block(root, "X4", Sized(2 * X4_REACH, HEIGHT), Palette::VIDEO);
    Block(root, "Max", Sized(2 * MAX_REACH, HEIGHT), Palette::RARE);
    for (const float side : {-1.0f, 1.0f}) {
        for (const auto& [x, caption] : {std::pair{236.0f, "x2"}, {144.0f, "x3"}, {65.0f, "x4"}})
            Label(root, caption, At(side * x, 0, 70, HEIGHT), caption, OUTLINED.Sized(30));
    }
    auto& bar = root.Add<Bar>();
    bar.centerText = Label(root, "Center", Sized(2 * MAX_REACH, HEIGHT), "x5", OUTLINED.Sized(30));
    bar.cursorTransform = Icon(root, "Cursor", Sized(54, 54), "ArrowUp").Self();
}

const engine::Template SLIDING_REWARD_BAR(Bar::ADDRESS, BuildSlidingRewardBar);

} // namespace

Bar::RewardType Bar::ZoneAt(float x)
{
    // The limits belong to the outer zone: -60 becomes 60 and gives X4, while exactly 27.5 is no
    // longer Max.
    x = std::abs(x);
    return x < MAX_REACH  ? RewardType::Max
           : x < X4_REACH ? RewardType::X4
           : x < X3_REACH ? RewardType::X3
                          : RewardType::X2;
}

void Bar::StopAnimation()
{
    seq.Kill();
    cursorTransform->SetLocalPosition(LEFT_END);
    // This agrees with ZoneAt for the left end, as 292 lies beyond X3_REACH.
    CurrentRewardType.SetValue(RewardType::X2);
}

void Bar::ResetAnimation()
{
    // Ends the previous sequence first, so that two never move the cursor at once.
    StopAnimation();
    seq = engine::Sequence(*this)
              .Append(LocalMoveTo(*cursorTransform, RIGHT_END, SLIDE_PERIOD))
              .Append(LocalMoveTo(*cursorTransform, LEFT_END, SLIDE_PERIOD))
              .SetLoops(engine::ENDLESS);
}

void Bar::HoldWhilePressed(engine::ui::Button& button)
{
    button.onPressedChanged.Add(*this, [this](bool pressed) { pressed ? PauseAnimation() : PlayAnimation(); });
}

} // namespace PlayRoom::Dialog
