/*
 * Feeds raw finger events into the input and compares two views of them: the touches the game sees
 * frame by frame, and the gesture callbacks, which append words to one string in the order they
 * fire.
 */
#include "support/Fingers.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputTest : public WithFingers<> {
protected:
    InputTest()
    {
        GetInput().onFingerDown.Add(scope, [this](const Touch&) { gestures += "down "; });
        GetInput().onFingerMove.Add(scope, [this](const Touch&) { gestures += "move "; });
        GetInput().onFingerUp.Add(scope, [this](const Touch&) { gestures += "up "; });
        GetInput().onFingerTap.Add(scope, [this](const Touch&) { gestures += "tap "; });
    }

    std::string gestures;
};

TEST_F(InputTest, TapsWithinOneFrameAreEachSeenToBeginAndEnd)
{
    // Both taps are over before a frame has run, so they must be queued. The six frames below
    // leave room for the four phases to appear one after another.
    for (int i = 0; i < 2; ++i) {
        GetInput().Press(0, {10, 10});
        GetInput().Release(0, {10, 10});
    }
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        for (const Touch& touch : GetInput().GameTouches())
            phases.push_back(touch.phase);
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
    EXPECT_EQ(gestures, "down up tap down up tap ");
}

TEST_F(InputTest, MovesAddUpAndNeitherAHoldNorACancelIsATap)
{
    Slide({10, 10}, {10, 10}, 20);
    GetInput().Move(0, {15, 10});
    GetInput().Move(0, {20, 14});
    // Finger 7 was never pressed, so its move must not enter the mean. The two moves of finger 0
    // add up to (5, 0) + (5, 4) = (10, 4).
    GetInput().Move(7, {99, 99});
    RunFrames();
    EXPECT_EQ(MeanDelta(GetInput().GameTouches()), Vec2(10, 4));
    Lift();

    Slide({10, 10}, {10, 10}, 1);
    GetInput().CancelAll();
    RunFrames(2);
    // Two moves within one frame give a single callback, and the finger held still gives none.
    EXPECT_EQ(gestures, "down move up down up ");
    EXPECT_TRUE(GetInput().GameTouches().empty());
}

TEST_F(InputTest, AHoldKeepsEveryFingerForTheInterfaceUntilItLifts)
{
    const auto seenByGame = [] {
        std::vector<int> fingers;
        for (const Touch& touch : GetInput().GameTouches())
            fingers.push_back(touch.fingerId);
        return fingers;
    };
    Slide({10, 10}, {30, 10}, 2);
    {
        Scope screen;
        GetInput().HoldFingersFor(screen);
        GetInput().Press(1, {50, 50});
        RunFrames();
        EXPECT_THAT(seenByGame(), ElementsAre(0));
        // A finger the game already had is reported as canceled once, so the game can finish with
        // it. Finger 1, pressed during the hold, never shows up.
        EXPECT_EQ(GetInput().GameTouches().front().phase, TouchPhase::Canceled);
        GetInput().Move(0, {40, 10});
        GetInput().Move(1, {60, 50});
        RunFrames();
        EXPECT_THAT(seenByGame(), testing::IsEmpty());
        EXPECT_EQ(GetInput().AllTouches().size(), 1);
    }
    // The hold has ended with its scope, but finger 1 went down during it and stays hidden; finger
    // 2 is new and gets through.
    GetInput().Move(1, {70, 50});
    GetInput().Press(2, {80, 80});
    RunFrames(2);
    EXPECT_THAT(seenByGame(), ElementsAre(2));
    EXPECT_EQ(gestures, "down move move up down ");
}

} // namespace
