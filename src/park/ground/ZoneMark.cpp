#include "park/ground/ZoneMark.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

/// Clears the streets and whatever else is painted on the floor.
constexpr float LIFT = 0.07f;
/// Above the keeper's head, wherever he stands on the mark.
constexpr float ZONE_HEIGHT = 4;

} // namespace

engine::SpriteRenderer& PaintZoneMark(engine::Object& holder, const ZoneMark& mark)
{
    auto& object = holder.AddChild("Mark", engine::UP * LIFT).SetLayer(Layers::GroundMark);
    auto& sprite = object.Add<engine::SpriteRenderer>(engine::LoadSprite(fmt::format("UI/Zones/{}", mark.picture)),
                                                      engine::Vec2(mark.width), engine::Facing::Ground);
    sprite.SetTint(mark.color);
    return sprite;
}

engine::SpriteRenderer& AddMarkedZone(engine::Object& zone, const ZoneMark& mark, engine::Object* markHolder)
{
    const engine::Vec3 centre = engine::UP * (ZONE_HEIGHT / 2);
    if (mark.outline == ZoneMark::Outline::Round)
        zone.Add<engine::CapsuleCollider>(mark.width / 2, ZONE_HEIGHT, centre).SetTrigger();
    else
        zone.Add<engine::BoxCollider>(engine::Vec3{mark.width, ZONE_HEIGHT, mark.width}, centre).SetTrigger();
    return PaintZoneMark(markHolder ? *markHolder : zone, mark);
}
