/*
 * Holds the hats, accessories and complete costumes that people of different kinds share. Hat
 * functions return a mesh in hat space for the caller to scale, extend and pass to PutOn, while
 * the Add and DressAs functions change the Person directly. Shapes mostly ask the Person for their
 * number of sides, so one function serves both crowd and avatar. Chest marks rely on layers: shirt
 * 1, tie and buttons 2, scarf knot 3.
 */
#include "people/Wardrobe.h"

namespace content::wardrobe {
namespace {

using namespace palette;

constexpr Color NAVY = 0x2C4C9C;

// The outline is drawn upright and tipped forward. The 4 degrees beyond a right angle make the
// front edge dip slightly.
Mesh Peak(Color color)
{
    return Puff({{-0.78f, 0}, {-0.68f, 0.7f}, {-0.3f, 0.98f}, {0.3f, 0.98f}, {0.68f, 0.7f}, {0.78f, 0}}, 0.14f)
        .TurnX(94)
        .At(0, 0.06f, 0.5f)
        .Paint(color);
}

} // namespace

// Brim, band and crown are separate so that each can have its colour. They meet at shared profile
// points, (0.92, 0.1) and (0.88, 0.3), and use the same number of sides; a change to one alone
// opens a gap. The crown's shoulder is at 0.9 * height, so height must stay above 0.34 for it to
// rise from the band.
Mesh BrimmedHat(const Person& person, Color color, Color band, float brim, float height)
{
    const int sides = person.Sides(7, 14);
    return Lathe({{0, 0}, {brim, -0.04f}, {0.92f, 0.1f}}, sides).Paint(color) +
           Lathe({{0.92f, 0.1f}, {0.88f, 0.3f}}, sides).Paint(band) +
           Lathe({{0.88f, 0.3f}, {0.66f, 0.9f * height}, {0, height}}, sides, 180).Paint(color);
}

Mesh TopHat(const Person& person, Color color, Color band)
{
    const int sides = person.Sides(8);
    return Lathe({{0, 0.1f}, {1.2f, 0.14f}, {0.7f, 0.22f}}, sides).Paint(color) +
           Lathe({{0.7f, 0.22f}, {0.71f, 0.48f}}, sides).Paint(band) +
           Lathe({{0.71f, 0.48f}, {0.8f, 1.25f}, {0, 1.25f}}, sides).Paint(color);
}

Mesh Cap(const Person& person, Color color, Color peak)
{
    return Dome(1.04f, 0.72f, person.Sides(9)).At(0, -0.04f, 0).Paint(color) + Peak(peak);
}

Mesh PeakedCap(const Person& person, Color color, Color peak)
{
    const int sides = person.Sides(9);
    return Lathe({{1.02f, -0.04f}, {1, 0.24f}}, sides).Paint(peak) +
           Lathe({{1, 0.24f}, {1.22f, 0.52f}, {0, 0.74f}}, sides).Paint(color) + Peak(peak) +
           Puff(StarOutline(0.24f, 0.13f), 0.14f).At(0, 0.36f, 1.14f).Paint(COIN);
}

Mesh Beret(const Person& person, Color color)
{
    return (Lathe({{0.75f, 0}, {1.1f, 0.25f}, {0.7f, 0.52f}, {0, 0.58f}}, person.Sides(8), 180) +
            Spike({0, 0.5f, 0}, {0, 0.85f, 0}, 0.1f, 3))
        .TurnZ(-14)
        .At(0.05f, 0.1f, 0)
        .Paint(color);
}

Mesh Toque(const Person& person)
{
    return Lathe({{0.85f, 0}, {0.75f, 0.55f}, {1.1f, 0.85f}, {0.85f, 1.25f}, {0, 1.35f}}, person.Sides(7, 13), 180)
        .Gradient(0xE4E8F2, WHITE);
}

Mesh SailorHat(const Person& person)
{
    const int sides = person.Sides(8);
    return Lathe({{0.92f, 0}, {0.9f, 0.24f}}, sides).Paint(NAVY) +
           Lathe({{0.9f, 0.24f}, {1.08f, 0.45f}, {0, 0.62f}}, sides) + Bead(0.2f).At(0, 0.72f, 0).Paint(REFUSAL);
}

// The five points are copies of one spike and do not depend on sides. The disc matches the rim's
// radius of 0.76 at y = 0.58 and closes the opening.
Mesh Crown(int sides)
{
    const Mesh point = Spike({0, 0.4f, 0.56f}, {0, 1.15f, 0.8f}, 0.3f, 3);
    return (Lathe({{0.68f, 0.1f}, {0.76f, 0.58f}}, sides) + point.Ring(5)).Gradient(0xF5A623, 0xFFE566) +
           Disc(0.76f, sides).At(0, 0.58f, 0).Paint(REFUSAL);
}

Mesh Bead(float radius)
{
    return Lathe({{0, -radius}, {radius, 0}, {0, radius}}, 5);
}

void AddBackpack(Person& person, Color color)
{
    Mesh pack = Lathe({{0, -0.3f}, {0.4f, -0.28f}, {0.36f, 0.2f}, {0, 0.32f}}, person.Sides(5), 75).TurnY(180);
    pack = pack.Scale({1, 1, 0.7f}).Gradient(color.Darker(0.15f), color).At(0, 1.02f, -0.48f);
    // The half against the back lies inside the trunk.
    constexpr float BACK = -0.4f;
    // The limit is tested after the pack has been scaled and placed, so it is a position on the
    // body. Triangles with even one corner at or behind -0.4 are kept.
    std::erase_if(pack.triangles, [](const Triangle& triangle) {
        return std::ranges::all_of(triangle.corners, [](const Vertex& corner) { return corner.position.z > BACK; });
    });
    person.OnBody(pack);
}

void AddCape(Person& person, Color color, const Material& material)
{
    // The full bell is cut at z = -0.12, leaving only the part behind the body. What remains is an
    // open sheet, so it is drawn from both sides.
    const Mesh cloth = Lathe({{0.8f, 0.3f}, {0.5f, 1.3f}, {0.25f, 1.48f}}, person.Sides(8, 10), 180)
                           .Without(Beyond({0, 0, -0.12f}, {0, 0, 1}));
    person.OnBody(cloth.TwoSided().Paint(color).Use(material));
}

void AddScarf(Person& person, Color color)
{
    person.OnBody(Lathe({{0.4f, 1.24f}, {0.47f, 1.35f}, {0.3f, 1.47f}}, person.Sides(6, 11), 180)
                      .Scale({1, 1, 0.9f})
                      .Paint(color));
    // The knot is on layer 3 to lie over a shirt and tie.
    person.MarkChest({0, 1.18f}, {{-0.2f, 0.1f}, {0, -0.2f}, {0.2f, 0.1f}, {0, 0.1f}}, color, 3);
}

void AddShirtAndTie(Person& person, Color tie)
{
    person.MarkChest({0, 1.22f}, {{-0.2f, 0.12f}, {0, -0.4f}, {0.2f, 0.12f}, {0, 0.12f}}, WHITE);
    person.MarkChest({0, 1.15f}, {{0, 0.16f}, {-0.07f, -0.14f}, {0, -0.28f}, {0.07f, -0.14f}}, tie, 2);
}

void AddBowTie(Person& person, Color color)
{
    // The spike narrows from x = 0.2 to a point at the origin, so it and its mirror image meet at
    // the knot.
    person.OnBody(Spike({0.2f, 0, 0}, {}, 0.11f, 4).Mirrored().At(0, 1.26f, 0.39f).Paint(color));
}

void AddButtons(Person& person, Color color, float x)
{
    // Chest marks are not paired as face marks are, so an x other than 0 gives a single row off to
    // one side.
    for (const float y : {0.9f, 1.1f})
        person.MarkChest({x, y}, CircleOutline(0.05f, person.Sides(4)), color, 2);
}

void AddDungarees(Person& person, Color color)
{
    person.MarkChest({0, 0.92f}, Rectangle(0.46f, 0.36f), color);
    for (const float x : {-0.17f, 0.17f})
        person.MarkChest({x, 1.2f}, Oval(0.12f, 0.4f, 4), color);
}

void AddGlasses(Person& person, Color frame)
{
    // The ring is turned to face forward, then 16 degrees outwards to follow the curve of the
    // face. Its x of 0.36 is that of the eyes' default place.
    const Mesh rim = Lathe({{0.34f, 0}, {0.26f, 0.03f}}, person.Sides(7)).TurnX(90).TurnY(16).At(0.36f, 0.03f, 0.98f);
    person.OnHead(rim.Paint(frame).Mirrored());
}

void AddSunglasses(Person& person)
{
    // The outline starts at x = 0, so the lens and its mirror image join in the middle without a
    // separate bridge.
    person.OnHead(Extrude({{0, 0.2f}, {0.68f, 0.24f}, {0.6f, -0.18f}, {0.18f, -0.2f}}, 0.05f)
                      .TurnY(18)
                      .At(0, 0.04f, 1.06f)
                      .Paint(BLACK)
                      .Mirrored());
}

void DressAsChef(Person& person)
{
    person.Wear({WHITE, 0x4A5060, BLACK});
    AddScarf(person, REFUSAL);
    AddButtons(person, BLACK, 0.14f);
    person.PutOn(Toque(person));
}

void DressAsSailor(Person& person)
{
    person.Wear({WHITE, NAVY, BLACK});
    for (const float y : {0.92f, 1.12f})
        person.Belt(y, 0.1f, BLUE);
    person.PutOn(SailorHat(person));
}

// Adds no hat, which leaves the head free for the caller's hair or ears.
void DressAsScientist(Person& person)
{
    person.Wear({.top = 0xF4FAFF, .trousers = 0x4A5878, .robe = true});
    person.MarkChest({0, 1.15f}, {{-0.17f, 0.17f}, {0, -0.4f}, {0.17f, 0.17f}, {0, 0.17f}}, SEA);
    person.MarkChest({0.27f, 0.88f}, Oval(0.1f, 0.24f, 4), CONFIRM);
    AddGlasses(person, 0x1F9AB0);
}

} // namespace content::wardrobe
