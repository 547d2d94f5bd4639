#include "engine/render/SpriteRenderer.h"

#include "engine/render/Pass.h"

namespace engine {

Quat PictureRotation(Facing facing, Quat objectRotation, Quat cameraRotation)
{
    if (facing == Facing::Camera)
        return cameraRotation;
    return facing == Facing::Ground ? objectRotation * AngleAxis(90, RIGHT) : objectRotation;
}

Vec2 SpriteRenderer::Size() const
{
    return size != Vec2(0) || !sprite ? size : Vec2(sprite->Width(), sprite->Height()) / PIXELS_PER_UNIT;
}

Bounds SpriteRenderer::WorldBounds() const
{
    if (!sprite)
        return {};
    return Bounds::Around(ZERO, glm::length(Size()) / 2).Transformed(Self().LocalToWorld());
}

void SpriteRenderer::Draw(Pass& pass)
{
    const Vec3 scale = Self().WorldScale();
    const Vec2 half = Size() * Vec2(scale.x, facing == Facing::Ground ? scale.z : scale.y) / 2.0f;
    const Quat rotation = PictureRotation(facing, Self().Rotation(), pass.view.rotation);
    pass.flats.AddPicture(sprite, Self().Position(), rotation * RIGHT * half.x, rotation * UP * half.y, Tint());
}

} // namespace engine
