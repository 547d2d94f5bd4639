/*
 * Makes the parts that the buildings share, and gathers finished meshes into a model. The part
 * functions put together primitives from the kit, paint them and return a new mesh, so callers can
 * move, scale or repeat the result freely. Larger parts are made from smaller ones; windows and
 * doors, for example, share one arch. The only thing kept between calls is the constant table of
 * moods.
 */
#include "buildings/Parts.h"

namespace content::buildings {

const Mood& MoodOf(int area)
{
    // Areas count from 1 to 3. Any other number makes at() throw, 0 included, since -1 becomes a
    // huge index in the cast. The colours follow the order of the fields in Mood.
    static const std::array<Mood, 3> MOODS{{{CARD, STONE, WOOD, REFUSAL, CONFIRM},
                                            {0xFFDDAE, 0xE59A62, DARK_WOOD, TEAL, VIDEO},
                                            {0xF2F4FF, 0xAEB9D6, 0x96664A, 0x6F6BD9, DIAMOND}}};
    return MOODS.at(static_cast<std::size_t>(area - 1));
}

Model Assemble(const std::vector<Element>& elements)
{
    Model model;
    for (const Element& element : elements) {
        // Drops triangles that face within about 18 degrees of straight down, which saves geometry
        // that is not seen from above. That would show on a part that tips over, so this is for
        // parts that stay still; moving ones go in through Model::Add, as the wheel and its
        // gondolas do.
        std::erase_if(model.Add(element.name, element.mesh).mesh.triangles,
                      [](const Triangle& triangle) { return triangle.Normal().y < -0.95f; });
    }
    return model;
}

Vec3 Local(park::Point point, Vec3 root)
{
    return park::AtHeight(point, root.y) - root;
}

Mesh Beam(Vec3 from, Vec3 to, float thickness)
{
    // The bar is made upright at the origin, aimed and only then moved, so that it turns around
    // its foot. The two ends must differ, since their difference gives the direction.
    return Block({thickness, glm::distance(from, to), thickness}).Aim(to - from).At(from);
}

Mesh Frustum(Vec2 bottom, Vec2 top, float height)
{
    const auto narrow = [&](Vec3 point) {
        // The block is 1 high and stands on 0, so y serves as the share between bottom and top.
        // With a bottom 2 wide and a top 3 wide, the corner at x = 0.5 goes to 1 below and to 1.5
        // above.
        const Vec2 size = glm::mix(bottom, top, point.y);
        return Vec3(point.x * size.x, point.y * height, point.z * size.y);
    };
    return Block({1, 1, 1}).Warp(narrow).Flat();
}

Mesh HipRoof(Vec3 size, float inset, Color color)
{
    constexpr int COURSES = 3;
    constexpr float LIP = 0.12f;
    // `step` is taken off the whole width, hence twice the inset. A roof of 6 by 4, 3 high with an
    // inset of 1.5, gets courses of 6 by 4, 5 by 3 and 4 by 2, each 1 high.
    const float rise = size.y / COURSES, step = 2 * inset / COURSES;
    Mesh roof;
    for (int i = 0; i < COURSES; ++i) {
        const Vec2 eaves = Vec2(size.x, size.z) - step * i;
        // Each course narrows by a further LIP at its top, so the dark edge of the next one juts
        // out by 0.06 all round. The rise of a course has to be greater than LIP.
        const Mesh course =
            Block({eaves.x, LIP, eaves.y}).Paint(color.Darker(0.2f)) +
            Frustum(eaves, eaves - step - LIP, rise - LIP).At(0, LIP, 0).Paint(color.Lighter(0.08f * i));
        roof += course.At(0, rise * i, 0);
    }
    return roof;
}

Mesh GableRoof(Vec3 size, Color color, Color gable)
{
    constexpr int COURSES = 3;
    const float half = size.x / 2;
    // Slightly smaller than the roof, so that the wall stays below the tiles, and 0.5 shorter, so
    // that they overhang by 0.25 at each end.
    Mesh roof = Extrude({{-half * 0.92f, 0}, {half * 0.92f, 0}, {0, size.y * 0.92f}}, size.z - 0.5f).Paint(gable);
    const Vec2 eaves(half, -0.1f), ridge(0, size.y - 0.1f);
    for (int i = 0; i < COURSES; ++i) {
        const Vec2 low = glm::mix(eaves, ridge, static_cast<float>(i) / COURSES);
        const Vec2 high = glm::mix(eaves, ridge, static_cast<float>(i + 1) / COURSES);
        // A course is 0.36 thick at its lower end and 0.24 at its upper one, so the next begins
        // with a visible step of 0.12.
        roof += Extrude({low, low + Vec2(0, 0.36f), high + Vec2(0, 0.24f), high}, size.z)
                    .Mirrored()
                    .Paint(color.Lighter(0.1f * i));
    }
    return roof;
}

Mesh Spire(float radius, float height, Color color, Color stripe)
{
    const Mesh cone = Lathe({{radius, 0}, {radius, 0.12f}, {radius * 0.42f, height * 0.48f}, {0, height}}, 10);
    return cone.PaintWedges(10, {color, stripe}) + Sphere(0.16f, 5).At(0, height, 0).Paint(GOLD);
}

Mesh Awning(float width, float depth, Color color, Color stripe)
{
    // The count is always odd, so both outer strips get the main colour. A width of 6 gives 4 * 2
    // + 1 = 9 strips, and one below 1.4 gives a single strip.
    const int count = static_cast<int>(width / 1.4f) * 2 + 1;
    const float half = width / count / 2, drop = depth * 0.36f;
    Mesh strip;
    // The cloth bends once: it falls by 35% of the drop over the first 60% of its depth, then more
    // steeply.
    strip.AddQuad({-half, 0, 0}, {half, 0, 0}, {half, -drop * 0.35f, -depth * 0.6f},
                  {-half, -drop * 0.35f, -depth * 0.6f});
    strip.AddQuad({-half, -drop * 0.35f, -depth * 0.6f}, {half, -drop * 0.35f, -depth * 0.6f}, {half, -drop, -depth},
                  {-half, -drop, -depth});
    const Outline scallop{{-half, 0},     {-half, -0.16f}, {-half * 0.5f, -0.34f}, {half * 0.5f, -0.34f},
                          {half, -0.16f}, {half, 0}};
    strip += Patch(scallop).TurnX(-90).At(0, -drop, -depth);
    Mesh awning;
    for (int i = 0; i < count; ++i)
        awning += strip.At((2 * i + 1) * half - width / 2, 0, 0).Paint(i % 2 == 0 ? color : stripe);
    return awning;
}

Outline ArchOutline(float width, float height)
{
    constexpr int STEPS = 5;
    const float radius = width / 2;
    // The outline goes from the right foot to the left one and then over the arc back to the
    // right. The height must be at least half the width, or the arc would start below the feet.
    Outline outline{{radius, 0}, {-radius, 0}};
    for (int i = 0; i <= STEPS; ++i) {
        const Vec3 point = OnCircle(radius, 180.0f * i / STEPS - 90);
        outline.emplace_back(point.x, height - radius + point.z);
    }
    return outline;
}

Mesh Window(float width, float height, Color frame)
{
    // The pane is 0.24 smaller and raised by 0.12, which leaves an equal frame all round. It lies
    // at z = -0.1, just in front of the frame's face at -0.08.
    return Extrude(ArchOutline(width, height), 0.16f).Paint(frame) +
           Patch(ArchOutline(width - 0.24f, height - 0.24f)).TurnX(-90).At(0, 0.12f, -0.1f).Gradient(BLUE, WINDOW);
}

Mesh Door(float width, float height, Color color, Color frame)
{
    // Unlike a window's pane, the leaf stays on the ground, so the frame shows only at the sides
    // and the top.
    return Extrude(ArchOutline(width, height), 0.24f).Paint(frame) +
           Patch(ArchOutline(width - 0.36f, height - 0.18f)).TurnX(-90).At(0, 0, -0.14f).Paint(color) +
           Block({0.05f, height - 0.25f, 0.32f}).Paint(color.Darker(0.4f)) +
           Sphere(0.09f, 4).At(0.18f, height * 0.42f, -0.18f).Mirrored().Paint(GOLD);
}

Mesh Steps(float width, int count, Color color)
{
    constexpr float RISE = 0.2f, TREAD = 0.35f;
    Mesh steps;
    // Each step is a full block from the ground, the tallest next to z = 0. Three steps are 0.6,
    // 0.4 and 0.2 high.
    for (int i = 0; i < count; ++i)
        steps += Block({width, RISE * (count - i), TREAD}).At(0, 0, -TREAD * (i + 0.5f)).Paint(color);
    return steps;
}

Mesh Column(float radius, float height, Color color)
{
    const Mesh block = Block({radius * 2.6f, 0.22f, radius * 2.6f});
    return (Lathe({{radius, 0}, {radius * 0.85f, height}}, 8) + block + block.At(0, height - 0.22f, 0)).Paint(color);
}

Mesh Lamp(float height, Color post)
{
    return (Lathe({{0.2f, 0}, {0.08f, 0.4f}, {0.07f, height}}, 5, 100) + Cone(0.36f, 0.28f, 6).At(0, height + 0.42f, 0))
               .Paint(post) +
           Lathe({{0.14f, height}, {0.28f, height + 0.44f}}, 6).Paint(BULB).Use(GLOW);
}

Mesh Bulbs(Vec3 from, Vec3 to, int count)
{
    const Mesh bulb = Lathe({{0, -0.15f}, {0.16f, 0}, {0, 0.15f}}, 4, 180).Paint(BULB).Use(GLOW);
    // Needs at least two bulbs, because the distance is divided by the number of gaps. Row centres
    // its copies on the origin, so they are moved to the midpoint and the outer bulbs land on the
    // ends.
    return bulb.Row(count, (to - from) / static_cast<float>(count - 1)).At((from + to) / 2.0f);
}

Mesh Bunting(Vec3 from, Vec3 to, float sag)
{
    // One flag for each full 0.6 of distance, stretched to fill the whole length. Ends closer than
    // that get no flags.
    const int count = static_cast<int>(glm::distance(from, to) / 0.6f);
    const auto along = [&](int index) {
        const float share = static_cast<float>(index) / count;
        // The curve is zero at both ends and reaches exactly `sag` in the middle, where 4 * 0.5 *
        // 0.5 is 1.
        return glm::mix(from, to, share) - Vec3(0, 4 * sag * share * (1 - share), 0);
    };
    Mesh flags;
    for (int i = 0; i < count; ++i) {
        Mesh flag;
        flag.AddTriangle(along(i), along(i + 1), (along(i) + along(i + 1)) / 2.0f + Vec3(0, -0.55f, -0.2f));
        flags += flag.TwoSided().Paint(Festive(i));
    }
    return flags;
}

Mesh Barrel(float height)
{
    // Made 1 high and scaled as a whole, so a taller barrel is also wider: at 1.5 its radius is
    // 0.63.
    const Mesh staves = Lathe({{0.33f, 0}, {0.42f, 0.3f}, {0.42f, 0.7f}, {0.33f, 1}, {0, 0.97f}}, 7).Paint(WOOD);
    return (staves + Lathe({{0.435f, 0}, {0.435f, 0.09f}}, 7).Row(2, {0, 0.36f, 0}).At(0, 0.46f, 0).Paint(INK))
        .Scale(height);
}

Mesh Flower(Color color)
{
    // A flower in the colour of coins gets a white middle, as its usual one would not show.
    return (Patch(StarOutline(0.3f, 0.19f)).Paint(color) +
            Disc(0.1f, 5).At(0, 0.03f, 0).Paint(color == COIN ? WHITE : COIN))
        .TurnX(-25);
}

Mesh Planter(Color pot, Color blossom)
{
    return Frustum({0.55f, 0.55f}, {0.75f, 0.75f}, 0.55f).Paint(pot) + Sphere(0.46f, 6).At(0, 0.85f, 0).Paint(LEAF) +
           Flower(blossom).At(0.08f, 1.26f, -0.2f);
}

Mesh Frond(float length, float rise, Color color)
{
    const std::array<Vec3, 4> spine{
        {{0, 0, 0}, {0, rise * 0.8f, length * 0.33f}, {0, rise, length * 0.68f}, {0, rise * 0.45f, length}}};
    const std::array<float, 4> widths{0.02f, 0.17f, 0.16f, 0};
    // The edge lies to the side of the spine and a little lower, which gives the leaf a ridge. For
    // a length of 2, the second point is 0.34 out and 0.14 down; the width of 0 closes the tip.
    const auto edge = [&](std::size_t i) { return spine[i] + Vec3(1, -0.4f, 0) * widths[i] * length; };
    Mesh half;
    for (std::size_t i = 1; i < spine.size(); ++i)
        half.AddQuad(spine[i - 1], spine[i], edge(i), edge(i - 1));
    return half.Paint(color) + half.Flipped().Paint(color.Lighter(0.14f));
}

Mesh Palm(float height)
{
    const Vec3 top(height * 0.1f, height, 0);
    const Mesh crown = Frond(2, 0.5f, LEAF).Ring(6) + Frond(1.4f, 0.9f, CONFIRM).Ring(4).TurnY(30);
    const Mesh nuts = Sphere(0.2f, 4).At(0, -0.15f, -0.28f).Ring(3).Paint(DARK_WOOD);
    // The trunk ends at the same `top` that carries the crown, so the two stay joined at any
    // height. A palm of 4.2 leans 0.42 to the side.
    return Sweep({{{0, 0, 0}, 0.34f}, {{-0.1f, height / 2, 0}, 0.24f}, {top, 0.18f}}, 6, 2).Gradient(DARK_WOOD, WOOD) +
           (crown + nuts).At(top);
}

Mesh Eyes(float radius, float apart)
{
    const Mesh eye = Sphere(1, 8).Paint(WHITE) + Sphere(0.58f, 6).At(-0.08f, 0.22f, -0.58f).Paint(BLACK);
    // The eye is scaled before it is moved, so `apart` keeps its measure whatever the radius. The
    // pupil sits slightly towards the middle, and mirroring keeps it so on both sides.
    return eye.Scale(radius).At(apart / 2, 0, 0).Mirrored();
}

} // namespace content::buildings
