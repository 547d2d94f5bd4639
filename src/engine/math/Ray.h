/*
 * Gives the point at some distance from an origin along a direction.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin = ZERO;
    /// Of length 1.
    Vec3 direction = FORWARD;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace engine
