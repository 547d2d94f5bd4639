/*
 * Builds, cuts, colors and binds triangle meshes. Triangles own their three corners outright, so
 * neighbours share no vertices, and code that must treat them as joined looks corners up by
 * rounded position. Most operations copy the mesh and return the changed copy; joining and adding
 * triangles work in place. Much of the rest is built on WithVertices, which edits corners one by
 * one, Transformed, which applies a matrix, and Split, which cuts along a field. Materials and
 * bones are lists that triangles and vertices refer to by index, so a change to a list has to keep
 * those indices fitting.
 */
#include "kit/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace content {
namespace {

constexpr float TINY_AREA = 1e-9f;

using Place = std::array<long, 3>;

/// Equal for points that are the same but for rounding.
Place PlaceOf(Vec3 point)
{
    constexpr float CELLS_PER_UNIT = 4093;
    return {std::lround(point.x * CELLS_PER_UNIT), std::lround(point.y * CELLS_PER_UNIT),
            std::lround(point.z * CELLS_PER_UNIT)};
}

// A vector without length has no direction, and gets up instead of a division by zero.
Vec3 Unit(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

// Its length is twice the area, and it points to the side from which the corners run
// counter-clockwise.
Vec3 AreaVector(const Triangle& triangle)
{
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

float CornerAngle(const Triangle& triangle, std::size_t corner)
{
    const auto towards = [&](std::size_t step) {
        return Unit(triangle.corners[(corner + step) % 3].position - triangle.corners[corner].position);
    };
    // Rounding can push the dot product slightly past 1, where acos gives NaN.
    return std::acos(glm::clamp(glm::dot(towards(1), towards(2)), -1.0f, 1.0f));
}

template <class T>
std::size_t FindOrAdd(std::vector<T>& list, const T& item)
{
    const auto index = static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
    if (index == list.size())
        list.push_back(item);
    return index;
}

/// Keeps the two bones that weigh most.
void BlendBones(Vertex& result, const Vertex& from, const Vertex& to, float share)
{
    // Adds up the share of each bone over both vertices. Halfway between bones {1, 2} and {2, 3},
    // both with blend 0.5, the weights are 0.25, 0.5 and 0.25. Bone 2 leads, bone 1 wins the tie
    // as the lower index, and the blend becomes 0.25 / 0.75, a third.
    std::map<std::uint8_t, float> weights;
    for (const auto& [vertex, weight] : {std::pair{&from, 1 - share}, std::pair{&to, share}}) {
        weights[vertex->bones[0]] += weight * (1 - vertex->blend);
        weights[vertex->bones[1]] += weight * vertex->blend;
    }
    std::vector<std::pair<std::uint8_t, float>> ranked(weights.begin(), weights.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](auto a, auto b) { return a.second > b.second; });
    // A spare entry of no weight, so that there is a second one to read when a single bone is
    // involved.
    ranked.emplace_back(ranked[0].first, 0.0f);
    result.bones = {ranked[0].first, ranked[1].first};
    result.blend = ranked[1].second / (ranked[0].second + ranked[1].second);
}

Vertex Between(const Vertex& from, const Vertex& to, float share)
{
    Vertex result{glm::mix(from.position, to.position, share), Unit(glm::mix(from.normal, to.normal, share)),
                  from.color.Mix(to.color, share)};
    BlendBones(result, from, to, share);
    return result;
}

// Cuts a convex polygon into triangles around its first corner: four corners give 0, 1, 2 and 0,
// 2, 3. Fewer than three corners add nothing, and slivers without area are dropped.
void AddFan(Mesh& mesh, const std::vector<Vertex>& corners, std::size_t material)
{
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Triangle triangle{{corners[0], corners[i - 1], corners[i]}, material};
        if (glm::length(AreaVector(triangle)) > TINY_AREA)
            mesh.triangles.push_back(triangle);
    }
}

} // namespace

