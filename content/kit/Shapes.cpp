/*
 * Builds meshes from outlines, profiles and paths. Most solids become a stack of point loops that
 * Loft joins with quads: Lathe makes the loops by turning a profile, Extrude by shifting an
 * outline, Sweep by carrying a circle along knots. Flat faces come from Fill, which cuts an
 * outline into triangles and needs it anticlockwise. The order of points decides which way a face
 * looks, so loops and profiles must keep their direction. Parts that should meet at a sharp edge
 * are smoothed before they are added together.
 */
#include "kit/Shapes.h"

#include <algorithm>

namespace content {
namespace {

using Loop = std::vector<Vec3>;

// Positive when `b` lies anticlockwise from `a`; also twice the signed area of the triangle they
// span.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Measured in whole turns: 0 points along +x and 0.25 along +y.
Vec2 Direction(float turns)
{
    return {std::cos(turns * TAU), std::sin(turns * TAU)};
}

// Sums twice the signed area and reverses the points when it is negative. Inset and Fill rely on
// this order.
Outline Anticlockwise(Outline outline)
{
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::reverse(outline.begin(), outline.end());
    return outline;
}

// Moves corners to the left of their edges, which is inwards when anticlockwise, and keeps their
// number so that Loft can join both outlines. The corner (1, -1) of a square moves to (0.9, -0.9)
// for a distance of 0.1. Neighbouring points must differ, or an edge has no direction.
Outline Inset(const Outline& outline, float distance)
{
    Outline result;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // The floor of 0.3 limits how far a very sharp corner shoots inwards.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        result.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return result;
}

// An ear is a corner that does not bend inwards and whose triangle holds no other point. Straight
// corners pass too, so points along an edge get used up. Comparing by value keeps duplicates of
// the three corners from blocking it.
bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, c - b) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 point) {
               return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                      Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
           });
}

/// Fills an anticlockwise outline, facing +z.
Mesh Fill(Outline outline)
{
    Mesh mesh;
    std::size_t failures = 0;
    // Cutting an ear removes one point, so n points give n - 2 triangles. `i` then already stands
    // on the next corner, and the modulo wraps it at the end. More than `count` failures in a row
    // force a cut, which guarantees that the loop ends.
    for (std::size_t i = 0; outline.size() >= 3; i %= outline.size()) {
        const std::size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        // An outline that crosses itself runs out of ears; it is filled as well as may be.
        if (IsEar(outline, a, b, c) || failures > count) {
            mesh.AddTriangle({a, 0}, {b, 0}, {c, 0});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            failures = 0;
        } else {
            ++failures;
            ++i;
        }
    }
    return mesh;
}

Loop AtDepth(const Outline& outline, float z)
{
    Loop loop;
    for (const Vec2 point : outline)
        loop.emplace_back(point, z);
    return loop;
}

/// Lays a figure in x and y on the ground, with its +z up and its y along z.
Mesh LaidFlat(const Mesh& mesh)
{
    // The turn alone would send y to -z, so y is mirrored first.
    return mesh.Scale({1, -1, 1}).TurnX(-90);
}

// Adds `steps` + 1 points, both ends included. Rounding leaves a tiny x at the poles; setting it
// to 0 closes the ring there to a single point.
void AddArc(std::vector<Vec2>& profile, Vec2 radii, float y, float fromTurns, float toTurns, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const Vec2 point = radii * Direction(glm::mix(fromTurns, toTurns, static_cast<float>(i) / steps));
        profile.emplace_back(point.x < 1e-5f ? 0 : point.x, y + point.y);
    }
}

