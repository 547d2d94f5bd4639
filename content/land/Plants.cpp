/*
 * Builds trees, shrubs, rocks and flowers from a few basic solids. Each plant draws its variations
 * from the caller's Random, so the calls made before it decide how it turns out. Frond and Crown
 * shape the palms and ferns, while some plants are others resized: CrystalSpire is a large
 * Crystals and Sapling a small Pine. Placing and turning them is left to the caller.
 */
#include "land/Plants.h"

namespace content::land {
namespace {

using namespace palette;

std::uint32_t Seed(Random& random)
{
    return random.Below(1 << 20);
}

/// An arching leaf along +z, folded along its rib. Only its upper side is ever seen.
Mesh Frond(float length, float width, float rise, float droop)
{
    // With length 2.6, rise 0.6 and droop 1.2, the rib peaks at 0.6 halfway along and the tip
    // hangs at -0.6. A negative droop lifts the tip above the peak, as in the heart of a Fern.
    const Vec3 rib{0, rise, length * 0.5f};
    const Vec3 tip{0, rise - droop, length};
    const Vec3 edge{width, rise * 0.6f, length * 0.48f};
    Mesh half;
    // Only the half towards +x is built here. Both triangles are wound so that their normals point
    // up.
    half.AddTriangle({}, rib, edge);
    half.AddTriangle(rib, tip, edge);
    return half.Mirrored();
}

Mesh Crown(const Mesh& frond, int count, Color heart, Color tips)
{
    // The colour follows z along the leaf, so it has to be painted before Ring: in the full
    // circle, z no longer measures the way out from the heart.
    const float reach = frond.Extent().high.z;
    return frond.PaintVertices([&](const Vertex& vertex) { return heart.Mix(tips, vertex.position.z / reach); })
        .Ring(count);
}

Mesh Foliage(Vec3 radii, Color shade, Color light)
{
    return Ellipsoid(radii, 6).Gradient(shade, light);
}

Mesh Crystal(float radius, float height, Color color)
{
    return Lathe({{radius * 0.7f, 0}, {radius, height * 0.72f}, {0, height}}, 5)
        .Flat()
        .Gradient(color, color.Lighter(0.6f));
}

} // namespace

Mesh Palm(Random& random)
{
    const float height = random.Range(4, 5.4f);
    // Halfway up, the trunk has only a quarter of this offset, so it curves instead of leaning
    // straight. The lean is always towards +x, and the Gardener turns the whole plant.
    const Vec3 top{random.Range(0.4f, 1), height, 0};
    Mesh palm =
        Sweep({{{}, 0.36f}, {{top.x * 0.25f, height * 0.5f, 0}, 0.25f}, {top, 0.2f}}, 5).Gradient(DARK_WOOD, 0xD9A566);
    palm += Crown(Frond(2.6f, 0.62f, 0.6f, 1.2f), 7, 0x2F9447, 0x63C94F).At(top);
    palm += Crown(Frond(1.6f, 0.45f, 0.9f, 0.2f), 4, LEAF, 0x8EDD5C).TurnY(25).At(top);
    return palm + Boulder(0.25f, 1).Paint(DARK_WOOD).At(0, -0.25f, 0.32f).Ring(2).At(top);
}

Mesh RoundTree(Random& random)
{
    const bool inBloom = random.Chance(0.25f);
    const Color shade = inBloom ? Color(0xF07FA6) : Color(0x2F9447);
    const Color light = inBloom ? Color(0xFFC4D6) : Color(0x76D254);
    return Cone(0.42f, 2.2f, 5, 0.26f).Paint(DARK_WOOD) + Foliage({1.65f, 1.4f, 1.65f}, shade, light).At(0, 3.2f, 0) +
           Foliage({1.05f, 0.9f, 1.05f}, shade, light).At(1.2f, 2.5f, 0).Ring(2);
}

Mesh TreeFern(Random& random)
{
    const float height = random.Range(1.8f, 2.6f);
    return Cone(0.45f, height, 5, 0.3f).Gradient(DARK_WOOD.Darker(0.2f), WOOD) +
           (Crown(Frond(2.1f, 0.4f, 0.7f, 0.8f), 9, 0x237F48, 0x52BE5C) +
            Crown(Frond(1.2f, 0.3f, 0.9f, 0), 5, LEAF, 0xA5E066))
               .At(0, height, 0);
}

Mesh Cactus(Random& random)
{
    const float height = random.Range(3, 4);
    const auto arm = [](float from) {
        return Sweep({{{0, from, 0}, 0.3f},
                      {{0.95f, from + 0.15f, 0}, 0.34f},
                      {{1.05f, from + 1.1f, 0}, 0.32f},
                      {{1.05f, from + 1.35f, 0}, 0.14f}},
                     5);
    };
    // The higher arm starts at 1.6 and ends at 2.95, just under the lowest possible top of 3.
    const Mesh body = Lathe({{0.48f, 0}, {0.56f, height - 0.5f}, {0.36f, height - 0.12f}, {0, height}}, 7) + arm(1.1f) +
                      arm(1.6f).Flipped();
    // Flower lifts its own head by 0.24, so this leaves it 0.04 above the top. It joins after the
    // gradient, which would otherwise paint over it.
    return body.Gradient(0x3C9A5B, 0x7CCB6A) + Flower(PINK, random).At(0, height - 0.2f, 0);
}

Mesh Acacia(Random& random)
{
    const float height = random.Range(3.2f, 4);
    const Vec3 fork{0, height * 0.45f, 0};
    // The trunk runs 0.1 past the fork to overlap both branches, and each branch ends inside its
    // foliage.
    const Mesh wood = Cone(0.34f, fork.y + 0.1f, 5, 0.22f) + Rod(fork, {0.8f, height, 0}, 0.17f, 4) +
                      Rod(fork, {-1.1f, height - 0.7f, 0.3f}, 0.15f, 4);
    return wood.Paint(DARK_WOOD) + Foliage({1.9f, 0.6f, 1.8f}, 0x7C9A36, 0xBBD25A).At(0.8f, height + 0.2f, 0) +
           Foliage({1.3f, 0.45f, 1.3f}, 0x7C9A36, 0xBBD25A).At(-1.2f, height - 0.55f, 0.3f);
}

Mesh Hoodoo(Random& random)
{
    const float height = random.Range(2.6f, 3.8f);
    const Mesh pillar = Lathe({{1.3f, 0},
                               {0.9f, height * 0.35f},
                               {0.65f, height * 0.7f},
                               {1.1f, height * 0.8f},
                               {0.95f, height},
                               {0, height + 0.1f}},
                              6);
    return pillar.Roughen(0.12f, Seed(random)).PaintFaces([&](const Triangle& face) {
        // The breaks at 0.35 and 0.7 are the heights of two rings in the profile above, so the
        // colours change where the slope does.
        const float level = face.Centre().y / height;
        return level < 0.35f ? Color(0xC4704B) : level < 0.7f ? Color(0xEFB884) : Color(0xD5804F);
    });
}

Mesh Pine(Random& random)
{
    const Color needles = random.Chance(0.5f) ? 0x23806A : 0x2F9470;
    Mesh pine = Cone(0.34f, 1.2f, 5, 0.28f).Paint(DARK_WOOD);
    // The tiers start at 0.9, 2.1 and 3.3, each well below the tip of the one before, as the first
    // ends at 3.2. Seven sides are about 51 degrees apart, so a turn of 25 sets the corners of one
    // tier between those of the next.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const Color tip = tier == 2 ? Color(0xF2FBFF) : needles.Lighter(0.45f);
        pine += Lathe({{1.7f - 0.42f * tier, 0}, {0, 2.3f - 0.2f * tier}}, 7)
                    .Flat()
                    .Gradient(needles, tip)
                    .TurnY(tier * 25)
                    .At(0, 0.9f + 1.2f * tier, 0);
    }
    return pine;
}

