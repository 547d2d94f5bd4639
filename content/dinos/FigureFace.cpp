/*
 * Builds the face in the head's space, where the head is a ball of radius 1: skull and cheeks, a
 * snout with a separate jaw, and the eyes. The skull and upper snout go through `OnHead`, whereas
 * the jaw and eyes pass through `InHead` and are bound to bones of their own. Cheeks, nostrils and
 * teeth are placed by projection onto a mesh, so that mesh has to exist first.
 */
#include "dinos/Figure.h"
#include "kit/Decal.h"

namespace content {
namespace {

constexpr Color MOUTH = 0xB83A52;
constexpr Color PUPIL = 0x1E1626;
constexpr float SNOUT_ROOT = 0.1f;

/// A blunt egg from `SNOUT_ROOT` forward, centred on y = 0.
Mesh Muzzle(const Snout& snout, int sides)
{
    // Puts the tip at z = 1 + `snout.length`, so the length counts from the surface of the head:
    // 0.4 reaches 1.4.
    const float length = 1 + snout.length - SNOUT_ROOT;
    std::vector<Vec2> profile;
    for (const Vec2 station : {Vec2(0.85f, 0), {1, 0.42f}, {0.82f, 0.86f}, {0.45f, 0.98f}, {0, 1}}) {
        // The taper sets in at 35% of the length and is complete at the tip. With a taper of 0.6,
        // the station at 0.86 keeps about 0.69 of its width.
        const float narrowing = glm::mix(1.0f, snout.taper, std::max(0.0f, station.y - 0.35f) / 0.65f);
        profile.emplace_back(station.x * narrowing, station.y * length);
    }
    return Lathe(profile, sides, 180).TurnX(90).Scale({snout.width, snout.height, 1}).At(0, 0, SNOUT_ROOT);
}

/// A shallow cap that faces +y and covers a ball's top `depth` further in.
Mesh Lens(Vec2 radii, float height, int sides)
{
    return Lathe({{1, 0}, {0.68f, 0.68f}, {0, 1}}, sides, 180).Scale({radii.x, height, radii.y});
}

/// Faces +z, with the nose towards -x.
Mesh Eye(Color iris)
{
    const auto layer = [](const Mesh& lens, Vec3 place) { return lens.TurnX(90).At(place); };
    const Mesh white = layer(Lens({0.36f, 0.41f}, 0.14f, 10), {0, 0, -0.015f});
    // Its top stands at 0.065 + 0.085 = 0.15, in front of the white's 0.125, so the white does not
    // cover it.
    const Mesh pupil =
        layer(Lens({0.26f, 0.31f}, 0.085f, 10), {-0.04f, -0.01f, 0.065f}).PaintVertices([&](const Vertex& vertex) {
            return PUPIL.Mix(iris, glm::smoothstep(-0.06f, -0.3f, vertex.position.y));
        });
    const Mesh glint = Disc(0.095f, 6).At(0.02f, 0.15f, -0.11f) + Disc(0.042f, 4).At(-0.12f, 0.145f, 0.12f);
    return white + pupil + glint.TurnX(90);
}

} // namespace

void Figure::AddSkull()
{
    const Mesh skull = Ellipsoid({0.98f, 0.94f, 0.96f}, 10).PaintVertices([&](const Vertex& vertex) {
        return coat.hide.Mix(coat.belly, glm::smoothstep(0.55f, 0.85f, -vertex.normal.y));
    });
    const Mesh cheek =
        Decal(skull, {}, {0.9f, -0.22f, 0.38f}, CircleOutline(0.17f, 7)).Paint(coat.hide.Mix(0xFF6F91, 0.6f));
    OnHead(skull + cheek.Mirrored());
}

void Figure::AddSnout()
{
    const Snout& snout = anatomy.snout;
    const Color color = snout.beak ? coat.horn.Mix(0xFFB02E, 0.7f) : coat.hide.Lighter(0.1f);
    const float lipHeight = -0.28f - 0.45f * snout.height;
    Mesh upper = Muzzle(snout, 8).At(0, -0.24f, 0).Paint(color);
    const Vec3 nostril(0.3f * snout.width * snout.taper, -0.24f, 0.62f + 0.8f * snout.length);
    upper += Decal(upper, nostril, {0.1f, 1, 0.7f}, CircleOutline(0.1f * snout.width, 6), 0.012f)
                 .Paint(color.Darker(0.6f))
                 .Mirrored();
    if (snout.teeth) {
        for (const float z : {0.5f, 0.85f}) {
            const Vec3 gum =
                SurfacePoint(upper, {0, lipHeight + 0.06f, 0.25f + z * (0.45f + snout.length)}, {1, -0.1f, z - 0.45f})
                    .position;
            upper += Spike(gum + Vec3(-0.05f, 0.04f, -0.02f), gum + Vec3(0.03f, -0.3f, 0.02f), 0.11f, 4).Mirrored();
        }
    }
    OnHead(upper);

    // The jaw ends 0.1 behind the tip of the upper snout.
    const Snout lower{snout.length - 0.1f, snout.width * 0.9f, snout.height * 0.62f, snout.taper};
    // Faces are sorted by height while the jaw is still centred on y = 0; after the move to
    // `lipHeight` the limit would no longer fit.
    const Mesh jaw = Muzzle(lower, 6).PaintFaces([&](const Triangle& face) {
        return face.Centre().y > 0.45f * lower.height ? MOUTH : snout.beak ? color.Darker(0.15f) : coat.belly;
    });
    head += InHead(jaw.At(0, lipHeight, 0)).Bind("jaw");
}

void Figure::AddEyes()
{
    // Turned before it is moved, so that the eye swivels about its own centre.
    head += InHead(Eye(coat.iris).Turn({-17, 41, 0}).At(EYE)).Bind("eyeR").Mirrored();
}

} // namespace content
