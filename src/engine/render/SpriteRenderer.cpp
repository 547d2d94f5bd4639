#include "engine/render/SpriteRenderer.h"

#include "engine/render/Pass.h"

namespace engine {

Quat PictureRotation(Facing facing, Quat objectRotation, Quat cameraRotation)
{
    if (facing == Facing::Camera)
        return cameraRotation;
    static const Quat ONTO_THE_GROUND = AngleAxis(90, RIGHT);
    return facing == Facing::Ground ? objectRotation * ONTO_THE_GROUND : objectRotation;
}

Vec2 SpriteRenderer::Size() const
{
    return size != Vec2(0) || !sprite ? size : Vec2(sprite->Width(), sprite->Height()) / PIXELS_PER_UNIT;
}

std::pair<Vec3, Vec3> SpriteRenderer::HalfSides(Quat cameraRotation) const
{
    const Vec3 scale = Self().WorldScale();
    const Vec2 half = Size() * Vec2(scale.x, facing == Facing::Ground ? scale.z : scale.y) / 2.0f;
    const Quat rotation = PictureRotation(facing, Self().Rotation(), cameraRotation);
    return {rotation * RIGHT * half.x, rotation * UP * half.y};
}

Bounds SpriteRenderer::WorldBounds() const
{
    if (!sprite)
        return {};
    // One that turns to the camera may lie any way about its middle; otherwise its own corners bound it, so that a mark
    // on the floor is seen no higher than it lies.
    if (facing == Facing::Camera)
        return Bounds::Around(ZERO, glm::length(Size()) / 2).Transformed(Self().LocalToWorld());
    const std::uint32_t poseStamp = Self().PoseStamp();
    if (bounds && bounds->poseStamp == poseStamp)
        return bounds->bounds;
    const auto [across, up] = HalfSides(UNROTATED);
    Bounds corners;
    for (const Vec3 corner : {-across - up, across - up, across + up, -across + up})
        corners.Include(Self().Position() + corner);
    bounds = KnownBounds{poseStamp, corners};
    return corners;
}

void SpriteRenderer::Draw(Pass& pass)
{
    const auto [across, up] = HalfSides(pass.view.rotation);
    pass.flats.AddPicture(sprite, Self().Position(), across, up, Tint());
}

} // namespace engine
