#pragma once

#include "kit/Mesh.h"

namespace content {

/// The corners of a flat figure, in either order.
using Outline = std::vector<Vec2>;

Outline CircleOutline(float radius, int sides = 12);
/// Its first point is at the top.
Outline StarOutline(float outerRadius, float innerRadius, int points = 5);
Outline RoundedRectOutline(Vec2 size, float radius, int cornerSteps = 2);

// Centred on the origin. Shapes are white until painted.

/// 12 triangles.
Mesh Box(Vec3 size);
/// 44 triangles with one step, 188 with three.
Mesh RoundedBox(Vec3 size, float radius, int steps = 1);
/// About `sides` squared triangles.
Mesh Sphere(float radius, int sides = 8);
Mesh Ellipsoid(Vec3 radii, int sides = 8);
/// Lies flat. With fewer than 360 `degrees` it is an arc from +z towards +x.
Mesh Torus(float radius, float thickness, int sides = 12, int tubeSides = 5, float degrees = 360);
/// A faceted lump of 20 triangles.
Mesh Boulder(float radius, std::uint32_t seed);
/// An outline in x and y, `depth` thick in z. `bevel` chamfers both faces.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0);
/// An outline in x and y that swells to `thickness` at its middle, from which all corners must be in sight: a leaf, a
/// fin.
Mesh Puff(const Outline& outline, float thickness);

// Standing on y = 0.

/// A box, rounded when `radius` is given.
Mesh Block(Vec3 size, float radius = 0);
Mesh Cylinder(float radius, float height, int sides = 10, float bevel = 0);
Mesh Cone(float radius, float height, int sides = 10, float topRadius = 0);
Mesh Capsule(float radius, float height, int sides = 8);
/// Half an ellipsoid, open below.
Mesh Dome(float radius, float height, int sides = 10);
/// Turns a profile of {radius, y}, from the bottom up, about the y axis. An end with a radius above 0 stays open.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 10, float creaseDegrees = 50);
/// An outline in x and z, raised to `height`. `bevel` chamfers both faces.
Mesh Slab(const Outline& outline, float height, float bevel = 0);
/// An outline in x and z that is seen from above only.
Mesh Patch(const Outline& outline);
Mesh Disc(float radius, int sides = 12);

// From place to place.

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
/// A cone that is open at its base: a horn, a claw.
Mesh Spike(Vec3 base, Vec3 tip, float radius, int sides = 5);

struct Knot {
    Vec3 at;
    float radius;
    float width = 1; ///< Stretches the tube sideways: in x, unless it starts out along x.
};

/// A closed tube through `knots`. With more than one of `steps` from knot to knot it curves smoothly.
Mesh Sweep(const std::vector<Knot>& knots, int sides = 8, int steps = 1);
/// Joins loops of equally many points, which run from +z towards +x when the loops go up. Shaded flat.
Mesh Loft(const std::vector<std::vector<Vec3>>& loops);

} // namespace content
