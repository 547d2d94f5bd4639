/*
 * Tests the modelling kit from single solids to a rigged model that goes through its file and
 * back, then the errors it must raise and the picture it renders. Volume serves as the measure of
 * a sound surface, both for fresh solids and for a posed model.
 */
#include "kit/Kit.h"

#include <gtest/gtest.h>

namespace content {
namespace {

/// Positive only when the surface is closed and faces outwards.
float Volume(const Mesh& mesh)
{
    float volume = 0;
    // Each triangle spans a signed tetrahedron with the origin, and over a closed surface these
    // add up to the volume wherever the mesh lies. The shift matters for a surface with a hole: a
    // missing face whose plane ran through the origin would have counted as 0 and gone unnoticed.
    for (const Triangle& triangle : mesh.At(3, 5, 7).triangles) {
        const auto& [a, b, c] = triangle.corners;
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    }
    return volume;
}

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Kit, SolidsAreClosedAndFaceOutwards)
{
    const float pi = TAU / 2;
    // A square of 2 by 2 without one corner of 1 by 1 has an area of 3, so the slab of thickness 2
    // below holds 6.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<std::tuple<const char*, Mesh, float>> cases{
        {"box", Box({1, 2, 3}), 6},
        {"flipped box", Box({1, 2, 3}).Flipped(), 6},
        {"rounded box", RoundedBox({2, 2, 2}, 0.1f, 2), 8},
        {"sphere", Sphere(1, 32), 4 * pi / 3},
        {"cylinder", Cylinder(1, 2, 32), 2 * pi},
        {"cone", Cone(1, 3, 32), pi},
        {"torus", Torus(2, 0.5f, 32, 32), pi * pi},
        {"concave slab", Slab(ell, 2), 6},
        {"puff", Puff({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 3), 1},
        {"sweep along x", Sweep({{{0, 0, 0}, 1}, {{2, 0, 0}, 1}}, 32, 3), 2 * pi},
        {"painted across", Box({1, 2, 3}).PaintIn(Above(0.3f), palette::SEA), 6},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.03f) << name;
        // Volume depends on the order of the corners alone; this ties the stored normals to the
        // same side.
        for (const Triangle& triangle : mesh.triangles)
            ASSERT_GT(glm::dot(triangle.Normal(), triangle.corners[0].normal), 0) << name;
    }
}

TEST(Kit, ARiggedModelSurvivesItsFile)
{
    Model model;
    model.AddBone("hips", "", {0, 1, 0});
    model.AddBone("armL", "hips", {-1, 1, 0});
    model.AddBone("armR", "hips", {1, 1, 0});
    model.Add("Body", Box({1, 1, 1}).Paint(palette::SEA).Use(GLASS).At(3, 1, 0).Bind("armR").Mirrored());
    model.Animate("Wave", 2, [](Pose& pose, float phase) { pose.Turn("armR", {0, 0, 90 * phase}); });

    const Mesh posed = FromGlb(ToGlb(model)).Flattened("Wave", 2);

    // The box sits 2 to the right of armR, which is at (1, 1, 0). At time 2 the phase is 1 and the
    // arm has turned by 90 degrees, so the box is centred on (1, 3, 0) and reaches up to 3.5. Its
    // mirror image stays at (-3, 1, 0) and gives the low corner.
    ExpectNear(posed.Extent().low, {-3.5f, 0.5f, -0.5f});
    ExpectNear(posed.Extent().high, {1.5f, 3.5f, 0.5f});
    EXPECT_NEAR(Volume(posed), 2, 0.01f);
    EXPECT_EQ(posed.triangles[0].corners[0].color.Hex(), "#3EC1D3");
    EXPECT_FLOAT_EQ(posed.materials[posed.triangles[0].material].alpha, GLASS.alpha);
}

TEST(Kit, MistakesAreRefused)
{
    EXPECT_THROW(ToGlb(Model("Body", Sphere(1).Bind("missing"))), std::runtime_error);
    // A mesh bound to a bone cannot be joined with one that is bound to none.
    EXPECT_THROW(static_cast<void>(Sphere(1).Bind("head") + Sphere(1)), std::runtime_error);
    EXPECT_THROW(FromGlb("not a model at all, by any means"), std::runtime_error);
}

TEST(Kit, TheGameViewShowsNearThingsWithPlusXOnTheRight)
{
    const Mesh red = Sphere(1).Paint(0xFF0000);
    const Mesh blue = Sphere(1).Paint(0x0000FF);
    // The first blue ball overlaps the red one from behind, so red at that pixel also shows that
    // the nearer surface wins.
    const Bitmap picture = Render(red.At(2, 0, 0) + blue.At(2, -0.64f, 0.77f) + blue.At(-2, 0, 0), {.view = GAME_VIEW});

    EXPECT_GT(picture.At(104, 64).r, 0.5f);
    EXPECT_GT(picture.At(24, 64).b, 0.5f);
    // The balls leave a gap between x = -1 and x = 1, where the picture must stay transparent.
    EXPECT_EQ(picture.At(64, 64).a, 0);
}

} // namespace
} // namespace content
