/*
 * Composes frames and inspects the resulting draw lists, mostly as seen by a camera 20 behind the
 * origin. Each call of WorldPass composes anew, which also marks what is visible, poses models and
 * brings particles up to date, so it matters where a test calls it between its frames. Other tests
 * cover the assets behind the picture: models and materials that are damaged, mesh parts that are
 * let go and read again, and the painted share of a sprite.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawShift.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/ListCanvas.h"

using namespace engine;
using namespace testing;

namespace {

constexpr auto DINOSAUR = "Models/Dinos/dino_1";
/// One large rigid part.
constexpr auto PEDESTAL = "Models/Things/Pedestal";

class RenderTest : public EngineTest {
protected:
    static MeshRenderer& AddBox(Object& object) { return object.Add<MeshRenderer>(MakeBoxMesh(ONE)); }
    static Pass WorldPass() { return FrameComposer::Compose().front(); }
    // A particle is drawn as two triangles, which take six vertices.
    static std::size_t ParticleCount() { return WorldPass().flats.vertices.size() / 6; }

    Camera& camera = NewObject("Camera").SetTag(MAIN_CAMERA_TAG).SetLocalPosition({0, 0, -20}).Add<Camera>();
};

TEST_F(RenderTest, ScreenPointsAndRaysAgreeWithTheProjection)
{
    camera.Self().SetLocalEulerAngles({40, 15, 0});
    const Vec3 point = camera.Self().TransformPoint({2, 3, 30});
    const Vec3 pixel = camera.WorldToScreen(point);
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);

    EXPECT_GT(pixel.x, 270);
    EXPECT_GT(pixel.y, 480);
    // Clip coordinates divided by w run from -1 to 1; halving them and adding 0.5 gives 0 to 1.
    // The third value is the depth in front of the camera, here 30, and is negative behind it.
    EXPECT_THAT(camera.WorldToViewport(point), IsNear(Vec3(Vec2(clip) / clip.w / 2.0f + 0.5f, 30)));
    EXPECT_THAT(camera.ScreenToWorld(pixel, 30), IsNear(point));
    EXPECT_LT(camera.WorldToViewport(camera.Self().TransformPoint(-FORWARD)).z, 0);
}

TEST_F(RenderTest, ASpritesBoundsFollowItsObjectItsParentAndItsSize)
{
    const auto picture = std::make_shared<const Sprite>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    Object& holder = NewObject("Holder");
    Object& object = holder.AddChild("Mark");
    auto& sprite = object.Add<SpriteRenderer>(picture, Vec2(2, 2), Facing::Ground);
    const auto expectAround = [&](Vec3 centre, float half, const char* what) {
        const Bounds bounds = sprite.WorldBounds();
        EXPECT_LT(glm::distance(bounds.min, centre - Vec3(half, 0, half)), 1e-5f) << what;
        EXPECT_LT(glm::distance(bounds.max, centre + Vec3(half, 0, half)), 1e-5f) << what;
    };
    expectAround(ZERO, 1, "at first");
    // Asked again with nothing changed, so that an answer remembered from the first time is
    // checked as well.
    expectAround(ZERO, 1, "asked again");
    object.SetLocalPosition({3, 0, 0});
    expectAround({3, 0, 0}, 1, "moved");
    holder.SetPosition({0, 0, 5});
    expectAround({3, 0, 5}, 1, "its parent moved");
    holder.SetLocalScale(2);
    // The holder's scale doubles both the child's offset, from 3 to 6, and the sprite's half size,
    // from 1 to 2.
    expectAround({6, 0, 5}, 2, "its parent grown");
    sprite.SetSize({1, 1});
    expectAround({6, 0, 5}, 1, "made smaller");
}

TEST_F(RenderTest, TheMainCameraIsRememberedWhileItIsOff)
{
    EXPECT_EQ(Camera::Main(), &camera);
    camera.Self().SetActive(false);
    // An inactive camera is still the main one; it is forgotten when it is destroyed.
    EXPECT_EQ(Camera::Main(), &camera);
    DestroyImmediate(&camera.Self());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, OnlyWhatACameraSeesIsDrawn)
{
    // Each box below except the first fails for a reason of its own: beside the view, behind the
    // camera, on the masked layer, switched off, without width, or below a canvas.
    camera.SetCullingMask(~MaskOf(9));
    const auto& seen = AddBox(NewObject("Seen"));
    const auto& aside = AddBox(NewObject("Aside").SetLocalPosition({50, 0, 0}));
    AddBox(NewObject("Behind").SetLocalPosition({0, 0, -30}));
    AddBox(NewObject("Masked").SetLayer(9));
    AddBox(NewObject("Off").SetActive(false));
    AddBox(NewObject("Shrunk").SetLocalScale({0, 1, 0}));
    AddBox(NewObject("Canvas").Add<ListCanvas>([](DrawList&) {}).Self().AddChild("Left out by its canvas"));

    EXPECT_THAT(WorldPass().meshes, SizeIs(1));
    EXPECT_TRUE(seen.IsVisible());
    EXPECT_FALSE(aside.IsVisible());
    // No pass is composed during these frames, so being visible has to lapse by itself.
    RunFrames(2);
    EXPECT_FALSE(seen.IsVisible());
}

TEST_F(RenderTest, AShiftMovesThePictureButNotTheObjects)
{
    Object& avatar = NewObject("Avatar");
    avatar.Add<DrawShift>().offset = RIGHT;
    // As a child of the shifted avatar the camera moves with the picture, so its view is at x = 1
    // while the objects stay where they are.
    camera.Self().SetParent(&avatar);
    const auto& body = AddBox(avatar.AddChild("Body"));

    const Pass pass = WorldPass();
    EXPECT_THAT(pass.view.position, IsNear(Vec3(1, 0, -20)));
    // The matrix's fourth column is its translation.
    EXPECT_THAT(Vec3(pass.meshes.at(0).toWorld[3]), IsNear(RIGHT));
    EXPECT_THAT(body.Self().Position(), IsNear(ZERO));
}

TEST_F(RenderTest, WhatMustStayInSightIsDrawnAgainFaintlyWhereItStands)
{
    MeshRenderer& keeper = AddBox(NewObject("Keeper").SetLocalPosition({2, 1, 10}));
    keeper.SetSeenThroughCover(true);

    const Pass pass = WorldPass();
    ASSERT_THAT(pass.seenThrough, SizeIs(1));
    const MeshDraw& copy = pass.seenThrough.front();
    EXPECT_EQ(copy.mesh, keeper.GetMesh());
    EXPECT_THAT(Vec3(copy.toWorld[3]), IsNear(keeper.Self().Position()));
    EXPECT_LT(copy.tint.a, 1);
}

TEST_F(RenderTest, AModelIsPosedOnceAFrameAndOnlyInView)
{
    int poses = 0;
    auto& model = AddModel(NewObject("Dinosaur"), DINOSAUR);
    model.poseForDrawing = [&] { ++poses; };
    WorldPass();
    // The second pass of the same frame has to use the pose of the first. In the next frame the
    // model is out of view and is not posed at all, so the count stays 1.
    WorldPass();
    model.Self().SetLocalPosition({500, 0, 0});
    RunFrames();
    WorldPass();

    EXPECT_EQ(poses, 1);
    EXPECT_GT(model.GetModel().FindClip("Walk")->length, 0);
}

TEST_F(RenderTest, ASwappedMeshFindsItsBonesByName)
{
    Object& root = AddModel(NewObject("Dinosaur"), DINOSAUR).Self();
    auto& body = *root.GetInChildren<SkinnedMeshRenderer>();
    const Pass atRest = WorldPass();
    // At rest the bones cancel out: each takes a point of the mesh to where the renderer's own
    // transform puts it.
    for (const Mat4& bone : atRest.meshes.at(0).bones)
        EXPECT_THAT(Vec3(bone * Vec4(ONE, 1)), IsNear(body.Self().TransformPoint(ONE)));

    // A copy, so that the mesh that came with the model keeps its own bones.
    auto swapped = std::make_shared<Mesh>(*body.GetMesh());
    swapped->bones = {{"spine1"}};
    body.SetMesh(swapped);
    const Object& spine = root.FindDescendant("spine1")->SetPosition({1, 2, 3});
    // The new bone has just a name and no offset of its own, so its matrix is that of the object
    // called "spine1".
    EXPECT_THAT(WorldPass().meshes.at(0).bones, ElementsAre(spine.LocalToWorld()));
}

TEST_F(RenderTest, DamagedModelsAndMaterialsAreRefused)
{
    const std::string glb = *ReadAssetFile(DINOSAUR, Model::EXTENSION);
    std::string overlong = glb;
    const std::string_view count = "\"count\":";
    // Puts a 9 in place of the first digit, so 123 would become 923. The length of the file is
    // unchanged, and the count alone disagrees with the data.
    overlong.replace(overlong.find(count), count.size() + 1, "\"count\":9");

    for (const std::string& bytes : {std::string(), glb.substr(0, glb.size() / 2), overlong})
        EXPECT_ANY_THROW(Model("Damaged", bytes));
    EXPECT_ANY_THROW(Material("Damaged", R"({"color": "#12345G"})"));
    // The last two digits are the opacity: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(Material("Glass", R"({"color": "#FF000033"})").color, Color::Hex(0xFF0000, 0.2f));

    EXPECT_EQ(AddModel(NewObject("Root"), "Models/Nothing").Self().ChildCount(), 0);
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Models/Nothing")));
}

TEST_F(RenderTest, ParticlesCatchUpWithTimeThatPassedUnseen)
{
    auto& fountain = NewObject("Fountain").Add<ParticleSystem>(ParticleSettings{.loop = true, .ratePerSecond = 20});
    RunFor(10s);
    // No pass was composed in the ten seconds, yet the count is that of a fountain that ran
    // throughout: at 20 a second, about one second's particles are alive.
    EXPECT_NEAR(ParticleCount(), 20, 1);
    fountain.Stop();
    RunFor(0.5s);
    EXPECT_NEAR(ParticleCount(), 10, 1);
    // Now 1.1 seconds after the stop, the last particles are gone too, and with them the playing
    // ends.
    RunFor(0.6s);
    EXPECT_FALSE(fountain.IsPlaying());
}

TEST_F(RenderTest, ABurstComesOnceForEachPlay)
{
    auto& puff = NewObject("Puff").Add<ParticleSystem>(ParticleSettings{.playOnEnable = false, .burst = 7});
    EXPECT_EQ(ParticleCount(), 0);
    // The first seven are still alive at the second Play, which makes fourteen. Composing or
    // running a frame adds none.
    for (const std::size_t expected : {7, 14}) {
        puff.Play();
        EXPECT_EQ(ParticleCount(), expected);
        RunFrames();
        EXPECT_EQ(ParticleCount(), expected);
    }
    // Switching it off drops the living particles, and with playOnEnable false nothing starts when
    // it comes back.
    puff.Self().SetActive(false).SetActive(true);
    EXPECT_EQ(ParticleCount(), 0);
}

TEST_F(RenderTest, ATrailIsLeftAlongTheWay)
{
    Object& feet = NewObject("Feet");
    feet.Add<ParticleSystem>(ParticleSettings{.loop = true, .ratePerDistance = 2, .space = Space::World, .speed = 0});
    EXPECT_EQ(ParticleCount(), 0);
    // Lets the system see its starting place, from which the distance is then measured.
    RunFrames();
    feet.SetLocalPosition({3, 0, 0});
    // Two for each unit of the three travelled. One near the start, checked below, shows that they
    // are spread along the way and not dropped together at its end.
    EXPECT_EQ(ParticleCount(), 6);
    EXPECT_LT(WorldPass().flats.vertices.back().position.x, 1);
}

/// A part's arrays byte for byte.
std::string BytesOf(const MeshPart& part)
{
    // Vertices() and Indices() read a part that was let go back in, so after this call such a part
    // is held again.
    const auto vertices = std::as_bytes(part.Vertices());
    const auto indices = std::as_bytes(part.Indices());
    std::string bytes(reinterpret_cast<const char*>(vertices.data()), vertices.size());
    return bytes.append(reinterpret_cast<const char*>(indices.data()), indices.size());
}

TEST_F(RenderTest, APartThatIsLetGoIsReadAgainFromItsFile)
{
    const ModelPtr model = LoadAsset<Model>(PEDESTAL);
    ASSERT_TRUE(model);
    const MeshPart& part = model->nodes.at(0).mesh->parts.at(0);
    const std::string before = BytesOf(part);
    ASSERT_FALSE(before.empty());

    part.LetGo();
    EXPECT_FALSE(part.IsHeld());
    // The counts stay known while the arrays are gone. This has to come before BytesOf, which
    // brings them back.
    EXPECT_EQ(part.VertexCount() * sizeof(MeshVertex) + part.IndexCount() * sizeof(std::uint32_t), before.size());
    EXPECT_EQ(BytesOf(part), before);
    EXPECT_TRUE(part.IsHeld());

    // So is a copy, as a swapped mesh is.
    const Mesh copy = *model->nodes.at(0).mesh;
    copy.parts.at(0).LetGo();
    EXPECT_EQ(BytesOf(copy.parts.at(0)), before);

    // What did not come from a file is kept.
    const MeshPtr box = MakeBoxMesh(ONE);
    box->parts.at(0).LetGo();
    EXPECT_TRUE(box->parts.at(0).IsHeld());
    // Four corners for each of the six faces.
    EXPECT_EQ(box->parts.at(0).Vertices().size(), 24);
}

TEST_F(RenderTest, APartWhoseFileChangedComesBackEmptyAndIsReported)
{
    // Read from the bytes of another model than the one its address names.
    const Model model(PEDESTAL, *ReadAssetFile(DINOSAUR, Model::EXTENSION));
    const auto node = std::ranges::find_if(model.nodes, [](const ModelNode& each) { return each.mesh != nullptr; });
    ASSERT_NE(node, model.nodes.end());
    const MeshPart& part = node->mesh->parts.at(0);
    part.LetGo();
    EXPECT_TRUE(part.Vertices().empty());
    EXPECT_TRUE(part.Indices().empty());
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("cannot read a mesh part again")));
    // Once.
    EXPECT_TRUE(part.Vertices().empty());
}

} // namespace

// The share runs from the first painted pixel to the last, divided by the width, and clear pixels
// between them count: ".#....#." spans 6 of 8 and gives 0.75. The faintest opacity, 1 of 255, is
// already paint.
TEST(SpriteTest, ThePaintedShareIsWhatTheMiddleRowPaintsBetweenItsClearRims)
{
    constexpr int SIZE = 8;
    struct Case {
        std::string_view name;
        /// Of each pixel of the middle row, from the left; every other row is wholly painted.
        std::string_view middle;
        float share;
    };
    const Case cases[] = {
        {"painted to the edges", "########", 1},        {"a rim of two on each side", "..####..", 0.5f},
        {"a rim on one side only", "...#####", 0.625f}, {"clear within the paint", ".#....#.", 0.75f},
        {"faint at the edge", ":######:", 1},           {"clear all through", "........", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rgba(SIZE * SIZE * 4, 255);
        for (int column = 0; column < SIZE; ++column) {
            const char pixel = c.middle[static_cast<std::size_t>(column)];
            // Four bytes a pixel, the fourth being the opacity: column 2 of row 4 is pixel 34, and
            // its opacity is byte 139.
            rgba[((SIZE / 2) * SIZE + column) * 4 + 3] = pixel == '#' ? 255 : pixel == ':' ? 1 : 0;
        }
        EXPECT_FLOAT_EQ(Sprite(SIZE, SIZE, rgba).PaintedShare(), c.share) << c.name;
    }
}