Mesh CrystalSpire(Random& random)
{
    return Crystals(random).Scale(2.3f);
}

Mesh Fern(Random& random)
{
    return Crown(Frond(1.25f, 0.26f, 0.6f, 0.35f), 6 + random.Below(2), 0x237F48, 0x58C257) +
           Crown(Frond(0.7f, 0.18f, 0.75f, -0.2f), 3, LEAF, 0x9BDE62);
}

Mesh Bush(Random& random)
{
    const Mesh mound = Dome(0.85f, 1.05f, 6).Gradient(0x2F9447, 0x68CB52);
    return mound + mound.Scale(random.Range(0.6f, 0.8f)).At(0.8f, 0, 0.2f);
}

Mesh BerryBush(Random& random)
{
    const Mesh berry = Spike({}, {0, 0.14f, 0}, 0.17f, 4).Paint(random.Pick(std::array{REFUSAL, PINK, COIN}));
    return Bush(random) + berry.TurnX(45).At(0, 0.72f, 0.55f).Ring(4) + berry.At(0, 1.02f, 0);
}

Mesh MossyRock(Random& random)
{
    return Rock(0.8f, 0xB5ADA3, random).PaintIn(Above(0.6f), 0x69BD4B) + Rock(0.4f, 0xB5ADA3, random).At(0.9f, 0, 0.2f);
}

