/*
 * Steers the avatar through touch input and checks where and how fast he goes: dead zone, frame
 * rates, walls, gates, fences and a second finger. Most tests place him, press or steer, let game
 * time pass and compare positions or speeds, with 5 units a second as his full pace. The remaining
 * tests cover skins across a relaunch, camera moves that are cut short, and the rounding of
 * visitor counts.
 */
#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "engine/input/Input.h"
#include "park/ground/GroundManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/scene/FirstVisitors.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "playtest/player/Player.h"
#include "support/GameTest.h"

#include <fstream>

namespace {

using namespace KRGame;
using namespace playtest;
using engine::GetInput;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 THUMB{270, 300};

CharacterManager& Character()
{
    return Hub().CharacterManager();
}

class Avatar : public GameTest {
protected:
    /// Units a second, once the last input has arrived.
    Vec3 Velocity()
    {
        constexpr float SECONDS = 0.4f;
        // Lets the last input take effect first, so a whole reading takes 0.5 s of game time.
        play.Wait(0.1s);
        const Vec3 from = Hands::AvatarPosition();
        play.Wait(engine::Seconds(SECONDS));
        return (Hands::AvatarPosition() - from) / SECONDS;
    }

    // Leaves the finger down, so the avatar keeps walking after this returns. The frame in between
    // lets the game see the press where the drag starts.
    void PressAndDrag(int finger, Vec2 drag)
    {
        GetInput().Press(finger, THUMB);
        play.Frame();
        GetInput().Move(finger, THUMB + drag);
    }
};

TEST_F(Avatar, WalksAtFullSpeedBeyondTheDeadZoneWhileTheGateIsUp)
{
    EXPECT_EQ(Character().EnableTouchCount(), 0);
    // 8 pixels are too few to move him and 11 give full speed at once, with nothing in between.
    PressAndDrag(0, {8, 0});
    EXPECT_NEAR(Velocity().x, 0, 0.01);
    GetInput().Move(0, THUMB + Vec2(11, 0));
    EXPECT_NEAR(Velocity().x, 5, 0.3);

    // The gate counts: closed twice, it needs to be opened twice. The finger stays down
    // throughout, so he walks on without a new press.
    Character().TryChangeTouchActiveStatus(false);
    Character().TryChangeTouchActiveStatus(false);
    Character().TryChangeTouchActiveStatus(true);
    EXPECT_NEAR(Velocity().x, 0, 0.01);
    Character().TryChangeTouchActiveStatus(true);
    EXPECT_NEAR(Velocity().x, 5, 0.3);
}

/// How far one drag takes the avatar while the game runs frames of the given length. The finger moves every 5 ms at an
/// even speed, as a mouse reports it, and each report carries the time at which it happened.
float DragDistance(Playthrough& play, Vec2 drag, engine::Seconds duration, engine::Seconds frame)
{
    constexpr engine::Seconds REPORTS = 5ms;
    const Vec3 from = Hands::AvatarPosition();
    const float start = engine::RunTime();
    // Rounded, because a quotient just below 80 would otherwise be cut to 79 and shorten the drag.
    const auto reports = static_cast<int>(std::lround(duration / REPORTS));
    int next = 0;
    for (engine::Seconds played{}; next <= reports; played += frame) {
        // Hands over all reports that fall due before the coming frame ends. With frames of 0.25
        // s, a drag of 0.4 s puts everything up to 250 ms into the first frame and the rest, with
        // the release, into the second.
        for (; next <= reports && REPORTS * next <= played + frame; ++next) {
            const float at = start + static_cast<float>((REPORTS * next).count()) + 0.001f;
            const Vec2 finger = THUMB + drag * (static_cast<float>(next) / static_cast<float>(reports));
            if (next == 0)
                GetInput().Press(0, finger, at);
            else if (next == reports)
                GetInput().Release(0, finger, at);
            else
                GetInput().Move(0, finger, at);
        }
        play.Frame(frame);
    }
    // Lets him come to rest before the distance is taken.
    play.Wait(0.5s);
    return LevelDistance(Hands::AvatarPosition(), from);
}

TEST_F(Avatar, WalksForAsLongAsTheDragLastsBeyondTheDeadZoneAtAnyFrameRate)
{
    struct Drag {
        Vec2 pixels;
        engine::Seconds duration;
    };
    for (const Drag drag : {Drag{{30, 0}, 0.4s}, Drag{{0, -120}, 1s}, Drag{{-60, 60}, 0.6s}}) {
        // From the moment the finger is more than 10 pixels from where it went down until it lifts.
        const float walking = static_cast<float>(drag.duration.count()) * (1 - 10 / glm::length(drag.pixels));
        // For 30 pixels in 0.4 s he should walk 0.4 * (1 - 10 / 30) = 0.267 s. At 4 fps one frame
        // covers 1.25 units at full pace, so counting whole frames could not keep within 0.15.
        for (const double rate : {60.0, 30.0, 15.0, 6.0, 4.0}) {
            PutAvatar(-2, 4);
            play.Wait(0.5s);
            EXPECT_NEAR(DragDistance(play, drag.pixels, drag.duration, engine::Seconds(1 / rate)),
                        CharacterBody::WALKING_SPEED * walking, 0.15f)
                << glm::length(drag.pixels) << " pixels in " << drag.duration.count() << " s at " << rate << " fps";
        }
    }
}

TEST_F(Avatar, SlidesAlongTheIslandsEdgeAtHisOwnPaceWhenSteeredNearlyStraightIntoIt)
{
    PutAvatar(7, -6.5f);
    play.Wait(0.5s);
    // Only about 0.15 of this direction runs along the wall, which by itself would give some 0.74
    // units in the second. The 3.5 asked for below needs him to turn his pace along the edge.
    hands.Steer({1, 0.15f}, 1s);
    const Vec3 at = Hands::AvatarPosition();
    // The edge's wall stands at 8.64, a quarter of a unit thick.
    EXPECT_NEAR(at.x, 8.64f - 0.25f - 0.55f, 0.05f);
    EXPECT_GT(at.z + 6.5f, 3.5f) << "he pressed against the edge";
}

TEST_F(Avatar, GoesRoundAGatePostThatStandsStraightInHisWay)
{
    Build(play, {"Constructions_1_damen1"});
    // The gate stands at z 13.27 with a post at x 2.58, 0.4 wide and 1.4 deep.
    PutAvatar(2.5f, 8);
    play.Wait(0.5s);
    // At 5 units a second he can cover 8 units, and the far side is 6.52 away, so little time is
    // left for the way round the post.
    hands.Steer({0, 1}, 1.6s);
    EXPECT_GT(Hands::AvatarPosition().z, 13.27f + 0.7f + 0.55f);
}

TEST_F(Avatar, MeetingTheGatesRowHeadOnHeGoesAlongItToTheNearestWayThrough)
{
    // The row stands at z 13.27, 1.4 deep: pillars at its ends, and turnstiles between the lanes.
    constexpr float ROW_Z = 13.27f, PAST = 0.7f + CharacterBody::CAPSULE_RADIUS;
    struct Drag {
        float x, z, up;
    };
    const auto crosses = [this](Drag drag) {
        // Past the row he may come to a gate's own zone, whose sheet opens; and nothing found may call him aside.
        Player(play).ClearScreen();
        for (auto* find : engine::SceneTree().GetAllInChildren<RandomDropPropPresenter>())
            engine::Destroy(&find->Self());
        PutAvatar(drag.x, drag.z);
        play.Wait(0.5s);
        // With up at 1 he starts before the row and must end beyond it; with -1 he crosses from
        // the other side. The 2 s allow about 10 units, detour included.
        hands.Steer({0, drag.up}, 2s);
        const Vec3 at = Hands::AvatarPosition();
        EXPECT_TRUE(drag.up > 0 ? at.z > ROW_Z + PAST : at.z < ROW_Z - PAST)
            << "from " << drag.x << ", " << drag.z << " he stopped at " << at.x << ", " << at.z;
    };
    // Where the main gate's outer pillar meets the island's edge, whose corner shuts the nearer way round.
    Build(play, {"Constructions_1_damen1"});
    for (const Drag drag : {Drag{-8, 10.5f, 1}, Drag{-8, 16.2f, -1}})
        crosses(drag);
    // Where the pillars of two gates stand side by side, too close together for him to pass between.
    Build(play, {"Constructions_1_damen1", "Constructions_7_damen2", "Constructions_7_damen3"});
    for (const Drag drag : {Drag{-10.6f, 10.5f, 1}, Drag{-9, 10.5f, 1}, Drag{-8.5f, 16.2f, -1}, Drag{8.9f, 10.5f, 1},
                            Drag{10.6f, 16.2f, -1}})
        crosses(drag);
}

TEST_F(Avatar, ASecondFingerTakesOverOnlyWhenItMoves)
{
    PressAndDrag(0, {-50, 0});
    PressAndDrag(1, {50, 0});
    // The second finger is already held out to the right, yet the first still steers. Lifting the
    // first stops him instead of handing over.
    EXPECT_NEAR(Velocity().x, -5, 0.3);
    GetInput().Release(0, THUMB);
    EXPECT_NEAR(glm::length(Velocity()), 0, 0.01);

    // This move makes the second finger the steering one, and its drag counts from here: (50, -60)
    // is then 55 pixels straight along z. Measured from THUMB it would be slanted, with only about
    // 3.8 units a second along z.
    GetInput().Move(1, THUMB + Vec2(50, -5));
    play.Frame();
    GetInput().Move(1, THUMB + Vec2(50, -60));
    EXPECT_NEAR(Velocity().z, -5, 0.3);
}

TEST_F(Avatar, IsPutBackAfterAFall)
{
    // Far off the island, so that he falls; the height after his return is checked on its own
    // below.
    Hub().PlayerObject()->SetPosition({60, 0, -60});
    play.Wait(5s);
    EXPECT_LT(LevelDistance(Hands::AvatarPosition(), {-3.2f, 3, -7.5f}), 0.5f);
    EXPECT_NEAR(Character().CurrentCharacterTransform().Position().y, 3, 0.1);
}

TEST_F(Avatar, StandsWhileFeedingAndThenWalksOn)
{
    Character().RefreshAnimationState(NormalCharacterController::CharacterAnimationState::FeedDino);
    PressAndDrag(0, {50, 0});
    EXPECT_NEAR(Velocity().x, 0, 0.01);
    // The finger has stayed down, so he walks on by himself once feeding is over.
    play.Wait(1s);
    EXPECT_NEAR(Velocity().x, 5, 0.3);
}

TEST_F(Avatar, HopsAFence)
{
    OpenPlots(play, {"Ground_2_0"}, true);
    PutAvatar(5, 32);
    PressAndDrag(0, {0, 50});
    EXPECT_TRUE(play.WaitUntil([] { return Character().CurrentNormalCharacterController()->IsAcrossing(); }, 1s));
    // Slower than his walk of 5, so this also shows that the hop is still going on while the speed
    // is read.
    EXPECT_NEAR(Velocity().z, 3, 0.3);
}

TEST(AvatarSkins, OutlastAnEarlySaveAndAWithdrawal)
{
    const TemporaryFolder folder;
    const auto settings = folder.path / "settings.json";
    // The temporary stream closes at the end of this statement, so the settings are complete
    // before the playthrough is given their path. The folder is declared first and therefore
    // outlives the playthrough.
    std::ofstream(settings) << R"({"local_shms": true})";
    Playthrough play({.settingsFile = settings});
    play.Start();

    using enum CharacterManager::SkinType;
    using Keys = CharacterManager::Keys;
    const auto launchWearing = [&](const char* skin) {
        // Saves before the values are written by hand, so that this save cannot overwrite them.
        // The save after the launch comes as soon as the avatar exists, when a skin not yet taken
        // over could be lost.
        Hub().TrySave(true);
        SavedState::SaveText(Keys::SKIN_SAVED_KEY, R"({"Ninja": true, "Special12": true, "Nobody": true})");
        GameHelper::SetPlayerPrefForString(Keys::LATEST_SKIN_TYPE_KEY, skin);
        play.Frame();
        play.Kill();
        play.Launch();
        play.WaitUntil([] { return engine::FindWithTag(Tags::Player) != nullptr; });
        Character().Save();
    };

    launchWearing("Ninja");
    EXPECT_EQ(GameHelper::GetPlayerPrefForString(Keys::LATEST_SKIN_TYPE_KEY), "Ninja");
    launchWearing("Special12");
    // A skin that is no longer among the models is replaced by Classic, but its ownership must
    // stay stored. The text looked for has no space after the colon, unlike the one written above,
    // so it must come from the game's own save.
    EXPECT_EQ(Character().SavedSkinType(), Classic);
    EXPECT_FALSE(Character().SkinModels().contains(Special12));
    EXPECT_THAT(GameHelper::GetPlayerPrefForString(Keys::SKIN_SAVED_KEY), testing::HasSubstr(R"("Special12":true)"));
}

using Cameras = GameTest;

TEST_F(Cameras, AMoveThatIsCutShortSaysSoAndAResetRestoresTheView)
{
    CameraManager& cameras = Hub().CameraManager();
    cameras.DOMainCameraFieldOfView(60, 0.1s);
    play.Wait(0.3s);
    std::vector<std::string> calls;
    cameras.MoveMainCameraToWorldPosition(
        {0, 9, 0}, 0.5s, [&] { calls.push_back("arrived"); }, [&] { calls.push_back("cut"); });
    // Shorter than the 0.5 s of the move, so the reset below interrupts it and "arrived" must
    // never be heard.
    play.Wait(0.2s);
    EXPECT_EQ(cameras.BillboardCamera().FieldOfView(), 50);
    EXPECT_FALSE(cameras.IsMainCameraInOriginalState());

    cameras.ResetMainCameraPositionAndRotation(0.5s, [&] { calls.push_back("back"); });
    play.Wait(1s);
    EXPECT_THAT(calls, testing::ElementsAre("cut", "back"));
    // 60 was set before the move, and the reset has to leave it so.
    EXPECT_EQ(cameras.MainCamera().FieldOfView(), 60);
    EXPECT_TRUE(cameras.IsMainCameraInOriginalState());
    EXPECT_LT(glm::distance(cameras.MainCamera().Self().LocalPosition(), CameraManager::DEFAULT_POSITION), 0.01f);
}

TEST(FirstVisitorCounts, FollowTheParkingPlacesAndRoundHalvesToEven)
{
    using namespace FirstVisitors;
    EXPECT_EQ(CountFor(Share(24, 30), 10), 5);
    EXPECT_EQ(CountFor(Share(24, 30), 20), 10);
    EXPECT_EQ(CountFor(Share(100, 10), 10), 8);
    // A zero as the second argument must give nobody instead of a division by zero.
    EXPECT_EQ(CountFor(Share(12, 0), 10), 0);
    // 2.5 goes to 2 and 3.5 to 4. Rounding halves up would give 3 here, and cutting them off would
    // give 3 in the next line.
    EXPECT_EQ(CountFor(0.5f, 5), 2);
    EXPECT_EQ(CountFor(0.5f, 7), 4);
}

} // namespace
