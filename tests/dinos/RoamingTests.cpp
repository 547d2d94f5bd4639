/*
 * Watches roaming dinosaurs over minutes of game time and checks where they go, how fast, and in
 * which animator state. The first fixture puts one Stegosaurus with a small animator controller
 * into a bare scene; its behaviour sets the animator's parameters, the controller turns them into
 * states, and the tests compare those states with movement and sound. The last test follows the
 * two animals of the real park instead. Since roaming varies, the tests check bounds and totals
 * and not a fixed path.
 */
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinosaurBase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "park/ground/GroundManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

constexpr std::string_view SPECIES = "Stego";

/// The states that a roaming dinosaur's animator must have, each a second long.
void DescribeRoamer(AnimatorController& controller)
{
    controller.Loop("Stego|Idle");
    for (const std::string_view state :
         {"Stego|Walk", "Stego|WalkGrowl", "Stego|Run", "Stego|RunGrowl", "Stego|RunAttack", "Stego|Rest", "Stego|Sit"})
        controller.Loop(state);
    controller.Once("Stego|Sleep");
    // The transitions have no fade, so the state's name changes at once and can be held against
    // the speed of the same frame.
    controller.FromAny("Stego|Walk").IfEquals("Move", 1).IfNot("Growl").Fade(0s);
    controller.FromAny("Stego|WalkGrowl").IfEquals("Move", 1).If("Growl").Fade(0s);
    controller.FromAny("Stego|RunGrowl").IfEquals("Move", 2).If("Growl").Fade(0s);
    controller.FromAny("Stego|RunAttack").IfEquals("Move", 2).If("Attack").Fade(0s);
    // This also matches while Growl or Attack is set, so it stands after the two more particular
    // running states.
    controller.FromAny("Stego|Run").IfEquals("Move", 2).Fade(0s);
    controller.FromAny("Stego|Sit").IfEquals("Move", 0).IfEquals("Idle", 7).Fade(0s);
    controller.FromAny("Stego|Sleep").IfEquals("Move", 0).IfEquals("Idle", 8).Fade(0s);
    // Idle values from 1 to 6 all rest: 3, for example, lies above 0.5 and below 6.5. 0, 7 and 8
    // have states of their own.
    controller.FromAny("Stego|Rest").IfEquals("Move", 0).IfAbove("Idle", 0.5f).IfBelow("Idle", 6.5f).Fade(0s);
    controller.FromAny("Stego|Idle").IfEquals("Move", 0).IfEquals("Idle", 0).Fade(0s);
}

class RoamingTest : public EngineTest {
protected:
    RoamingTest()
    {
        roamer.AddChild(SPECIES);
        voice.clip = LoadAudioClip("Audio/PterosaurCry");
        // Added last, so that the dinosaur comes to an object that already has its named child,
        // animator and voice.
        roamer.Add<KRGame::Stegosaurus>().guiderCenter = NewObject("Guide");
    }

    std::string State() const { return animator.StateName(); }

    // Must be declared before the animator and the voice, because members are initialised in this
    // order and both are added to it.
    Object& roamer = NewObject("Roamer");
    Animator& animator = roamer.Add<Animator>(DescribeRoamer);
    AudioSource& voice = roamer.Add<AudioSource>();
};

TEST_F(RoamingTest, WalksAndRunsOnlyInThoseStatesAndGrowlsAsEachGrowlBegins)
{
    // The speed that belongs to each moving state. A state that is not listed must not move at
    // all.
    const std::map<std::string, float, std::less<>> speeds{
        {"Stego|Walk", 5}, {"Stego|WalkGrowl", 5}, {"Stego|Run", 15}, {"Stego|RunGrowl", 15}, {"Stego|RunAttack", 15}};
    std::set<std::string> seen;
    std::set<float> speedsSeen;
    int growlsBegun = 0;
    int growlsHeard = 0;
    std::string before = State();
    for (int frame = 0; frame < 3 * 60 * FRAME_RATE; ++frame) {
        const Vec3 from = roamer.Position();
        const bool wasHeard = voice.IsPlaying();
        // Silencing the voice before each frame means that any sound after it was started in that
        // frame. A start directly after another is counted once.
        voice.Stop();
        RunFrames();
        const std::string now = State();
        seen.insert(now);
        // A frame in which the state changes may mix two speeds, so it is not measured.
        if (now == before) {
            // It stands still while it turns.
            const auto found = speeds.find(now);
            const float speed = glm::distance(from, roamer.Position()) / static_cast<float>(FRAME.count());
            // Rounding to hundredths absorbs float error: 4.998 becomes 5 and can be compared
            // exactly.
            const float rounded = std::round(speed * 100) / 100;
            speedsSeen.insert(rounded);
            if (found == speeds.end() || rounded != 0)
                ASSERT_EQ(rounded, found == speeds.end() ? 0 : found->second) << now;
        }
        growlsHeard += voice.IsPlaying() && !wasHeard;
        // A growl begins when its state is entered and again on each loop. Going from 1.99 to 2.01
        // raises the whole part from 1 to 2. Taking the frame's seconds off the normalized time is
        // right only because the states last one second.
        growlsBegun += now.find("Growl") != std::string::npos &&
                       (now != before || static_cast<int>(animator.NormalizedTime()) >
                                             static_cast<int>(animator.NormalizedTime() - FRAME.count()));
        before = now;
        // Sleep does not end, so there is nothing more to see.
        if (now == "Stego|Sleep")
            break;
    }
    EXPECT_GE(seen.size(), 4u);
    EXPECT_THAT(speedsSeen, testing::ElementsAre(0, 5, 15));
    EXPECT_GT(growlsBegun, 0);
    EXPECT_EQ(growlsHeard, growlsBegun);
}

