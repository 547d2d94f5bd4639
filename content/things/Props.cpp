/*
 * Builds small models from simple solids and writes them through the baker. The builders return a
 * mesh, or a model where parts need nodes of their own or a clip, and BakeProps pairs each result
 * with its file name. The egg is the most involved: CrackHeight gives a jagged cut, ShellPiece
 * cuts the egg along it, and HatchingEgg hangs the pieces on the cup's node.
 */
#include "kit/Motifs.h"
#include "things/Things.h"

namespace content::things {
namespace {

using namespace palette;
using namespace motif;

constexpr Color SOIL = 0xB07A48, STRAW = 0xE6BE62;
// The cracks scale with this, but the hatchling is sized and placed in plain units, so a change
// here means fitting it anew.
constexpr float EGG_HEIGHT = 2.2f;
// Also the number of cracks and of the nodes Shell1 to Shell4. The cup comes on top, as piece 0.
constexpr int SHELL_PIECES = 4;
constexpr int PHONE_COLORS = 4;
/// Dialogs stand their models up along +z, facing +y.
constexpr Vec3 Z_UP{-90, 0, 180};

/// Where the shell cracks, as shares of the egg's height, from the top down. Each tap knocks off the shell above the
/// next crack, so that the egg opens from the top and the hatchling comes out head first; what stays below the last
/// is the cup.
constexpr std::array<float, SHELL_PIECES> CRACKS{0.8f, 0.67f, 0.54f, 0.4f};
// Must be whole, so that the zigzag closes where the angle wraps round.
constexpr int TEETH = 9;
/// How far a tooth of a crack reaches, as a share of the egg's height.
constexpr float TOOTH = 0.06f;

/// The height of crack `index` at the angle of `point` about the egg's axis: a zigzag of uneven teeth, each crack
/// turned its own way.
float CrackHeight(int index, Vec3 point)
{
    const float turns = std::atan2(point.z, point.x) / TAU + 0.5f;
    const float teeth = turns * TEETH + 0.37f * index;
    const float tooth = std::floor(teeth);
    // Between 0.3 and 1. The remainder makes tooth 9 equal tooth 0, or the crack would jump at the
    // seam.
    const float reach = 0.65f + 0.35f * std::sin(std::fmod(tooth, float(TEETH)) * 2.4f + index);
    const float peak = 1 - 2 * std::abs(teeth - tooth - 0.5f);
    // A crack strays at most TOOTH from its share: crack 0 keeps within 0.74 and 0.86, crack 1
    // within 0.61 and 0.73. Neighbours in CRACKS lie more than 0.12 apart, so they never cross.
    return (CRACKS[index] + TOOTH * (2 * reach * peak - 1)) * EGG_HEIGHT;
}

// Negative above the crack, zero on it and positive below. BelowCrack has the signs swapped.
Field AboveCrack(int index)
{
    return [index](Vec3 point) { return CrackHeight(index, point) - point.y; };
}

Field BelowCrack(int index)
{
    return [index](Vec3 point) { return point.y - CrackHeight(index, point); };
}

/// The piece that falls at tap `piece`, from 1, or with 0 the cup that stays. Spots break with the shell under them.
Mesh ShellPiece(const Mesh& egg, int piece)
{
    Mesh shell = egg;
    // Piece 2 loses what is below crack 1, then what is above crack 0, and keeps the band between.
    // Piece 1 has no crack above it, and the cup only loses what is above crack 3.
    if (piece > 0)
        shell = shell.Without(BelowCrack(piece - 1));
    if (piece != 1)
        shell = shell.Without(AboveCrack(piece == 0 ? SHELL_PIECES - 1 : piece - 2));
    // The reversed copy gives the shell an inner face, which shows once a piece is off.
    return shell + shell.InsideOut().Paint(SAND);
}

Model HatchingEgg()
{
    Mesh straw = Torus(0.85f, 0.26f, 12, 5).Roughen(0.06f, 1).At(0, 0.2f, 0).Paint(STRAW);
    straw += Rod({-0.5f, 0.3f, 1}, {0.55f, 0.48f, 0.95f}, 0.04f, 4).Ring(9).Paint(WOOD);
    Model model("Nest", straw);

    const Mesh egg = Egg(EGG_HEIGHT, 24);
    const Mesh eye = Sphere(0.17f).Paint(WHITE) + Sphere(0.1f, 6).At(0, 0.02f, -0.1f).Paint(BLACK);
    const Mesh hatchling = Ellipsoid({0.62f, 0.72f, 0.6f}, 12).At(0, 1, 0).Paint(0xFFE27A).Use(GLOW) +
                           eye.At(0.24f, 1.25f, -0.44f).Mirrored();
    // The hatchling is in the cup's own mesh, so it stays when the pieces go. They are the cup's
    // children, so posing Egg shakes everything together.
    Node& cup = model.Add("Egg", ShellPiece(egg, 0) + hatchling);
    for (int piece = 1; piece <= SHELL_PIECES; ++piece)
        cup.Add("Shell" + std::to_string(piece), ShellPiece(egg, piece));
    model.Animate(
        "ShakeEgg", 0.3f,
        [](Pose& pose, float phase) {
            // The factor 1 - phase lets the shake die away, so the clip ends at rest.
            const float squash = 0.12f * Wave(phase) * (1 - phase);
            pose.Turn("Egg", {0, 0, 16 * Wave(phase, 2) * (1 - phase)})
                .Scale("Egg", {1 + squash, 1 - squash, 1 + squash});
        },
        60);
    return model;
}

Mesh DigSite()
{
    Mesh site =
        Dome(1.25f, 0.6f, 9).Roughen(0.08f, 2).At(0, -0.05f, 0).Gradient(SOIL.Darker(0.15f), SOIL.Lighter(0.2f));
    // Joined after the gradient, which therefore colours the dome alone.
    site += Egg(1.3f).TurnZ(-14).At(-0.05f, 0.1f, 0.05f) + Bone(1.1f).Turn({0, 25, 40}).At(-0.8f, 0.5f, -0.35f);
    return site + Boulder(0.2f, 3).At(1.1f, 0.1f, -0.5f).Ring(3).Paint(ROCK);
}

Model MergePlatform()
{
    constexpr Vec2 SIZE{24, 12};
    constexpr int COLUMNS = 5, ROWS = 2;
    constexpr Vec2 SPACING{4.5f, 5.2f};
    const Outline plan = RoundedRectOutline(SIZE, 3, 4);
    Model model("Body", Slab(plan, 0.6f, 0.15f).At(0, -0.6f, 0).Paint(SAND) +
                            Slab(plan, 0.6f, 0.15f).Scale({1.03f, 1, 1.06f}).At(0, -0.8f, 0).Paint(VIDEO) +
                            Slab(plan, 1.3f).At(0, -2, 0).Paint(DARK_WOOD));
    const Mesh pad = Disc(1.9f, 16).At(0, 0.03f, 0).Paint(GRASS) + Footprint(0.9f, LEAF).TurnX(90).At(0, 0.02f, 0);
    Node& spots = model.Add("Spots");
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        // Centres the grid on the origin, with the first row at +z. For i = 0 this is (-2, 0.5)
        // times the spacing, so Spot1 stands at x -9, z 2.6, and Spot10 at x 9, z -2.6.
        const Vec2 place = (Vec2(i % COLUMNS, ROWS - 1 - i / COLUMNS) - Vec2(COLUMNS - 1, ROWS - 1) / 2.0f) * SPACING;
        spots.Add("Spot" + std::to_string(i + 1), {}, {place.x, 0, place.y});
        model.Find("Body").mesh += pad.At(place.x, 0, place.y);
    }
    return model;
}

Mesh Pedestal()
{
    Mesh drum = Cylinder(4.3f, 0.5f, 28, 0.15f).At(0, -0.5f, 0).Paint(GRASS) +
                Disc(3.3f, 28).At(0, 0.02f, 0).Paint(GRASS.Lighter(0.25f));
    drum += Cylinder(4.1f, 0.8f, 28).At(0, -1.2f, 0).Paint(CARD) +
            Cylinder(4.6f, 0.4f, 28, 0.15f).At(0, -1.5f, 0).Paint(GOLD);
    return (drum + Star(0.34f).At(0, -0.8f, 4.14f).Ring(14)).Turn(Z_UP);
}

/// It hops and rattles ever harder, and bursts open just before the rewards come out.
Model TaskChest(float width, Color wood, Color bands)
{
    Model model;
    Node& stand = model.Add("Stand", {}, {}, Z_UP).Add("Front", {}, {}, {0, 180, 0});
    const Mesh jewel = Gem(0.11f).At(0, 0.14f, -0.72f);
    // The hinge is given for an unscaled chest, so it takes the same factor as the two meshes.
    stand.Add("Chest", ChestBody(wood, bands).Scale(width))
        .Add("Lid", (ChestLid(wood, bands) + jewel).Scale(width), CHEST_HINGE * width);
    model.Animate(
        "Open", 5,
        [&](Pose& pose, float phase) {
            const float unrest = Keys(phase, {{0, 0.2f}, {0.7f, 1}, {0.76f, 0}});
            // The absolute value folds the downward half of the wave up, so the chest never sinks
            // below its stand.
            const float hop = unrest * std::abs(Wave(phase, 5));
            // The chest crouches to 0.78 of its height at 0.8, just as the lid begins to open, and
            // stretches to 1.18 at 0.85.
            const float squash = Keys(phase, {{0.72f, 0}, {0.8f, 0.22f}, {0.85f, -0.18f}, {0.93f, 0}});
            pose.Move("Chest", {0, hop * width * 0.14f, 0}).Turn("Chest", {0, 0, 8 * unrest * Wave(phase, 15)});
            pose.Scale("Chest", {1 + squash / 2, 1 - squash, 1 + squash / 2});
            pose.Turn("Lid", {14 * hop + Keys(phase, {{0.8f, 0}, {0.86f, 125}, {0.94f, 108}}), 0, 0});
        },
        30);
    return model;
}

Model Phone()
{
    const Mesh shell = RoundedBox({0.42f, 0.72f, 0.1f}, 0.04f).Use({.name = "Case"});
    const Mesh glass = Box({0.34f, 0.6f, 0.02f}).At(0, 0, -0.05f).Paint(WINDOW) +
                       Box({0.12f, 0.12f, 0.03f}).At(0.1f, 0.24f, 0.05f).Paint(BLACK);
    Model model("Body", shell + glass.Use({.name = "Screen", .slot = 1}));
    model.Add("Flash", Puff(StarOutline(0.8f, 0.22f, 6), 0.3f).Use({.name = "Flash", .unlit = true}),
              {0.1f, 0.24f, 0.25f});
    return model;
}

Model GuideArrow()
{
    const Outline arrow{{0, 1}, {0.9f, 0}, {0.38f, 0}, {0.38f, -0.8f}, {-0.38f, -0.8f}, {-0.38f, 0}, {-0.9f, 0}};
    // The white slab is larger but thinner, so it shows only as a rim around the gold one.
    const Mesh mesh =
        Slab(arrow, 0.3f, 0.08f).Paint(COIN) + Slab(arrow, 0.16f).Scale({1.3f, 1, 1.22f}).At(0, 0, 0.02f).Paint(WHITE);
    Model model;
    model.Add("Body", mesh.Use({.name = "Shine", .emission = 0.5f}), {0, 0.5f, 2.8f});
    model.Animate("Point", 0.8f, [](Pose& pose, float phase) { pose.Move("Body", {0, 0, 0.4f * Wave(phase)}); });
    return model;
}

Mesh RangeRing()
{
    constexpr int SIDES = 48;
    // Both bands meet at radius 1.44 and need the same number of sides to join without gaps. The
    // 24 wedges are an even number, so the two colours also alternate across the seam.
    return Lathe({{1.5f, 0}, {1.44f, 0}}, SIDES)
               .PaintWedges(SIDES / 2, {COIN, WHITE})
               .Use({.name = "Rim", .unlit = true}) +
           Lathe({{1.44f, 0}, {1.25f, 0}}, SIDES).Paint(COIN).Use({.name = "Haze", .alpha = 0.3f, .unlit = true});
}

} // namespace

void BakeProps(Baker& baker)
{
    Write(baker, "Egg", HatchingEgg());
    Write(baker, "DigSite", DigSite());
    Write(baker, "MergePlatform", MergePlatform());
    Write(baker, "Pedestal", Pedestal());
    Write(baker, "BigTaskBox", TaskChest(9, RARE, GOLD));
    Write(baker, "SmallTaskBox", TaskChest(7, WOOD, STEEL));
    Write(baker, "Phone", Phone());
    for (int i = 0; i < PHONE_COLORS; ++i)
        baker.Write("Materials/Phone" + std::to_string(i + 1) + ".json", Material{.color = Festive(i)}.Json());
    baker.Write("Materials/ConstructionAlphaMaterial.json", Material{.alpha = 0.5f, .emission = 0.4f}.Json());
    Write(baker, "GuideArrow", GuideArrow());
    Write(baker, "RangeRing", RangeRing());
}

} // namespace content::things
