/*
 * Boxes along the axes, and the test of whether a projection sees them. An empty box has its
 * limits the wrong way round, so the first `Include` replaces both, and the methods that compute
 * with its size turn it away first.
 */
#include "engine/render/Bounds.h"

namespace engine {

std::array<Vec3, 8> Bounds::Corners() const
{
    std::array<Vec3, 8> corners;
    // Each bit of `i` picks one axis: 5 is binary 101, so it gives max x, min y and max z.
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

void Bounds::Include(Vec3 point)
{
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Grown(float share) const
{
    if (IsEmpty())
        return {};
    const Vec3 size = Size();
    // A box of 2 by 4 by 1 with a share of 0.3 gains 1.2 on every side.
    const float margin = share * std::max({size.x, size.y, size.z});
    return {min - margin, max + margin};
}

Bounds Bounds::Transformed(const Mat4& transform) const
{
    if (IsEmpty())
        return {};
    const Vec3 centre = transform * Vec4(Centre(), 1);
    // Absolute values keep the new box around all turned corners: a half size of 1 each way,
    // turned by 45 degrees about y, becomes 1.414 in x and z.
    const glm::mat3 spread(glm::abs(Vec3(transform[0])), glm::abs(Vec3(transform[1])), glm::abs(Vec3(transform[2])));
    const Vec3 half = spread * (Size() / 2.0f);
    return {centre - half, centre + half};
}

Frustum::Frustum(const Mat4& worldToClip)
{
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside while each of x, y and z lies in -w..w. The planes are not normalised,
        // as only the sign of a distance counts.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& bounds) const
{
    if (bounds.IsEmpty())
        return false;
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    // Tests the corner farthest along each plane's normal. A box beyond a corner of the view may
    // still pass, but none that is in view is refused.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

} // namespace engine
