#pragma once

#include "kit/Shapes.h"

namespace content {

/// A white patch that hugs `surface` and follows its bones: a spot, a badge, a cheek. `outline` is seen from outside
/// along -`direction`, around the line through `inside`, with y up. All its corners must be in sight of its origin.
Mesh Decal(const Mesh& surface, Vec3 inside, Vec3 direction, const Outline& outline, float lift = 0.02f);

/// Where the line from `inside` along `direction` leaves `surface` for good. Throws when it misses.
Vertex SurfacePoint(const Mesh& surface, Vec3 inside, Vec3 direction);

} // namespace content
