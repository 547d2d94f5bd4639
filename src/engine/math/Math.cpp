/*
 * Works in degrees and converts to radians around the glm and trigonometric calls. Rotations built
 * from a direction first pass it through `Normalized`, whose exact `ZERO` for a very short vector
 * is what they test before falling back. Interpolation goes through `Clamp01`, so it stops at its
 * ends. Nothing here keeps state.
 */
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float TOO_SHORT = 1e-5f;

// Adds one turn at most, so it expects more than -360: -90 becomes 270.
float Wrapped(float degrees)
{
    // Rounding noise around zero must not read as a full turn.
    constexpr float NOISE = 1e-4f;
    return degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == ZERO ? UNROTATED : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation)
{
    // Column 2 is the turned forward axis and gives pitch and yaw; the y parts of columns 0 and 1
    // give roll.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > TOO_SHORT) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one and the same.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees(glm::degrees(radians));
    return {Wrapped(degrees.x), Wrapped(degrees.y), Wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == ZERO)
        return UNROTATED;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or runs along `z`, so some other axis has to be flattened across `z`; FORWARD
    // is used when `z` is itself close to RIGHT.
    if (x == ZERO)
        x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? RIGHT : FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b)
{
    // q and -q are the same rotation, so dropping the sign of w gives the shorter angle, 0 to 180.
    const Quat between = glm::conjugate(a) * b;
    return glm::degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

float Angle(Vec3 a, Vec3 b)
{
    // Needs no unit vectors, and gives 0 if either is zero.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 becomes 20. A difference of 540 gives -180, which is
    // turned into 180.
    const float delta = std::remainder(to - from, 360.0f);
    return delta == -180 ? 180 : delta;
}

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SqrLength(Vec3 vector)
{
    return glm::dot(vector, vector);
}

float SqrDistance(Vec3 a, Vec3 b)
{
    return SqrLength(a - b);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > TOO_SHORT ? vector / length : ZERO;
}

Vec2 Normalized(Vec2 vector)
{
    return Normalized(Vec3(vector, 0));
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal)
{
    const Vec3 unit = Normalized(normal);
    // A zero normal leaves the vector unchanged.
    return vector - unit * glm::dot(vector, unit);
}

} // namespace engine