// Gives `from` at t = 0 and `to` at t = 1; the outer two only shape the slope. Hence neighbouring
// stretches meet without a kink.
template <class T>
T CatmullRom(T before, T from, T to, T after, float t)
{
    return from +
           0.5f * t *
               (to - before +
                t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

// Each stretch adds its start and the points between, and the last knot is added once: 3 knots
// with 4 steps give 2 * 4 + 1 = 9. The end knots stand in for their missing neighbours. `knots`
// must not be empty.
std::vector<Knot> Subdivided(const std::vector<Knot>& knots, int steps)
{
    std::vector<Knot> result;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Knot &before = knots[i > 0 ? i - 1 : 0], &from = knots[i], &to = knots[i + 1];
        const Knot& after = knots[std::min(i + 2, knots.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            result.push_back({CatmullRom(before.at, from.at, to.at, after.at, t),
                              std::max(0.0f, CatmullRom(before.radius, from.radius, to.radius, after.radius, t)),
                              glm::mix(from.width, to.width, t)});
        }
    }
    result.push_back(knots.back());
    return result;
}

// A fan, made by lofting to a loop whose points all lie at the centre. It faces the way a loft
// from the loop to the centre would.
Mesh Cap(const Loop& loop, Vec3 centre)
{
    return Loft({loop, Loop(loop.size(), centre)});
}

} // namespace

// Starts at the top and runs anticlockwise, without repeating the first point.
Outline CircleOutline(float radius, int sides)
{
    Outline outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(radius * Direction(0.25f + static_cast<float>(i) / sides));
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points)
{
    Outline outline = CircleOutline(1, points * 2);
    for (std::size_t i = 0; i < outline.size(); ++i)
        outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

Outline RoundedRectOutline(Vec2 size, float radius, int cornerSteps)
{
    // Corners that touched would give the outline edges of no length.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 has the signs (1, 1): a size of 4 by 2 with radius 0.5 puts its centre at (1.5,
        // 0.5). `cornerSteps` must be at least 1, since it divides.
        const Vec2 centre = glm::sign(Direction((corner + 0.5f) / 4)) * (size / 2.0f - radius);
        for (int step = 0; step <= cornerSteps; ++step)
            outline.push_back(centre + radius * Direction((corner + static_cast<float>(step) / cornerSteps) / 4));
    }
    return outline;
}

Mesh Box(Vec3 size)
{
    return Extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2).Scale(size / 2.0f);
}

// Stacks rounded rectangles from back to front. The widest one occurs twice, at -core.z and
// core.z, and the straight sides lie between. Even where the corner radius is 0 the points are
// repeated, so the loops stay equally long. `radius` must be above 0, as the normals depend on it.
Mesh RoundedBox(Vec3 size, float radius, int steps)
{
    radius = std::min(radius, 0.499f * std::min({size.x, size.y, size.z}));
    const Vec3 core = size / 2.0f - radius;
    std::vector<Loop> loops;
    for (int level = 0; level < 2 * (steps + 1); ++level) {
        const bool front = level > steps;
        const Vec2 bulge = Direction((static_cast<float>(level - front) / steps - 1) / 4) * radius;
        const float reach = std::max(bulge.x, 0.0f) < 1e-5f ? 0 : bulge.x;
        loops.push_back(AtDepth(RoundedRectOutline(2.0f * (Vec2(core) + reach), reach, steps),
                                (front ? core.z : -core.z) + bulge.y));
    }
    const Mesh face = Fill(RoundedRectOutline(2.0f * Vec2(core), 0, 1)).At(0, 0, size.z / 2);
    Mesh mesh = Loft(loops) + face + face.Scale({1, 1, -1});
    for (Triangle& triangle : mesh.triangles) {
        // The normal points away from the nearest spot of the inner box. With size 2 and radius
        // 0.25, the point (0.75, 0.75, 1) is (0, 0, 0.25) from it and so faces +z.
        for (Vertex& corner : triangle.corners)
            corner.normal = glm::normalize(corner.position - glm::clamp(corner.position, -core, core));
    }
    return mesh;
}

Mesh Sphere(float radius, int sides)
{
    return Ellipsoid(Vec3(radius), sides);
}

