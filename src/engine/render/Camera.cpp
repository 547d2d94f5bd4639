/*
 * Converts between pixels, the world and clip space for a perspective view. The point conversions
 * share `HalfExtent`, and all of them use the object's position and rotation but not its scale.
 */
#include "engine/render/Camera.h"

#include "engine/base/Roster.h"
#include "engine/devices/Display.h"

#include <bit>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

} // namespace

Camera* Camera::Main()
{
    auto& known = Single<MainCamera>().camera;
    // While no tagged object has a camera, each call searches again.
    if (!known) {
        if (const Object* tagged = FindWithTag(MAIN_CAMERA_TAG))
            known = tagged->Get<Camera>();
    }
    return known;
}

void Camera::OnCreate()
{
    Roster<Camera>::Join(*this);
}

Vec2 Camera::HalfExtent() const
{
    const Vec2 screen = ScreenSize();
    // Many points are seen in each frame, and the field of view seldom changes.
    if (std::bit_cast<std::uint32_t>(fieldOfView) != std::bit_cast<std::uint32_t>(tangentFor)) {
        tangentFor = fieldOfView;
        tangent = std::tan(glm::radians(fieldOfView) / 2);
    }
    // At 60 degrees on a 16:9 screen this is about (1.026, 0.577).
    return Vec2(screen.x / screen.y, 1) * tangent;
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    const Vec3 ahead((pixel / ScreenSize() * 2.0f - 1.0f) * HalfExtent(), 1);
    return {Self().Position(), Self().TransformDirection(glm::normalize(ahead))};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const
{
    const Ray ray = ScreenPointToRay(pixel);
    // `distance` is measured straight ahead, so the ray must go farther towards the edges: 45
    // degrees off the axis, 10 becomes about 14.1.
    return ray.PointAt(distance / glm::dot(ray.direction, Self().Forward()));
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = WorldToCamera(point);
    // Level with the camera there is nothing to divide by. Behind it, the negative z mirrors x and
    // y, so callers must check the sign of z.
    if (seen.z == 0)
        return ZERO;
    return {Vec2(seen) / (seen.z * HalfExtent()) / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::WorldToCamera(Vec3 point) const
{
    return Self().InverseTransformDirection(point - Self().Position());
}

Mat4 Camera::WorldToClip() const
{
    const Vec2 screen = ScreenSize();
    const Mat4 lens = glm::perspectiveLH_NO(glm::radians(fieldOfView), screen.x / screen.y, clipRange.x, clipRange.y);
    // Undoes the camera's position first and then its rotation, whose conjugate is its inverse.
    // Depth comes out in -w..w, the range that `Frustum` tests.
    return glm::translate(lens * glm::mat4_cast(glm::conjugate(Self().Rotation())), -Self().Position());
}

} // namespace engine
