#include "park/ground/ZoneMark.h"

#include "core/Layers.h"
#include "engine/render/SpriteRenderer.h"

namespace {

/// Clears the streets and whatever else is painted on the floor.
constexpr float LIFT = 0.07f;

} // namespace

engine::SpriteRenderer& AddZoneMark(engine::Object& zone, std::string_view picture, engine::Color color, float width)
{
    auto& object = zone.AddChild("Mark", engine::UP * LIFT).SetLayer(Layers::GroundMark);
    auto& mark = object.Add<engine::SpriteRenderer>(engine::LoadSprite(fmt::format("UI/Zones/{}", picture)),
                                                    engine::Vec2(width), engine::Facing::Ground);
    mark.SetTint(color);
    return mark;
}
