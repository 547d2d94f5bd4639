/*
 * Projects points and outlines onto a mesh. Rays start far outside and run back towards it, so
 * they meet its outermost surface first. `Decal` finds its middle with `SurfacePoint`, which
 * throws on a miss, and then lays a fan of triangles around it.
 */
#include "kit/Decal.h"

namespace content {
namespace {

constexpr float FAR_OUTSIDE = 30;

} // namespace

Mesh Decal(const Mesh& surface, Vec3 inside, Vec3 direction, const Outline& outline, float lift)
{
    direction = glm::normalize(direction);
    const Vec3 right =
        glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1)));
    const Vec3 up = glm::cross(right, direction);
    const Vertex middle = SurfacePoint(surface, inside, direction);
    const auto project = [&](Vec2 point) {
        const Vec3 offset = right * point.x + up * point.y;
        Vertex beside = middle;
        beside.position += offset;
        // A point that misses the surface stays beside the middle, with the middle's normal, so an
        // overhanging rim does not throw.
        Vertex vertex = surface.Hit(inside + offset + direction * FAR_OUTSIDE, -direction).value_or(beside);
        vertex.position += vertex.normal * lift;
        vertex.color = palette::WHITE;
        return vertex;
    };

    Mesh patch{.bones = surface.bones};
    const Vertex centre = project({0, 0});
    // Starting from the last corner closes the ring: 7 corners give 7 triangles.
    Vertex previous = project(outline.back());
    for (const Vec2 point : outline) {
        Triangle triangle{{centre, previous, project(point)}};
        // Read before the swap below, which can move the new rim point out of corner 2.
        previous = triangle.corners[2];
        if (glm::dot(triangle.Normal(), direction) < 0)
            std::swap(triangle.corners[1], triangle.corners[2]);
        patch.triangles.push_back(triangle);
    }
    return patch;
}

Vertex SurfacePoint(const Mesh& surface, Vec3 inside, Vec3 direction)
{
    direction = glm::normalize(direction);
    if (const auto hit = surface.Hit(inside + direction * FAR_OUTSIDE, -direction))
        return *hit;
    throw std::runtime_error("a detail misses the surface that it belongs on");
}

} // namespace content