Mesh Ellipsoid(Vec3 radii, int sides)
{
    std::vector<Vec2> profile;
    // `sides` / 2 + 1 bands, of which the two at the poles are single triangles: 8 sides make 8 *
    // (2 * 5 - 2) = 64.
    AddArc(profile, {1, 1}, 0, -0.25f, 0.25f, sides / 2 + 1);
    return Lathe(profile, sides, 180).Scale(radii);
}

Mesh Torus(float radius, float thickness, int sides, int tubeSides, float degrees)
{
    std::vector<Loop> loops;
    // One loop more than `sides`, so a full ring closes on its start and an arc reaches its last
    // angle.
    for (int i = 0; i <= sides; ++i) {
        Loop& loop = loops.emplace_back();
        // The circle's y goes outwards and its x upwards. Swapped, the loops would run the other
        // way and the tube would face inwards.
        for (const Vec2 point : CircleOutline(thickness, tubeSides))
            loop.push_back(OnCircle(radius + point.y, degrees * i / sides) + Vec3(0, point.x, 0));
    }
    return Loft(loops).Smooth();
}

Mesh Boulder(float radius, std::uint32_t seed)
{
    constexpr int SIDES = 5;
    const auto loop = [](float reach, float y, float offsetDegrees) {
        Loop points;
        for (int i = 0; i < SIDES; ++i)
            points.push_back(OnCircle(reach, offsetDegrees + 360.0f * i / SIDES) + Vec3(0, y, 0));
        return points;
    };
    // The upper ring is turned by half of the 72 degrees between corners, which makes 5 + 10 + 5
    // triangles. Roughening comes before scaling, so the bumps grow with the radius.
    const Mesh icosahedron =
        Loft({loop(0, -0.9f, 0), loop(0.9f, -0.45f, 0), loop(0.9f, 0.45f, -36), loop(0, 0.85f, 0)});
    return icosahedron.Roughen(0.16f, seed).Scale(radius);
}

Mesh Extrude(const Outline& outline, float depth, float bevel)
{
    const Outline rim = Anticlockwise(outline);
    const Outline face = bevel > 0 ? Inset(rim, bevel) : rim;
    const float half = depth / 2;
    const Mesh front = Fill(face).At(0, 0, half);
    // A depth of 1 with a bevel of 0.1 puts the loops at -0.5, -0.4, 0.4 and 0.5. Without a bevel
    // the outer pairs coincide and their bands have no area.
    const Mesh sides =
        Loft({AtDepth(face, -half), AtDepth(rim, bevel - half), AtDepth(rim, half - bevel), AtDepth(face, half)});
    return sides.Smooth(40) + front + front.Scale({1, 1, -1});
}

Mesh Puff(const Outline& outline, float thickness)
{
    // The mean of the corners, not the centre of the area, so crowded corners pull the peak
    // towards them.
    Vec2 middle{};
    for (const Vec2 point : outline)
        middle += point / static_cast<float>(outline.size());
    const Mesh front = Cap(AtDepth(Anticlockwise(outline), 0), {middle, thickness / 2}).Smooth();
    return front + front.Scale({1, 1, -1});
}

Mesh Block(Vec3 size, float radius)
{
    return (radius > 0 ? RoundedBox(size, radius) : Box(size)).At(0, size.y / 2, 0);
}

