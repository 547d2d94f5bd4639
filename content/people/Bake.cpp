/*
 * Builds the park's people as rigged glb models and writes them, with icons and materials, through
 * one Baker. A person's mesh and bones are made first, at one scale, and clips, headgear and props
 * are then hung on those bones. Bake hands the visitors to InParallel, then goes through the
 * skins, the avatar, the attendant and the costumes in turn. Bone names tie the steps together, so
 * the names used here have to match those in Person::AddRig.
 */
#include "catalogue/Skins.h"
#include "people/Clips.h"
#include "people/Humans.h"
#include "people/Visitors.h"
#include "people/Wardrobe.h"

#include <fmt/format.h>

namespace content {
namespace {

using namespace palette;

// Mesh and bones take the same scale, or the joints would slip out of the limbs.
Model Rigged(const Person& person, float scale = 1)
{
    Model model("Body", person.Whole().Scale(scale));
    Person::AddRig(model, "", scale);
    return model;
}

void BakeVisitor(Baker& baker, const VisitorKind& kind)
{
    constexpr View PORTRAIT{198, 6};
    const Person person = Visitor(kind);
    Model model = Rigged(person);
    AddVisitorClips(model);
    baker.Write(fmt::format("Models/Visitors/{}.glb", kind.id), ToGlb(model));
    baker.Write(fmt::format("Icons/NPC/npc/{}.png", kind.id), IconPng(person.Whole(), PORTRAIT, 192));
}

/// Hangs a prop from the hand. The game shows it at `shownScale`, so the mesh is that much larger.
void AddHandProp(Model& model, const std::string& name, const Mesh& prop, float shownScale)
{
    // The two factors cancel: at 0.017 the mesh grows about 59 times and its node shrinks it back,
    // so the prop shows at its modelled size.
    model.Find("handR").Add(name, prop.Scale(1 / shownScale)).placement.scale = Vec3(shownScale);
}

Mesh Shovel()
{
    const Mesh blade =
        Extrude({{-0.27f, 0}, {0.27f, 0}, {0.27f, -0.36f}, {0, -0.62f}, {-0.27f, -0.36f}}, 0.08f, 0.03f).Paint(STEEL);
    // The blade's top edge at -0.75 overlaps the handle's end at -0.8, which leaves no gap between
    // them.
    return (Rod({0, 0.3f, 0}, {0, -0.8f, 0}, 0.055f).Paint(WOOD) +
            Rod({-0.17f, 0.3f, 0}, {0.17f, 0.3f, 0}, 0.06f).Paint(REFUSAL) + blade.At(0, -0.75f, 0))
        .TurnZ(-8);
}

Mesh Fodder()
{
    const Mesh leaf = Puff(Oval(0.36f, 0.95f), 0.1f).At(0, 0.5f, 0).Gradient(LEAF, GRASS).TurnX(22);
    return (leaf.Ring(5) + Sphere(0.15f, 6).At(0, 0.6f, 0.13f).Ring(3).Paint(REFUSAL)).TurnX(55);
}

void AddHeadgear(Model& model)
{
    // Headgear is modelled in head radii around the head's centre; this brings it to the avatar's
    // size.
    const auto onHead = [](const Mesh& part) { return part.Scale(Person::HEAD_RADIUS * AVATAR_SCALE); };
    const Vec3 centre = Person::HEAD * AVATAR_SCALE;
    const Material visor{.name = "Visor", .alpha = 0.3f};
    model.AddBone("Helmet", "head", centre).mesh =
        onHead(Sphere(1.48f, 14).Paint(0xB8E8FF).Use(visor) + Torus(0.95f, 0.17f, 14).At(0, -1, 0).Paint(STEEL));
    Node& crown = model.AddBone("Crown", "head", centre);
    crown.mesh = onHead(wardrobe::Crown().At(0, 0.68f, 0).TurnX(-10));
    crown.Add("Jewel", onHead(Sphere(0.19f, 4).Flat().Paint(DIAMOND).At(0, 1.05f, 0.76f).TurnX(-10)));
}

Model Avatar()
{
    Model model;
    model.Add("Figure").Add("Body", Ranger("Classic").Whole().Scale(AVATAR_SCALE));
    Person::AddRig(model, "Figure", AVATAR_SCALE);
    // The headgear hangs from the head bone and the props from handR, so AddRig has to come first.
    AddHeadgear(model);
    AddHandProp(model, "Shovel", Shovel(), 0.017f);
    AddHandProp(model, "Fodder", Fodder(), 0.015f);
    AddAvatarClips(model);
    return model;
}

void BakeCostumes(Baker& baker)
{
    for (const auto& [suffix, costume] : {std::pair{"", Costume::Spiked},
                                          {"1", Costume::Crested},
                                          {"2", Costume::Frilled},
                                          {"3", Costume::GildedFrilled}}) {
        Model model = Rigged(Mascot(costume), AVATAR_SCALE);
        AddCostumeClips(model);
        baker.Write(fmt::format("Models/People/CosplayCharacter{}.glb", suffix), ToGlb(model));
    }
    baker.Write("Models/People/CostumeNormal.json", Material{.alpha = 0}.Json());
    baker.Write("Models/People/CostumeSenior.json", REGALIA.Json());
}

void Bake(Baker& baker)
{
    // The jobs share the Baker and differ only in index. A visitor's files are named by its id, so
    // two kinds with one id would write to the same paths.
    InParallel(VisitorKinds().size(), [&](std::size_t index) { BakeVisitor(baker, VisitorKinds()[index]); });
    for (const Skin& skin : Skins()) {
        // Skins carry no clips of their own, but have the same rig at the same scale as the
        // avatar.
        baker.Write(fmt::format("Mesh_{}.glb", skin.name), ToGlb(Rigged(Ranger(skin.name), AVATAR_SCALE)));
        baker.Write(fmt::format("Mat_{}.json", skin.name), Material{}.Json());
    }
    baker.Write("Models/People/Avatar.glb", ToGlb(Avatar()));

    Model attendant = Rigged(Attendant());
    AddAttendantClips(attendant);
    baker.Write("Models/People/Attendant.glb", ToGlb(attendant));
    BakeCostumes(baker);
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, content::Bake);
}