Mesh Agave(Random& random)
{
    const Mesh outer = Spike({}, {0, 0.6f, 0.95f}, 0.24f, 3).Ring(6 + random.Below(2));
    return (outer + Spike({}, {0, 1.15f, 0.35f}, 0.2f, 3).Ring(3)).Gradient(0x3E9470, 0x9BD6A0);
}

Mesh BarrelCactus(Random& random)
{
    // Eight wedges match the dome's eight sides. The flower belongs to the barrel, so the smaller
    // copy wears one too.
    const Mesh barrel = Dome(0.52f, 0.9f, 8).Flat().PaintWedges(8, {0x4BA75E, 0x6CC16A}) +
                        Flower(random.Chance(0.5f) ? COIN : PINK, random).At(0, 0.68f, 0);
    return barrel + barrel.Scale(0.65f).At(0.75f, 0, 0.1f);
}

Mesh RedRock(Random& random)
{
    return Rock(0.9f, 0xC97A50, random) + Rock(0.45f, 0xE0A070, random).At(1, 0, 0.2f);
}

Mesh OldBones(Random& random)
{
    // One curved bone, mirrored into a pair whose tips stay 0.36 apart. Row then repeats the pair
    // along z.
    const Mesh rib = Sweep({{{0.6f, 0, 0}, 0.11f}, {{0.6f, 0.6f, 0}, 0.1f}, {{0.18f, 1, 0}, 0.04f}}, 3).Mirrored();
    return rib.Row(3, {0, 0, random.Range(0.45f, 0.55f)}).Paint(IVORY);
}

Mesh Crystals(Random& random)
{
    const Color color = random.Chance(0.5f) ? RARE : DIAMOND;
    return Crystal(0.3f, 1.5f, color).TurnZ(random.Range(-8, 8)) +
           Crystal(0.2f, 0.9f, color).TurnX(32).At(0, -0.05f, 0.2f).Ring(3);
}

Mesh Toadstools(Random& random)
{
    const Mesh cap = Dome(0.55f, 0.4f, 7).Paint(random.Chance(0.6f) ? REFUSAL : VIDEO) +
                     Disc(0.11f, 5).Paint(WHITE).TurnX(32).At(0, 0.345f, 0.3f).Ring(3);
    const Mesh toadstool = Lathe({{0.2f, 0}, {0.15f, 0.6f}}, 5).Paint(IVORY) + cap.At(0, 0.55f, 0);
    return toadstool + toadstool.Scale(0.6f).At(0.7f, 0, 0.1f);
}

Mesh Sapling(Random& random)
{
    return Pine(random).Scale(0.38f);
}

Mesh GreyRock(Random& random)
{
    return Rock(0.85f, 0x9AA5BF, random).PaintIn(Above(0.68f), 0xF2FBFF) +
           Rock(0.4f, 0x9AA5BF, random).At(0.95f, 0, 0.2f);
}

Mesh Tuft(Color color, Random& random)
{
    // Three blades that face the camera.
    Mesh tuft;
    for (const float lean : {-1.0f, 0.0f, 1.0f}) {
        const float x = lean * 0.11f;
        // Each blade is 0.18 wide and the next stands 0.11 further on, so they overlap. They are
        // wound to face -z, so a tuft must not be turned away from the camera.
        tuft.AddTriangle({x - 0.09f, 0, 0}, {x + lean * 0.17f, random.Range(0.3f, 0.48f), 0.25f}, {x + 0.09f, 0, 0});
    }
    return tuft.Gradient(color, color.Lighter(0.15f));
}

Mesh Flower(Color blossom, Random& random)
{
    const Mesh head = Patch(StarOutline(0.27f, 0.17f)).Paint(blossom) +
                      Disc(0.09f, 4).Paint(blossom == COIN ? VIDEO : COIN).At(0, 0.02f, 0);
    // The spin comes first, in the star's own plane, so that every flower tips the same way,
    // towards the camera. The other order would tip each one differently.
    return head.TurnY(random.Range(0, 72)).TurnX(-20).At(0, 0.24f, 0);
}

Mesh Rock(float radius, Color color, Random& random)
{
    // At radius 0.8 this leaves about 0.88 above the ground and 0.32 below it, which hides the
    // rounded underside.
    return Boulder(radius, Seed(random)).Scale({1, 0.75f, 1}).Paint(color).At(0, radius * 0.35f, 0);
}

Mesh Blot(float radius, Random& random)
{
    Outline outline = CircleOutline(radius, radius > 1 ? 10 : 6);
    // Each corner moves only along its own ray from the centre, so the outline cannot cross
    // itself. It reaches at most 1.1 times the radius, which callers count on when they leave a
    // margin.
    for (Vec2& corner : outline)
        corner *= random.Range(0.82f, 1.1f);
    return Patch(outline);
}

} // namespace content::land
