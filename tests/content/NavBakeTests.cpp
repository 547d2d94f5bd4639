/*
 * Bakes a small hillside into a walkable mesh and asks which points are joined and where the
 * nearest walkable spot lies. Each question names the tiles that are open, so one mesh can answer
 * for different states of the park.
 */
#include "kit/NavBake.h"

#include <gmock/gmock.h>

namespace content {
namespace {

constexpr float PLOT = 17.78f;

/// Three plots along x: a floor at height 3, a ramp, and a floor at height 11.
NavGround Hillside()
{
    NavGround ground;
    // Each plot runs from its own entry to the next one, so neighbours meet at the same height.
    const float heights[] = {3, 3, 11, 11};
    for (int column = 0; column < 3; ++column) {
        const float west = (static_cast<float>(column) - 0.5f) * PLOT;
        ground.AddQuad({west, heights[column], -PLOT / 2}, {west, heights[column], PLOT / 2},
                       {west + PLOT, heights[column + 1], PLOT / 2}, {west + PLOT, heights[column + 1], -PLOT / 2});
    }
    return ground;
}

TEST(NavBake, JoinsTilesOverARampWhileItIsOpen)
{
    NavBake mesh(Hillside());
    const Vec3 foot(0, 3, 0);
    const Vec3 top(2 * PLOT, 11, 0);
    EXPECT_EQ(mesh.Tiles().size(), 3u);
    EXPECT_TRUE(mesh.Joined(foot, top, mesh.Tiles()));
    // Without tile {1, 0}, the ramp, nothing links the two floors.
    EXPECT_FALSE(mesh.Joined(foot, top, {{0, 0}, {2, 0}}));
    EXPECT_NEAR(mesh.Nearest(foot, mesh.Tiles()).value().y, 3, 0.06);
    EXPECT_NEAR(mesh.Nearest({PLOT, 7, 0}, mesh.Tiles()).value().y, 7, 0.15);
}

TEST(NavBake, AThinFenceBlocksButItsGateDoesNot)
{
    NavGround ground = Hillside();
    // Turned by 90 degrees, the two fences run along z and leave a gap from -1 to 1, which the
    // third block closes below.
    ground.Block({2, 4, -5.5f}, {9, 2, 0.05f}, 90);
    ground.Block({2, 4, 5.5f}, {9, 2, 0.05f}, 90);
    EXPECT_TRUE(NavBake(ground).Joined({0, 3, 5}, {5, 3, 5}, {{0, 0}}));
    ground.Block({2, 4, 0}, {0.05f, 2, 2});
    NavBake closed(ground);
    EXPECT_FALSE(closed.Joined({0, 3, 5}, {5, 3, 5}, {{0, 0}}));
    EXPECT_FALSE(closed.Nearest({2, 3, 0}, {{0, 0}}, 0.3f));
}

} // namespace
} // namespace content
