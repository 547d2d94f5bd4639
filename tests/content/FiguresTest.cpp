/*
 * Loads baked models and holds them to what the game asks of them: meshes that match the rig they
 * are swapped onto, a seat that keeps a rider level, and few enough triangles. Load turns an
 * address into a model, and the other helpers walk or search its nodes. Species, skins and visitor
 * kinds come from the catalogue, so a new entry there is tested without a change here; buildings
 * are found by listing their directory.
 */
#include "catalogue/DinoLooks.h"
#include "catalogue/Skins.h"
#include "catalogue/Visitors.h"
#include "content/BakedAssets.h"
#include "kit/Kit.h"

#include <gtest/gtest.h>

namespace content {
namespace {

Model Load(const std::string& address)
{
    return FromGlb(ReadFile(BakedAssets() / (address + ".glb")));
}

glm::mat4 MatrixOf(const Model& model, const std::string& name)
{
    // A name that no node bears leaves the zero matrix, which fails the tests for an axis of
    // length 1. Of several nodes with that name, the last one visited counts.
    glm::mat4 found(0);
    model.Visit([&](const Node& node, const glm::mat4& matrix) {
        if (node.name == name)
            found = matrix;
    });
    return found;
}

/// A mesh that is swapped onto a live rig must have been bound to the same rest pose.
void ExpectFits(Model& rig, const std::string& meshAddress, std::size_t slots)
{
    Model look = Load(meshAddress);
    const Mesh& body = look.Find("Body").mesh;
    EXPECT_EQ(body.materials.size(), slots) << meshAddress;
    // Only the bones that the mesh names are compared, and only by position.
    for (const std::string& bone : body.bones)
        EXPECT_LT(glm::distance(rig.Find(bone).placement.position, look.Find(bone).placement.position), 1e-4f)
            << meshAddress << bone;
}

TEST(Figures, EveryLevelOfEverySpeciesFitsItsRig)
{
    for (const SpeciesGroup& group : SpeciesGroups()) {
        for (const bool rare : {false, true}) {
            Model model = Load("Models/Dinos/" + group.Id(rare));
            EXPECT_EQ(model.children.front().name, group.Path(rare));
            for (int level = 1; level <= DINO_LEVELS; ++level) {
                const auto materials = DinoMaterialAddresses(group, rare, level);
                ExpectFits(model, DinoMeshAddress(group, rare, level), materials.size());
                for (const std::string& material : materials)
                    EXPECT_TRUE(exists(BakedAssets() / (material + ".json"))) << material;
            }
        }
    }
}

TEST(Figures, ARiderSitsUprightFacingForward)
{
    for (const SpeciesGroup& group : SpeciesGroups()) {
        // The turn stands on the right, so it is applied in the bone's own frame. The columns of
        // the result are the rider's axes: [1] must point up along y and [2] forward along z.
        const glm::mat4 rider =
            MatrixOf(Load("Models/Dinos/" + group.Id(false)), "spine1") * glm::mat4_cast(Euler({0, 90, 90}));
        EXPECT_NEAR(rider[1].y, 1, 1e-3f) << group.name;
        EXPECT_NEAR(rider[2].z, 1, 1e-3f) << group.name;
    }
}

TEST(Figures, EverySkinFitsTheAvatar)
{
    Model avatar = Load("Models/People/Avatar");
    for (const Skin& skin : Skins())
        ExpectFits(avatar, "Mesh_" + std::string(skin.name), 1);
}

TEST(Figures, AVisitorIsOneCheapDrawThatFitsInALine)
{
    for (const VisitorKind& kind : VisitorKinds()) {
        // The mesh is copied because the loaded model is a temporary that is gone after this
        // statement.
        const Mesh body = Load("Models/Visitors/" + std::string(kind.id)).Find("Body").mesh;
        EXPECT_EQ(body.materials.size(), 1u) << kind.id;
        EXPECT_LE(body.triangles.size(), 400u) << kind.id;
        EXPECT_LT(body.Extent().Size().x, 2) << kind.id;
    }
}

std::size_t TrianglesOf(const Model& model)
{
    std::size_t count = 0;
    // Every node counts, not just the body.
    model.Visit([&](const Node& node, const glm::mat4&) { count += node.mesh.triangles.size(); });
    return count;
}

// What the busiest view can afford for each: a park full of them must still draw at 30 frames a second.
TEST(Figures, StayWithinTheirTriangleBudgets)
{
    constexpr std::size_t DINOSAUR = 1500, BUILDING = 2500;
    for (const SpeciesGroup& group : SpeciesGroups())
        for (const bool rare : {false, true})
            for (int level = 1; level <= DINO_LEVELS; ++level)
                EXPECT_LE(TrianglesOf(Load(DinoMeshAddress(group, rare, level))), DINOSAUR)
                    << DinoMeshAddress(group, rare, level);
    int buildings = 0;
    for (const auto& file : std::filesystem::directory_iterator(BakedAssets() / "Models/Constructions")) {
        EXPECT_LE(TrianglesOf(FromGlb(ReadFile(file.path()))), BUILDING) << file.path().filename();
        ++buildings;
    }
    // An empty directory would pass the loop above without a single check.
    EXPECT_GT(buildings, 50);
}

} // namespace
} // namespace content
