/*
 * Moves a capsule-shaped avatar over floors, ramps, walls and posts made of colliders, and checks
 * where it ends, which trigger hooks are heard and what casts hit. The fixture supplies the avatar
 * on a first floor at height 3, and each test adds its own obstacles. Movement goes through Steer,
 * which sets the velocity before the steps and clears it afterwards. Expected places follow from
 * the shapes: a face's coordinate, less the avatar's radius of 0.6.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/DrawShift.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float PLOT = 17.78f;
constexpr float SPEED = 5;

class HookRecorder : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    Action onEnter = [] {};

private:
    void OnTriggerEnter(Collider& other) override
    {
        heard.push_back("enter " + other.Self().Name());
        // Runs after the entry is noted, so a test can switch off or destroy zones in the midst of
        // the hooks.
        onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Self().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest()
    {
        // The centre is half the height of 3 above the object's origin, so the avatar's position
        // is that of its feet.
        avatar.Add<CapsuleCollider>(0.6f, 3.0f, Vec3(0, 1.5f, 0));
        AddFloor(0, 3);
    }

    static Object& AddBox(Vec3 center, Vec3 size, std::string_view name = "Box")
    {
        return NewObject(name).SetPosition(center).Add<BoxCollider>(size).Self();
    }
    // The box is 3 thick and centred 1.5 below the height asked for, which puts its top exactly
    // there. Column 1 covers x = 8.89 to 26.67.
    static void AddFloor(float column, float height) { AddBox({column * PLOT, height - 1.5f, 0}, {PLOT, 3, PLOT}); }

    static HookRecorder& AddZone(Vec3 center)
    {
        Object& zone = AddBox(center, {2, 2, 2}, "Zone");
        zone.Require<Collider>().SetTrigger();
        return zone.Add<HookRecorder>();
    }

    // Hands the body back so that the flag can be set within the initialiser of a reference
    // member.
    static RigidBody& WalkingRound(RigidBody& body)
    {
        body.walksRound = true;
        return body;
    }

    /// Sets the velocity in every step, as the game does.
    void Steer(
        Vec3 direction, Seconds duration, const Action& check = [] {})
    {
        // Ends the subscription when Steer returns; otherwise the lambda would go on running with
        // references to locals that are gone.
        const Scope steering;
        EveryStep(steering, [&] {
            // Runs before the new velocity is set, so it sees the state that the step before has
            // left.
            check();
            body.velocity = Normalized(direction) * SPEED;
        });
        RunFor(duration);
        body.velocity = ZERO;
    }

    Object& avatar = NewObject("Avatar").SetPosition({0, 3, 0});
    RigidBody& body = WalkingRound(avatar.Add<RigidBody>());
    HookRecorder& recorder = avatar.Add<HookRecorder>();
};

TEST_F(PhysicsTest, FallsOntoTheFloorAndThenStandsQuiteStill)
{
    avatar.SetPosition({1, 40, 2});
    RunFor(4s);
    const Vec3 landed = avatar.Position();
    EXPECT_LT(glm::distance(landed, Vec3(1, 3, 2)), 0.01f);
    RunFor(2s);
    // Compared exactly: a resting body may not creep or tremble at all.
    EXPECT_EQ(avatar.Position(), landed);
}

TEST_F(PhysicsTest, KeepsItsSpeedOverSeamsAndSmallSteps)
{
    AddFloor(1, 3);
    AddFloor(2, 3.25f);
    Steer(RIGHT, 7s);
    // The way of 35 crosses a level seam at x = 8.89 and a step of 0.25 at x = 26.67. The
    // tolerance leaves room for little more than a fiftieth of a second's loss.
    EXPECT_NEAR(avatar.Position().x, 7 * SPEED, 0.11f);
    EXPECT_NEAR(avatar.Position().y, 3.25f, 0.01f);
}

TEST_F(PhysicsTest, ClimbsARampRestsOnItAndComesDownWithoutBouncing)
{
    // Two triangles that share the edge from a to c, rising from the first floor's edge at x =
    // 8.89 to the upper floor's at x = 26.67.
    const Vec3 a(PLOT / 2, 3, -9), b(PLOT / 2, 3, 9), c(1.5f * PLOT, 11, 9), d(1.5f * PLOT, 11, -9);
    NewObject("Ramp").Add<MeshCollider>(std::vector{a, b, c, a, c, d});
    AddFloor(2, 11);
    // The check in Steer runs ahead of the first steered step, so the body needs time to find the
    // ground before it.
    RunFrames();
    const auto expectOnGround = [this] { EXPECT_TRUE(body.IsOnGround()) << avatar.Position().x; };
    // At speed 5 this covers at most 20, which ends on the slope. There the body has to rest
    // without sliding back, hence the exact comparison below.
    Steer(RIGHT, 4s, expectOnGround);
    const float midway = avatar.Position().x;
    RunFor(1s);
    EXPECT_EQ(avatar.Position().x, midway);
    Steer(RIGHT, 3s, expectOnGround);
    EXPECT_NEAR(avatar.Position().y, 11, 0.01f);
    Steer(-RIGHT, 7s, expectOnGround);
    EXPECT_NEAR(avatar.Position().x, 0, 0.3f);
}

TEST_F(PhysicsTest, SlidesAlongAWallOfSeveralPiecesIntoACorner)
{
    // The keeper keeps his pace along it; a plain body, such as a wild animal's, keeps only what the wall leaves it.
    struct Case {
        bool walksRound;
        float alongInASecond;
    };
    for (const Case kind : {Case{true, SPEED}, Case{false, SPEED / std::sqrt(2.0f)}}) {
        body.walksRound = kind.walksRound;
        std::vector<Object*> wall;
        // The pieces' near faces are at x = 0.6, so the avatar touches the wall from the start.
        // Together they reach from z = -4 to 8.
        for (const float z : {-2.0f, 2.0f, 6.0f})
            wall.push_back(&AddBox({1.1f, 4, z}, {1, 2, 4}));
        wall.push_back(&AddBox({0, 3.5f, 8}, {6, 1, 0.2f}));
        avatar.SetPosition({0, 3, 0});
        Steer({1, 0, 1}, 1s);
        EXPECT_NEAR(avatar.Position().z, kind.alongInASecond, 0.15f) << kind.walksRound;
        EXPECT_NEAR(avatar.Position().x, 0, 0.01f) << kind.walksRound;
        Steer({1, 0, 1}, 2s);
        // The cross wall's near face is at z = 7.9, and the radius of 0.6 leaves 7.3. Both kinds
        // of body get that far within the three seconds.
        EXPECT_LT(glm::distance(avatar.Position(), Vec3(0, 3, 7.3f)), 0.03f) << kind.walksRound;
        // Nearly head-on, the keeper still slides at his pace.
        if (kind.walksRound) {
            avatar.SetPosition({0, 3, 0});
            Steer({0.15f, 0, 1}, 1s);
            EXPECT_NEAR(avatar.Position().z, SPEED, 0.15f);
        }
        for (Object* piece : wall)
            Destroy(piece);
        // Destroy takes effect in the course of a frame; without one, the next case would meet the
        // old walls as well.
        RunFrames();
    }
}

TEST_F(PhysicsTest, GoesRoundAPostThatItMeetsHeadOnButStandsAtAWall)
{
    // A little to the left of the way, as a lamp post or a gate's post may stand, and dead ahead.
    for (const float postX : {-0.1f, 0.0f}) {
        Object& post = AddBox({postX, 4, 3}, {0.4f, 2, 1.4f}, "Post");
        Object& wall = AddBox({0, 4, 12}, {PLOT, 2, 0.2f}, "Wall");
        avatar.SetPosition({0, 3, 0});
        Steer(FORWARD, 3s);
        EXPECT_NEAR(avatar.Position().z, 12 - 0.1f - 0.6f, 0.03f) << postX;
        // Round the side that it was nearer, or the right.
        const float passed = avatar.Position().x;
        // With the post at -0.1 the avatar is already right of its middle and has to pass beyond x
        // = 0.65; with the post at 0 neither side is nearer, and the bound is 0.75.
        EXPECT_THAT(passed, testing::AllOf(testing::Gt(postX + 0.2f + 0.55f), testing::Lt(1.0f))) << postX;
        Steer(FORWARD, 1s);
        EXPECT_NEAR(avatar.Position().x, passed, 0.01f) << "it slid along the wall";
        Destroy(&post);
        Destroy(&wall);
        RunFrames();
    }
}

TEST_F(PhysicsTest, GoesAlongARowThatItMeetsHeadOnToTheNearestGapThatItFits)
{
    // As the pillars of two gates stand side by side: too long to step round, and parted by less than the body's width.
    constexpr float ROW_Z = 3, HALF_DEPTH = 0.7f, RADIUS = 0.6f;
    // The long block covers x = -4 to -0.3 and the short one 0.3 to 1.5. The gap of 0.6 between
    // them is half the body's width, so the ways past are at x = 2.1 and -4.6.
    AddBox({-2.15f, 4, ROW_Z}, {3.7f, 2, 2 * HALF_DEPTH}, "Long");
    AddBox({0.9f, 4, ROW_Z}, {1.2f, 2, 2 * HALF_DEPTH}, "Short");
    struct Case {
        float x;
        float past;
    };
    // Ahead of the long one near the narrow gap, on the gap itself, and near the long one's far end.
    for (const Case row : {Case{-0.8f, 1.5f + RADIUS}, Case{0, 1.5f + RADIUS}, Case{-3.2f, -4 - RADIUS}}) {
        avatar.SetPosition({row.x, 3, 0});
        Steer(FORWARD, 2s);
        const Vec3 at = avatar.Position();
        EXPECT_GT(at.z, ROW_Z + HALF_DEPTH + RADIUS) << row.x << " stopped at " << at.x;
        EXPECT_TRUE(row.past > 0 ? at.x >= row.past - 0.01f : at.x <= row.past + 0.01f) << row.x << " went by " << at.x;
    }
}

TEST_F(PhysicsTest, IsPutBesideABuildingThatAppearsOnItAndNotIntoTheSea)
{
    avatar.SetPosition({7, 3, 0});
    RunFrames(2);
    // It covers x = 1 to 9 and z = -4 to 4. The shortest way out, to x = 9.6, lies beyond the
    // floor's edge at 8.89, so the body has to come out along z.
    AddBox({5, 4, 0}, {8, 2, 8});
    RunFor(1s);
    EXPECT_NEAR(avatar.Position().y, 3, 0.01f);
    EXPECT_GT(std::abs(avatar.Position().z), 4.5f);
}

TEST_F(PhysicsTest, IsDrawnMovingEvenlyThoughStepsAndFramesDiffer)
{
    body.velocity = RIGHT * SPEED;
    RunFrames(2);
    // What is seen is the position plus the shift. The position alone advances by whole steps,
    // which do not fall evenly on the frames.
    const auto drawnX = [this] { return avatar.Position().x + avatar.Require<DrawShift>().offset.x; };
    for (int frame = 0; frame < 6; ++frame) {
        const float before = drawnX();
        RunFrames();
        EXPECT_NEAR(drawnX() - before, SPEED / FRAME_RATE, 1e-3f);
    }
}

TEST_F(PhysicsTest, AZoneSwitchedOnAroundAStandingBodyTellsBothSides)
{
    auto& zone = AddZone({0, 3, 0});
    zone.Self().SetActive(false);
    RunFor(1s);
    zone.Self().SetActive(true);
    RunFor(0.5s);
    // Off and on again between two frames goes unnoticed: the two half seconds give fifty stays
    // together, and neither side hears a second enter.
    zone.Self().SetActive(false).SetActive(true);
    RunFor(0.5s);
    EXPECT_EQ(recorder.stays, 50);
    zone.Self().SetPosition({5, 3, 0});
    RunFrames();
    EXPECT_THAT(recorder.heard, ElementsAre("enter Zone", "exit Zone"));
    EXPECT_THAT(zone.heard, ElementsAre("enter Avatar", "exit Avatar"));
}

TEST_F(PhysicsTest, ZonesThatAHookRemovesOrWhoseLayerIsIgnoredHearNothing)
{
    auto& first = AddZone({0, 3, 0});
    auto& hidden = AddZone({0, 3, 0});
    auto& destroyed = AddZone({0, 3, 0});
    AddZone({0, 3, 0}).Self().SetLayer(7);
    SetLayersCollide(7, avatar.Layer(), false);
    first.onEnter = [&] {
        first.Self().SetActive(false);
        hidden.Self().SetActive(false);
        // Gone at once, so the reference must not be used again; that is why the checks below read
        // only the hidden zone.
        DestroyImmediate(&destroyed.Self());
    };
    RunFrames(3);
    EXPECT_THAT(recorder.heard, ElementsAre("enter Zone"));
    EXPECT_EQ(recorder.stays, 0);
    EXPECT_THAT(hidden.heard, IsEmpty());
}

TEST_F(PhysicsTest, CastsSkipWhatTheyStartInAndTriggersUnlessAsked)
{
    AddZone({0, 4, 3});
    AddBox({0, 4, 6}, ONE).SetLayer(4);
    // Each height is inside the avatar's own capsule, which the ray has to leave out to reach the
    // floor.
    for (const float height : {3.1f, 3.32f, 4.5f}) {
        const auto ground = Raycast({0, height, 0}, -UP, 2).value();
        EXPECT_THAT(ground.point, IsNear(Vec3(0, 3, 0)));
        EXPECT_EQ(ground.normal, UP);
    }
    const Vec3 chest(0, 4, 0);
    // The trigger at z = 3 is passed over, and the box's near face is at 5.5. The length is 2 to
    // the 31st, more than a signed 32-bit integer holds.
    EXPECT_NEAR(Raycast(chest, FORWARD, 2147483648.0f).value().distance, 5.5f, 0.01f);
    EXPECT_EQ(RaycastAll(chest, FORWARD, 9, {.hitsTriggers = true}).size(), 2u);
    EXPECT_FALSE(Raycast(chest, FORWARD, 9, {.layers = ~MaskOf(4)}));
    EXPECT_FALSE(SphereCast({0, 3.3f, 0}, 0.3f, UP, 2.7f));
    // Its lower edge is at x = 0.2 and y = 6. The sphere's centre ends at y = 6 on x = 0, so the
    // edge is within its radius of 0.3, though a ray along the same line would miss the box.
    AddBox({0.7f, 6.5f, 0}, ONE);
    EXPECT_TRUE(SphereCast({0, 3.3f, 0}, 0.3f, UP, 2.7f));
}

TEST_F(PhysicsTest, ALongSphereCastOnASlantFindsWhatItsSphereBrushesAndNothingThatItPasses)
{
    // Far along the line, a box whose corner comes within the sphere's reach of it, or just out of reach.
    constexpr float RADIUS = 0.45f;
    const Vec3 start(0, 4, 0);
    const Vec3 way = Normalized(Vec3(1, 0, 1));
    const Vec3 aside = Normalized(Vec3(1, 0, -1));
    for (const float gap : {RADIUS - 0.02f, RADIUS + 0.02f}) {
        // Half the diagonal of a unit square is the root of 0.5. Seen along the slant, the box
        // turns a corner to the line, so that corner is exactly the gap away from it.
        Object& box = AddBox(start + way * 40.0f + aside * (gap + std::sqrt(0.5f)), ONE, "Beside");
        const auto hit = SphereCast(start, RADIUS, way, 80);
        EXPECT_EQ(hit.has_value(), gap < RADIUS) << gap;
        if (hit)
            EXPECT_EQ(&hit->collider->Self(), &box);
        // It starts in it: skipped, as every cast skips what it starts in.
        EXPECT_FALSE(SphereCast(box.Position(), RADIUS, way, 80)) << gap;
        Destroy(&box);
        RunFrames();
    }
}

TEST_F(PhysicsTest, RaysSeeAParentMovedOrScaledInTheSameFrame)
{
    Object& parent = NewObject("Parent").SetPosition({50, 0, 0});
    parent.AddChild("Ball").Add<SphereCollider>(1.0f);
    // A miss gives the distance 0 of an empty hit. No frame runs between the changes below, so the
    // ray has to see each of them at once.
    const auto depth = [] { return Raycast({60, 80, 0}, -UP, 1e9f).value_or(RayHit{}).distance; };
    EXPECT_EQ(depth(), 0);
    parent.SetPosition({60, 0, 0});
    EXPECT_NEAR(depth(), 79, 0.02f);
    parent.SetLocalScale(3);
    EXPECT_NEAR(depth(), 77, 0.02f);
    // Without width the ball can't be hit, although its height is unchanged.
    parent.SetLocalScale({0, 1, 0});
    EXPECT_EQ(depth(), 0);
}

} // namespace
} // namespace engine
