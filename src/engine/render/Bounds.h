#pragma once

#include "engine/math/Math.h"

#include <array>
#include <limits>

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, float radius) { return {centre - radius, centre + radius}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    std::array<Vec3, 8> Corners() const;

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// Wider on every side by that share of its longest side.
    Bounds Grown(float share) const;
    Bounds Transformed(const Mat4& transform) const;
};

/// What a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

} // namespace engine