TEST_F(RoamingTest, ASleepThatDoesNotLoopLastsForGood)
{
    // Sleep is one of several idle choices, so it gets up to an hour to turn up.
    for (int second = 0; second < 3600 && State() != "Stego|Sleep"; ++second)
        RunFor(1s);
    ASSERT_EQ(State(), "Stego|Sleep");
    const Vec3 asleep = roamer.Position();
    RunFor(2min);
    EXPECT_EQ(State(), "Stego|Sleep");
    EXPECT_EQ(roamer.Position(), asleep);
}

TEST_F(RoamingTest, AWallTurnsItBackTowardsItsArea)
{
    constexpr float HALF_WIDTH = 15;
    constexpr float NEAR_WALL = 1.5f;
    // One unit thick and centred half a unit down, so its top lies at height 0.
    NewObject("Floor").SetTag("GroundTag").SetPosition({0, -0.5f, 0}).Add<BoxCollider>(Vec3(80, 1, 80));
    for (const Vec3 side : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        const Vec3 across = side.x != 0 ? Vec3(1, 4, 2 * HALF_WIDTH) : Vec3(2 * HALF_WIDTH, 4, 1);
        // The half unit of wall thickness puts the inner face exactly at HALF_WIDTH, and the lift
        // of 2 stands the wall, 4 high, on the floor.
        NewObject("Wall").SetPosition(side * (HALF_WIDTH + 0.5f) + UP * 2.0f).Add<BoxCollider>(across);
    }
    roamer.Add<CapsuleCollider>(0.6f, 2.0f, UP);
    roamer.Add<RigidBody>();

    float walked = 0;
    Seconds longestAtTheWall{}, atTheWall{};
    for (int frame = 0; frame < 3 * 60 * FRAME_RATE; ++frame) {
        const Vec3 from = roamer.Position();
        RunFrames();
        walked += glm::distance(from, roamer.Position());
        const Vec3 at = roamer.Position();
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), HALF_WIDTH) << at.x << ", " << at.z;
        const bool pressed = std::max(std::abs(at.x), std::abs(at.z)) > HALF_WIDTH - NEAR_WALL;
        // The time starts again as soon as it is more than 1.5 from the walls, so this measures
        // one unbroken stay and not the sum of many visits.
        atTheWall = pressed ? atTheWall + FRAME : Seconds{};
        longestAtTheWall = std::max(longestAtTheWall, atTheWall);
    }
    // Without this, an animal that never moved would pass the other checks.
    EXPECT_GT(walked, 100);
    EXPECT_LT(longestAtTheWall, 3s);
}

} // namespace

namespace {

using RoamersTest = GameTest;

/// The keeper and the visitors walk only on the park's plots.
bool IsOverAPlot(Vec3 at)
{
    // A place in row 2, column 0 gives the key Ground_2_0. Where no plot exists, the key is
    // missing from the models.
    const auto [row, column] = KRGame::GameHelper::GroundTupleWithPosition(at);
    return KRGame::Hub().groundManager().GroundItemModels().contains(fmt::format("Ground_{}_{}", row, column));
}

TEST_F(RoamersTest, TheWildIslesAnimalsRoamItAndNeverLeaveIt)
{
    const auto roamers = SceneTree().GetAllInChildren<KRGame::DinosaurBase>();
    ASSERT_EQ(roamers.size(), 2u);
    // The parent of the first animal serves as the isle's middle for both.
    const Vec3 middle = roamers[0]->Self().Parent()->Position();
    constexpr float SHORE = 12;
    std::map<const KRGame::DinosaurBase*, float> walked;
    std::set<std::string> states;
    for (int second = 0; second < 30 * 60; ++second) {
        std::map<const KRGame::DinosaurBase*, Vec3> before;
        for (const auto* roamer : roamers)
            before[roamer] = roamer->Self().Position();
        play.Wait(1s);
        for (const auto* roamer : roamers) {
            const Vec3 at = roamer->Self().Position();
            // Adds straight lines between positions a second apart, so turns within a second make
            // the sum smaller than the true path, never larger.
            walked[roamer] += glm::distance(before[roamer], at);
            states.insert(roamer->Self().Get<Animator>()->StateName());
            // Measured on the ground plane, with a margin of one unit: they must stay within 11 of
            // the middle. Height is checked separately.
            ASSERT_LT(glm::distance(Vec2(at.x, at.z), Vec2(middle.x, middle.z)), SHORE - 1) << second << " s";
            ASSERT_NEAR(at.y, middle.y, 0.3f) << second << " s";
            EXPECT_FALSE(IsOverAPlot(at)) << second << " s";
        }
    }
    for (const auto& [roamer, distance] : walked)
        EXPECT_GT(distance, 300) << roamer->Self().Name();
    for (const char* state : {"Stegosaurus|Walk", "Stegosaurus|Sleep", "Protoceratops|Run", "Protoceratops|EatA"})
        EXPECT_TRUE(states.contains(state)) << state;
}

} // namespace
