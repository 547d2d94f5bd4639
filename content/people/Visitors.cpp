/*
 * Builds animal visitors for the crowd from a VisitorKind. Visitor creates a low-detail Person
 * whose skin is the fur colour, AddAnimal gives it ears, snout, tail and eyes, and AddOutfit then
 * dresses it. Helpers read the fur back from person.skin, so it need not be passed along. The
 * colour tables are indexed by the animal's numeric value, which ties them to the order of that
 * enum. The same kind gives the same figure, as nothing here is random.
 */
#include "people/Visitors.h"

#include "people/Wardrobe.h"

namespace content {
namespace {

using namespace palette;
using namespace wardrobe;
using Animal = VisitorKind::Animal;
using Outfit = VisitorKind::Outfit;

constexpr Color CREAM = 0xFFF4E0;
constexpr Color BEAK = 0xFFA52E;
// Where tails grow from the body. The same point starts the sweep and serves as the base for its
// bend.
constexpr Vec3 RUMP{0, 0.68f, -0.35f};
constexpr std::array<Color, 6> BRIGHTS{0xF0564A, 0x3F8CE8, 0xFFC93C, 0x22B8A0, 0xB57BEE, 0xFF8A3C};

// The enum value is used as the index without a check, so the table must list its colours in the
// order of the enumerators. A new animal needs an entry here as well as a case in AddAnimal.
Color FurOf(Animal animal)
{
    constexpr std::array<Color, 12> FURS{0xA9B4C8, 0xE3AE6E, 0xFFFBF0, 0xF7EEF0, 0xFFB3C1, 0xA86E42,
                                         0xFF8436, 0xFFFFFF, 0x6FD04A, 0x38466B, 0xC9BCD6, 0xFFC457};
    return FURS[static_cast<std::size_t>(animal)];
}

/// A pair of ears from an outline that stands on the origin.
void AddEars(Person& person, const Outline& outline, Vec2 place, float lean, Color outside,
             std::optional<Color> inside = {})
{
    // Vertices more than 0.1 in front of the outline's plane get the inner colour, the others the
    // outer one. Without an inner colour the ear is plain.
    const Mesh ear = Puff(outline, 0.42f).PaintVertices([&](const Vertex& vertex) {
        return vertex.position.z > 0.1f ? inside.value_or(outside) : outside;
    });
    // A positive lean tips the right ear outwards, and the mirror image follows suit. A negative
    // one, as for the dog, tips the top inwards.
    person.OnHead(ear.TurnZ(-lean).At({place, 0}).Mirrored());
}

// The outline begins at -0.15, below the origin, so the foot of the ear sinks into the head. Only
// the tip and the shoulders depend on height: for 0.68 the shoulders are at 0.374.
void AddPointedEars(Person& person, float height, Color inside)
{
    AddEars(person, {{-0.36f, -0.15f}, {-0.24f, 0.55f * height}, {0, height}, {0.24f, 0.55f * height}, {0.36f, -0.15f}},
            {0.68f, 0.6f}, 30, person.skin, inside);
}

// The dome is scaled while upright and then turned to point forward, so the 0.8 on z ends up as
// its height. The nose follows the length but stays 0.04 short of the dome's tip: for a length of
// 0.27 the tip is at z = 1.01 and the nose's centre at 0.97.
void AddMuzzle(Person& person, Color color, float length, Color nose = BLACK)
{
    person.OnHead(Dome(0.4f, length, 6).Scale({1.1f, 1, 0.8f}).TurnX(90).At(0, -0.33f, 0.74f).Paint(color) +
                  Bead(0.14f).Scale({1.2f, 0.85f, 1}).At(0, -0.23f, 0.7f + length).Paint(nose));
}

void AddBeak(Person& person)
{
    person.OnHead(Spike({0, -0.22f, 0.8f}, {0, -0.3f, 1.42f}, 0.3f, 5).Paint(BEAK));
}

void AddTail(Person& person, float radius, Vec3 tip, Color tipColor)
{
    // The middle point lies 62 percent of the way to the tip, then a little lower and further
    // back, which makes the tail sag. For the cat's tip at (0, 1.3, -0.95) it is about (0, 0.96,
    // -0.77). The radius is 0 at the end, so the tail closes in a point.
    const Mesh tail = Sweep({{RUMP, 0.07f}, {glm::mix(RUMP, tip, 0.62f) - Vec3(0, 0.1f, 0.05f), radius}, {tip, 0}}, 4);
    person.OnTail(tail.PaintVertices(
        [&](const Vertex& vertex) { return glm::distance(vertex.position, tip) < 0.01f ? tipColor : person.skin; }));
}

// The eyes are balls standing out of the head, so each pupil is a decal on the ball instead of a
// mark on the face. Ball and pupil are mirrored together.
void AddFrogFace(Person& person)
{
    const Mesh ball = Sphere(0.36f, 6).At(0.58f, 0.58f, 0.56f);
    const Vec3 middle(0.58f, 0.58f, 0);
    person.OnHead(
        (ball.Paint(WHITE) + Decal(ball, middle, {0, 0, 1}, Oval(0.3f, 0.36f), 0.03f).Paint(BLACK)).Mirrored());
    person.MarkFace({0, -0.22f},
                    {{-0.32f, 0.1f}, {-0.2f, -0.12f}, {0, -0.2f}, {0.2f, -0.12f}, {0.32f, 0.1f}, {0, 0.06f}}, 0x8A2A3A,
                    4);
}

void AddMane(Person& person)
{
    // The mane hides the back of the head, which need not be drawn.
    Mesh skull = person.Skull();
    // A triangle goes only when all three corners lie behind z = -0.1. Those that cross the limit
    // stay, so the remaining skull still reaches in under the mane.
    std::erase_if(skull.triangles, [](const Triangle& triangle) {
        return std::ranges::all_of(triangle.corners, [](const Vertex& corner) { return corner.position.z < -0.1f; });
    });
    person.SetSkull(skull);
    person.OnHead(Puff(StarOutline(1.48f, 1.18f, 9), 2.1f).At(0, 0, -0.22f).Paint(0xC4622D));
}

// Cases that replace the skull do so before adding other features, and the eyes come last, because
// marks have to follow the skull.
void AddAnimal(Person& person, Animal animal)
{
    const Color fur = person.skin;
    switch (animal) {
    case Animal::Cat:
        AddPointedEars(person, 0.68f, PINK);
        AddMuzzle(person, WHITE, 0.27f, PINK);
        AddTail(person, 0.12f, {0, 1.3f, -0.95f}, WHITE);
        break;
    case Animal::Dog:
        AddEars(person, Oval(0.55f, 1.1f), {1.08f, 0.08f}, -18, DARK_WOOD);
        AddMuzzle(person, CREAM, 0.48f);
        AddTail(person, 0.13f, {0, 1.05f, -0.8f}, CREAM);
        break;
    case Animal::Chicken:
        AddBeak(person);
        // The comb's outline is drawn facing forward and turned by 90 degrees, so it runs from
        // front to back over the head. The drop below the beak shares its colour.
        person.OnHead(
            (Extrude(
                 {{-0.5f, 0}, {-0.62f, 0.5f}, {-0.25f, 0.4f}, {0, 0.75f}, {0.22f, 0.4f}, {0.58f, 0.52f}, {0.5f, -0.1f}},
                 0.22f)
                 .TurnY(90)
                 .At(0, 0.85f, 0.1f) +
             Ellipsoid({0.14f, 0.22f, 0.14f}, 4).At(0, -0.58f, 0.86f))
                .Paint(REFUSAL));
        AddTail(person, 0.24f, {0, 1.1f, -0.8f}, WHITE);
        break;
    case Animal::Rabbit:
        AddEars(person, Oval(0.55f, 1.5f), {0.58f, 1.35f}, 13, fur, PINK);
        AddMuzzle(person, WHITE, 0.26f, PINK);
        person.OnTail(Sphere(0.19f, 5).At(0, 0.68f, -0.5f));
        break;
    case Animal::Pig:
        AddPointedEars(person, 0.52f, 0xF07A96);
        // The nostrils are at z = 1.11, just beyond the snout's end at 0.76 + 0.34 = 1.10, so they
        // do not coincide with its surface.
        person.OnHead(Cylinder(0.33f, 0.34f, 7).Scale({1.15f, 1, 0.85f}).TurnX(90).At(0, -0.3f, 0.76f).Paint(0xFF8FA8) +
                      Disc(0.08f, 4).TurnX(90).At(0.13f, -0.3f, 1.11f).Paint(0xA8425E).Mirrored());
        break;
    case Animal::Bear:
        AddEars(person, CircleOutline(0.36f, 7), {0.85f, 0.68f}, 0, fur, SAND);
        AddMuzzle(person, SAND, 0.38f);
        break;
    case Animal::Fox:
        AddPointedEars(person, 0.88f, INK);
        AddMuzzle(person, WHITE, 0.58f);
        AddTail(person, 0.3f, {0, 1.15f, -1.15f}, WHITE);
        break;
    case Animal::Panda:
        AddEars(person, CircleOutline(0.37f, 7), {0.85f, 0.68f}, 0, BLACK);
        person.MarkFace({0.4f, 0}, Oval(0.5f, 0.6f, 7), 0x55505E);
        AddMuzzle(person, WHITE, 0.32f);
        break;
    // Returns at once, skipping AddEyes below, since the frog has brought its own eyes.
    case Animal::Frog: return AddFrogFace(person);
    case Animal::Penguin:
        person.SetSkull(person.Skull().PaintIn(
            [](Vec3 point) {
                // Negative inside a ball of radius 0.92 around a point low on the face, and
                // PaintIn whitens that part. The front of the head, (0, 0, 1), gives about -0.67
                // and turns white; the back, (0, 0, -1), gives about 1.05 and keeps the fur.
                return glm::distance(point, {0, -0.25f, 0.95f}) - 0.92f;
            },
            WHITE));
        AddBeak(person);
        break;
    case Animal::Mouse:
        AddEars(person, CircleOutline(0.55f, 8), {0.9f, 0.8f}, 0, fur, PINK);
        AddMuzzle(person, fur.Lighter(0.5f), 0.45f, PINK);
        AddTail(person, 0.06f, {0, 1.1f, -1.1f}, PINK);
        break;
    case Animal::Lion:
        AddMane(person);
        AddMuzzle(person, CREAM, 0.36f, DARK_WOOD);
        AddTail(person, 0.09f, {0, 1.1f, -1}, DARK_WOOD);
        break;
    }
    person.AddEyes();
}

// Only some outfits use the bright colour; the others have fixed colours and look the same on
// different animals.
void AddOutfit(Person& person, Outfit outfit, Color bright)
{
    switch (outfit) {
    case Outfit::Casual:
        person.Wear({bright, 0x4468B0, WHITE});
        person.MarkChest({0, 1.02f}, StarOutline(0.2f, 0.1f), WHITE);
        break;
    case Outfit::Tourist: {
        person.Wear({.top = bright, .trousers = CREAM, .shorts = true});
        Mesh camera = Box({0.38f, 0.25f, 0.16f}).At(0, 1, 0.44f).Paint(BLACK);
        // Its back is against the chest.
        std::erase_if(camera.triangles, [](const Triangle& triangle) { return triangle.Normal().z < -0.9f; });
        // The lens is at z = 0.53, 0.01 in front of the box, whose front is at 0.44 + 0.08 = 0.52.
        person.OnBody(camera + Disc(0.09f, 6).TurnX(90).At(0, 1, 0.53f).Paint(DIAMOND));
        person.PutOn(BrimmedHat(person, CREAM, bright, 1.2f).Scale(0.85f).At(0, 0.12f, 0));
        break;
    }
    case Outfit::Sporty:
        person.Wear({.top = bright, .trousers = WHITE, .shoes = bright, .sleeves = WHITE, .shorts = true});
        person.Belt(1.05f, 0.12f, WHITE);
        person.PutOn(Cap(person, bright, WHITE));
        break;
    case Outfit::Student:
        person.Wear({0x34508F, 0x8A93A8, BLACK});
        AddShirtAndTie(person, REFUSAL);
        AddBackpack(person, bright);
        break;
    case Outfit::Farmer:
        person.Wear({REFUSAL, BLUE});
        AddDungarees(person, BLUE);
        person.PutOn(BrimmedHat(person, 0xF5CF6B, CONFIRM, 1.5f).Scale(0.82f).At(0, 0.14f, 0));
        break;
    case Outfit::Sailor: DressAsSailor(person); break;
    case Outfit::Chef: DressAsChef(person); break;
    case Outfit::Artist:
        person.Wear({.top = bright.Lighter(0.45f), .trousers = BLACK, .robe = true});
        person.MarkChest({-0.16f, 1.05f}, CircleOutline(0.1f, 5), BLUE);
        person.MarkChest({0.15f, 0.88f}, CircleOutline(0.11f, 5), COIN);
        person.PutOn(Beret(person, 0xD6384F));
        break;
    case Outfit::Explorer:
        person.Wear({.top = 0x8FA35A, .trousers = 0x7A6444});
        AddBackpack(person, VIDEO);
        person.PutOn(BrimmedHat(person, 0xE0CB94, DARK_WOOD, 1.25f, 0.85f).Scale(0.85f).At(0, 0.12f, 0));
        break;
    case Outfit::Scientist: DressAsScientist(person); break;
    case Outfit::Suit:
        person.Wear({0x5B3FA0, 0x3A2A6B, BLACK});
        AddShirtAndTie(person, COIN);
        person.PutOn(TopHat(person, 0x3A2A6B, COIN));
        break;
    case Outfit::Royal:
        person.Wear({.top = RARE, .trousers = WHITE, .shoes = COIN, .robe = true});
        AddCape(person, 0xD6384F);
        person.MarkChest({0, 1.2f}, {{-0.3f, 0.12f}, {0, -0.2f}, {0.3f, 0.12f}, {0, 0.14f}}, WHITE);
        person.PutOn(Crown(6).At(0, 0.35f, 0.2f));
        break;
    }
}

} // namespace

// There are fewer brights than animals, so the index wraps around: animal 7 takes colour 7 % 6 =
// 1, the same as animal 1.
Person Visitor(const VisitorKind& kind)
{
    Person person(FurOf(kind.animal), Person::Detail::Crowd);
    AddAnimal(person, kind.animal);
    AddOutfit(person, kind.outfit, BRIGHTS[static_cast<std::size_t>(kind.animal) % BRIGHTS.size()]);
    return person;
}

} // namespace content
