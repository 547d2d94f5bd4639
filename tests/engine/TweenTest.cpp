/*
 * Steps tweens and sequences through time on one object, then compares its transform with values
 * worked out by hand. Callbacks append to the shared string `calls`, so one comparison checks
 * which of them ran, how often and in what order.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    Object& object = NewObject("Target");
    std::string calls;

    Action Note(const char* call)
    {
        return [this, call] { calls += call; };
    }
};

TEST_F(TweenTest, EasesOutByDefaultAndAKillLeavesTheValue)
{
    // Eased out, the move is three quarters done at half time: 8 * (1 - 0.5 * 0.5) = 6, where a
    // linear one would stand at 4.
    Tween move = MoveTo(object.SetActive(false), Axis::X, 8, 1s).OnComplete(Note("done"));
    RunFor(0.5s);
    EXPECT_THAT(object.Position(), IsNear(Vec3(6, 0, 0)));
    move.Kill();
    move.Complete();
    RunFor(1s);
    EXPECT_THAT(object.Position(), IsNear(Vec3(6, 0, 0)));
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, AStepReadsItsStartValueWhenItBegins)
{
    Sequence(scope)
        .AppendInterval(1s)
        .AppendCallback([&] {
            // Moves the object after the sequence is built but before its step begins: half way
            // from 10 to 20 is 15, while a start read at building would give 10.
            object.SetPosition({10, 0, 0});
        })
        .Append(MoveTo(object, {20, 0, 0}, 1s).SetEase(Ease::Linear))
        .Join(ScaleTo(object, 3, 0.5s))
        .OnComplete(Note("done"));
    RunFor(1.5s);
    EXPECT_THAT(object.Position(), IsNear(Vec3(15, 0, 0)));
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(3)));
    RunFor(0.5s);
    EXPECT_EQ(calls, "done");
}

TEST_F(TweenTest, CompletingRunsEveryCallbackOnceEvenFromOneOfThem)
{
    Tween sequence = Sequence(scope);
    // The lambda holds `sequence` by reference, so the variable has to exist before the chain is
    // built on it.
    sequence.AppendCallback([&] { sequence.Complete(); })
        .Append(MoveTo(object, UP, 5s).OnComplete(Note("a")))
        .AppendCallback(Note("b"))
        .OnComplete(Note("c"));
    RunFrames(2);
    sequence.Complete();
    EXPECT_EQ(calls, "abc");
    EXPECT_THAT(object.Position(), IsNear(UP));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, AnEndlessSequenceRestartsFromItsFirstValuesUntilItsOwnerDies)
{
    Tween loop = Sequence(object)
                     .Append(LocalRotateTo(object, {0, -360, 0}, 1s, Turn::Whole).SetEase(Ease::Linear))
                     .AppendCallback(Note("x"))
                     .SetLoops(ENDLESS);
    // At 30 frames a second this is two turns and 5 frames: -360 * 5 / 30 = -60, read back as 300.
    RunFrames(65);
    EXPECT_EQ(calls, "xx");
    EXPECT_THAT(object.EulerAngles(), IsNear(Vec3(0, 300, 0)));

    loop.Pause();
    RunFor(2s);
    loop.Play();
    DestroyImmediate(&object);
    RunFor(2s);
    EXPECT_EQ(calls, "xx");
}

TEST_F(TweenTest, FromRestartAndNoDuration)
{
    Tween grow = ScaleTo(object, 0, 0.2s).From().Reusable().OnComplete(Note("grown "));
    // A negative duration finishes at once, so "instant" comes first in `calls`.
    MoveTo(object, UP, -1s).OnComplete(Note("instant "));
    EXPECT_THAT(object.LocalScale(), IsNear(ZERO));
    RunFor(0.5s);
    EXPECT_THAT(object.LocalScale(), IsNear(ONE));
    grow.Restart();
    EXPECT_THAT(object.LocalScale(), IsNear(ZERO));
    RunFor(0.5s);
    EXPECT_EQ(calls, "instant grown grown ");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan)
{
    PunchScale(object, Vec3(0.5f), 1s, 1);
    ShakePosition(object, 1s, ONE);
    // Half way, the single punch is at its peak of 1 + 0.5.
    RunFor(0.5s);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.5f)));
    EXPECT_GT(glm::length(object.Position()), 0.1f);
    RunFor(0.5s);
    EXPECT_THAT(object.LocalScale(), IsNear(ONE));
    EXPECT_THAT(object.Position(), IsNear(ZERO));
}

} // namespace
