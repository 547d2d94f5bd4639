/*
 * Bakes three tiles of ground into a navigation mesh and lets one agent walk them frame by frame,
 * checking where it stands and what it reports. The fixture builds mesh, walker and agent afresh
 * for each test and opens just the tile under the walker, so a test that leads further opens tiles
 * itself. Assertions read the walker's position and the agent's state between runs of simulated
 * frames.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "kit/NavBake.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float PLOT = 17.78f;
constexpr Vec3 FOOT{0, 3, 0};
constexpr Vec3 TOP{2 * PLOT, 11, 0};

/// Along x: a floor at height 3 with a hut at x = 5, a ramp, and a floor at height 11.
std::string Hillside()
{
    content::NavGround ground;
    const float heights[] = {3, 3, 11, 11};
    // Neighbouring columns share an edge and its height: the ramp runs from x = 8.89 at height 3
    // to x = 26.67 at height 11, and TOP, at x = 35.56, is the middle of the upper floor.
    for (int column = 0; column < 3; ++column) {
        const Vec3 west((static_cast<float>(column) - 0.5f) * PLOT, heights[column], 0);
        const Vec3 east(west.x + PLOT, heights[column + 1], 0);
        const Vec3 side = FORWARD * (PLOT / 2);
        ground.AddQuad(west - side, west + side, east + side, east - side);
    }
    ground.Block({5, 4, 0}, {2, 2, 6});
    return content::NavBake(ground).Json();
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest()
    {
        mesh.SetTileOpen(0, 0, true);
        agent.maxSpeed = 4.5f;
    }

    void OpenAll()
    {
        mesh.SetTileOpen(1, 0, true);
        mesh.SetTileOpen(2, 0, true);
    }

    NavMesh mesh{Hillside()};
    Object& walker = NewObject("Walker").SetPosition(FOOT + UP * 0.5f);
    NavAgent& agent = walker.Add<NavAgent>(mesh);
};

TEST_F(NavigationTest, WalksRoundObstaclesAndUpTheRampWithoutOvershooting)
{
    OpenAll();
    agent.SetDestination(TOP);
    for (int frame = 0; frame < 10 * FRAME_RATE; ++frame) {
        RunFrames();
        const Vec3 at = walker.Position();
        ASSERT_FALSE(std::abs(at.x - 5) < 1.2f && std::abs(at.z) < 3.2f);
        ASSERT_LE(at.x, TOP.x);
        // Lerp has to hold its ends for this: at x = 0 the share is -0.5 and the height still 3;
        // at x = PLOT it is 0.5 and the height 7. The wider tolerance covers the start, half a
        // unit above the floor.
        ASSERT_NEAR(at.y, Lerp(3, 11, at.x / PLOT - 0.5f), frame < 10 ? 0.51f : 0.25f) << at.x;
    }
    EXPECT_THAT(walker.Position(), IsNear(TOP));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_GT(walker.Forward().x, 0.95f);
}

TEST_F(NavigationTest, HasNotReachedANewDestinationUntilItIsThere)
{
    agent.SetDestination(FOOT);
    RunFor(1s);
    EXPECT_TRUE(agent.ReachedDestination());
    // No frame passes before the next two checks: a new destination has to undo the arrival at
    // once, just as Teleport below has to bring it about at once.
    agent.SetDestination({0, 3, 0.6f});
    EXPECT_FALSE(agent.ReachedDestination());
    EXPECT_GT(agent.RemainingDistance(), 0.5f);
    agent.isStopped = true;
    RunFor(1s);
    EXPECT_FALSE(agent.ReachedDestination());
    agent.Teleport(agent.Destination());
    EXPECT_TRUE(agent.ReachedDestination());
}

TEST_F(NavigationTest, ReachesADestinationInTheMarginOfAnObstacle)
{
    // The hut's wall is at x = 4, so this point is 0.1 from it. Destination() still has to give
    // the point as it was asked for.
    agent.SetDestination({3.9f, 3, 0});
    RunFor(2s);
    EXPECT_TRUE(agent.ReachedDestination());
    EXPECT_EQ(agent.Destination(), Vec3(3.9f, 3, 0));
}

TEST_F(NavigationTest, WaitsAtAClosedTileAndGoesOnWhenItOpens)
{
    // The middle tile stays closed, so the walker stops at its near edge, x = PLOT / 2, although
    // the tile of its destination is open.
    mesh.SetTileOpen(2, 0, true);
    agent.SetDestination(TOP);
    RunFor(6s);
    EXPECT_NEAR(walker.Position().x, PLOT / 2, 0.01f);
    EXPECT_FALSE(agent.ReachedDestination());
    OpenAll();
    RunFor(8s);
    EXPECT_TRUE(agent.ReachedDestination());
}

TEST_F(NavigationTest, GoesOnFromWhereItWasPutWhileHidden)
{
    OpenAll();
    agent.SetDestination({-5, 3, 0});
    RunFrames(5);
    walker.SetActive(false).SetPosition(TOP).SetActive(true);
    RunFrames(5);
    EXPECT_LT(glm::distance(walker.Position(), TOP), 1);
    RunFor(11s);
    EXPECT_TRUE(agent.ReachedDestination());
}

TEST_F(NavigationTest, FallsOntoAPlatformOffTheMeshUntilItSnapsAgain)
{
    NewObject("Platform").SetPosition({0, 4, -12}).Add<BoxCollider>(Vec3(4, 1, 4));
    walker.AddChild("Body").Add<SphereCollider>(1.0f);
    agent.isStopped = true;
    agent.snapsToMesh = false;
    // The mesh ends at z = -8.89 and the platform begins at z = -10, so it is the platform's
    // collider, with its top at 4.5, that stops the fall.
    walker.SetPosition({0, 8.5f, -12});
    RunFrames(3);
    EXPECT_GT(walker.Position().y, 8);
    RunFor(2s);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 4.5f, -12)));
    agent.snapsToMesh = true;
    RunFor(2s);
    EXPECT_GT(walker.Position().z, -PLOT / 2);
    EXPECT_NEAR(walker.Position().y, 3, 0.01f);
}

TEST_F(NavigationTest, NearestTellsTheTagAndWhetherThePointIsOverTheNode)
{
    // While tile 2 is closed, Nearest passes it over and answers from the open tile, whose tag is
    // 0.
    mesh.SetTileTag(2, 0, 7);
    EXPECT_EQ(mesh.Nearest(TOP).value().tag, 0u);
    OpenAll();
    const NavPoint above = mesh.Nearest(TOP + UP * 4.0f).value();
    EXPECT_EQ(above.tag, 7u);
    EXPECT_TRUE(above.containsPoint);
    EXPECT_FALSE(mesh.Nearest(TOP + RIGHT * 200.0f).value().containsPoint);
    EXPECT_FALSE(mesh.Nearest({5, 3, 0}).value().containsPoint);
    EXPECT_THROW(NavMesh("{\"tiles\": [{}]}"), std::runtime_error);
}

TEST_F(NavigationTest, ACrowdsSearchesAreSpreadOverFrames)
{
    OpenAll();
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.push_back(&NewObject("Walker").SetPosition(FOOT).Add<NavAgent>(mesh));
        crowd.back()->SetDestination(TOP);
    }
    const auto waiting = [&] { return std::ranges::count_if(crowd, &NavAgent::ShouldRecalculatePath); };
    RunFrames();
    EXPECT_THAT(waiting(), testing::AllOf(testing::Gt(0), testing::Lt(300)));
    RunFrames(10);
    EXPECT_EQ(waiting(), 0);
}

} // namespace
} // namespace engine
