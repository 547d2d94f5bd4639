/*
 * Decorates the animal with spots, stars or stripes, with crystals, and with a collar, tail ring
 * and crown that add up as the tier rises. Markings are white or grey parts in the `MARKINGS`
 * material, which gives them their colour. Spots and stripes are projected onto `trunk`, so it
 * must be built before them; a projection whose centre misses throws. The crown reads `crownPlace`
 * when it is added, so `PlaceCrown` has to be called earlier.
 */
#include "dinos/Figure.h"
#include "kit/Decal.h"

namespace content {
namespace {

constexpr int COLLAR_TIER = 2;
constexpr int TAIL_RING_TIER = 3;
constexpr int CROWN_TIER = 4;

Mesh Crystal(float radius, float height)
{
    return Lathe({{0.6f * radius, 0}, {radius, 0.62f * height}, {0, height}}, 4)
        .Flat()
        .Gradient(0xB8B8D8, palette::WHITE)
        .Use(MARKINGS);
}

Mesh Crown()
{
    const Mesh point = Spike({0, 0.2f, 0.33f}, {0, 0.62f, 0.46f}, 0.17f, 4);
    return (Cone(0.36f, 0.28f, 8, 0.44f) + point.Ring(5)).Gradient(0xF5A623, 0xFFE566) +
           Sphere(0.11f, 4).Flat().Paint(palette::REFUSAL).At(0, 0.16f, 0.4f);
}

} // namespace

void Figure::AddPattern(Pattern pattern)
{
    const Vec3 radii = anatomy.trunk;
    // `z` is a share of the trunk's z radius, and `degrees` counts from straight up: 0 is the
    // ridge, 90 the flank.
    const auto spot = [&](float z, float degrees, float size) {
        const Outline outline =
            rare ? StarOutline(1.45f * size * radii.y, 0.7f * size * radii.y) : CircleOutline(size * radii.y, 7);
        const Vec3 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0);
        body += Decal(trunk, AxisAt(z * radii.z), direction, outline, 0.03f).Use(MARKINGS).Mirrored();
    };
    // Rarity wins over the pattern: a rare animal gets stars here and does not reach the stripes.
    if (pattern == Pattern::Spots || rare) {
        spot(-0.2f, 36, 0.22f);
        spot(0.25f, 52, 0.16f);
        if (tier > 0) {
            spot(-0.62f, 30, 0.14f);
            spot(-0.08f, 74, 0.12f);
        }
        return;
    }
    for (const float z : {0.15f, -0.25f, -0.65f})
        body += Stripe(z * radii.z);
    if (tier > 0 && anatomy.tailRadius > 0.3f)
        body += Stripe(TailAt(0.12f).z) + Stripe(TailAt(0.4f).z);
}

/// A saddle of colour over the back that runs out in a point on each flank.
Mesh Figure::Stripe(float z) const
{
    // One step for each facet of the trunk, so that the stripe lies flat on it.
    constexpr std::array HALF_WIDTHS{0.12f, 0.1f, 0.0f};
    constexpr float FACET_DEGREES = 36;
    const Vec3 top = BackAt(z);
    // Halfway between back and belly, so that the directions at 0, 36 and 72 degrees fan out from
    // the middle of the trunk.
    const Vec3 centre = (top + SurfacePoint(trunk, top, {0, -1, 0}).position) / 2.0f;
    const auto corner = [&](std::size_t step, float side) {
        const float angle = glm::radians(FACET_DEGREES * step);
        const Vec3 from = centre + Vec3(0, 0, side * HALF_WIDTHS[step] * anatomy.trunk.z * Growth());
        Vertex vertex = SurfacePoint(trunk, from, {std::sin(angle), std::cos(angle), 0});
        vertex.position += vertex.normal * 0.03f;
        vertex.color = palette::WHITE;
        return vertex;
    };
    Mesh half{.bones = trunk.bones};
    // Two triangles make the band from 0 to 36 degrees, and a third closes it to a point at 72,
    // where the half width is 0.
    half.triangles = {{{corner(0, -1), corner(0, 1), corner(1, 1)}},
                      {{corner(0, -1), corner(1, 1), corner(1, -1)}},
                      {{corner(1, -1), corner(1, 1), corner(2, 0)}}};
    return half.Use(MARKINGS).Mirrored();
}

void Figure::AddCrystals()
{
    const Mesh cluster = Crystal(0.17f, 0.75f) + Crystal(0.13f, 0.52f).TurnZ(-38).Mirrored();
    // Scaled before it is moved, so that growth enlarges the cluster without shifting its foot.
    OnBody(cluster.Scale(Growth()).TurnX(-22).At(TailAt(0.2f) + Vec3(0, 0.6f * anatomy.tailRadius, 0)));
    OnHead(Puff(StarOutline(0.27f, 0.13f, 4), 0.24f).Flat().Use(MARKINGS).TurnX(-45).At(0, 0.68f, 0.68f));
    OnHead(Crystal(0.15f, 0.7f).Aim({1, 0.75f, -0.5f}).At(0.72f, 0.4f, -0.2f).Mirrored());
}

void Figure::AddRegalia()
{
    if (tier >= COLLAR_TIER) {
        float share = 1;
        // Slides down the neck until its middle line is `headRadius` away from the head's centre,
        // so that the collar does not sink into the head, but gives up near a share of 0.35.
        while (share > 0.35f && glm::distance(NeckAt(share), InHead(Vec3(0))) < anatomy.headRadius)
            share -= 0.05f;
        const float radius = anatomy.neckRadius + 0.1f;
        const Vec3 along = NeckAt(share + 0.05f) - NeckAt(share - 0.05f);
        const Mesh medal = Puff(StarOutline(0.26f, 0.14f), 0.18f).Flat().Paint(palette::COIN);
        // At right angles to the neck: one that rises straight up gives +z, the front, and one
        // that runs straight ahead gives -y, the underside.
        const Vec3 throat = NeckAt(share) + glm::normalize(Vec3(0, -along.z, along.y)) * radius;
        OnNeck(Torus(radius, 0.14f, 8, 3)
                   .Aim(along)
                   .At(NeckAt(share))
                   .Paint(tier == CROWN_TIER ? palette::RARE : palette::REFUSAL) +
               medal.At(throat + Vec3(0, -0.14f, 0.17f)));
    }
    if (tier >= TAIL_RING_TIER) {
        const Mesh ring = Torus(0.6f * anatomy.tailRadius, 0.08f, 6, 3).Paint(palette::COIN);
        OnBody(ring.Aim(TailAt(0.6f) - TailAt(0.5f)).At(TailAt(0.55f)));
    }
    if (tier >= CROWN_TIER)
        OnHead(Crown().Turn({-8, 0, -10}).At(crownPlace));
}

} // namespace content