Vec3 Triangle::Centre() const
{
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Triangle::Normal() const
{
    return Unit(AreaVector(*this));
}

// A field is negative inside its region. A position past `point` along `direction` gives a
// negative product: Above(2) yields -1 at y = 3 and 1 at y = 1.
Field Beyond(Vec3 point, Vec3 direction)
{
    return [=](Vec3 position) { return glm::dot(point - position, direction); };
}

Field Above(float y)
{
    return Beyond({0, y, 0}, {0, 1, 0});
}

Field Below(float y)
{
    return Beyond({0, y, 0}, {0, -1, 0});
}

Mesh& Mesh::operator+=(const Mesh& other)
{
    // Joining a mesh to itself would append to the list being walked, so it works from a copy.
    if (&other == this)
        return *this += Mesh(other);
    // A mesh without triangles takes over the other one whole, and its own materials and bones are
    // dropped. Ring and Row rely on this to start from an empty mesh.
    if (triangles.empty())
        return *this = other;
    if (!other.triangles.empty() && bones.empty() != other.bones.empty())
        throw std::runtime_error("a part that is bound to bones was joined to one that is not");

    std::vector<std::size_t> materialIndices;
    for (const Material& material : other.materials)
        materialIndices.push_back(FindOrAdd(materials, material));
    // One entry for each value that a byte can hold. Bones are matched by name, so the same bone
    // may have different numbers in the two meshes.
    std::array<std::uint8_t, 256> boneIndices{};
    for (std::size_t i = 0; i < other.bones.size(); ++i)
        boneIndices[i] = static_cast<std::uint8_t>(FindOrAdd(bones, other.bones[i]));

    for (Triangle triangle : other.triangles) {
        triangle.material = materialIndices[triangle.material];
        for (Vertex& corner : triangle.corners)
            corner.bones = {boneIndices[corner.bones[0]], boneIndices[corner.bones[1]]};
        triangles.push_back(triangle);
    }
    return *this;
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = Unit(glm::cross(b - a, c - a));
    AddFan(*this, {{a, normal}, {b, normal}, {c, normal}}, 0);
}

// The corners must follow each other around the edge. The halves meet along a to c and have their
// own normals, so a quad that is not flat shows a fold there.
void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh Mesh::At(Vec3 offset) const
{
    return WithVertices([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::Turn(Vec3 degrees) const
{
    return Transformed(glm::mat4_cast(Euler(degrees)));
}

Mesh Mesh::Aim(Vec3 direction) const
{
    return Transformed(glm::mat4_cast(Quat(Vec3(0, 1, 0), Unit(direction))));
}

Mesh Mesh::Scale(Vec3 factors) const
{
    return Transformed(glm::scale(glm::mat4(1), factors));
}

Mesh Mesh::Transformed(const glm::mat4& matrix) const
{
    // The cofactors turn normals as the inverse transpose does, and also exist for a mesh that is pressed flat.
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    const Mesh result = WithVertices([&](Vertex& vertex) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = Unit(cofactors * vertex.normal);
    });
    // A mirroring matrix reverses the winding, and its cofactors give normals of the opposite
    // sign. InsideOut corrects both at once.
    return glm::determinant(axes) < 0 ? result.InsideOut() : result;
}

Mesh Mesh::OnFloor() const
{
    return At(0, -Extent().low.y, 0);
}

// Mirrors left and right. A bone name that ends in a capital L or R changes sides as well, so
// "HandL" becomes "HandR", while the bone numbers in the vertices stay as they are.
Mesh Mesh::Flipped() const
{
    Mesh result = Scale({-1, 1, 1});
    for (std::string& bone : result.bones) {
        if (bone.ends_with('L') || bone.ends_with('R'))
            bone.back() = bone.back() == 'L' ? 'R' : 'L';
    }
    return result;
}

Mesh Mesh::Ring(int count) const
{
    Mesh result;
    for (int i = 0; i < count; ++i)
        result += TurnY(360.0f * i / count);
    return result;
}

Mesh Mesh::Row(int count, Vec3 step) const
{
    Mesh result;
    // Centres the row on the mesh: three copies stand at -1, 0 and 1 steps, four at -1.5, -0.5,
    // 0.5 and 1.5.
    for (int i = 0; i < count; ++i)
        result += At(step * (i - (count - 1) / 2.0f));
    return result;
}

Mesh Mesh::InsideOut() const
{
    Mesh result = WithVertices([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    for (Triangle& triangle : result.triangles)
        std::swap(triangle.corners[1], triangle.corners[2]);
    return result;
}

// Finds the new normal by moving two nearby points along the surface and crossing the way they
// went. `move` runs three times per corner, so it must give the same result for the same point and
// also be defined just off the mesh.
Mesh Mesh::Warp(const std::function<Vec3(Vec3)>& move) const
{
    constexpr float STEP = 0.01f;
    return WithVertices([&](Vertex& vertex) {
        // The cross product with up vanishes for a normal that points up or down, so those use x
        // instead.
        const Vec3 across =
            Unit(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
        const Vec3 along = glm::cross(vertex.normal, across);
        const Vec3 moved = move(vertex.position);
        vertex.normal = Unit(
            glm::cross(move(vertex.position + across * STEP) - moved, move(vertex.position + along * STEP) - moved));
        vertex.position = moved;
    });
}

Mesh Mesh::Taper(float topScale) const
{
    const Bounds bounds = Extent();
    return Warp([&](Vec3 point) {
        // With a topScale of 0.5, a point at half height is scaled by 0.75. Points slightly above
        // the top, which Warp probes, continue the same slope.
        const float scale = glm::mix(1.0f, topScale, (point.y - bounds.low.y) / bounds.Size().y);
        return point * Vec3(scale, 1, scale);
    });
}

Mesh Mesh::Roughen(float amount, std::uint32_t seed) const
{
    Random random(seed);
    std::map<Place, Vec3> moved;
    const auto shake = [&](Vertex& vertex) {
        const Vec3 shaken = vertex.position + random.Within(Vec3(amount));
        // The first corner at a place decides where the others there go; otherwise the triangles
        // would come apart. A draw is made for each corner, used or not, so the sequence follows
        // the order of corners alone.
        vertex.position = moved.try_emplace(PlaceOf(vertex.position), shaken).first->second;
    };
    return WithVertices(shake).Flat();
}

Mesh Mesh::Without(const Field& region) const
{
    return Split(region).second;
}

Mesh Mesh::Flat() const
{
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        for (Vertex& corner : triangle.corners)
            corner.normal = triangle.Normal();
    }
    return result;
}

// Averages the normals of the faces that meet at a corner, leaving out those that turn away from
// this face by more than the crease angle. With 30 degrees the limit is about 0.865, so the faces
// of a box, whose product is 0, stay sharp.
Mesh Mesh::Smooth(float creaseDegrees) const
{
    struct Face {
        Vec3 normal;
        float angle;
    };
    std::map<Place, std::vector<Face>> facesAt;
    for (const Triangle& triangle : triangles) {
        // Weighing by angle keeps the result the same however a flat side is cut into triangles.
        for (std::size_t i = 0; i < 3; ++i)
            facesAt[PlaceOf(triangle.corners[i].position)].push_back({triangle.Normal(), CornerAngle(triangle, i)});
    }

    // The margin lets faces exactly at the crease angle join in despite rounding.
    const float leastAgreement = std::cos(glm::radians(creaseDegrees)) - 0.001f;
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        const Vec3 own = triangle.Normal();
        for (Vertex& corner : triangle.corners) {
            Vec3 sum{};
            for (const Face& face : facesAt[PlaceOf(corner.position)]) {
                if (glm::dot(face.normal, own) >= leastAgreement)
                    sum += face.normal * face.angle;
            }
            corner.normal = Unit(sum);
        }
    }
    return result;
}

Mesh Mesh::Paint(Color color) const
{
    return WithVertices([&](Vertex& vertex) { vertex.color = color; });
}

Mesh Mesh::PaintVertices(const std::function<Color(const Vertex&)>& colorOf) const
{
    return WithVertices([&](Vertex& vertex) { vertex.color = colorOf(vertex); });
}

Mesh Mesh::PaintFaces(const std::function<Color(const Triangle&)>& colorOf) const
{
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        const Color color = colorOf(triangle);
        for (Vertex& corner : triangle.corners)
            corner.color = color;
    }
    return result;
}

Mesh Mesh::PaintIn(const Field& region, Color color) const
{
    // Split cuts the triangles that cross the border, so the color ends at the border and not at
    // the nearest corners.
    const auto [inside, outside] = Split(region);
    return outside + inside.Paint(color);
}

Mesh Mesh::PaintWedges(int count, const std::vector<Color>& colors) const
{
    return PaintFaces([&](const Triangle& triangle) {
        // Counts turns from +z towards +x, as OnCircle does. fract brings -0.25 to 0.75, which is
        // wedge 6 of 8. `colors` must not be empty, and repeats when it is shorter than `count`.
        const float turns = glm::fract(std::atan2(triangle.Centre().x, triangle.Centre().z) / TAU);
        return colors[static_cast<std::size_t>(turns * count) % colors.size()];
    });
}

Mesh Mesh::Gradient(Color bottom, Color top) const
{
    const Bounds bounds = Extent();
    // The lower limit avoids a division by zero: a level mesh gets the bottom color throughout.
    const float height = std::max(bounds.Size().y, TINY_AREA);
    return PaintVertices(
        [&](const Vertex& vertex) { return bottom.Mix(top, (vertex.position.y - bounds.low.y) / height); });
}

Mesh Mesh::Use(const Material& material) const
{
    Mesh result = *this;
    result.materials = {material};
    // The list now holds a single material, so the old indices would point past its end.
    for (Triangle& triangle : result.triangles)
        triangle.material = 0;
    return result;
}

Mesh Mesh::UseIn(const Field& region, const Material& material) const
{
    const auto [inside, outside] = Split(region);
    return outside + inside.Use(material);
}

Mesh Mesh::Bind(const std::string& bone) const
{
    // A chain of one spot has no links, so each vertex stays wholly on that bone.
    return BindAlong({{bone, {}}});
}

// Binds each vertex to the two bones of the nearest link, replacing any earlier binding. Between
// spots at y = 0 and y = 2, a vertex at y = 0.5 gets a blend of 0.25. Past the ends the share is
// clamped, which leaves the vertex on the end bone alone.
Mesh Mesh::BindAlong(const std::vector<BoneSpot>& chain) const
{
    std::vector<std::string> names;
    std::vector<std::uint8_t> indices;
    for (const BoneSpot& spot : chain)
        indices.push_back(static_cast<std::uint8_t>(FindOrAdd(names, spot.bone)));

    Mesh result = WithVertices([&](Vertex& vertex) {
        vertex.bones = {};
        vertex.blend = 0;
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const Vec3 link = chain[i].at - chain[i - 1].at;
            const Vec3 offset = vertex.position - chain[i - 1].at;
            const float share = glm::clamp(glm::dot(offset, link) / glm::dot(link, link), 0.0f, 1.0f);
            if (const float distance = glm::distance(offset, link * share); distance < nearest) {
                nearest = distance;
                vertex.bones = {indices[i - 1], indices[i]};
                vertex.blend = share;
            }
        }
    });
    result.bones = names;
    return result;
}

Bounds Mesh::Extent() const
{
    if (triangles.empty())
        return {};
    // Starts from a real corner, as bounds that started at zero would always take in the origin.
    Bounds bounds{triangles[0].corners[0].position, triangles[0].corners[0].position};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners)
            bounds = {glm::min(bounds.low, corner.position), glm::max(bounds.high, corner.position)};
    }
    return bounds;
}

