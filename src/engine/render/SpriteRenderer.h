#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <optional>

namespace engine {

/// How a flat picture lies in space.
enum class Facing {
    /// In the object's x-y plane, read from -z.
    Object,
    /// In the object's x-z plane, read from above with its top toward +z. Lift it a little off the floor.
    Ground,
    Camera,
};

/// Turns the x-y plane into that of a picture which faces so.
Quat PictureRotation(Facing facing, Quat objectRotation, Quat cameraRotation);

/// An unlit picture, centred on its object and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    /// A `size` of zero takes the picture's own. A null sprite draws nothing.
    explicit SpriteRenderer(SpritePtr sprite = nullptr, Vec2 size = {}, Facing facing = Facing::Object)
        : sprite(std::move(sprite)), size(size), facing(facing)
    {}

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value)
    {
        sprite = std::move(value);
        bounds.reset();
    }
    /// In the object's units.
    Vec2 Size() const;
    void SetSize(Vec2 value)
    {
        size = value;
        bounds.reset();
    }
    void SetFacing(Facing value)
    {
        facing = value;
        bounds.reset();
    }

    Bounds WorldBounds() const override;

private:
    void Draw(Pass& pass) override;
    /// Half its width and half its height, as it lies in the world.
    std::pair<Vec3, Vec3> HalfSides(Quat cameraRotation) const;

    SpritePtr sprite;
    Vec2 size;
    Facing facing;
    /// The last bounds, and the pose they were worked out for: the marks on the ground are asked for theirs in every
    /// frame, and seldom move.
    struct KnownBounds {
        std::uint32_t poseStamp;
        Bounds bounds;
    };
    mutable std::optional<KnownBounds> bounds;
};

} // namespace engine
