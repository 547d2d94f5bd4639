/*
 * Assembles a person from simple meshes and gives a model the bones to move it. Body parts are
 * built in model space and bound to a bone as they are added, while head parts gather in units of
 * the head's radius until HeadMesh scales, places and binds them together. Wear has to run before
 * MarkChest, which needs the trunk it makes. AddRig creates the bones that the parts name.
 */
#include "people/Person.h"

namespace content {
namespace {

// Joints of the right side; the left ones have x negated. Meshes and bones both use them, so limbs
// turn about their own ends.
constexpr Vec3 SHOULDER{0.38f, 1.27f, 0};
constexpr Vec3 HIP{0.21f, 0.62f, 0};
constexpr Vec3 TRUNK_SHAPE{1, 1, 0.84f};
constexpr float WAIST = 0.76f;
// The distance between layers of decals, which keeps overlapping marks from fighting for the same
// depth.
constexpr float COAT_OF_PAINT = 0.014f;

float TrunkRadius(float y)
{
    // Goes from 0.5 at the waist to 0.41 at 1.25. The mix doesn't clamp, so heights below the
    // waist would give a still wider trunk.
    return glm::mix(0.5f, 0.41f, (y - WAIST) / (1.25f - WAIST));
}

} // namespace

// Sides reads `detail`, so the class has to declare that member before `skull`: members are
// initialised in the order of their declaration.
Person::Person(Color skin, Detail detail)
    : skin(skin), detail(detail), skull(Ellipsoid({1.06f, 0.94f, 0.96f}, Sides(8, 14)).TurnY(180).Paint(skin))
{}

int Person::Sides(int crowdSides) const
{
    // Multiplies before it divides, and rounds down: 5 sides become 8, and 8 become 12.
    return detail == Detail::Hero ? crowdSides * 8 / 5 : crowdSides;
}

void Person::Wear(const Clothes& clothes)
{
    const Vec2 waist(TrunkRadius(WAIST), WAIST);
    const Mesh upper = Lathe({waist, {TrunkRadius(1.25f), 1.25f}, {0.2f, 1.48f}}, Sides(8), 180).Paint(clothes.top);
    // Only the avatar is ever seen from below, in the costume and skin dialogs; a crowd's trunk is open underneath.
    std::vector<Vec2> hem = clothes.robe ? std::vector<Vec2>{{0, 0.4f}, {0.6f, 0.36f}, waist}
                                         : std::vector<Vec2>{{0, SEAT_HEIGHT - 0.04f}, {0.42f, SEAT_HEIGHT}, waist};
    if (detail == Detail::Crowd)
        hem.erase(hem.begin());
    const Mesh lower =
        Lathe(hem, Sides(8), clothes.robe ? 70 : 180).Paint(clothes.robe ? clothes.top : clothes.trousers);
    // Kept as the surface for chest marks. The body is only added to, so a second call would leave
    // the first clothes on as well.
    trunk = (upper + lower).Scale(TRUNK_SHAPE);
    OnBody(trunk);
    OnArms(Arm(clothes));
    // Only the right leg is built; the left one comes from mirroring, as it does for the arms.
    body += Leg(clothes).At(HIP.x, 0, 0).Bind("legR").Mirrored();
}

void Person::AddEyes(Vec2 place, float size)
{
    MarkFace(place, Oval(0.26f * size, 0.38f * size, Sides(7)), palette::BLACK, 2);
    // The glints aren't mirrored, because both sit to the same side of their pupil, as if lit by
    // one lamp: for eyes at 0.36 and size 1 they lie at 0.395 and -0.325. At 4 coats they clear
    // the pupil's 2.7.
    for (const float side : {-1.0f, 1.0f})
        OnHead(Decal(skull, {side * place.x + 0.035f * size, place.y + 0.08f * size, 0}, {0, 0, 1},
                     CircleOutline(0.06f * size, Sides(3, 6)), 4 * COAT_OF_PAINT));
}

void Person::OnHead(const Mesh& part)
{
    onHead += part;
}

void Person::PutOn(const Mesh& hat)
{
    OnHead(hat.Scale(0.9f).At(0, 0.54f, 0).TurnX(-15));
}

void Person::OnBody(const Mesh& part)
{
    body += part.Bind("hips");
}

void Person::OnTail(const Mesh& part)
{
    body += part.Bind("tail");
}

void Person::OnArms(const Mesh& part)
{
    body += part.Bind("armR").Mirrored();
}

void Person::MarkFace(Vec2 place, const Outline& outline, Color color, int layer)
{
    const Mesh mark = Decal(skull, {place, 0}, {0, 0, 1}, outline, (layer + 0.7f) * COAT_OF_PAINT).Paint(color);
    // A mark counts as central only at exactly 0; at any other x it appears on both sides.
    OnHead(place.x == 0 ? mark : mark.Mirrored());
}

void Person::MarkChest(Vec2 place, const Outline& outline, Color color, int layer)
{
    OnBody(Decal(trunk, {place, 0}, {0, 0, 1}, outline, (layer + 0.5f) * COAT_OF_PAINT).Paint(color));
}

void Person::Belt(float y, float width, Color color)
{
    // Below the waist the radius is held at the waist's, and 0.018 lifts the belt off the cloth.
    // It then gets the trunk's flattening so that it follows the same curve.
    const auto edge = [](float height) { return Vec2(TrunkRadius(std::max(height, WAIST)) + 0.018f, height); };
    OnBody(Lathe({edge(y - width / 2), edge(y + width / 2)}, Sides(8), 180).Scale(TRUNK_SHAPE).Paint(color));
}

Mesh Person::HeadMesh() const
{
    return (skull + onHead).Scale(HEAD_RADIUS).At(HEAD).Bind("head");
}

// Places are measured in the whole model's space, not from the parent bone. A bone is added after
// the one it hangs from. The legs hang from the root, so a pose can lean the hips without moving
// the feet.
void Person::AddRig(Model& model, const std::string& parent, float scale)
{
    const Vec3 left(-1, 1, 1);
    const auto add = [&](const char* bone, const std::string& above, Vec3 place) {
        model.AddBone(bone, above, place * scale);
    };
    add("root", parent, {});
    add("hips", "root", {0, HIP.y, 0});
    add("head", "hips", {0, 1.42f, 0});
    add("armL", "hips", SHOULDER * left);
    add("armR", "hips", SHOULDER);
    add("handR", "armR", HAND);
    add("tail", "hips", {0, 0.7f, -0.3f});
    add("legL", "root", HIP * left);
    add("legR", "root", HIP);
}

Mesh Person::Arm(const Clothes& clothes) const
{
    // The arm is built along +y from the shoulder at the origin, and only at the end aimed at the
    // hand and moved into place.
    const float length = glm::distance(SHOULDER, HAND);
    const Vec2 cuff(0.155f, length - 0.14f);
    // The shoulder lies inside the trunk, and a crowd's sleeves are left open there.
    std::vector<Vec2> sleeveProfile{{0, -0.12f}, {0.16f, 0.02f}, cuff};
    if (detail == Detail::Crowd)
        sleeveProfile.erase(sleeveProfile.begin());
    const Mesh sleeve = Lathe(sleeveProfile, Sides(5), 180).Paint(clothes.sleeves.value_or(clothes.top));
    // A crowd's hand continues from the cuff's ring as one closed tip; the avatar gets a ball of
    // its own.
    const Mesh hand = detail == Detail::Hero
                          ? Sphere(0.17f).At(0, length - 0.02f, 0)
                          : Lathe({cuff, {0.15f, length + 0.05f}, {0, length + 0.15f}}, Sides(5), 180);
    return (sleeve + hand.Paint(clothes.gloves.value_or(skin))).Aim(HAND - SHOULDER).At(SHOULDER);
}

Mesh Person::Leg(const Clothes& clothes) const
{
    const Vec2 ankle(0.15f, 0.1f), top(0.2f, HIP.y + 0.04f);
    // Shorts end on a ring of their own, which is cheaper than cutting the leg's faces in two.
    constexpr float HEM = 0.38f;
    // Takes the radius that the full leg has at this height, so shorts keep its outline: 0.38 lies
    // halfway between 0.1 and 0.66, which gives 0.175.
    const Vec2 hem(glm::mix(ankle.x, top.x, (HEM - ankle.y) / (top.y - ankle.y)), HEM);
    const Mesh leg = clothes.shorts ? Lathe({ankle, hem}, Sides(5), 180).Paint(skin) +
                                          Lathe({hem, top}, Sides(5), 180).Paint(clothes.trousers)
                                    : Lathe({ankle, top}, Sides(5), 180).Paint(clothes.trousers);
    // Nobody in a crowd is seen from below, so its shoes have no soles.
    Mesh shoe = Dome(1, 1, Sides(6));
    if (detail == Detail::Hero)
        shoe += Disc(1, Sides(6)).InsideOut();
    return leg + shoe.Scale({0.21f, 0.25f, 0.3f}).At(0, 0, 0.07f).Paint(clothes.shoes);
}

Outline Oval(float width, float height, int sides)
{
    // A radius of 0.5 makes the circle one unit wide, so width and height are full sizes.
    Outline outline = CircleOutline(0.5f, sides);
    for (Vec2& point : outline)
        point *= Vec2(width, height);
    return outline;
}

Outline Rectangle(float width, float height)
{
    const float x = width / 2, y = height / 2;
    // The top and bottom edges have an extra point in the middle, and the points run
    // counter-clockwise.
    return {{-x, -y}, {0, -y}, {x, -y}, {x, y}, {0, y}, {-x, y}};
}

} // namespace content