// Finds the nearest front face along the ray and blends its corners at that point. Distances count
// in lengths of `direction`, and what lies behind the origin is ignored.
std::optional<Vertex> Mesh::Hit(Vec3 origin, Vec3 direction) const
{
    // A ray along an edge must not slip between the two triangles that share it.
    constexpr float SLACK = 1e-4f;
    std::optional<Vertex> hit;
    float nearest = std::numeric_limits<float>::max();
    for (const Triangle& triangle : triangles) {
        const auto& [a, b, c] = triangle.corners;
        const glm::mat3 frame(b.position - a.position, c.position - a.position, -direction);
        // The determinant is positive when the ray runs against the normal of the face, so back
        // faces and faces seen edge-on are skipped.
        if (glm::determinant(frame) <= TINY_AREA)
            continue;
        // Solves for the shares of b and c in x and y, and for the distance in z.
        const Vec3 found = glm::inverse(frame) * (origin - a.position);
        if (found.x < -SLACK || found.y < -SLACK || found.x + found.y > 1 + SLACK || found.z < 0 || found.z >= nearest)
            continue;
        nearest = found.z;
        // With shares 0.25 and 0.25, the point lies midway between b and c, then halfway from a to
        // there. The lower clamp keeps the next division defined at corner a, where both shares
        // are 0.
        const float fromA = glm::clamp(found.x + found.y, SLACK, 1.0f);
        hit = Between(a, Between(b, c, glm::clamp(found.y / fromA, 0.0f, 1.0f)), fromA);
    }
    return hit;
}

