#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive yaw turns +z toward +x, and a positive
// pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// Its constructor takes w first; `QuatFromXyzw` takes the stored order.
using Quat = glm::quat;

inline constexpr Vec3 ZERO{0, 0, 0};
inline constexpr Vec3 ONE{1, 1, 1};
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat UNROTATED{1, 0, 0, 0};

inline Quat QuatFromXyzw(float x, float y, float z, float w)
{
    return {w, x, y, z};
}

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// The short way round, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
float Angle(Vec3 a, Vec3 b);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

float Clamp01(float value);
/// With `t` clamped to 0..1.
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

float SqrLength(Vec3 vector);
float SqrDistance(Vec3 a, Vec3 b);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

} // namespace engine
