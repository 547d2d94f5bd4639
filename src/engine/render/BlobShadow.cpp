/*
 * Draws a soft dot as a flat quad in the pass's shadows. The quad follows the object's x and z
 * axes, laid level by the view's light rotation.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Pass.h"

namespace engine {
namespace {

constexpr Color SHADE = Color::Hex(0x16303C, 0.3f);
/// Clears the paths and other thin things that lie on a floor.
constexpr float LIFT = 0.12f;

} // namespace

BlobShadow::BlobShadow(Vec2 size) : size(size)
{
    SetTint(SHADE);
}

Bounds BlobShadow::WorldBounds() const
{
    const Vec3 half(size.x / 2, 0, size.y / 2);
    return Bounds{-half, half}.Transformed(Self().LocalToWorld());
}

void BlobShadow::Draw(Pass& pass)
{
    const Mat4& toWorld = Self().LocalToWorld();
    const Vec3 up = pass.view.lightRotation * UP;
    // The matrix column carries the object's scale: with a width of 2 and a scale of 3 this is 3
    // long, half of the drawn width.
    const Vec3 across = ProjectOnPlane(toWorld[0], up) * size.x / 2.0f;
    const Vec3 along = ProjectOnPlane(toWorld[2], up) * size.y / 2.0f;
    pass.shadows.AddPicture(SoftDot(), Self().Position() + up * LIFT, across, along, Tint());
}

} // namespace engine
