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
    EXPECT_EQ(ColorAt(68, 68), RED);
    EXPECT_EQ(ColorAt(32, 32), GREEN);
    EXPECT_EQ(ColorAt(2, 2), 0);

    Camera& later = AddCamera();
    later.SetDepth(1);
    later.SetClears(ClearMode::Depth);
    later.SetCullingMask(MaskOf(far.SetLayer(1).Layer()));
    EXPECT_EQ(ColorAt(68, 68), GREEN);
}

TEST_F(DrawingTest, ACanvasOrdersItsModelsAmongItsPicturesAndClipsBoth)
{
    Object& canvas = NewObject("Canvas");
    auto& first = AddBox(canvas.AddChild("First", {50, 50, -200}), 60, GREEN);
    auto& second = AddBox(canvas.AddChild("Second", {50, 50, 200}), 10, 0xFFFFFF);
    canvas.Add<ListCanvas>([&](DrawList& list) {
        list.AddQuad(nullptr, QuadOver({0, 0}, {SIDE, SIDE}, Color::Hex(RED)));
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
        list.AddQuad(passing, QuadOver({50, 0}, {SIDE, SIDE}));
    });

    // Enough to fill and free several textures.
    for (std::uint32_t turn = 0; turn < 12; ++turn) {
        constexpr int LARGE = 900;
        std::vector<std::uint8_t> rgba(4 * LARGE * LARGE, 255);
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
    EXPECT_GT(stats.triangles, CROWD * 300);
    EXPECT_LT(stats.drawCalls, CROWD / 3);
}

} // namespace
