/*
 * Builds the decorations for the pens, each as a single mesh chosen by the theme of the
 * construction. Decoration finds the theme in a table of functions, calls the one it finds and
 * wraps the result as the element "Body". The functions take no arguments and keep no state, so
 * they depend only on the shared parts, the palette and the numbers written in them. Two of the
 * beds start from the same kerb and filling.
 */
#include "buildings/Buildings.h"
#include "buildings/Parts.h"

// Every pen has four of these, so they are kept to a few hundred triangles. Those that also stand in the pool reach
// below their origin.
namespace content::buildings {
namespace {

constexpr Color SOIL = 0x8F6240, SANDSTONE = 0xDB8B57, PINE = 0x2E8B66;

Mesh Bed(Color kerb, Color filling)
{
    // The profile climbs the outside, crosses the rim and goes down inside to 0.2. The filling
    // lies at 0.24 with radius 1.2, slightly wider than the opening there, so its edge is buried
    // in the kerb and leaves no gap.
    return Lathe({{1.45f, 0}, {1.4f, 0.32f}, {1.18f, 0.32f}, {1.15f, 0.2f}}, 10)
               .Flat()
               .PaintWedges(10, {kerb, kerb.Darker(0.1f)}) +
           Disc(1.2f, 10).At(0, 0.24f, 0).Paint(filling);
}

Mesh FlowerBed()
{
    Mesh bed = Bed(CARD, SOIL) + Dome(1.12f, 0.6f, 9).At(0, 0.24f, 0).Paint(LEAF);
    const std::array<Color, 4> colors{PINK, COIN, REFUSAL, WHITE};
    for (int i = 0; i < 13; ++i) {
        // The square root together with a turn of 137.5 degrees spreads the flowers evenly in a
        // spiral. The first sits in the middle at height 1.05; the last, i = 12, lies 0.97 out at
        // height 0.69, so the heap is rounded.
        const float reach = 0.28f * std::sqrt(static_cast<float>(i));
        bed += Flower(colors[i % colors.size()])
                   .At(OnCircle(reach, 137.5f * i) + Vec3(0, 1.05f - 0.38f * reach * reach, 0));
    }
    return bed;
}

Mesh FernBed()
{
    // Seven long, low fronds lie under five short, steep ones. Without the turn of 25 degrees, one
    // frond of each ring would point the same way.
    const Mesh fern = Frond(1.35f, 0.7f, LEAF).Ring(7) + Frond(0.9f, 1.25f, 0x6FD653).Ring(5).TurnY(25);
    const Mesh toadstool = Cylinder(0.1f, 0.4f, 5).Paint(IVORY) + Dome(0.3f, 0.24f, 7).At(0, 0.36f, 0).Paint(REFUSAL);
    return Bed(STONE, SOIL) + fern.At(0, 0.3f, 0.15f) + toadstool.At(0.5f, 0.24f, -0.85f) +
           toadstool.Scale(0.7f).At(-0.3f, 0.24f, -0.95f);
}

Mesh Trough()
{
    Mesh trough = Frustum({2.2f, 0.9f}, {2.6f, 1.4f}, 0.75f).At(0, 0.15f, 0).Paint(WOOD) +
                  Block({0.22f, 1.05f, 1.5f}).At(1.15f, 0, 0).Mirrored().Paint(DARK_WOOD);
    trough += Dome(1, 1, 8).Roughen(0.1f, 1).Scale({1.1f, 0.35f, 0.62f}).At(0, 0.88f, 0).Paint(CONFIRM);
    const std::array<Color, 3> fruit{REFUSAL, VIDEO, COIN};
    // The fruit lies at x from -0.76 to 0.76 in steps of 0.38 and alternates between front and
    // back. Five pieces share three colours, so the first two colours come twice.
    for (int i = 0; i < 5; ++i)
        trough += Sphere(0.24f, 5).At(0.38f * (i - 2), 1.22f, i % 2 == 0 ? -0.2f : 0.2f).Paint(fruit[i % fruit.size()]);
    return trough.TurnY(-12);
}

Mesh PalmTree()
{
    return Dome(1.2f, 0.3f, 8).Paint(SAND) + Palm(4.2f) + Boulder(0.4f, 1).At(0.7f, 0.3f, -0.5f).Paint(STONE) +
           Frond(0.8f, 0.5f, LEAF).Ring(5).At(-0.65f, 0.2f, -0.45f);
}

Mesh Fountain()
{
    // The wall goes down to -0.6 so that the basin still has a foot when it stands in the pool.
    // The water, of radius 1.25, reaches into the wall, which is 1.2 inside and 1.45 outside.
    Mesh fountain = Lathe({{1.45f, -0.6f}, {1.45f, 0.55f}, {1.2f, 0.55f}, {1.2f, 0.3f}}, 12).Paint(CARD) +
                    Disc(1.25f).At(0, 0.4f, 0).Paint(WATER);
    fountain += Lathe({{0.35f, 0.4f}, {0.2f, 1.1f}, {0.75f, 1.5f}, {0.62f, 1.5f}}, 8).Paint(CARD) +
                Disc(0.66f, 8).At(0, 1.48f, 0).Paint(WATER);
    // One jet rises from the top, bends outwards and ends at height 0.4, the level of the basin's
    // water, 1.02 from the middle and so inside the wall. Ring then makes four of it.
    const Mesh jet = Sweep(
        {{{0, 2.1f, 0}, 0.07f}, {{0, 2.35f, 0.45f}, 0.09f}, {{0, 1.7f, 0.9f}, 0.08f}, {{0, 0.4f, 1.02f}, 0.06f}}, 3, 2);
    return fountain +
           (jet.Ring(4).TurnY(45) + Lathe({{0.1f, 1.5f}, {0.2f, 2.3f}, {0, 2.65f}}, 5, 180)).Gradient(WATER, WHITE);
}

Mesh Boulders()
{
    return Boulder(1.1f, 4).At(-0.25f, 0.55f, 0.3f).Gradient(ROCK, 0xD8B48F) +
           Boulder(0.7f, 7).At(0.8f, 0.25f, -0.45f).Gradient(SANDSTONE, SAND) +
           Boulder(0.45f, 9).At(-0.7f, 0.15f, -0.85f).Paint(STONE) +
           Frond(0.7f, 0.6f, LEAF).Ring(5).At(0.05f, 0.1f, -0.9f);
}

Mesh RockArch()
{
    const Mesh arch = Sweep({{{-1, -0.6f, 0}, 0.62f},
                             {{-0.95f, 1.6f, 0}, 0.45f},
                             {{-0.3f, 2.8f, 0}, 0.55f},
                             {{0.7f, 2.5f, 0}, 0.48f},
                             {{1, -0.6f, 0}, 0.6f}},
                            5, 2);
    // Each Above also covers what lies higher, and later paint replaces earlier paint, so the
    // limits have to ascend. The result is light stone from 0.9 to 1.4, dark up to 2.6 and light
    // again on top.
    return arch.Roughen(0.1f, 3)
               .Paint(SANDSTONE)
               .PaintIn(Above(0.9f), 0xF0B583)
               .PaintIn(Above(1.4f), SANDSTONE)
               .PaintIn(Above(2.6f), 0xF0B583) +
           Boulder(0.4f, 2).At(0.6f, 0.15f, -0.85f).Paint(ROCK);
}

Mesh Cactus()
{
    const Mesh arm =
        Sweep({{{0, 0, 0}, 0.26f}, {{0.8f, 0.15f, 0}, 0.28f}, {{0.95f, 0.9f, 0}, 0.27f}, {{0.95f, 1.15f, 0}, 0.1f}}, 6,
              2)
            .Paint(LEAF);
    // Eight wedges on an eight-sided trunk give each side one colour. Both arms start on the
    // trunk's axis, so their open ends are hidden inside it, and the flipped one sits 0.5 lower.
    return Dome(1.25f, 0.25f, 8).Paint(SAND) + Capsule(0.45f, 3.5f, 8).PaintWedges(8, {LEAF, CONFIRM}) +
           arm.At(0, 1.6f, 0) + arm.Flipped().At(0, 1.1f, 0) + Flower(PINK).At(0, 3.55f, -0.1f) +
           Sphere(0.36f, 6).At(0.7f, 0.4f, -0.65f).Paint(CONFIRM) + Flower(COIN).Scale(0.7f).At(0.7f, 0.8f, -0.7f);
}

Mesh Crystals()
{
    const Mesh shard = Lathe({{0.26f, 0}, {0.4f, 1.4f}, {0, 2}}, 5).Flat();
    Mesh cluster = shard.Scale(1.2f).Gradient(0x8455D0, 0xF0D5FF);
    // Steps of 144 degrees put the five shards at 160, 304, 88, 232 and 16 degrees, which is 72
    // apart all round. As neighbours do not follow each other in the loop, the sizes from 0.55 to
    // 0.87 look scattered. The lean comes before the shift and the turn, so each shard leans along
    // its own direction.
    for (int i = 0; i < 5; ++i)
        cluster += shard.Scale(0.55f + 0.08f * i)
                       .TurnX(30)
                       .At(0, 0, 0.4f)
                       .TurnY(144.0f * i + 160)
                       .Gradient(i % 2 == 0 ? BLUE : RARE, 0xD5F6FF);
    return Dome(1.25f, 0.45f, 7).Roughen(0.1f, 2).Paint(MoodOf(3).masonry) +
           cluster.Use({.name = "Gem", .emission = 0.3f});
}

Mesh PineTree()
{
    Mesh tree = Dome(1, 0.2f, 8).Paint(WHITE) + Cylinder(0.28f, 1.2f, 6).Paint(DARK_WOOD);
    // The tiers start 0.85 apart but are 1.6 high, so each hides the tip of the one below. Their
    // radii shrink from 1.45 to 0.61.
    for (int i = 0; i < 4; ++i) {
        const Mesh tier = Cone(1.45f - 0.28f * i, 1.6f, 8).Flat().TurnY(22.0f * i).Paint(PINE.Lighter(0.06f * i));
        // The snow is painted before the tier is raised, because its limit is measured from the
        // foot of the tier.
        tree += tier.PaintIn(Above(i == 3 ? 0.7f : 0.62f), WHITE).At(0, 0.9f + 0.85f * i, 0);
    }
    return tree;
}

Mesh BoneTotem()
{
    const Mesh rib =
        Sweep({{{0, 0, 0}, 0.1f}, {{0.6f, 0.05f, -0.1f}, 0.1f}, {{0.7f, -0.25f, -0.55f}, 0.03f}}, 4).Mirrored();
    // Row spreads its copies evenly around the origin, so the three pairs of ribs sit at heights
    // 1.1, 1.6 and 2.1.
    return Cylinder(1, 0.45f, 6, 0.1f).Flat().Paint(MoodOf(3).masonry) +
           (Cylinder(0.16f, 3, 5) + rib.Row(3, {0, 0.5f, 0}).At(0, 1.6f, 0)).Paint(IVORY) +
           Skull(1.9f).TurnY(30).At(0, 3.1f, -0.2f);
}

Mesh LilyPads()
{
    Outline notched = CircleOutline(1, 10);
    // Pulling one corner of the circle in to 0.15 from the middle cuts the notch of the leaf.
    notched.front() *= 0.15f;
    // The slab is 0.6 thick and sunk by 0.35, so its top is at 0.25, where the lily is set down.
    // The scales below leave y at 1 to keep the tops of the three pads level.
    const Mesh pad = Slab(notched, 0.6f).At(0, -0.35f, 0);
    const Mesh petal = Puff({{0, 0}, {0.17f, 0.35f}, {0, 0.65f}, {-0.17f, 0.35f}}, 0.12f);
    const Mesh lily = petal.TurnX(58).Ring(7).Paint(PINK) + petal.TurnX(26).Ring(5).Paint(0xFFD0EA) +
                      Sphere(0.14f, 4).At(0, 0.3f, 0).Paint(COIN);
    return pad.Scale({0.85f, 1, 0.85f}).TurnY(140).At(-0.5f, 0, 0.5f).Paint(LEAF) +
           pad.Scale({0.6f, 1, 0.6f}).TurnY(60).At(0.85f, 0, -0.1f).Paint(CONFIRM) +
           pad.Scale({0.5f, 1, 0.5f}).TurnY(230).At(-0.2f, 0, -0.9f).Paint(GRASS) + lily.At(-0.55f, 0.25f, 0.55f);
}

} // namespace

Model Decoration(const park::Construction& decoration)
{
    // The keys must match the themes in the catalogue, as a theme that is not listed makes at()
    // throw std::out_of_range. A new decoration needs its function and an entry here.
    static const std::map<std::string_view, Mesh (*)()> THEMES{
        {"FlowerBed", FlowerBed}, {"FernBed", FernBed},   {"Trough", Trough},       {"PalmTree", PalmTree},
        {"Fountain", Fountain},   {"Boulders", Boulders}, {"RockArch", RockArch},   {"Cactus", Cactus},
        {"Crystals", Crystals},   {"PineTree", PineTree}, {"BoneTotem", BoneTotem}, {"LilyPads", LilyPads}};
    return Assemble({{"Body", THEMES.at(decoration.theme)()}});
}

} // namespace content::buildings
