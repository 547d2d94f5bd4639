/*
 * Checks how animation time, state changes and fades end up in the position of one bone. Three of
 * the four clips hold the bone still at 10, 20 or 30, so its x tells which clips are mixed and in
 * what proportion. The Animator tests pose the model explicitly before reading x, while the later
 * ones drive the figure, or a child of it, through a ClipPlayer.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ModelInstance.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A clip of one second that slides the bone along x.
ModelClip Slide(std::string name, float from, float to)
{
    return {std::move(name), 1, {{.node = "Bone", .times = {0, 1}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}}}};
}

ModelPtr Figure()
{
    auto model = std::make_shared<Model>();
    model->nodes = {{.name = "Bone"}};
    model->clips = {Slide("Walk", 0, 1), Slide("Idle", 10, 10), Slide("Run", 20, 20), Slide("Growl", 30, 30)};
    return model;
}

void DescribeFigure(AnimatorController& controller)
{
    // The integer is an index into this list: 0 selects Idle, 1 selects Walk.
    controller.Select("state", {"Idle", "Walk"});
    controller.OneShot("growl", "Growl").Event(0, "Roar");
    controller.Blend("Moving", "Forward", {{0, "Idle"}, {1, "Run"}});
    controller.From({"Walk"}, "Moving").On("go").Fade(0s);
}

struct Listener : Component {
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
    void OnAnimatorMove() override { ++moves; }

    std::vector<std::string> events;
    int moves = 0;
};

class AnimationTest : public EngineTest {
protected:
    float BoneX() const { return figure.At("Bone").LocalPosition().x; }

    // The figure has to be declared first, since the model and the listener are attached to it
    // during member initialization.
    Object& figure = NewObject("Figure");
    ModelInstance& model = AddModel(figure, Figure());
    Listener& listener = figure.Add<Listener>();
};

class AnimatorTest : public AnimationTest {
protected:
    float PosedX()
    {
        animator.PoseNow();
        return BoneX();
    }

    Animator& animator = figure.Add<Animator>(DescribeFigure);
};

TEST_F(AnimatorTest, AdvancesUnseenAndPosesOnlyWhenDrawn)
{
    animator.SetInteger("state", 1);
    animator.speed = 1.5f;
    RunFor(1s);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);
    // Time runs on without a pose: after 1.5 passes of Walk the bone stays at 0 until
    // PrepareToDraw moves it to 0.5.
    EXPECT_EQ(BoneX(), 0);
    model.PrepareToDraw();
    EXPECT_NEAR(BoneX(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerActsAtOnceFadesInAndEndsInTheSelectedState)
{
    animator.SetTrigger("growl");
    EXPECT_EQ(animator.StateName(), "Growl");
    animator.SetInteger("state", 1);
    RunFrames(2);
    EXPECT_NEAR(PosedX(), 10 + 20 * (2.0f / FRAME_RATE) / 0.15f, 0.01f);
    // The time limit ends the loop even if Growl never does.
    while (animator.StateName() == "Growl" && GameTime() < 2)
        RunFrames();
    EXPECT_EQ(animator.StateName(), "Walk");
    EXPECT_NEAR(GameTime(), 1, 0.1f);
    EXPECT_THAT(listener.events, testing::ElementsAre("Roar"));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatCanUseIt)
{
    animator.SetTrigger("go");
    RunFrames(3);
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetInteger("state", 1);
    // The damped value covers 0.1 / (0.3 + 0.1) = 0.25 of the way to 1, so the blend of 10 and 20
    // gives 12.5.
    animator.SetFloat("Forward", 1, 0.3f, 0.1f);
    RunFrames(2);
    EXPECT_EQ(animator.StateName(), "Moving");
    EXPECT_NEAR(PosedX(), 12.5f, 1e-3f);
}

TEST_F(AnimatorTest, RestartsAfterBeingHiddenAndDrivesMovementOnlyWhileShown)
{
    animator.drivesMovement = true;
    animator.SetTrigger("growl");
    RunFor(0.2s);
    figure.SetActive(false);
    RunFor(0.2s);
    figure.SetActive(true);
    EXPECT_EQ(animator.StateName(), "Idle");
    // The ten moves are the frames of the first 0.2 seconds; the hidden 0.2 seconds add none.
    EXPECT_EQ(listener.moves, 10);
}

TEST_F(AnimationTest, APlayerLoopsTheFirstClipUntilItIsStopped)
{
    auto& player = figure.Add<ClipPlayer>();
    player.Play();
    RunFor(1.5s);
    player.Stop();
    RunFor(0.2s);
    model.PrepareToDraw();
    EXPECT_NEAR(BoneX(), 0.5f, 1e-3f);
    player.Play("Dance");
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("Dance")));
}

TEST_F(AnimationTest, AKeyedClipEndsInItsLastPoseEvenAfterALongFrameAndMayDestroyItsPlayer)
{
    Object& part = figure.AddChild("Part");
    const Ref<ClipPlayer> player = figure.Add<ClipPlayer>();
    std::vector<float> heightsAtEnd;
    KeyedClip clip;
    clip.Move(part, {{0.1f, UP * 32.0f}, {0.5f, ZERO}}).Call(0.7f, [&] {
        heightsAtEnd.push_back(part.LocalPosition().y);
        DestroyImmediate(player.Get());
    });
    player->Play(clip);
    EXPECT_EQ(part.LocalPosition().y, 32);
    RunFor(0.2s);
    // The move is eased: a quarter of the way from 0.1 to 0.5, smoothstep gives 0.15625, and 32 *
    // (1 - 0.15625) = 27. A linear move would give 24.
    EXPECT_NEAR(part.LocalPosition().y, 27, 0.01f);
    // One frame jumps past both the last key and the call, which must still find the part at its
    // final height.
    app->Frame(2s);
    RunFrames();
    EXPECT_THAT(heightsAtEnd, testing::ElementsAre(0));
    EXPECT_FALSE(player);
}

} // namespace
} // namespace engine
