/*
 * Builds small painted figures by joining basic shapes. Most are modelled at about unit size and
 * scaled at the end, so offsets and colour borders are fractions of the final size. Painting
 * covers a whole mesh, so parts are painted before they are joined, and wedges are coloured while
 * the figure still stands around the y axis. Slight overlaps and protrusions between parts are
 * deliberate, as they keep surfaces from coinciding.
 */
#include "kit/Motifs.h"

#include "kit/Decal.h"

namespace content::motif {

using namespace palette;

// Wraps around the list: 8 gives 8 % 6 = 2, which is BLUE. The unsigned cast keeps the index in
// range for negative numbers too.
Color Festive(int number)
{
    constexpr std::array<Color, 6> COLORS{REFUSAL, COIN, BLUE, PINK, CONFIRM, RARE};
    return COLORS[static_cast<std::size_t>(number) % COLORS.size()];
}

Mesh Coin(float radius, Color face, Color rim)
{
    // Half a coin, built facing +y. The profile climbs from the edge at height 0 to 0.16 and drops
    // to 0.08 inside the rim. The disc lies at that depth and, at radius 0.7, reaches slightly
    // past the 0.68 where the slope ends, so no gap shows. The star floats above it at 0.12.
    const Mesh side = Lathe({{1, 0}, {0.92f, 0.16f}, {0.74f, 0.16f}}, 10).Paint(face) +
                      Lathe({{0.74f, 0.16f}, {0.68f, 0.08f}}, 10).Paint(rim) +
                      Disc(0.7f, 10).At(0, 0.08f, 0).Paint(face.Mix(rim, 0.4f));
    const Mesh star = Patch(StarOutline(0.56f, 0.27f)).At(0, 0.12f, 0).Paint(face.Lighter(0.55f));
    // This turn brings +y to -z, the side that figures face. The back is the same half turned
    // around, so both sides show a star.
    const Mesh front = (side + star).TurnX(-90);
    return (front + front.TurnY(180)).Scale(radius);
}

Mesh Gem(float radius, Color color)
{
    const Mesh stone = Lathe({{0, -1}, {1, 0.15f}, {0.6f, 0.65f}, {0, 0.65f}}, 8).Flat();
    // Eight wedges on an eight-sided stone put each colour border on an edge, as `PaintWedges`
    // requires. The flat top lies at 0.65, so the border at 0.64 recolours it with only a sliver
    // of the sides. Both steps use unit sizes and must precede `Scale`.
    return stone.PaintWedges(8, {color, color.Lighter(0.3f)})
        .PaintIn(Above(0.64f), color.Lighter(0.65f))
        .Scale(radius)
        .Use({.name = "Gem", .emission = 0.3f});
}

Mesh Star(float radius, Color color)
{
    return Puff(StarOutline(radius, radius * 0.52f), radius * 0.65f).Flat().Paint(color);
}

Mesh Footprint(float radius, Color color)
{
    // The right and left halves mirror each other point by point, so a change to one side needs
    // its counterpart with x negated.
    const Outline outline{{0, 1},         {0.2f, 0.6f},     {0.15f, -0.12f},  {0.5f, 0.35f},
                          {0.85f, 0.5f},  {0.75f, 0.08f},   {0.38f, -0.4f},   {0.36f, -0.72f},
                          {0, -0.92f},    {-0.36f, -0.72f}, {-0.38f, -0.4f},  {-0.75f, 0.08f},
                          {-0.85f, 0.5f}, {-0.5f, 0.35f},   {-0.15f, -0.12f}, {-0.2f, 0.6f}};
    return Extrude(outline, 0.12f).Scale(radius).Paint(color);
}

Mesh Bone(float length)
{
    // `Row` centres its copies, which puts the two knobs at y = -0.085 and 0.085. `Mirrored` then
    // repeats the pair at the other end.
    const Mesh knuckle = Sphere(0.115f, 5).At(0.4f, 0, 0).Row(2, {0, 0.17f, 0});
    return (Rod({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.08f) + knuckle.Mirrored()).Scale(length).Paint(IVORY);
}

Mesh Skull(float length)
{
    Mesh bone = RoundedBox({0.56f, 0.46f, 0.5f}, 0.15f).At(0, 0.1f, 0.24f);
    bone += RoundedBox({0.42f, 0.28f, 0.62f}, 0.1f).At(0, 0.04f, -0.2f);
    bone += RoundedBox({0.38f, 0.11f, 0.8f}, 0.04f).TurnX(-14).At(0, -0.26f, -0.03f);
    // Three teeth at z = -0.42, -0.28 and -0.14, then the same on the other side.
    bone += Spike({0.15f, -0.08f, -0.28f}, {0.15f, -0.23f, -0.28f}, 0.05f, 4).Row(3, {0, 0, 0.14f}).Mirrored();
    // Nothing is cut out: the holes are dark solids set into the bone, kept apart so that they can
    // be painted differently.
    const Mesh holes =
        Ellipsoid({0.09f, 0.1f, 0.11f}, 6).At(0.195f, 0.21f, 0.1f) + Sphere(0.04f, 4).At(0.09f, 0.155f, -0.43f);
    return (bone.Paint(IVORY) + holes.Mirrored().Paint(INK)).Scale(length);
}

Mesh LifeRing(float radius)
{
    // 0.74 and 0.26 add up to 1, so the outer edge lies at `radius`. The wedges run around y and
    // have to be painted before the ring is turned upright.
    return Torus(radius * 0.74f, radius * 0.26f, 8, 4).PaintWedges(8, {REFUSAL, WHITE}).TurnX(90);
}

Mesh Egg(float height, int sides)
{
    constexpr int SPOTS = 9;
    const Mesh shell = Sphere(0.5f, sides).At(0, 0.5f, 0).Scale({0.92f, 1, 0.92f}).Taper(0.68f).Paint(IVORY);
    Mesh egg = shell;
    for (int i = 0; i < SPOTS; ++i) {
        // Steps of 137.5 degrees spread the spots without lining them up, while the upward part
        // falls from 1.3 to -0.3 over the nine, taking them from near the top to below the middle.
        const Vec3 outward = OnCircle(1, 180 + 137.5f * i) + Vec3(0, 1.3f - 0.2f * i, 0);
        const Outline spot = CircleOutline(i % 2 == 0 ? 0.095f : 0.065f, sides / 2 + 1);
        // The spots are laid on the bare `shell`, not on the growing `egg`, so earlier spots
        // cannot affect later ones.
        egg += Decal(shell, {0, 0.45f, 0}, glm::normalize(outward), spot, 0.012f).Paint(i % 3 == 0 ? VIDEO : SEA);
    }
    return egg.Scale(height);
}

Mesh Pennant(float height, Color color)
{
    // Only the pole's length follows `height`; the flag keeps its size. Its lowest corner hangs at
    // `height` - 0.68, so a shorter pole would put it below the ground.
    const Mesh flag = Puff({{0, 0}, {0, -0.6f}, {1, -0.3f}}, 0.14f).At(0, height - 0.08f, 0).Paint(color);
    return Cylinder(0.055f, height, 4).Paint(IVORY) + Sphere(0.12f, 4).At(0, height, 0).Paint(GOLD) + flag;
}

Mesh Crate(float side)
{
    // A post's centre at 0.42 plus half its 0.16 width reaches 0.5, flush with the crate's side.
    // The diagonal board runs through the whole crate, and its depth of 0.96 against the body's
    // 0.9 makes it stand out by 0.03 at front and back.
    const Mesh frame = Block({0.16f, 1, 0.16f}).At(0.42f, 0, 0.42f).Ring(4) +
                       Box({0.14f, 1.1f, 0.96f}).TurnZ(45).At(0, 0.5f, 0) + Block({1.02f, 0.1f, 0.16f}).At(0, 0.92f, 0);
    return (Block({0.9f, 0.96f, 0.9f}).Paint(0xE0AC6C) + frame.Paint(0xA86C3C)).Scale(side);
}

Mesh Present(Vec3 size, Color paper, Color ribbon)
{
    const Mesh box = Block({0.92f, 0.8f, 0.92f}).Paint(paper) +
                     Block({1, 0.24f, 1}, 0.04f).At(0, 0.76f, 0).Paint(paper.Lighter(0.15f));
    const Mesh bands = Block({0.2f, 1.02f, 1.03f}) + Block({1.03f, 1.02f, 0.2f});
    const Mesh bow = Torus(0.15f, 0.065f, 6, 4).Scale({1.3f, 1.6f, 1}).Turn({90, 0, 0}).TurnZ(25).At(0.22f, 0.17f, 0);
    // The bow is scaled by the width alone and added afterwards, so a flat or long present does
    // not distort it.
    return (box + bands.Paint(ribbon)).Scale(size) + bow.Mirrored().Paint(ribbon).Scale(size.x).At(0, size.y, 0);
}

Mesh PhotoCamera(float width, Color color)
{
    Mesh camera = Block({1, 0.64f, 0.36f}, 0.07f).Paint(color).PaintIn(Above(0.47f), CARD);
    camera += Block({0.36f, 0.16f, 0.28f}, 0.04f).At(0, 0.6f, 0).Paint(CARD);
    camera += Cylinder(0.07f, 0.08f, 6).At(-0.34f, 0.63f, 0).Paint(REFUSAL);
    camera += Box({0.16f, 0.09f, 0.04f}).At(0.32f, 0.53f, -0.18f).Paint(GOLD);
    // The lens is stacked upwards along y, then turned to face -z. Its base at -0.17 sits just
    // inside the front of the body, which is at -0.18.
    const Mesh lens = Cylinder(0.27f, 0.08f, 12).Paint(STEEL) + Cylinder(0.22f, 0.22f, 12).Paint(BLACK) +
                      Dome(0.16f, 0.06f, 10).At(0, 0.22f, 0).Paint(DIAMOND);
    return (camera + lens.TurnX(-90).At(0, 0.3f, -0.17f)).Scale(width);
}

Mesh ChestBody(Color wood, Color bands)
{
    const Mesh fittings = Block({0.13f, 0.44f, 0.73f}).At(0.33f, 0, 0).Mirrored() +
                          Block({1.03f, 0.08f, 0.74f}).At(0, -0.01f, 0) +
                          Block({0.18f, 0.2f, 0.06f}).At(0, 0.22f, -0.36f);
    // Roughened before being flattened, so the bumps shrink with the heap. The fixed seed gives
    // the same heap each time.
    const Mesh gold = Dome(1, 1, 8).Roughen(0.08f, 3).Scale({0.44f, 0.17f, 0.3f}).At(0, 0.44f, 0).Paint(GOLD);
    return Block({1, 0.45f, 0.7f}).Paint(wood) + fittings.Paint(bands) + gold.Use({.name = "Gold", .emission = 0.4f});
}

Mesh ChestLid(Color wood, Color bands)
{
    const Outline arch{{-0.35f, 0},    {-0.32f, 0.14f}, {-0.18f, 0.26f}, {0, 0.3f},
                       {0.18f, 0.26f}, {0.32f, 0.14f},  {0.35f, 0}};
    const Mesh fittings = Extrude(arch, 0.13f).Scale({1.05f, 1.07f, 1}).TurnY(90).At(0.33f, -0.005f, 0).Mirrored() +
                          Box({0.12f, 0.2f, 0.08f}).At(0, 0.02f, -0.37f);
    // The arch spans -0.35 to 0.35 in z. Shifting it by the hinge's depth puts its lower back edge
    // on the origin, so turning the lid about x swings it open.
    return (Extrude(arch, 1).TurnY(90).Paint(wood) + fittings.Paint(bands)).At(0, 0, -CHEST_HINGE.z);
}

Mesh Hull(Vec3 size, Color side, Color gunwale, Color deck)
{
    const Outline plan{{0, 0.5f},       {0.34f, 0.33f},  {0.5f, 0.08f},  {0.5f, -0.32f}, {0.36f, -0.5f},
                       {-0.36f, -0.5f}, {-0.5f, -0.32f}, {-0.5f, 0.08f}, {-0.34f, 0.33f}};
    // Turns the flat plan into a ring at height `y`, with the plan's y becoming z. Every ring
    // comes from the same plan, so their points correspond one to one.
    const auto loop = [&](Vec2 scale, float y) {
        std::vector<Vec3> points;
        for (const Vec2 point : plan)
            points.emplace_back(point.x * scale.x, y, point.y * scale.y);
        return points;
    };
    Mesh hull = Loft({loop({0.62f, 0.76f}, 0), loop({0.98f, 0.98f}, 0.84f)}).Smooth(50).Paint(side);
    // Starts from the ring where the side ends, so the two must be changed together. Being added
    // after `Smooth`, it keeps a crisp edge against the side.
    hull += Loft({loop({0.98f, 0.98f}, 0.84f), loop({1, 1}, 1), loop({0.8f, 0.9f}, 0.9f)}).Paint(gunwale);
    // Must repeat the scale and height of the gunwale's last ring, or a gap opens around the deck.
    hull += Patch(plan).Scale({0.8f, 1, 0.9f}).At(0, 0.9f, 0).Paint(deck);
    return hull.Scale(size);
}

} // namespace content::motif