// Visits the corners in order of triangles, once per triangle that has them. Roughen depends on
// this order for repeatable results.
Mesh Mesh::WithVertices(const std::function<void(Vertex&)>& change) const
{
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        for (Vertex& corner : triangle.corners)
            change(corner);
    }
    return result;
}

// Cuts the mesh where the field crosses zero; zero itself counts as outside. Both halves keep the
// full lists of materials and bones, so the indices still fit. The field is read at corners alone,
// so a region that lies between them cuts nothing.
std::pair<Mesh, Mesh> Mesh::Split(const Field& region) const
{
    Mesh inside{{}, materials, bones};
    Mesh outside = inside;
    for (const Triangle& triangle : triangles) {
        std::vector<Vertex> within;
        std::vector<Vertex> without;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vertex& from = triangle.corners[i];
            const Vertex& to = triangle.corners[(i + 1) % 3];
            const float here = region(from.position);
            const float there = region(to.position);
            (here < 0 ? within : without).push_back(from);
            // The crossing is measured from the inner end, whichever way the edge runs: -1 inside
            // and 3 outside put it at a share of 0.25. A neighbour that walks the edge backwards
            // thus gets the very same point, and no gap opens.
            if ((here < 0) != (there < 0)) {
                within.push_back(here < 0 ? Between(from, to, here / (here - there))
                                          : Between(to, from, there / (there - here)));
                without.push_back(within.back());
            }
        }
        // With one corner inside, this part has three corners and the other four; both keep the
        // winding of the triangle.
        AddFan(inside, within, triangle.material);
        AddFan(outside, without, triangle.material);
    }
    return {inside, outside};
}

} // namespace content
