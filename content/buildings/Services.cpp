/*
 * Builds the park's service buildings, picked by function in Service. Each builder models its
 * parts around the middle of the footprint with the front towards -z, lifts them onto a floor
 * where it has one, and hands them to Assemble under names. Most sizes are fixed numbers that fit
 * together, so a wall that moves takes its doors, windows and roof with it only where they share a
 * constant or an expression. The helpers for clock, chart, helix and saddle return plain meshes
 * around their own origin, which the builders then place.
 */
#include "buildings/Buildings.h"
#include "buildings/Parts.h"

#include <stdexcept>

namespace content::buildings {
namespace {

// Height of the terrace's top. Whatever stands on a terrace is raised by this amount, so a new
// part without it would sink into the floor.
constexpr float TERRACE = 0.4f;

/// A raised floor that fills the footprint, with steps at the middle of its front.
Mesh Terrace(Vec2 size, Color color)
{
    constexpr float STEPS_DEPTH = 0.5f;
    // The slab gives up 0.5 of its depth to the steps and moves back by half of that, which keeps
    // its rear edge on the footprint. For a depth of 8 it runs from z = -3.5 to 4, and the steps
    // are placed at -3.5, where it begins.
    return Slab(RoundedRectOutline({size.x, size.y - STEPS_DEPTH}, 0.5f), TERRACE)
               .At(0, 0, STEPS_DEPTH / 2)
               .Paint(color) +
           Steps(3, 1, color.Lighter(0.3f)).At(0, 0, STEPS_DEPTH - size.y / 2);
}

Mesh Helix()
{
    constexpr int RUNGS = 9;
    std::vector<Knot> strand;
    Mesh rungs;
    for (int i = 0; i < RUNGS; ++i) {
        // Nine rungs at 45 degrees make eight gaps, so the strand completes exactly one turn while
        // it climbs 8 * 0.46 = 3.68.
        const Vec3 end = OnCircle(0.75f, 45.0f * i + 90) + Vec3(0, 0.46f * i, 0);
        strand.push_back({end, 0.17f});
        // Negating x and z gives the point straight across the axis at the same height. The second
        // strand, a copy turned by 180 degrees, passes through those same points.
        rungs += Beam(end, end * Vec3(-1, 1, -1), 0.13f).Paint(i % 2 == 0 ? COIN : WHITE);
    }
    const Mesh tube = Sweep(strand, 5, 2);
    return rungs + tube.Paint(PINK) + tube.TurnY(180).Paint(BLUE);
}

Model ResearchCentre(Vec2 size)
{
    // Shared by the hall and the incubator, so that the glass dome stays above the hall when the
    // hall is moved.
    constexpr Vec3 HALL{1.3f, 0, 0.4f};
    Mesh hall = Cylinder(2.75f, 3.1f, 16).Paint(WHITE).PaintIn(Below(0.5f), TEAL) +
                Cylinder(2.95f, 0.35f, 16, 0.1f).At(0, 3, 0).Paint(TEAL);
    // The windows are first moved out to the wall and then turned, which carries them 45 degrees
    // around the hall. Turning them first would leave them at the front, facing askew.
    hall += Door(1.7f, 2.4f, WINDOW, TEAL).At(0, 0, -2.72f) +
            Window(0.9f, 1.3f, STEEL).At(0, 1.1f, -2.7f).TurnY(45).Mirrored();
    Mesh wing =
        Block({3.6f, 2.5f, 4.4f}, 0.2f).Paint(WHITE) + Block({3.8f, 0.3f, 4.6f}, 0.1f).At(0, 2.4f, 0).Paint(TEAL);
    wing += Block({2.2f, 0.9f, 0.1f}).At(-0.3f, 1, -2.2f).Gradient(BLUE, WINDOW) +
            Cylinder(1, 0.3f, 10).At(-0.5f, 2.7f, 0).Paint(WHITE);
    const Mesh flask =
        Lathe({{0.5f, 0}, {0.55f, 0.15f}, {0.16f, 0.9f}, {0.16f, 1.25f}, {0.24f, 1.3f}, {0, 1.3f}}, 8).Paint(WINDOW);
    // Both flasks come from one clear mesh whose lower 0.6 is recoloured as the liquid. The small
    // one is scaled after painting, so its liquid keeps the same share of the height.
    const Mesh flasks = flask.PaintIn(Below(0.6f), 0x7CE84A).At(-3.6f, 0, -2.2f) +
                        flask.PaintIn(Below(0.6f), RARE).Scale(0.75f).At(-2.5f, 0, -2.3f);

    Mesh incubator = Disc(2.4f, 16).At(0, 0.02f, 0).Paint(0xC6FFF0).Use(GLOW) +
                     Torus(0.9f, 0.25f, 10, 4).At(0, 0.2f, 0).Paint(GOLD) + Egg(2.3f, 12);
    incubator += Dome(2.45f, 2.9f, 16).Paint(WINDOW).Use({.name = "Glass", .alpha = 0.3f, .slot = 1});
    // Half a ring is stood upright and then stretched in height: 2.47 * 1.18 is about 2.91, just
    // outside the glass dome, which is 2.9 high. The stretch has to follow TurnZ, because before
    // it the ring has no height to stretch.
    incubator += Torus(2.47f, 0.07f, 10, 3, 180).TurnZ(90).Scale({1, 1.18f, 1}).TurnY(50).Mirrored().Paint(WHITE);
    return Assemble(
        {{"Terrace", Terrace(size, 0xCFDCE6)},
         {"Hall", (hall.At(HALL) + wing.At(-2.4f, 0, 0.7f) + flasks).At(0, TERRACE, 0)},
         {"Roof", incubator.At(HALL + Vec3(0, TERRACE + 3.35f, 0)) + Helix().At(-2.9f, TERRACE + 3.1f, 0.7f)}});
}

Mesh Clock()
{
    // The hands are upright already, while the two discs are made lying down and have to be turned
    // to the front. The white disc then ends at z = -0.18, so hands at -0.2 with a depth of 0.05
    // stick out of it slightly.
    const Mesh hands = Block({0.12f, 0.58f, 0.05f}) + Block({0.14f, 0.42f, 0.05f}).TurnZ(-115);
    return (Cylinder(0.9f, 0.14f, 14).Paint(GOLD) + Cylinder(0.74f, 0.18f, 14).Paint(WHITE)).TurnX(-90) +
           hands.At(0, 0, -0.2f).Paint(INK);
}

/// Rising bars under an arrow.
Mesh Chart()
{
    Mesh chart;
    // The bars are 0.7, 1.25 and 1.8 high, with the middle one at x = 0.
    for (int i = 0; i < 3; ++i)
        chart += Block({0.6f, 0.7f + 0.55f * i, 0.6f})
                     .At(0.72f * (i - 1), 0, 0)
                     .Paint(std::array{REFUSAL, COIN, CONFIRM}[i]);
    const Outline arrow{{0, 1.2f},    {0.45f, 0.55f},  {0.15f, 0.55f}, {0.15f, -1},
                        {-0.15f, -1}, {-0.15f, 0.55f}, {-0.45f, 0.55f}};
    // The arrow is drawn pointing up; the turn by -52 degrees leans it towards +x, the side of the
    // tallest bar.
    return chart + Extrude(arrow, 0.25f).TurnZ(-52).At(-0.1f, 2, 0).Paint(WHITE);
}

Model ManagementCentre(Vec2 size)
{
    constexpr Color BRICK = 0xF2A477;
    // WALL carries the main roof, the trim and the signs, and TOWER carries the tower's roof and
    // flag, so either height can change without moving those by hand.
    constexpr float WALL = 3.4f, TOWER = 6.3f;
    Mesh house = Block({8.2f, WALL, 4.4f}).Paint(BRICK).PaintIn(Below(0.6f), CARD) +
                 Block({8.4f, 0.25f, 4.6f}).At(0, WALL - 0.25f, 0).Paint(CARD);
    house += Window(0.95f, 1.7f, WHITE).Row(2, {1.25f, 0, 0}).At(2.75f, 0.9f, -2.2f).Mirrored();
    // The row is turned after it is laid out, so it runs along the side wall and faces +x; the
    // mirrored copy serves the other side.
    house += Window(0.95f, 1.7f, WHITE).Row(2, {1.6f, 0, 0}).TurnY(-90).At(4.1f, 0.9f, 0).Mirrored();
    house += HipRoof({8.8f, 1.3f, 5}, 1.4f, BLUE).At(0, WALL, 0);
    Mesh tower = Block({2.6f, TOWER, 2.4f}).Paint(CARD) + Block({2.8f, 0.22f, 2.6f}).At(0, WALL - 0.2f, 0).Paint(BRICK);
    tower += Door(1.7f, 2.5f, DARK_WOOD, BRICK).At(0, 0, -1.2f) + Clock().At(0, 4.65f, -1.2f);
    tower += HipRoof({3.1f, 1.7f, 2.9f}, 1.3f, BLUE).At(0, TOWER, 0) + Pennant(1.4f, REFUSAL).At(0, TOWER + 1.6f, 0);
    const Mesh signs = Chart().At(2.85f, WALL + 0.9f, 0.4f) + Gem(1).At(-2.75f, WALL + 2.1f, 0.4f);
    return Assemble({{"Terrace", Terrace(size, STONE) +
                                     Planter(WHITE, PINK).Row(2, {1.4f, 0, 0}).At(2.9f, TERRACE, -2.4f).Mirrored()},
                     {"House", (house.At(0, 0, 0.9f) + tower.At(0, 0, -1.1f)).At(0, TERRACE, 0)},
                     {"Signs", signs.At(0, TERRACE, 0)}});
}

Model Bank(Vec2 size)
{
    constexpr float WALL = 3.6f;
    constexpr Color COPPER = 0x37A98A;
    Mesh house = Block({7, WALL, 3.8f}).At(0, 0, 0.9f).Paint(SAND.Lighter(0.3f));
    // The columns stand at z = -1.8, in front of the wall at -1, and leave a porch between. The
    // roof slab, placed below at z = 0.3, runs from -2.25 to 2.85 and so covers both the columns
    // and the rear wall.
    house += Column(0.34f, WALL, WHITE).Row(2, {1.6f, 0, 0}).At(2.25f, 0, -1.8f).Mirrored();
    house += Window(0.9f, 1.7f, WHITE).Row(2, {1.6f, 0, 0}).TurnY(-90).At(3.5f, 1, 0.9f).Mirrored();
    // The vault door is stacked lying down: a wide disc 0.2 high, a narrower one 0.3 high, and the
    // wheel at 0.38. Turned to the front, that order of heights becomes the order of depth. Three
    // bars through the middle give the wheel six spokes.
    const Mesh vault = Cylinder(1.15f, 0.2f, 12).Paint(NAVY) + Cylinder(0.92f, 0.3f, 12).Paint(STEEL) +
                       (Torus(0.42f, 0.07f, 8, 3) + Box({0.09f, 0.09f, 1.15f}).Ring(3)).At(0, 0.38f, 0).Paint(GOLD);
    house += vault.TurnX(-90).At(0, 1.2f, -1);
    Mesh roof = Block({7.4f, 0.45f, 5.1f}).Paint(WHITE) + GableRoof({7.8f, 1.5f, 5.3f}, COPPER, CARD).At(0, 0.45f, 0);
    roof += Star(0.5f).At(0, 1, -2.45f) + Cylinder(0.9f, 0.7f, 10).At(0, 1.5f, 0).Paint(WHITE);
    const Mesh sack = Ellipsoid({0.5f, 0.48f, 0.45f}, 6).At(0, 0.42f, 0).Paint(PLANKS) +
                      Cone(0.1f, 0.3f, 6, 0.28f).At(0, 0.82f, 0).Paint(GOLD);
    return Assemble({{"Terrace", Terrace(size, STONE) + sack.At(2.25f, TERRACE, -2.05f).Mirrored()},
                     {"House", (house + roof.At(0, WALL, 0.3f)).At(0, TERRACE, 0)},
                     {"Sign", Coin(1.7f).Scale({1, 1, 1.5f}).TurnX(20).At(0, TERRACE + WALL + 3.65f, 0.7f)}});
}

/// A huge dinosaur hood with a stage curtain in its mouth.
Model CostumeHouse(Vec2 size)
{
    constexpr Color HIDE = 0x5BC65A;
    // A dome of size 1 is stretched, so the scale gives the hood's half width, height and half
    // depth directly.
    Mesh hood = Dome(1, 1, 16).Scale({3.1f, 5.2f, 2.4f}).At(0, 0, 0.5f).Paint(HIDE);
    hood += RoundedBox({3.7f, 1.35f, 2.7f}, 0.6f, 3).At(0, 3.2f, -1.15f).Paint(HIDE.Lighter(0.15f));
    hood += Ellipsoid({0.2f, 0.1f, 0.26f}, 6).At(0.6f, 3.86f, -1.85f).Mirrored().Paint(LEAF.Darker(0.4f));
    hood += Sphere(0.9f).At(1.15f, 4.65f, -0.05f).Mirrored().Paint(HIDE) + Eyes(0.7f, 2.3f).At(0, 4.72f, -0.45f);
    hood += Spike({0, 2.7f, -2.2f}, {0, 2.1f, -2.25f}, 0.26f).Row(5, {0.6f, 0, 0}).Paint(WHITE);
    // The squared term lets the spikes drop faster towards the back, as the hood does. Their bases
    // lie at 4.9, 4.35 and 2.7; at the last one, z = 2.3, the hood is still about 3.4 high, so the
    // base stays hidden inside it.
    for (int i = 0; i < 3; ++i)
        hood += Spike({0, 4.9f - 0.55f * i * i, 0.4f + 0.95f * i}, {0, 6.6f - 0.6f * i * i, 0.4f + 1.25f * i}, 0.65f)
                    .Paint(VIDEO);
    // The dark block ends at z = -1.95 and the curtains hang around -1.98, so they cover its
    // edges. Its colour makes a solid block look like an open mouth.
    hood += Block({3.1f, 2.7f, 1}).At(0, 0, -1.45f).Paint(0x5A2340) +
            Block({1.4f, 0.08f, 1.2f}).At(0, 0, -1.95f).Paint(PINK);
    hood += Lathe({{0.26f, 0}, {0.16f, 1}, {0.34f, 2.7f}}, 6)
                .Row(2, {0.4f, 0, 0})
                .At(1.25f, 0, -1.98f)
                .Mirrored()
                .Paint(REFUSAL);

    Mesh rail =
        (Beam({-0.7f, 2, 0}, {0.7f, 2, 0}, 0.09f) + Block({0.09f, 2, 0.09f}).At(0.7f, 0, 0).Mirrored()).Paint(GOLD);
    const Outline shirt{{-0.3f, 0},   {0.3f, 0},     {0.3f, 0.7f},    {0.5f, 0.6f},  {0.62f, 0.85f},
                        {0.2f, 1.1f}, {-0.2f, 1.1f}, {-0.62f, 0.85f}, {-0.5f, 0.6f}, {-0.3f, 0.7f}};
    // The shirt's collar reaches 0.85 + 1.1 = 1.95, just under the middle of the bar at 2, so it
    // seems to hang there.
    rail += Extrude(shirt, 0.2f).At(0, 0.85f, -0.05f).Paint(VIDEO);
    const Mesh mirror = Window(1.2f, 2.2f, GOLD).TurnX(8).TurnY(20);
    return Assemble({{"Terrace", Terrace(size, 0xD9BDF5)},
                     {"House", hood.At(0, TERRACE, 0)},
                     {"Wardrobe", rail.TurnY(-15).At(-3, TERRACE, -1.8f) + mirror.At(3, TERRACE, -1.8f)}});
}

/// A saddle on a barrel, as riders sit on a dinosaur's back.
Mesh Saddle()
{
    constexpr Color LEATHER = 0xA0522D;
    Mesh saddle = Ellipsoid({0.75f, 0.28f, 0.95f}, 10).Paint(LEATHER) +
                  Ellipsoid({0.55f, 0.2f, 0.7f}, 8).At(0, 0.14f, 0.05f).Paint(LEATHER.Lighter(0.25f));
    saddle += Cylinder(0.16f, 0.45f, 6).At(0, 0.15f, -0.7f).Paint(LEATHER.Darker(0.2f)) +
              Sphere(0.2f, 6).At(0, 0.62f, -0.7f).Paint(GOLD);
    // The ring is made flat and stood on edge before it moves to the side, where it hangs as a
    // stirrup.
    saddle += Torus(0.2f, 0.05f, 8, 3).TurnZ(90).At(0.78f, -0.4f, 0).Mirrored().Paint(STEEL);
    return saddle;
}

/// A timber stable with its doors open and a saddle over them.
Model Saddlery(Vec2 size)
{
    constexpr float WALL = 2.9f;
    constexpr Color BARN = 0xD2553F;
    Mesh house = Block({size.x - 0.6f, WALL, size.y - 1.4f}).At(0, 0, 0.5f).Paint(BARN);
    house += Block({size.x - 0.4f, 0.3f, size.y - 1.2f}).At(0, WALL - 0.3f, 0.5f).Paint(WHITE);
    // The expression is the front wall, worked out from the house's depth and its shift of 0.5:
    // for a size.y of 6 it is -1.8. The door comes 0.02 before it and the windows 0.03, so they do
    // not share its plane.
    house += Door(1.8f, 2.2f, DARK_WOOD, WHITE).At(0, 0, 0.5f - (size.y - 1.4f) / 2 - 0.02f);
    house += Window(0.8f, 0.8f, WHITE).At(1.6f, 1.3f, 0.5f - (size.y - 1.4f) / 2 - 0.03f).Mirrored();
    const Mesh roof = GableRoof({size.x, 1.4f, size.y - 0.8f}, DARK_WOOD, WHITE).TurnY(90).At(0, WALL, 0.5f);
    const Mesh sign = Saddle().Scale(1.3f).TurnX(-15).At(0, WALL + 2, 0.3f - size.y / 4);
    const Mesh yard = Barrel(0.9f).At(-size.x / 2 + 0.6f, 0, -size.y / 2 + 0.7f) +
                      Saddle().Scale(0.6f).At(-size.x / 2 + 0.6f, 1.05f, -size.y / 2 + 0.7f) +
                      Lamp(2.2f, DARK_WOOD).At(size.x / 2 - 0.5f, 0, -size.y / 2 + 0.6f);
    return Assemble({{"Terrace", Terrace(size, PLANKS)},
                     {"House", (house + roof).At(0, TERRACE, 0)},
                     {"Sign", sign.At(0, TERRACE, 0) + yard}});
}

/// Flat, because it is walked on.
Model Helipad(Vec2 size)
{
    constexpr int LIGHTS = 8;
    const float radius = size.x / 2 - 0.7f;
    // The markings are kept apart by tiny steps: slab at 0.08, disc at 0.1, rings at 0.12 and the
    // letter at 0.13. Equal heights would flicker, and larger steps would spoil the flat floor.
    Mesh pad =
        Slab(RoundedRectOutline(size, 1.6f, 3), 0.08f).Paint(STONE) + Disc(radius, 24).At(0, 0.1f, 0).Paint(0x56688C);
    pad += Lathe({{radius + 0.3f, 0.12f}, {radius - 0.1f, 0.12f}}, 24).PaintWedges(24, {COIN, BLACK});
    pad += Lathe({{3.1f, 0.12f}, {2.8f, 0.12f}}, 24).Paint(WHITE);
    pad += (Block({0.6f, 0.13f, 3.2f}).At(1, 0, 0).Mirrored() + Block({1.4f, 0.13f, 0.6f})).Paint(WHITE);
    // Eight lights are 45 degrees apart; the extra turn by half of that, 22.5, keeps them off the
    // pad's axes. They stand 0.55 outside the disc, beyond the striped ring, which ends at 0.3.
    const Mesh lights =
        Dome(0.2f, 0.26f, 6).At(0, 0.08f, radius + 0.55f).Ring(LIGHTS).TurnY(180.0f / LIGHTS).Paint(VIDEO).Use(GLOW);
    Mesh sock;
    // Each cone starts with the radius at which the one before ended: 0.42 to 0.36, then 0.36 to
    // 0.3. Change both formulas together, or the sock gets ledges.
    for (int i = 0; i < 4; ++i)
        sock += Cone(0.42f - 0.06f * i, 0.45f, 7, 0.36f - 0.06f * i)
                    .At(0, 0.45f * i, 0)
                    .Paint(i % 2 == 0 ? REFUSAL : WHITE);
    // A turn by -90 degrees would lay the sock level, so -102 lets it droop by 12.
    const Mesh mast = Cylinder(0.09f, 3.8f, 5).Paint(WHITE) + sock.TurnZ(-102).At(0, 3.45f, 0);
    const Vec2 corner = size / 2.0f - 0.8f;
    return Assemble(
        {{"Pad", pad},
         {"Lights", lights + mast.At(-corner.x, 0, corner.y) + Lamp(2.4f, NAVY).At(corner.x, 0, corner.y)}});
}

Model TaskBoard(Vec2 size)
{
    Mesh board = Box({size.x - 0.4f, 2.1f, 0.2f}).Paint(DARK_WOOD) + Box({size.x - 0.75f, 1.75f, 0.24f}).Paint(PLANKS);
    for (int i = 0; i < 3; ++i) {
        // The array's type is written out because its list mixes a named colour with plain
        // numbers, from which it could not be deduced.
        const Mesh note = Box({0.8f, 1.15f, 0.04f}).Paint(std::array<Color, 3>{WHITE, 0xFFF09A, 0xCDEEFF}[i]) +
                          Box({0.54f, 0.07f, 0.07f}).Row(3, {0, 0.22f, 0}).At(0, -0.12f, 0).Paint(STEEL) +
                          Sphere(0.1f, 4).At(0, 0.42f, -0.05f).Paint(Festive(2 * i));
        // The notes are tilted by 7, 1 and -5 degrees to look pinned up by hand. The turn comes
        // before the move, so each tilts about its own middle.
        board += note.TurnZ(7.0f - 6 * i).At(1.02f * (i - 1), -0.05f, -0.15f);
    }
    const Mesh posts = Block({0.28f, 3.3f, 0.28f}).At(size.x / 2 - 0.2f, 0, 0.1f).Mirrored().Paint(WOOD);
    return Assemble(
        {{"Board", posts + board.TurnX(14).At(0, 1.8f, -0.1f) +
                       GableRoof({1.1f, 0.4f, size.x + 0.3f}, CONFIRM, WOOD).TurnY(90).At(0, 3.25f, 0.2f)}});
}

Model Mailbox()
{
    Mesh box = Extrude(ArchOutline(1.05f, 1.05f), 1.3f, 0.06f).Paint(REFUSAL);
    box += Box({0.66f, 0.44f, 0.05f}).At(0, 0.45f, -0.66f).Paint(WHITE) +
           Extrude({{-0.33f, 0.67f}, {0.33f, 0.67f}, {0, 0.4f}}, 0.06f).At(0, 0, -0.68f).Paint(SAND);
    box += Pennant(1.6f, COIN).Scale(0.55f).At(0.55f, 0.5f, 0);
    // The post is 1.3 high, the same as the lift of the box, so both numbers have to change
    // together.
    return Assemble({{"Box", box.At(0, 1.3f, 0) + Block({0.28f, 1.3f, 0.28f}).Paint(DARK_WOOD) +
                                 Cylinder(0.55f, 0.15f, 8).Paint(STONE)}});
}

} // namespace

// Some functions need no size or share nothing with their neighbours, so the choice is a plain
// switch. A function without a case here throws std::invalid_argument with the service's id, so a
// new service needs a case as well as a builder.
Model Service(const park::Construction& service)
{
    const Vec2 size = service.footprint.Size();
    switch (service.function) {
    case park::Function::Research: return ResearchCentre(size);
    case park::Function::Management: return ManagementCentre(size);
    case park::Function::Bank: return Bank(size);
    case park::Function::Costume: return CostumeHouse(size);
    case park::Function::Helipad: return Helipad(size);
    case park::Function::TaskBoard: return TaskBoard(size);
    case park::Function::Mail: return Mailbox();
    case park::Function::Store: return Saddlery(size);
    default: throw std::invalid_argument(service.id + " is no service");
    }
}

} // namespace content::buildings
