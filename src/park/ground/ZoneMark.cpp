#include "park/ground/ZoneMark.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FloatingSign.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterBody.h"

namespace {

using Body = KRGame::CharacterBody;

/// Clears the streets and whatever else is painted on the floor.
constexpr float LIFT = 0.07f;
/// How far the keeper's figure is drawn beside his capsule.
constexpr float FIGURE_MARGIN = Body::FIGURE_HALF_WIDTH - Body::CAPSULE_RADIUS;
/// Where a zone meets the keeper's capsule at its full width.
constexpr float AXIS_HEIGHT = Body::FEET_HEIGHT + Body::CAPSULE_HEIGHT / 2;
/// Above the keeper's head, wherever he stands.
constexpr float ZONE_HEIGHT = 4;

/// The camera looks down along +z, so a figure is drawn over the floor behind his feet: in front of a mark, toward
/// the camera, the keeper is drawn over its paint while his feet are still this far from it.
float UpTheScreen()
{
    return Body::FIGURE_TOP / std::tan(glm::radians(KRGame::CameraManager::DEFAULT_ANGLES.x));
}

/// The keeper is in the zone wherever he is drawn over the paint: beside it by the figure's margin, and in front of it
/// as far as his figure reaches up the screen.
void Reach(engine::CapsuleCollider& zone, float paint, const engine::Object* mark)
{
    const float reach = UpTheScreen();
    const float radius = paint + FIGURE_MARGIN;
    zone.SetRadius(radius);
    zone.SetHeight(reach + 2 * radius);
    zone.SetCenter({0, AXIS_HEIGHT, -reach / 2});
    zone.SetDirection(engine::CapsuleCollider::Axis::Z);
    zone.SetFootprint({.halfSize = engine::Vec2(paint), .paint = mark});
}

void Reach(engine::BoxCollider& zone, float paint, const engine::Object* mark)
{
    const float reach = UpTheScreen();
    const float half = paint + FIGURE_MARGIN;
    zone.SetSize({2 * half, ZONE_HEIGHT, 2 * half + reach});
    zone.SetCenter({0, ZONE_HEIGHT / 2, -reach / 2});
    zone.SetFootprint({.halfSize = engine::Vec2(paint), .round = false, .paint = mark});
}

} // namespace

engine::SpriteRenderer& PaintZoneMark(engine::Object& holder, const ZoneMark& mark)
{
    auto& object = holder.AddChild("Mark", engine::UP * LIFT).SetLayer(Layers::GroundMark);
    auto& sprite = object.Add<engine::SpriteRenderer>(engine::LoadSprite(fmt::format("UI/Zones/{}", mark.picture)),
                                                      engine::Vec2(mark.width), engine::Facing::Ground);
    sprite.SetTint(mark.color);
    // Where the player is to stand is never hidden under a sign, whosever.
    object.Add<engine::ui::GroundMark>();
    return sprite;
}

engine::SpriteRenderer& AddMarkedZone(engine::Object& zone, const ZoneMark& mark, engine::Object* markHolder)
{
    // A zone whose mark is hidden shows nowhere to stand, and must not keep the keeper from a mark that shows.
    engine::SpriteRenderer& paint = PaintZoneMark(markHolder ? *markHolder : zone, mark);
    // The picture leaves a clear rim around what it paints.
    const float painted = mark.width / 2 * (paint.GetSprite() ? paint.GetSprite()->PaintedShare() : 1);
    if (mark.outline == ZoneMark::Outline::Round) {
        auto& round = zone.Add<engine::CapsuleCollider>();
        Reach(round, painted, &paint.Self());
        round.SetTrigger();
    } else {
        auto& square = zone.Add<engine::BoxCollider>();
        Reach(square, painted, &paint.Self());
        square.SetTrigger();
    }
    return paint;
}

void WidenMarkedZone(engine::Object& zone, engine::SpriteRenderer& mark, float factor)
{
    mark.SetSize(mark.Size() * factor);
    if (auto* round = zone.Get<engine::CapsuleCollider>(); round && round->GetFootprint())
        Reach(*round, round->GetFootprint()->halfSize.x * factor, round->GetFootprint()->paint);
    else if (auto* square = zone.Get<engine::BoxCollider>(); square && square->GetFootprint())
        Reach(*square, square->GetFootprint()->halfSize.x * factor, square->GetFootprint()->paint);
}
