/*
 * Builds finished human figures: the avatar in one of its named outfits, and a uniformed
 * attendant. An outfit is a plain function that dresses the Person handed to it by reference.
 * Ranger finds that function by name in OUTFITS, creates a high-detail Person and runs the
 * function on it, while Attendant applies the same helpers to a low-detail one. Inside an outfit a
 * changed skull must come before eyes and face marks, and marks that overlap are told apart by
 * their layer. Hats are assembled in hat space and reach the head through PutOn.
 */
#include "people/Face.h"
#include "people/Humans.h"
#include "people/Wardrobe.h"

namespace content {
namespace {

using namespace palette;
using namespace wardrobe;

constexpr Color RED = 0xE23B3B;
constexpr Color CHARCOAL = 0x3A3A4C;
constexpr Color BONE = 0xF7F3E8;

// Outfits whose hood covers the hair call AddHumanFace alone instead of this.
void Bareheaded(Person& person, Color hair = RANGER_HAIR)
{
    AddHumanFace(person);
    AddHair(person, hair);
}

// The buckle is 0.16 high against the belt's 0.13, so it shows beyond the strap's edges. Layer 3
// also puts it above a shirt (layer 1) and a tie (layer 2), whose tips come down close to the
// belt.
void AddBuckledBelt(Person& person, Color color)
{
    person.Belt(0.8f, 0.13f, color);
    person.MarkChest({0, 0.8f}, Rectangle(0.18f, 0.16f), COIN, 3);
}

// Only the right half is modelled. It is tilted before At moves it; turned afterwards, it would
// swing around the centre of the head instead of its own.
void AddMoustache(Person& person, Color color)
{
    person.OnHead(Ellipsoid({0.22f, 0.09f, 0.08f}, 6).TurnZ(12).At(0.19f, -0.33f, 0.92f).Paint(color).Mirrored());
}

// The beard runs to a point at y = -0.85 - length, so a length of 0.65 ends at -1.5, well below a
// head of radius 1. The sweep is not painted and keeps the mesh's own colour, whereas the
// moustache is set to WHITE.
void AddBeard(Person& person, float length)
{
    person.OnHead(Sweep(
        {{{0, -0.45f, 0.35f}, 0.5f, 1.7f}, {{0, -0.85f, 0.62f}, 0.4f, 1.5f}, {{0, -0.85f - length, 0.85f}, 0}}, 8, 2));
    AddMoustache(person, WHITE);
}

// Radius and sideways offset are both 0.19, so the two tanks touch at the middle line. PaintIn has
// to follow Paint, which would otherwise cover the steel tops, and its limit of 1.26 is a height
// on the body because At has already been applied.
void AddTanks(Person& person, Color color)
{
    person.OnBody(Capsule(0.19f, 0.85f).At(0.19f, 0.6f, -0.52f).Paint(color).PaintIn(Above(1.26f), STEEL).Mirrored());
}

// Leans the badge back by 20 degrees before placing it. The place is in hat space, so the result
// must be added to the hat before PutOn.
Mesh HatBadge(const Outline& outline, Color color, Vec3 place)
{
    return Puff(outline, 0.14f).TurnX(-20).At(place).Paint(color);
}

void Classic(Person& person)
{
    Bareheaded(person);
    person.Wear({.top = 0xF2C879, .trousers = 0x3F7D4A, .shorts = true});
    AddBuckledBelt(person, DARK_WOOD);
    AddScarf(person, REFUSAL);
    AddBackpack(person, 0x2E9AA8);
    person.OnBody(Rod({-0.4f, 1.36f, -0.62f}, {0.4f, 1.36f, -0.62f}, 0.14f, 8).Paint(VIDEO));
    person.MarkChest({-0.24f, 1.04f}, StarOutline(0.1f, 0.055f), CONFIRM);
    person.PutOn(BrimmedHat(person, 0xF7DFA5, REFUSAL, 1.5f, 0.85f) +
                 HatBadge(StarOutline(0.22f, 0.12f), COIN, {0, 0.32f, 0.9f}));
}

void Redshirt(Person& person)
{
    Bareheaded(person);
    person.Wear({RED, 0x3F62B0, WHITE});
    person.MarkChest({0, 1.03f}, StarOutline(0.22f, 0.11f), WHITE);
    // The turn of 150 degrees carries the peak to the back of the head, 30 degrees away from
    // straight behind.
    person.PutOn(Cap(person, RED, WHITE).Scale(1.1f).TurnY(150));
}

void Gentleman(Person& person)
{
    Bareheaded(person, INK);
    person.Wear({.top = CHARCOAL, .trousers = 0x70748A, .shoes = BLACK, .gloves = WHITE});
    AddShirtAndTie(person, WHITE);
    AddBowTie(person, RED);
    AddMoustache(person, INK);
    person.PutOn(TopHat(person, CHARCOAL, RED).Scale(1.15f));
}

void Business(Person& person)
{
    Bareheaded(person, 0x3A2A2A);
    person.Wear({0x2F5AA8, 0x26488A, BLACK});
    AddShirtAndTie(person, VIDEO);
    AddGlasses(person, BLACK);
    // This tuft has the colour of the hair and is not mirrored, so the hair stands higher on one
    // side.
    person.OnHead(Ellipsoid({0.62f, 0.26f, 0.45f}).TurnZ(12).At(0.12f, 0.86f, 0.45f).Paint(0x3A2A2A));
}

void Skeleton(Person& person)
{
    // The recoloured skull must be set before the eyes and marks, which are laid on it.
    person.SetSkull(person.Skull().Paint(BONE));
    person.AddEyes({0.38f, 0}, 1.55f);
    person.MarkFace({0, -0.3f}, CircleOutline(0.11f, 3), BLACK);
    // Three passes give five teeth: x = 0 lies on the middle line and stays single, while 0.16 and
    // 0.32 come in pairs. The slope of 0.15 raises the outer teeth from y = -0.56 to -0.512, which
    // bends the row into a grin.
    for (const float x : {0.0f, 0.16f, 0.32f})
        person.MarkFace({x, -0.56f + 0.15f * x}, Oval(0.06f, 0.2f, 4), BLACK);
    person.OnHead(Hood(person, CHARCOAL));
    person.Wear({.top = CHARCOAL, .trousers = CHARCOAL, .shoes = BONE, .gloves = BONE});
    for (const float y : {0.86f, 1.02f, 1.18f})
        person.Belt(y, 0.07f, BONE);
    // At 0.44 high, the upright bar is long enough to cross all three ribs, which span 0.32 from
    // the first to the last.
    person.MarkChest({0, 1.02f}, Rectangle(0.08f, 0.44f), BONE, 2);
}

void Pumpkin(Person& person)
{
    constexpr Color CANDLE = 0xFFF07A;
    // The angle around the head, times 8, gives eight ribs. The darkening swings between 0 and
    // 0.24: straight ahead the cosine is 1 and the groove is darkest, and 22.5 degrees further on
    // it is -1 and the orange is unchanged. As the colour is taken at vertices only, fewer than 16
    // of them around the head would lose the pattern.
    const auto rib = [](const Vertex& vertex) {
        return Color(0xFF8A1F).Darker(0.12f + 0.12f * std::cos(8 * std::atan2(vertex.position.x, vertex.position.z)));
    };
    // There is no AddEyes here, since the marks below are the whole face. They must follow the new
    // skull.
    person.SetSkull(Ellipsoid({1.25f, 0.98f, 1.12f}, 16).PaintVertices(rib));
    // A circle of three sides is a triangle, and standing off the middle line it is painted for
    // both eyes.
    person.MarkFace({0.42f, 0.12f}, CircleOutline(0.27f, 3), CANDLE, 2);
    // One outline holds the whole mouth: along the lower lip from left to right, then back along
    // the upper one. Its place has x = 0, so it is not doubled.
    person.MarkFace({0, -0.4f},
                    {{-0.55f, 0.2f},
                     {-0.3f, -0.12f},
                     {0, -0.2f},
                     {0.3f, -0.12f},
                     {0.55f, 0.2f},
                     {0.25f, 0.06f},
                     {0, 0.14f},
                     {-0.25f, 0.06f}},
                    CANDLE, 3);
    person.OnHead(
        Sweep({{{0, 0.85f, 0}, 0.22f}, {{0.03f, 1.2f, 0}, 0.13f}, {{0.25f, 1.42f, 0}, 0.12f}}, 6).Paint(LEAF) +
        Puff(StarOutline(0.55f, 0.3f), 0.2f).TurnX(90).At(0, 0.97f, 0).Paint(LEAF));
    person.Wear({.top = 0x6B3FA8, .trousers = CHARCOAL, .gloves = LEAF});
    AddScarf(person, LEAF);
    AddCape(person, CHARCOAL);
}

void Patrol(Person& person)
{
    Bareheaded(person);
    person.Wear({0x7FB8F5, 0x24386B, BLACK});
    AddBuckledBelt(person, BLACK);
    AddShirtAndTie(person, 0x24386B);
    person.MarkChest({-0.27f, 1.08f}, StarOutline(0.11f, 0.06f), COIN);
    person.PutOn(PeakedCap(person, 0x2F4C96, BLACK).Scale(1.08f));
}

void Chinese(Person& person)
{
    Bareheaded(person, BLACK);
    person.Wear({RED, CHARCOAL, BLACK});
    person.Belt(0.79f, 0.08f, COIN);
    for (const float y : {0.95f, 1.08f, 1.21f})
        person.MarkChest({0, y}, Oval(0.3f, 0.07f), COIN);
    person.PutOn(Dome(1.08f, 0.8f, 12).PaintWedges(6, {RED, 0xB82A35}) + Torus(1.05f, 0.11f, 14).Paint(COIN) +
                 Sphere(0.16f, 6).At(0, 0.9f, 0).Paint(COIN));
}

void Malay(Person& person)
{
    Bareheaded(person, BLACK);
    person.Wear({0x1FB89A, 0x1FB89A, BLACK});
    // An open skirt from y = 0.4 to 0.84, narrowing upwards and flattened to 0.86 of its depth to
    // suit the trunk. The wedges alternate between the two colours around it.
    const Mesh sampin = Lathe({{0.56f, 0.4f}, {0.54f, 0.6f}, {0.52f, 0.84f}}, 12, 180).Scale({1, 1, 0.86f});
    person.OnBody(sampin.PaintWedges(12, {COIN, 0x8A2A5A}));
    AddButtons(person, COIN);
    person.PutOn(Cone(1.08f, 0.75f, 14, 0.98f).Paint(CHARCOAL).PaintIn(Below(0.12f), COIN));
}

void India(Person& person)
{
    Bareheaded(person, BLACK);
    person.Wear({.top = 0xFFF0D0, .trousers = 0xB82A55, .shoes = COIN, .robe = true});
    AddScarf(person, 0xD6306B);
    AddButtons(person, COIN);
    // The ring is tilted about its own centre and only then raised. Both windings of the turban
    // are made from this one mesh.
    const Mesh fold = Torus(0.88f, 0.3f, 14, 6).TurnZ(13).At(0, 0.22f, 0);
    person.PutOn(
        fold.Paint(VIDEO) + fold.Flipped().Paint(0xFF7F2E) + Dome(0.88f, 0.7f, 12).At(0, 0.3f, 0).Paint(VIDEO) +
        HatBadge(Oval(0.34f, 0.44f), SEA, {0, 0.34f, 1.18f}) + HatBadge(Oval(0.26f, 0.8f), WHITE, {0, 0.85f, 0.95f}));
}

void Plumber(Person& person)
{
    Bareheaded(person);
    person.Wear({.top = 0xE8ECF2, .trousers = 0xF07F24, .shoes = CHARCOAL, .gloves = COIN});
    AddDungarees(person, 0xF07F24);
    AddBuckledBelt(person, DARK_WOOD);
    // The plunger is modelled upright around the origin, then turned and hung on the back. The
    // turn of -140 degrees brings the cup from (0, -0.3) to about (-0.54, 1.48), behind the
    // shoulder, and the end of the handle from (0, 0.9) to about (0.23, 0.56). The cup is an open
    // dome, so it is made two-sided to show its inside.
    person.OnBody(
        (Rod({0, -0.1f, 0}, {0, 0.9f, 0}, 0.05f).Paint(WOOD) + Dome(0.24f, 0.26f).TwoSided().At(0, -0.3f, 0).Paint(RED))
            .TurnZ(-140)
            .At(-0.35f, 1.25f, -0.5f));
    person.PutOn(Cap(person, COIN, COIN).Scale({1.1f, 1.25f, 1.1f}) +
                 Torus(0.85f, 0.13f, 6, 4, 180).TurnZ(90).Scale({1, 1, 1.28f}).Paint(VIDEO));
}

void Astronaut(Person& person)
{
    AddHumanFace(person);
    person.OnHead(Hood(person, 0xE8EEF7) + Sphere(0.26f).At(1.15f, -0.05f, 0).Paint(VIDEO).Mirrored());
    person.Wear({.top = WHITE, .trousers = 0xE8EEF7, .shoes = VIDEO, .gloves = VIDEO});
    person.Belt(0.78f, 0.1f, STEEL);
    person.MarkChest({0, 1.02f}, Rectangle(0.38f, 0.22f), BLUE);
    // Layer 2 keeps the button above the panel, which is on layer 1.
    person.MarkChest({0.08f, 1.02f}, CircleOutline(0.06f, 6), RED, 2);
    AddTanks(person, WHITE);
}

void Chef(Person& person)
{
    Bareheaded(person);
    DressAsChef(person);
}

void Pirate(Person& person)
{
    Bareheaded(person, 0xB8481F);
    person.Wear({.top = 0xB82A35, .trousers = CHARCOAL, .shoes = BLACK, .sleeves = WHITE});
    AddShirtAndTie(person, WHITE);
    AddBuckledBelt(person, BLACK);
    // The patch is a decal laid straight on the skull because MarkFace would pair it and cover
    // both eyes.
    person.OnHead(Decal(person.Skull(), {0.36f, -0.03f, 0}, {0, 0, 1}, CircleOutline(0.26f, 10), 0.08f).Paint(BLACK));
    const Outline bicorne{{-1.6f, 0},    {-1.45f, 0.42f}, {-0.85f, 0.6f}, {-0.45f, 1.1f},
                          {0.45f, 1.1f}, {0.85f, 0.6f},   {1.45f, 0.42f}, {1.6f, 0}};
    // The gold edge is painted after the base colour, over what lies below 0.14. In the emblem,
    // Mirrored applies to the box alone: the tilted bone and its mirror image form the cross,
    // while the ball stays single.
    person.PutOn((Extrude(bicorne, 0.4f, 0.1f).At(0, 0, 0.62f) + Dome(1.08f, 0.8f, 12))
                     .Paint(CHARCOAL)
                     .PaintIn(Below(0.14f), COIN) +
                 (Sphere(0.2f, 6).At(0, 0.74f, 0) + Box({0.66f, 0.08f, 0.1f}).TurnZ(22).At(0, 0.46f, 0.08f).Mirrored())
                     .At(0, 0, 0.82f)
                     .Paint(BONE));
}

void Vip(Person& person)
{
    Bareheaded(person, 0xFFD95C);
    person.Wear({.top = COIN, .trousers = WHITE, .shoes = COIN, .gloves = WHITE});
    AddShirtAndTie(person, RARE);
    AddCape(person, 0x8A45D6);
    AddSunglasses(person);
}

void Sailor(Person& person)
{
    Bareheaded(person, 0xF0B84A);
    DressAsSailor(person);
    AddScarf(person, 0x2C4C9C);
}

void Cowboy(Person& person)
{
    Bareheaded(person, 0xE0A040);
    person.Wear({.top = 0x9A5A30, .trousers = 0x3F6FC0, .sleeves = CARD});
    AddBuckledBelt(person, INK);
    AddScarf(person, RED);
    person.MarkChest({-0.25f, 1.04f}, StarOutline(0.12f, 0.06f), COIN);
    // Lifts points by the square of their distance from the middle, so the sides of the brim curl
    // up while front and back stay level. At the brim's edge, x = 1.75, the lift is 0.19 * 3.06,
    // about 0.58; at x = 0 it is nothing.
    const auto curl = [](Vec3 point) { return point + Vec3(0, 0.19f * point.x * point.x, 0); };
    person.PutOn(BrimmedHat(person, 0xA8642E, CARD, 1.75f, 1.1f).Warp(curl));
}

void Firefighter(Person& person)
{
    Bareheaded(person);
    person.Wear({.top = 0x38446B, .trousers = 0x38446B, .shoes = COIN, .gloves = COIN});
    for (const float y : {0.84f, 1.1f})
        person.Belt(y, 0.1f, 0xF5F04A);
    AddTanks(person, RED);
    person.PutOn(BrimmedHat(person, RED, RED, 1.35f, 0.95f).Scale(1.1f) +
                 HatBadge(Oval(0.55f, 0.62f, 5), COIN, {0, 0.52f, 0.98f}));
}

void Scientist(Person& person)
{
    constexpr Color GINGER = 0xD9702E;
    Bareheaded(person, GINGER);
    DressAsScientist(person);
    // Here the turn comes after At on purpose, so that each ball swings around the centre of the
    // head. At 0 degrees it sits on top at y = 0.92; at 72 degrees it is down at the side, about
    // 0.87 out and 0.28 up.
    for (const float degrees : {-72.0f, -36.0f, 0.0f, 36.0f, 72.0f})
        person.OnHead(Sphere(0.45f, 7).At(0, 0.92f, 0).TurnZ(degrees).Paint(GINGER));
}

void Wizard(Person& person)
{
    constexpr Color MIDNIGHT = 0x5348C9;
    Bareheaded(person, WHITE);
    AddBeard(person, 0.65f);
    person.Wear({.top = MIDNIGHT, .trousers = MIDNIGHT, .robe = true});
    person.Belt(0.8f, 0.1f, COIN);
    // The cone starts at y = 0.3 with a radius of 0.88, just where the band of BrimmedHat ends.
    // Change one of the two and a step appears above the band.
    person.PutOn(
        BrimmedHat(person, MIDNIGHT, COIN, 1.6f) +
        Sweep({{{0, 0.3f, 0}, 0.88f}, {{0, 1.2f, 0}, 0.45f}, {{0.15f, 1.85f, -0.1f}, 0.2f}, {{0.65f, 2.05f, -0.2f}, 0}},
              14)
            .Paint(MIDNIGHT) +
        HatBadge(StarOutline(0.27f, 0.13f), COIN, {0, 0.8f, 0.7f}));
}

void Knight(Person& person)
{
    constexpr Color PLATE = 0xC4D0E0;
    AddHumanFace(person);
    // Each Paint binds only to the part it follows, so the visor and the plume keep their own
    // colours. The plume rises from the top of the helmet and tapers to nothing behind it.
    person.OnHead(
        Hood(person, PLATE) + Torus(1.12f, 0.17f, 8, 4, 180).Turn({0, -90, 0}).TurnX(-36).Paint(0x8A98B0) +
        Sweep({{{0, 1, 0.2f}, 0.12f}, {{0, 1.5f, -0.1f}, 0.3f}, {{0, 1.35f, -0.85f}, 0.3f}, {{0, 0.6f, -1.35f}, 0}}, 7,
              2)
            .Paint(RED));
    person.Wear({.top = BLUE, .trousers = PLATE, .shoes = 0x8A98B0, .sleeves = PLATE, .gloves = 0x8A98B0});
    AddBuckledBelt(person, DARK_WOOD);
    person.MarkChest({0, 1.08f}, Oval(0.3f, 0.34f, 4), COIN);
    // One shoulder piece is enough, as OnArms adds the mirror image for the left arm.
    person.OnArms(Sphere(0.23f).At(0.43f, 1.25f, 0).Paint(PLATE));
}

void Diver(Person& person)
{
    constexpr Color WETSUIT = 0x1F6F94;
    AddHumanFace(person);
    // The mask's ring is first turned to face forward, then scaled, so 1.45 is its width and 0.68
    // its height. The snorkel is left unmirrored: it runs from the mouth around one side and up
    // past the top of the head.
    person.OnHead(Hood(person, WETSUIT) +
                  Torus(0.5f, 0.08f, 12).TurnX(90).Scale({1.45f, 0.68f, 1.6f}).At(0, 0.02f, 0.88f).Paint(VIDEO) +
                  Sweep({{{0.15f, -0.52f, 0.9f}, 0.1f},
                         {{0.95f, -0.5f, 0.75f}, 0.1f},
                         {{1.25f, 0.2f, 0.35f}, 0.1f},
                         {{1.25f, 1.3f, 0.2f}, 0.11f}},
                        6, 2)
                      .Paint(COIN));
    person.Wear({.top = WETSUIT, .trousers = WETSUIT, .shoes = COIN, .sleeves = SEA});
    person.Belt(1, 0.12f, SEA);
    AddTanks(person, COIN);
}

void Ninja(Person& person)
{
    // Darkening the skull below -0.28 covers the lower face. It must happen before AddEyes,
    // because marks follow the skull.
    person.SetSkull(person.Skull().PaintIn(Below(-0.28f), CHARCOAL));
    person.AddEyes();
    // The ribbon ends are moved down 0.4 before being turned, so they swing from the knot rather
    // than about their middles. The last At takes them to the back of the headband, at the same
    // height of 0.46.
    person.OnHead(
        Hood(person, CHARCOAL, 0.85f) + Torus(1.03f, 0.13f, 14, 4).At(0, 0.46f, -0.02f).Paint(RED) +
        Puff(Oval(0.3f, 0.9f), 0.12f).At(0, -0.4f, 0).Turn({35, 0, 28}).At(0, 0.46f, -1.15f).Paint(RED).Mirrored());
    person.Wear({CHARCOAL, CHARCOAL, BLACK});
    person.Belt(0.8f, 0.15f, RED);
    person.OnBody(Rod({-0.5f, 0.6f, -0.48f}, {0.85f, 1.6f, -0.48f}, 0.06f).Paint(WOOD));
}

void Santa(Person& person)
{
    Bareheaded(person, WHITE);
    AddBeard(person, 0.4f);
    person.Wear({.top = RED, .trousers = RED, .shoes = BLACK, .gloves = WHITE});
    AddBuckledBelt(person, BLACK);
    person.OnBody(Sphere(0.42f).At(0, 1, -0.62f).Paint(WOOD));
    // Only the bending sweep is painted RED. The brim and the bobble keep the colour their meshes
    // come with.
    person.PutOn(
        Torus(1, 0.22f, 14, 6) +
        Sweep({{{0, 0, 0}, 1}, {{0.05f, 0.8f, 0}, 0.66f}, {{0.5f, 1.3f, 0}, 0.33f}, {{1.15f, 1, 0}, 0.08f}}, 10, 2)
            .Paint(RED) +
        Sphere(0.25f).At(1.2f, 0.9f, 0));
}

void Caveman(Person& person)
{
    Bareheaded(person, INK);
    // Sleeves and trousers take the person's own skin colour, which makes arms and legs look bare.
    person.Wear({.top = 0x96653F, .trousers = person.skin, .shoes = SAND, .sleeves = person.skin, .robe = true});
    person.Belt(0.8f, 0.1f, SAND);
    // The first place must name Vec2: from bare braces alone the type of the list could not be
    // deduced.
    for (const Vec2 place : {Vec2(-0.2f, 1.2f), {0, 1.12f}, {0.2f, 1.2f}})
        person.MarkChest(place, {{-0.07f, 0.06f}, {0, -0.15f}, {0.07f, 0.06f}}, BONE, 2);
    person.MarkFace({0.66f, -0.14f}, Oval(0.26f, 0.07f), SEA, 2);
    const Mesh tusk = Sweep({{{0.7f, 0.3f, 0.2f}, 0.22f}, {{1.3f, 0.55f, 0.4f}, 0.17f}, {{1.3f, 1.2f, 0.5f}, 0}}, 6, 2);
    person.PutOn(Dome(1.1f, 0.8f, 12).Paint(0x96653F) + Torus(1.05f, 0.2f, 12).Roughen(0.06f, 1).Paint(SAND) +
                 tusk.Paint(BONE).Mirrored());
}

// Keys are matched exactly, including case, so "VIP" is found and "Vip" is not. They are views of
// string literals, which live as long as the program. A new outfit needs its function above and an
// entry here.
const std::map<std::string_view, void (*)(Person&)> OUTFITS{
    {"Classic", Classic},     {"Redshirt", Redshirt}, {"Gentleman", Gentleman},
    {"Business", Business},   {"Skeleton", Skeleton}, {"Pumpkin", Pumpkin},
    {"Patrol", Patrol},       {"Chinese", Chinese},   {"Malay", Malay},
    {"India", India},         {"Plumber", Plumber},   {"Astronaut", Astronaut},
    {"Chef", Chef},           {"Pirate", Pirate},     {"VIP", Vip},
    {"Sailor", Sailor},       {"Cowboy", Cowboy},     {"Firefighter", Firefighter},
    {"Scientist", Scientist}, {"Wizard", Wizard},     {"Knight", Knight},
    {"Diver", Diver},         {"Ninja", Ninja},       {"Santa", Santa},
    {"Caveman", Caveman},
};

} // namespace

// An unknown name throws std::runtime_error before a Person is created; there is no default
// outfit.
Person Ranger(std::string_view skinName)
{
    const auto outfit = OUTFITS.find(skinName);
    if (outfit == OUTFITS.end())
        throw std::runtime_error("no outfit for the skin " + std::string(skinName));
    Person person(RANGER_SKIN, Person::Detail::Hero);
    outfit->second(person);
    return person;
}

// Built with crowd detail, so helpers that ask Person for their number of sides return coarser
// shapes than they do for the avatar.
Person Attendant()
{
    constexpr Color UNIFORM = 0x1FA88A;
    Person person(0xD99A6B, Person::Detail::Crowd);
    Bareheaded(person, 0x3A2A2A);
    person.Wear({.top = UNIFORM, .trousers = 0x2A4A5A, .shoes = BLACK, .sleeves = WHITE, .gloves = WHITE});
    AddShirtAndTie(person, COIN);
    person.PutOn(PeakedCap(person, UNIFORM, COIN).Scale(1.08f));
    return person;
}

} // namespace content
