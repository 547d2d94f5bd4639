/*
 * Turns the breed table into GLB models, JSON materials and PNG icons. Bake runs one job for the
 * common and one for the rare animal of each species group, and each job builds its own Species.
 * That object fixes its scale once, then derives the figure, tint or rig for whichever level is
 * asked for. The courier and the two wild animals pass through the same steps but receive clip
 * sets of their own.
 */
#include "catalogue/DinoLooks.h"
#include "dinos/Breeds.h"
#include "dinos/Clips.h"
#include "dinos/Figure.h"
#include "kit/Kit.h"

#include <fmt/format.h>

namespace content {
namespace {

// FigureAt maps levels 1 to DINO_LEVELS onto tiers by whole division. This equality makes the last
// level land in tier TIERS - 1 and gives each tier the same number of levels.
static_assert(TIERS * LEVELS_PER_DINO_MESH == DINO_LEVELS);

constexpr int PORTRAIT_LEVEL = 3;
constexpr int LAST_GROUP_OF_AREA_1 = 8;
constexpr View HEAD_VIEW{208, 8};
constexpr View BODY_VIEW{236, 16};
constexpr View WINGS_VIEW{215, 30};

/// One species, at the size at which it lives in the park.
class Species {
public:
    // The scale is worked out in the body because FigureAt reads the breed, coat and rarity
    // members, which must be set first.
    Species(const Breed& breed, const Coat& coat, bool rare, float length) : breed(breed), coat(coat), rare(rare)
    {
        // Height counts for more than length: a tall animal hides what is behind it.
        const Vec3 size = FigureAt(PORTRAIT_LEVEL).Whole().Extent().Size();
        // A figure 3 wide, 4 high and 5 long counts as max(3, 5.2, 5) = 5.2, so a length of 2.6
        // gives a scale of 0.5. One level sets the scale for all, so a species keeps it as its
        // features change.
        scale = length / std::max({size.x, size.y * 1.3f, size.z});
    }

    float Scale() const { return scale; }
    Figure FigureAt(int level) const { return {breed, coat, (level - 1) / LEVELS_PER_DINO_MESH, rare}; }

    Material MarkingsAt(int level) const
    {
        Material markings = MARKINGS;
        markings.color = level % 2 == 1 ? coat.markings : coat.altMarkings;
        markings.emission = rare || level == DINO_LEVELS ? 0.55f : 0;
        return markings;
    }

    // Swaps just the materials equal to the MARKINGS placeholder. The mesh is taken by value, so
    // the caller's copy keeps the placeholder and can be tinted for another level.
    Mesh Tinted(Mesh mesh, int level) const
    {
        std::replace(mesh.materials.begin(), mesh.materials.end(), MARKINGS, MarkingsAt(level));
        return mesh;
    }

    Model Rigged(const std::string& name, int level) const
    {
        const Figure figure = FigureAt(level);
        Model model;
        Node& holder = model.Add(name);
        figure.AddRig(model, name, scale);
        holder.Add("Body", Tinted(figure.Whole().Scale(scale), level));
        return model;
    }

private:
    Breed breed;
    Coat coat;
    bool rare;
    float scale;
};

void BakeIcons(Baker& baker, const Species& species, const SpeciesGroup& group, const std::string& path)
{
    const Figure figure = species.FigureAt(PORTRAIT_LEVEL);
    baker.Write(fmt::format("Icons/Dino/Icon/dinos_all/{}.png", path),
                IconPng(species.Tinted(figure.Head(), PORTRAIT_LEVEL), HEAD_VIEW));
    baker.Write(fmt::format("Icons/Dino/WholeBody/dino_whole_body_area_{}/{}.png",
                            group.number <= LAST_GROUP_OF_AREA_1 ? "1" : "2_3", path),
                IconPng(species.Tinted(figure.Whole(), PORTRAIT_LEVEL),
                        group.habit == Habit::Flier ? WINGS_VIEW : BODY_VIEW, 256));
}

void BakeSpecies(Baker& baker, const SpeciesGroup& group, bool rare)
{
    const Breed& breed = BreedOf(group);
    const Species species(breed, rare ? RareCoatOf(group) : breed.coat, rare, BodyLength(group.size));
    const std::string path = group.Path(rare);

    Model model = species.Rigged(path, 1);
    // Sits half a unit above the highest point of the body. Rigged has already scaled that mesh,
    // so the gap is the same for small and large animals.
    model.Add("Top", {}, {0, model.Find("Body").mesh.Extent().high.y + 0.5f, 0});
    AddSpeciesClips(model, breed.anatomy.plan, species.Scale());
    baker.Write(fmt::format("Models/Dinos/{}.glb", group.Id(rare)), ToGlb(model));

    // Markings change with the level, but the shape changes only with the tier, so a mesh is
    // written just at the first level of each tier.
    for (int level = 1; level <= DINO_LEVELS; ++level) {
        baker.Write(DinoMaterialAddresses(group, rare, level)[1] + ".json", species.MarkingsAt(level).Json());
        if ((level - 1) % LEVELS_PER_DINO_MESH == 0)
            baker.Write(DinoMeshAddress(group, rare, level) + ".glb", ToGlb(species.Rigged(path, level)));
    }
    BakeIcons(baker, species, group, path);
}

Model Courier()
{
    constexpr float WINGSPAN = 7.5f;
    const Breed breed = CourierBreed();
    const Species species(breed, breed.coat, false, WINGSPAN);
    Model model = species.Rigged("Pterosaur", 5);
    const Mesh diamond =
        Lathe({{0, -0.95f}, {0.85f, 0}, {0.52f, 0.42f}, {0, 0.42f}}, 6).Flat().Gradient(palette::DIAMOND, 0xC8F0FF);
    model.AddBone("Diamond", "spine0", {0, -0.35f, 0.1f}).mesh = diamond.Use({.name = "Gem", .emission = 0.4f});
    AddCourierClips(model, species.Scale());
    return model;
}

/// An animal of the wild isle. Its first node bears the breed's name, which its clips also begin with.
Model Wild(const std::string& name, float length)
{
    const Breed& breed = BreedNamed(name);
    const Species species(breed, breed.coat, false, length);
    Model model = species.Rigged(name, 1);
    AddWildClips(model, breed.anatomy.plan, species.Scale(), name);
    return model;
}

void Bake(Baker& baker)
{
    const auto groups = SpeciesGroups();
    // Two jobs per group: index 4 is the common animal of groups[2] and index 5 its rare one.
    InParallel(groups.size() * 2, [&](std::size_t index) { BakeSpecies(baker, groups[index / 2], index % 2 == 1); });
    // BakeSpecies writes only address 1, so address 0 is written here, once, with a default
    // material.
    baker.Write(DinoMaterialAddresses(groups[0], false, 1)[0] + ".json", Material{}.Json());
    baker.Write("Models/Dinos/Pterosaur.glb", ToGlb(Courier()));
    baker.Write("Models/Dinos/Wild/Stegosaurus.glb", ToGlb(Wild("Stegosaurus", BodyLength(BodySize::Medium))));
    baker.Write("Models/Dinos/Wild/Protoceratops.glb", ToGlb(Wild("Protoceratops", BodyLength(BodySize::Small))));
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, content::Bake);
}
