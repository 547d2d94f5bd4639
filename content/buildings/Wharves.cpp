/*
 * Dresses a pier with a landing at its head and, unless it is the starter wharf, with a wing of
 * decking on each side. `Wharf` chooses between the plain jetty and the full set, then picks
 * colours and landmark by where the wharf lies. Office, cargo and landmarks are built about their
 * own origin with y = 0 as the deck, and `Wharf` sets them on the wings.
 */
#include "buildings/Buildings.h"
#include "buildings/Parts.h"

// The pier itself belongs to the land. A wharf keeps to its edges and to the water on either side.
namespace content::buildings {
namespace {

// Heights here count from the floor, so the sea's level is taken relative to it.
constexpr float WATER_LEVEL = park::SEA_LEVEL - park::FLOOR_HEIGHT;
constexpr float WING_WIDTH = 3.5f;

Mesh Pile(float height)
{
    // Reaches from 1 below the water up to `height`, whatever the water level is.
    return Cylinder(0.28f, height - WATER_LEVEL + 1, 6)
        .At(0, WATER_LEVEL - 1, 0)
        .Paint(DARK_WOOD)
        .PaintIn(Above(height - 0.02f), PLANKS);
}

/// The head of the pier: a ladder between two mooring posts.
Mesh Landing(Vec2 half)
{
    const Mesh ladder = Block({0.14f, 3.9f, 0.14f}).At(0.6f, 0, 0).Mirrored() +
                        Box({1.2f, 0.12f, 0.12f}).Row(6, {0, 0.5f, 0}).At(0, 1.7f, 0);
    const Mesh post = Pile(1) + Lathe({{0.35f, 0.35f}, {0.35f, 0.7f}, {0.2f, 0.72f}}, 6).Paint(SAND);
    const Mesh side = post.At(half.x - 0.2f, 0, 0) + LifeRing(0.6f).At(half.x - 1.5f, -0.7f, -0.1f);
    return (ladder.At(0, WATER_LEVEL - 0.2f, 0).Paint(WHITE) + side.Mirrored()).At(0, 0, -half.y - 0.2f);
}

Mesh Wing(float depth, Color boards)
{
    // Rounds down to whole boards and shares the depth among them: 6.4 gives 8 boards 0.8 apart,
    // each 0.74 deep with a gap of 0.06. The depth must be at least 0.75, or the count to divide
    // by is 0.
    const int count = static_cast<int>(depth / 0.75f);
    return Block({WING_WIDTH, 0.3f, depth / count - 0.06f})
               .Row(count, {0, 0, depth / count})
               .At(0, -0.3f, 0)
               .Paint(boards) +
           Pile(0.35f).Row(2, {WING_WIDTH - 0.3f, 0, 0}).Row(2, {0, 0, depth - 0.3f});
}

Mesh Lighthouse(const Mood& mood)
{
    constexpr int BANDS = 4;
    constexpr float HEIGHT = 4.4f;
    Mesh tower = Cylinder(1.45f, 0.4f, 12).Paint(mood.masonry);
    for (int i = 0; i < BANDS; ++i) {
        // Neighbouring bands share a ring, so no gap opens between them. The radius shrinks from
        // 1.25 to 0.81 while the height climbs by 1.1 a band.
        const auto ring = [](int band) { return Vec2(1.25f - 0.11f * band, HEIGHT * band / BANDS); };
        tower += Lathe({ring(i), ring(i + 1)}, 12).Paint(i % 2 == 0 ? WHITE : mood.roof);
    }
    tower += Cylinder(1.15f, 0.2f, 12).At(0, HEIGHT, 0).Paint(WHITE) +
             Cylinder(0.62f, 1.2f, 8).At(0, HEIGHT + 0.2f, 0).Paint(0xFFE066).Use(GLOW);
    return tower + Spire(0.82f, 0.9f, mood.roof, mood.roof).At(0, HEIGHT + 1.4f, 0) +
           Door(0.9f, 1.3f, NAVY, WHITE).At(0, 0.4f, -1.15f);
}

Mesh Crane(const Mood& mood)
{
    const Vec3 tip(0, 5.6f, -2.6f);
    Mesh crane =
        Frustum({2, 2}, {1.1f, 1.1f}, 2).Paint(mood.roof) + Block({1.7f, 1.4f, 1.9f}, 0.2f).At(0, 2, 0).Paint(COIN);
    crane += Block({1.76f, 0.6f, 1}).At(0, 2.55f, -0.5f).Paint(WINDOW);
    crane +=
        (Beam({0.45f, 3.2f, 0}, tip, 0.26f).Mirrored() + Beam({0, 3.2f, 0.7f}, {0, 4.9f, 0.7f}, 0.22f)).Paint(VIDEO);
    crane += (Beam({0, 4.9f, 0.7f}, tip, 0.08f) + Beam(tip, tip - Vec3(0, 2.2f, 0), 0.08f)).Paint(INK);
    // The crate reaches up to 2.4 + 1.1 = 3.5 and so hides the end of the cable at 3.4. The turn
    // comes last, because the jib is mirrored and aimed along -z before it.
    return (crane + Crate(1.1f).TurnY(30).At(tip - Vec3(0, 3.2f, 0))).TurnY(38);
}

Mesh Beacon(const Mood& mood)
{
    Mesh tower = Frustum({2.5f, 2.5f}, {1.7f, 1.7f}, 3.4f).Paint(mood.masonry) +
                 Block({2.2f, 0.3f, 2.2f}).At(0, 3.4f, 0).Paint(WHITE);
    tower += Block({0.4f, 0.45f, 0.4f}).At(0.9f, 3.7f, 0.9f).Ring(4).Paint(mood.roof) +
             Door(1, 1.6f, mood.roof, WHITE).TurnX(6).At(0, 0, -1.25f);
    return tower + Lathe({{0.3f, 0}, {0.75f, 0.9f}, {0.62f, 1.9f}, {0, 2.8f}}, 6)
                       .Flat()
                       .Gradient(RARE, 0xBDF2FF)
                       .Use({.name = "Gem", .emission = 0.4f})
                       .At(0, 3.7f, 0);
}

Mesh HarbourOffice(const Mood& mood)
{
    return Block({2.6f, 2.5f, 2.8f}).Paint(mood.wall).PaintIn(Below(0.5f), mood.masonry) +
           GableRoof({3.3f, 1.3f, 3.3f}, mood.roof, mood.wall).At(0, 2.5f, 0) +
           Window(1.4f, 1.3f, mood.timber).At(0, 0.7f, -1.4f) + LifeRing(0.42f).At(0, 2.85f, -1.5f);
}

Mesh Cargo()
{
    return Crate(1.1f).TurnY(10).At(-0.6f, 0, 0) + Crate(0.75f).TurnY(-20).At(-0.55f, 1.08f, 0) +
           Barrel(1.1f).At(0.75f, 0, -0.1f);
}

Model Jetty(Vec2 half)
{
    const Mesh rowingBoat = Hull({1.6f, 0.9f, 3.4f}, TEAL, WHITE, WOOD) +
                            Block({1.3f, 0.1f, 0.4f}).Row(2, {0, 0, 1}).At(0, 0.85f, -0.3f).Paint(PLANKS);
    const Mesh poles = Pile(1).At(half.x + 0.2f, 0, -1).Mirrored() + Pennant(2.4f, REFUSAL).At(half.x + 0.2f, 1, -1) +
                       Pennant(2.4f, COIN).At(-half.x - 0.2f, 1, -1);
    return Assemble({{"Landing", Landing(half) + poles},
                     {"Boat", rowingBoat.TurnY(12).At(-half.x - 1.7f, WATER_LEVEL - 0.2f, -2)}});
}

} // namespace

Model Wharf(const park::Construction& wharf)
{
    const Vec2 half = wharf.footprint.Size() / 2.0f;
    if (wharf.IsStarterWharf())
        return Jetty(half);

    // The area follows from the side of the middle line: 1 on x = 0, 2 where x is positive, 3
    // where it is negative. It decides both mood and landmark.
    const int area = wharf.root.x == 0 ? 1 : wharf.root.x > 0 ? 2 : 3;
    const Mood& mood = MoodOf(area);
    // Leaves 0.2 between the pier's edge and the wing.
    const float wingX = half.x + WING_WIDTH / 2 + 0.2f;
    const Mesh landmark = area == 1 ? Lighthouse(mood) : area == 2 ? Crane(mood) : Beacon(mood);
    // The lamps stand on the mooring posts of `Landing`, so the two places must change together.
    // Multiplying y by 3.6 lifts the bunting to the lamps' tops, 1 + 2.6.
    const Vec3 lamp(half.x - 0.2f, 1, -half.y - 0.2f);
    const Mesh lights =
        Lamp(2.6f, NAVY).At(lamp).Mirrored() + Bunting(lamp * Vec3(-1, 3.6f, 1), lamp * Vec3(1, 3.6f, 1), 0.35f);
    return Assemble({{"Landing", Landing(half) + Wing(6.4f, PLANKS).At(wingX, 0, -0.8f).Mirrored() + lights},
                     {"Office", HarbourOffice(mood).At(-wingX, 0, 0.3f) + Cargo().At(-wingX, 0, -2.9f)},
                     {"Landmark", landmark.At(wingX, 0, -2.1f) + Barrel(1).At(wingX + 0.9f, 0, 1.2f)}});
}

} // namespace content::buildings