Mesh Cylinder(float radius, float height, int sides, float bevel)
{
    const float inner = radius - bevel;
    // The profile starts and ends on the axis, which closes both ends. The limit of 62 degrees
    // takes in the 60 between the faces of a six-sided rod, but not the right angle at the rim.
    return Lathe({{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, sides,
                 62);
}

Mesh Cone(float radius, float height, int sides, float topRadius)
{
    // Side and ends are separate lathes, so their normals are not blended. The bottom runs
    // outwards to face down, the top inwards to face up.
    return Lathe({{radius, 0}, {topRadius, height}}, sides, 62) + Lathe({{0, 0}, {radius, 0}}, sides) +
           Lathe({{topRadius, height}, {0, height}}, sides);
}

Mesh Capsule(float radius, float height, int sides)
{
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(radius), radius, -0.25f, 0, steps);
    // The upper centre never sinks below the lower one: radius 1 and height 1.5 give a sphere 2
    // high.
    AddArc(profile, Vec2(radius), std::max(radius, height - radius), 0, 0.25f, steps);
    return Lathe(profile, sides, 180);
}

Mesh Dome(float radius, float height, int sides)
{
    std::vector<Vec2> profile;
    AddArc(profile, {radius, height}, 0, 0, 0.25f, std::max(2, (sides + 2) / 4));
    return Lathe(profile, sides, 180);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees)
{
    std::vector<Loop> loops;
    for (const Vec2 point : profile) {
        Loop& loop = loops.emplace_back();
        // A point on the axis also gets `sides` copies, because Loft needs loops of equal length.
        for (int i = 0; i < sides; ++i)
            loop.push_back(OnCircle(point.x, 360.0f * i / sides) + Vec3(0, point.y, 0));
    }
    return Loft(loops).Smooth(creaseDegrees);
}

Mesh Slab(const Outline& outline, float height, float bevel)
{
    return LaidFlat(Extrude(outline, height, bevel)).At(0, height / 2, 0);
}

Mesh Patch(const Outline& outline)
{
    return LaidFlat(Fill(Anticlockwise(outline)));
}

Mesh Disc(float radius, int sides)
{
    return Patch(CircleOutline(radius, sides));
}

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides)
{
    // The cylinder starts at the origin, so it is aimed about its foot and then moved. The two
    // ends must differ.
    return Cylinder(radius, glm::distance(from, to), sides).Aim(to - from).At(from);
}

Mesh Spike(Vec3 base, Vec3 tip, float radius, int sides)
{
    // The faces of a five-sided spike turn by up to 72 degrees, hence the higher limit.
    return Lathe({{radius, 0}, {0, glm::distance(base, tip)}}, sides, 100).Aim(tip - base).At(base);
}

Mesh Sweep(const std::vector<Knot>& knots, int sides, int steps)
{
    const std::vector<Knot> path = Subdivided(knots, steps);
    std::vector<Loop> loops;
    Vec3 side(1, 0, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Inner points take the direction between both neighbours, the ends that to their one
        // neighbour. These points must not coincide.
        const Vec3 ahead = glm::normalize(path[std::min(i + 1, path.size() - 1)].at - path[i > 0 ? i - 1 : 0].at);
        // `side` is carried from ring to ring and only straightened against the path, which keeps
        // the tube from twisting. It is chosen anew when it nearly lines up with the path, where
        // straightening would leave almost nothing.
        if (std::abs(glm::dot(side, ahead)) > 0.95f)
            side = glm::cross(ahead, std::abs(ahead.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
        side = glm::normalize(side - ahead * glm::dot(side, ahead));
        Loop& loop = loops.emplace_back();
        for (const Vec2 point : CircleOutline(path[i].radius, sides))
            loop.push_back(path[i].at + side * (point.x * path[i].width) + glm::cross(ahead, side) * point.y);
    }
    // Caps face along the path, so the first is turned round. Added after smoothing, they keep a
    // sharp rim.
    return Loft(loops).Smooth() + Cap(loops.front(), path.front().at).InsideOut() + Cap(loops.back(), path.back().at);
}

Mesh Loft(const std::vector<std::vector<Vec3>>& loops)
{
    Mesh mesh;
    // Fewer than two loops give an empty mesh. The upper loop is read with the lower one's
    // indices, so it must not be shorter.
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Loop &lower = loops[level - 1], &upper = loops[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            mesh.AddQuad(lower[i], lower[next], upper[next], upper[i]);
        }
    }
    return mesh;
}

} // namespace content
