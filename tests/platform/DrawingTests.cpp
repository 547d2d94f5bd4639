/*
 * Draws small scenes into an offscreen picture of 100 by 100 pixels and checks single pixels,
 * whole captures or frame statistics. The fixture hands its display to the engine's devices and
 * then starts the engine. From there a test only changes the scene and captures again, as each
 * reading shows the scene as it then stands. Boxes are unlit and the cameras' background is black,
 * so that expected colours can be compared exactly.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "platform/OffscreenDisplay.h"
#include "support/EngineTest.h"
#include "support/ListCanvas.h"

using namespace engine;

namespace {

constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

class DrawingTest : public EngineTest {
protected:
    static constexpr int SIDE = 100;

    DrawingTest()
    {
        // The display is a member, so it is already built when this body runs and its address can
        // be passed on before the engine starts.
        devices.display = &display;
        StartEngine();
    }

    static Camera& AddCamera()
    {
        auto& camera = NewObject("Camera").SetLocalPosition({0, 0, -10}).Add<Camera>();
        camera.SetBackgroundColor(BLACK);
        return camera;
    }

    static MeshRenderer& AddBox(Object& object, float size, std::uint32_t rgb)
    {
        auto material = std::make_shared<Material>(Color::Hex(rgb));
        material->unlit = true;
        auto& box = object.Add<MeshRenderer>(MakeBoxMesh(Vec3(size)));
        box.SetMaterial(material);
        return box;
    }

    /// From the bottom left.
    std::uint32_t ColorAt(int x, int y)
    {
        // The capture lists its rows from the top, so y is turned over: (2, 2) reads index (99 -
        // 2) * 100 + 2 = 9702.
        const glm::u8vec3 pixel = display.Capture().at((SIDE - 1 - y) * SIDE + x);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    platform::OffscreenDisplay display{SIDE, SIDE};
};

TEST_F(DrawingTest, NearThingsHideFarOnesUnlessALaterCameraDrawsThem)
{
    AddCamera().SetCullingMask(MaskOf(0));
    AddBox(NewObject("Near").SetLocalPosition({2, 2, 0}), 2, RED);
    Object& far = AddBox(NewObject("Far").SetLocalPosition({0, 0, 10}), 10, GREEN).Self();
    // Both boxes cover this pixel, only the far one covers (32, 32), and neither reaches the
    // corner.
    EXPECT_EQ(ColorAt(68, 68), RED);
    EXPECT_EQ(ColorAt(32, 32), GREEN);
    EXPECT_EQ(ColorAt(2, 2), 0);

    Camera& later = AddCamera();
    later.SetDepth(1);
    // Clearing depth alone keeps the first camera's picture but forgets how near the red box was.
    // The far box moves to layer 1, which only this camera draws, so green now lands on top.
    later.SetClears(ClearMode::Depth);
    later.SetCullingMask(MaskOf(far.SetLayer(1).Layer()));
    EXPECT_EQ(ColorAt(68, 68), GREEN);
}

TEST_F(DrawingTest, ACanvasOrdersItsModelsAmongItsPicturesAndClipsBoth)
{
    Object& canvas = NewObject("Canvas");
    // Spans 20 to 80 in x and y and stands nearer than the second box. The second must still show
    // at (50, 50), because the list's order decides and not depth.
    auto& first = AddBox(canvas.AddChild("First", {50, 50, -200}), 60, GREEN);
    auto& second = AddBox(canvas.AddChild("Second", {50, 50, 200}), 10, 0xFFFFFF);
    canvas.Add<ListCanvas>([&](DrawList& list) {
        list.AddQuad(nullptr, QuadOver({0, 0}, {SIDE, SIDE}, Color::Hex(RED)));
        // Cuts at x 70 until PopClip. The green box would reach 80 and the blue strip 100, so red
        // at x 75 shows that models and pictures are both clipped.
        list.PushClip({0, 0, 0}, {70, SIDE, 0});
        list.AddRenderer(first);
        list.AddQuad(nullptr, QuadOver({0, 0}, {SIDE, 30}, Color::Hex(BLUE)));
        list.PopClip();
        list.AddRenderer(second);
    });

    EXPECT_EQ(ColorAt(30, 60), GREEN);
    EXPECT_EQ(ColorAt(30, 25), BLUE);
    EXPECT_EQ(ColorAt(75, 60), RED);
    EXPECT_EQ(ColorAt(75, 25), RED);
    EXPECT_EQ(ColorAt(50, 50), 0xFFFFFF);
}

TEST_F(DrawingTest, SpritesStayRightWhileOthersComeAndGo)
{
    const SpritePtr flag = std::make_shared<Sprite>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    SpritePtr passing;
    NewObject("Canvas").Add<ListCanvas>([&](DrawList& list) {
        list.AddQuad(flag, QuadOver({0, 0}, {50, SIDE}));
        // Captured by reference, so the sprite assigned in each turn below is the one that the
        // next capture draws.
        list.AddQuad(passing, QuadOver({50, 0}, {SIDE, SIDE}));
    });

    // Enough to fill and free several textures.
    for (std::uint32_t turn = 0; turn < 12; ++turn) {
        constexpr int LARGE = 900;
        std::vector<std::uint8_t> rgba(4 * LARGE * LARGE, 255);
        // Byte 2 of each pixel is blue. Every turn thus has its own colour, and a picture left
        // over from the turn before would fail.
        for (std::size_t blue = 2; blue < rgba.size(); blue += 4)
            rgba[blue] = static_cast<std::uint8_t>(turn);
        passing = std::make_shared<Sprite>(LARGE, LARGE, std::move(rgba));
        EXPECT_EQ(ColorAt(75, 50), 0xFFFF00 + turn);
        EXPECT_EQ(ColorAt(25, 95), RED);
        EXPECT_EQ(ColorAt(25, 5), BLUE);
    }
}

TEST_F(DrawingTest, ACrowdIsDrawnInFewCalls)
{
    constexpr int CROWD = 150;
    AddCamera();
    for (int i = 0; i < CROWD; ++i)
        AddModel(NewObject("Dinosaur").SetLocalPosition({0, 0, i}), "Models/Dinos/dino_1");

    const platform::FrameStats stats = display.Render();
    // More than 45000 triangles in fewer than 50 calls, which one call for each dinosaur could not
    // reach.
    EXPECT_GT(stats.triangles, CROWD * 300);
    EXPECT_LT(stats.drawCalls, CROWD / 3);
}

TEST_F(DrawingTest, WhatMustStayInSightShowsThroughCoverHoweverCloseButNotThroughItself)
{
    AddCamera();
    // A body, and a pack on his back that it partly hides.
    auto& body = AddBox(NewObject("Body"), 2, GREEN);
    auto& pack = AddBox(NewObject("Pack").SetLocalPosition({0, 0, 2}), 5, BLUE);
    body.SetSeenThroughCover(true);
    pack.SetSeenThroughCover(true);
    // Listed after the body, although it is farther off.
    pack.SetSortingOrder(1);
    constexpr float POST = 0.5f;
    Object& post = AddBox(NewObject("Post"), POST, RED).Self();

    for (const float gap : {0.05f, 0.5f, 3.0f}) {
        // Leaves exactly the gap between the post's rear face and the body's front at z -1: for
        // 0.05 the centre is at -1 - 0.25 - 0.05 = -1.3.
        post.SetLocalPosition({0, 0, -1 - POST / 2 - gap});
        const std::uint32_t seen = ColorAt(50, 50);
        // Green and red must mix where the post covers the body. Blue must stay out, since what
        // hides the pack here is the body and not only the post.
        EXPECT_GT(seen >> 8 & 0xFF, 100) << "the body behind a post " << gap << " before him";
        EXPECT_GT(seen >> 16, 60) << gap;
        EXPECT_LT(seen & 0xFF, 10) << "the pack shows through the body behind the post " << gap;
        EXPECT_EQ(ColorAt(50, 57), GREEN) << "the pack shows through the body " << gap;
        EXPECT_EQ(ColorAt(50, 70), BLUE) << gap;
    }
}

/// A square of many vertices facing the camera, large enough to be drawn from a buffer of its own.
MeshPtr MakeLargeSquare(float side)
{
    // Gives 31 * 31 = 961 vertices, above the 600 that the test asks for.
    constexpr int CELLS = 30;
    MeshPart::Arrays arrays;
    for (int row = 0; row <= CELLS; ++row) {
        for (int column = 0; column <= CELLS; ++column)
            arrays.vertices.push_back({Vec3(Vec2(column, row) / float(CELLS) - 0.5f, 0) * side, -FORWARD});
    }
    for (std::uint32_t row = 0; row < CELLS; ++row) {
        for (std::uint32_t column = 0; column < CELLS; ++column) {
            // A row holds CELLS + 1 vertices, so the cell at row 1, column 0 has its corner at 31
            // and the vertex above it at 62. Both triangles must turn the same way round, or half
            // of the square would face away.
            const std::uint32_t corner = row * (CELLS + 1) + column;
            const std::uint32_t above = corner + CELLS + 1;
            arrays.indices.insert(arrays.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    auto material = std::make_shared<Material>(Color::Hex(RED));
    material->unlit = true;
    auto mesh = std::make_shared<Mesh>();
    mesh->parts.emplace_back(std::move(arrays), std::move(material));
    mesh->bounds = {Vec3(-side / 2, -side / 2, 0), Vec3(side / 2, side / 2, 0)};
    return mesh;
}

TEST_F(DrawingTest, ALargePartShowsItsFrontWhenMirroredAndBlendsWhenFaded)
{
    AddCamera();
    auto& square = NewObject("Square").Add<MeshRenderer>(MakeLargeSquare(4));
    ASSERT_GE(square.GetMesh()->parts.at(0).VertexCount(), 600);
    EXPECT_EQ(ColorAt(50, 50), RED);

    // A negative scale reverses the winding of the triangles, so the front would be taken for the
    // back if culling did not allow for it.
    square.Self().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ColorAt(50, 50), RED);

    square.SetAlpha(0.5f);
    const std::uint32_t faded = ColorAt(50, 50);
    // Half of 255 over black is 127.5, hence the tolerance.
    EXPECT_NEAR(faded >> 16, 128, 2);
    EXPECT_EQ(faded & 0xFFFF, 0);
}

TEST_F(DrawingTest, ALargePartIsKeptByTheDisplayAloneAndComesBackWhereverItIsNeeded)
{
    const auto addPedestal = []() -> Object& {
        AddCamera().Self().SetLocalPosition({0, 1, -12});
        return AddModel(NewObject("Pedestal"), "Models/Things/Pedestal").Self();
    };
    const auto partOf = [](const Object& model) -> const MeshPart& {
        return model.Require<ModelInstance>().GetModel().nodes.at(0).mesh->parts.at(0);
    };
    Object* pedestal = &addPedestal();
    ASSERT_GE(partOf(*pedestal).VertexCount(), 600);
    const auto picture = display.Capture();
    // Without this, empty captures would pass as equal further down.
    EXPECT_GT(std::ranges::count_if(picture, [](glm::u8vec3 pixel) { return pixel != glm::u8vec3(0); }), 500);
    EXPECT_FALSE(partOf(*pedestal).IsHeld());

    // Mirrored and faded, it is still drawn from the display's copy.
    auto& renderer = *pedestal->GetInChildren<MeshRenderer>();
    pedestal->SetLocalScale({-1, 1, 1});
    renderer.SetAlpha(0.5f);
    EXPECT_NE(display.Capture(), picture);
    EXPECT_FALSE(partOf(*pedestal).IsHeld());
    pedestal->SetLocalScale(ONE);
    renderer.SetAlpha(1);
    EXPECT_EQ(display.Capture(), picture);

    // A new instance of the model shares the display's copy.
    DestroyImmediate(pedestal);
    pedestal = &AddModel(NewObject("Again"), "Models/Things/Pedestal").Self();
    EXPECT_EQ(display.Capture(), picture);
    EXPECT_FALSE(partOf(*pedestal).IsHeld());

    // Another display has no copy, so the part is read again for it.
    platform::OffscreenDisplay other{SIDE, SIDE};
    EXPECT_EQ(other.Capture(), picture);

    // After a restart the model is loaded anew.
    RestartEngine();
    pedestal = &addPedestal();
    // The part is held from loading until the first capture has given the display its copy.
    EXPECT_TRUE(partOf(*pedestal).IsHeld());
    EXPECT_EQ(display.Capture(), picture);
    EXPECT_FALSE(partOf(*pedestal).IsHeld());
}

} // namespace
