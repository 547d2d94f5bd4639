/*
 * Shapes small things to be found or picked up, from coins and rubbish to lost belongings, and
 * writes each as a model of its own. The shape functions build painted meshes, often upright or
 * for one side first, and then turn, mirror or ring them into place. BakePickups brings the
 * rubbish to a common scale on the floor, and takes the names of the fossil and the lost things
 * from the catalogue.
 */
#include "catalogue/Finds.h"
#include "kit/Motifs.h"
#include "things/Things.h"

namespace content::things {
namespace {

using namespace palette;
using namespace motif;

constexpr Color BANKNOTE = 0x6CCB6A, FUR = 0xC98B4E;
const Material SHINE{.name = "Shine", .emission = 0.3f};

Mesh Can(Color color)
{
    // Built upright and laid on its side at the end. The coloured sleeve runs from 0.1 to 0.7 of
    // the 0.8 height and its radius is 0.02 larger, so steel shows at both ends.
    return (Cylinder(0.24f, 0.8f, 8, 0.04f).Paint(STEEL) + Cylinder(0.26f, 0.6f, 8).At(0, 0.1f, 0).Paint(color))
        .TurnZ(90);
}

Mesh Bottle()
{
    return (Lathe({{0, 0}, {0.24f, 0}, {0.24f, 0.65f}, {0.1f, 0.88f}, {0.1f, 1.05f}}, 7).Paint(WINDOW) +
            Cylinder(0.25f, 0.28f, 7).At(0, 0.22f, 0).Paint(BLUE) +
            Cylinder(0.12f, 0.12f, 6).At(0, 1, 0).Paint(REFUSAL))
        .TurnZ(90);
}

Mesh BananaPeel()
{
    const Mesh strip =
        Sweep({{{0, 0.5f, 0.05f}, 0.08f}, {{0, 0.14f, 0.25f}, 0.08f, 2.2f}, {{0, 0.08f, 0.7f}, 0.02f}}, 4);
    return strip.Ring(4).Paint(0xFFDD4A) + Cylinder(0.07f, 0.2f, 4).At(0, 0.48f, 0).Paint(DARK_WOOD);
}

Mesh AppleCore()
{
    // The profile is widest at heights 0.2 and 0.64, just where the bands of skin painted below
    // begin. It ends at 0.8, under the rim at 0.82, which leaves a dimple for the stem.
    const Mesh core = Lathe({{0, 0},
                             {0.3f, 0.04f},
                             {0.36f, 0.2f},
                             {0.14f, 0.32f},
                             {0.14f, 0.52f},
                             {0.36f, 0.64f},
                             {0.28f, 0.82f},
                             {0, 0.8f}},
                            7);
    return core.Paint(IVORY).PaintIn(Below(0.2f), REFUSAL).PaintIn(Above(0.64f), REFUSAL) +
           Rod({0, 0.8f, 0}, {0.08f, 1.05f, 0}, 0.04f, 4).Paint(DARK_WOOD);
}

Mesh PaperCup()
{
    // The cup widens from 0.22 to 0.32 over a height of 0.7, a slope of about 8 degrees, so a turn
    // of 82 instead of 90 lays its wall level.
    return (Cone(0.22f, 0.7f, 8, 0.32f).PaintWedges(8, {REFUSAL, WHITE}) +
            Cylinder(0.35f, 0.08f, 8).At(0, 0.7f, 0).Paint(WHITE) +
            Rod({0, 0.7f, 0}, {0.1f, 1.15f, 0}, 0.04f, 4).Paint(BLUE))
        .TurnZ(-82);
}

Mesh DroppedIceCream()
{
    return Dome(0.55f, 0.1f, 7).Roughen(0.03f, 2).Paint(PINK) + Dome(0.33f, 0.36f, 7).Paint(PINK) +
           Spike({0, 0.2f, 0}, {0.4f, 1, 0}, 0.27f, 7).Paint(0xE0AC6C);
}

Mesh FishBone()
{
    const Mesh ribs = Box({0.07f, 0.5f, 0.07f}).Row(3, {0.18f, 0, 0}) + Box({0.9f, 0.08f, 0.08f});
    const Mesh ends = Puff({{0.3f, 0.28f}, {0.3f, -0.28f}, {0.75f, 0}}, 0.25f) +
                      Puff({{-0.35f, 0}, {-0.7f, 0.26f}, {-0.7f, -0.26f}}, 0.12f);
    return (ribs.Paint(WHITE) + ends.Paint(STEEL)).TurnX(90);
}

Mesh Sweet()
{
    const Mesh twist = Cone(0.04f, 0.35f, 5, 0.24f).TurnZ(-90).At(0.28f, 0, 0).Paint(COIN);
    return Ellipsoid({0.36f, 0.24f, 0.24f}, 6).Paint(RARE) + twist.Mirrored();
}

Mesh Newspaper()
{
    // The print is 0.1 thick against 0.08 for the sheet, so it stands out instead of sharing a
    // surface.
    return Block({1.1f, 0.08f, 0.85f}).Paint(WHITE) + Block({0.9f, 0.1f, 0.14f}).At(0, 0, 0.26f).Paint(BLACK) +
           Block({0.36f, 0.1f, 0.4f}).At(-0.27f, 0, -0.12f).Paint(DIAMOND) +
           Block({0.44f, 0.1f, 0.06f}).Row(3, {0, 0, 0.15f}).At(0.23f, 0, -0.12f).Paint(STEEL);
}

Mesh BinBag()
{
    return (Ellipsoid({0.5f, 0.4f, 0.48f}, 7).Roughen(0.05f, 4) + Cone(0.06f, 0.3f, 5, 0.22f).At(0, 0.36f, 0))
               .Paint(0x56607A) +
           Cylinder(0.12f, 0.08f, 5).At(0, 0.38f, 0).Paint(COIN);
}

Mesh Carton()
{
    return (Block({0.5f, 0.7f, 0.34f}).Paint(VIDEO).PaintIn(Above(0.5f), WHITE) +
            Rod({0.1f, 0.7f, 0}, {0.2f, 1.05f, 0}, 0.035f, 4).Paint(CONFIRM))
        .TurnX(80);
}

std::vector<Mesh> Rubbish()
{
    // The order sets the file names: the can is Rubbish_1 and the pair of boulders Rubbish_12. A
    // piece put in between renumbers those after it.
    return {
        Can(REFUSAL), Bottle(),   BananaPeel(),
        AppleCore(),  PaperCup(), DroppedIceCream(),
        FishBone(),   Sweet(),    Newspaper(),
        BinBag(),     Carton(),   Boulder(0.42f, 1).Paint(WHITE) + Boulder(0.28f, 2).At(0.6f, -0.1f, 0).Paint(CARD)};
}

Mesh Wallet()
{
    Mesh wallet = Block({1.5f, 1.05f, 0.4f}, 0.13f).Paint(0xB5612F);
    wallet += Block({1, 0.5f, 0.06f}).TurnZ(10).At(-0.1f, 0.8f, -0.04f).Paint(BANKNOTE);
    wallet += Block({1, 0.5f, 0.06f}).TurnZ(-8).At(0.1f, 0.85f, 0.06f).Paint(BANKNOTE.Darker(0.2f));
    wallet += Block({0.6f, 0.38f, 0.5f}, 0.1f).At(0.5f, 0.33f, 0).Paint(DARK_WOOD.Darker(0.2f));
    return (wallet + Sphere(0.11f, 6).At(0.42f, 0.52f, -0.25f).Paint(GOLD)).TurnX(25);
}

Mesh Backpack()
{
    return Block({1.15f, 1.4f, 0.7f}, 0.28f).Paint(BLUE).PaintIn(Above(0.95f), NAVY) +
           Block({0.8f, 0.55f, 0.35f}, 0.12f).At(0, 0.15f, -0.36f).Paint(COIN) +
           Block({0.3f, 0.55f, 0.4f}, 0.1f).At(0.6f, 0.12f, 0).Mirrored().Paint(COIN) +
           Torus(0.22f, 0.06f, 8, 4).TurnX(90).At(0, 1.42f, 0).Paint(COIN);
}

Mesh Teddy()
{
    // Ear, arm and leg of one side; mirroring gives the other.
    const Mesh side = Sphere(0.19f, 6).At(0.37f, 1.58f, 0) +
                      Capsule(0.16f, 0.6f, 6).Aim({1, -0.6f, -0.5f}).At(0.25f, 0.8f, 0) +
                      Capsule(0.2f, 0.7f, 6).Aim({0.5f, 0, -1}).At(0.18f, 0.2f, 0);
    Mesh bear = (Sphere(0.48f).At(0, 0.48f, 0) + Sphere(0.45f, 10).At(0, 1.22f, 0) + side.Mirrored()).Paint(FUR);
    bear += (Sphere(0.19f, 6).At(0, 1.14f, -0.36f) + Sphere(0.3f, 6).At(0, 0.48f, -0.24f)).Paint(SAND);
    bear += (Sphere(0.06f, 4).At(0.17f, 1.36f, -0.38f).Mirrored() + Sphere(0.07f, 4).At(0, 1.22f, -0.52f)).Paint(BLACK);
    return bear + Spike({0.28f, 0.86f, -0.36f}, {0, 0.86f, -0.38f}, 0.13f).TwoSided().Mirrored().Paint(REFUSAL);
}

Mesh LostThing(std::string_view name)
{
    // All four are built on each call, and a name that isn't listed throws, so each model among
    // LOST_ITEMS needs an entry here.
    const std::map<std::string_view, Mesh> things{
        {"wallet", Wallet()}, {"camera", PhotoCamera(1.6f, BLUE)}, {"backpack", Backpack()}, {"teddy", Teddy()}};
    return things.at(name).OnFloor();
}

Mesh MoneyBundle()
{
    // Each block is 0.02 taller than the one before, so the light panel and the gold band show on
    // top.
    const Mesh bundle = Block({1.5f, 0.32f, 0.75f}).Paint(BANKNOTE) +
                        Block({1.3f, 0.34f, 0.56f}).Paint(BANKNOTE.Lighter(0.35f)) +
                        Block({0.34f, 0.36f, 0.79f}).Paint(GOLD);
    // The third bundle lies at 0.35, just under the 0.36 of the bands, so it rests on the two
    // below without a gap.
    return bundle.Row(2, {0, 0, 0.82f}) + bundle.TurnY(28).At(0, 0.35f, 0);
}

Mesh Wrench()
{
    const Outline jaw{{-0.14f, 0.35f}, {-0.42f, 0.6f}, {-0.42f, 0.92f}, {-0.18f, 1.15f}, {-0.17f, 0.76f},
                      {0.17f, 0.76f},  {0.18f, 1.15f}, {0.42f, 0.92f},  {0.42f, 0.6f},   {0.14f, 0.35f}};
    const Mesh wrench = Extrude(jaw, 0.24f, 0.04f) + RoundedBox({0.3f, 1.1f, 0.2f}, 0.07f).At(0, -0.05f, 0) +
                        Torus(0.2f, 0.1f, 8, 5).TurnX(90).At(0, -0.72f, 0);
    // OnFloor comes after the turns, which shift the lowest point.
    return wrench.Paint(GOLD).TurnZ(-35).TurnX(30).OnFloor().Use(SHINE);
}

Mesh Coral()
{
    const Mesh branch = Sweep({{{0, 0.2f, 0}, 0.16f}, {{0.5f, 0.65f, 0}, 0.14f}, {{0.62f, 1.25f, 0}, 0.1f}}, 5, 2) +
                        Capsule(0.1f, 0.55f, 5).TurnZ(-55).At(0.48f, 0.62f, 0);
    return (branch.Ring(3).TurnY(15) + Capsule(0.17f, 1.7f, 6)).Gradient(0xF0465E, 0xFFB0B8) +
           Dome(0.6f, 0.3f, 7).Roughen(0.05f, 1).Paint(SAND);
}

Mesh Fossil()
{
    constexpr int KNOTS = 16;
    std::vector<Knot> spiral;
    // The knots wind outwards from 0.08 to 0.5 over 630 degrees, one and three quarter turns. The
    // thickness grows with the distance and switches between 0.4 and 0.32 of it, which gives the
    // shell its ribs.
    for (int i = 0; i < KNOTS; ++i) {
        const float reach = 0.08f + 0.028f * i;
        spiral.push_back({OnCircle(reach, 42.0f * i), reach * (i % 2 == 0 ? 0.4f : 0.32f)});
    }
    // Sunk by its own height, so its top lies near 0 and the spiral is half buried in it.
    const Mesh stone = Cylinder(0.85f, 0.3f, 7, 0.08f).Roughen(0.04f, 5).Paint(ROCK).At(0, -0.3f, 0);
    return (stone + Sweep(spiral, 5).Flat().Paint(IVORY)).TurnX(-90);
}

} // namespace

void BakePickups(Baker& baker)
{
    Write(baker, "Coin", Coin(0.45f).Use(SHINE));
    Write(baker, "GoldenCoin", Coin(0.55f, 0xFFDA45, VIDEO).Use(SHINE));
    Write(baker, "Diamond", Gem(0.55f));
    Write(baker, "Exp", Star(0.6f, 0x8BE04E).Use(SHINE));
    Write(baker, std::string(FOSSIL_NAME), Fossil());

    int number = 0;
    for (const Mesh& piece : Rubbish()) {
        // Centred first, so that the turn goes around the middle of the piece; OnFloor has to come
        // last, since scaling and turning move the lowest point.
        const Mesh centred = piece.At(-piece.Extent().Centre());
        Write(baker, "Rubbish_" + std::to_string(++number), centred.Scale(1.2f).TurnY(20).OnFloor());
    }
    for (const LostItem& item : LOST_ITEMS)
        Write(baker, std::string(item.model), LostThing(item.model));

    Write(baker, "MoneyBundle", MoneyBundle());
    Write(baker, "GoldenWrench", Wrench());
    Write(baker, "Coral", Coral());
    Write(baker, "ThrownDiamond", Gem(0.75f).OnFloor());
    Write(baker, "RewardBox", Present({1.4f, 1.15f, 1.4f}, RARE, GOLD).TurnY(25));
}

} // namespace content::things
