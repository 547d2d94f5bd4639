#include "visitors/tasks/DestinationPresenter.h"

#include "core/MarkSizes.h"
#include "core/Tags.h"
#include "core/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "park/ground/ZoneMark.h"

using namespace engine;

namespace {

/// Of the glow where the escort ends, and of the pin over it.
constexpr float MARK_WIDTH = MarkSizes::ESCORT_GOAL;

void BuildDestination(Object& root)
{
    root.SetTag(Tags::Destination);
    // Only the avatar sets it off.
    root.SetLayer(Layers::Pickup);
    Object& look = root.AddChild("Look", {0, 0.03f, 0});
    FadeTo(PaintZoneMark(look, {.picture = "Fill", .width = MARK_WIDTH, .color = kit::Palette::VIDEO}), 0.3f, 0.7s)
        .SetEase(Ease::InOutQuart)
        .SetLoops(ENDLESS, LoopType::Yoyo);
    AddMarkedZone(root, {.picture = "Destination", .width = MARK_WIDTH}, &look.AddChild("Sign", {0, 0.02f, 0}));
    // Arriving opens nothing: the escort ends where he is seen on the goal, whatever ring his feet are on beside it.
    root.Require<MarkedZone>().takesAlongside = true;
    root.Add<DestinationPresenter>().HideDestination();
}

const Template DESTINATION(DestinationPresenter::ADDRESS, BuildDestination);

} // namespace

void DestinationPresenter::ShowDestination(Vec3 position)
{
    Self().SetPosition(position).Child(0).SetActive(true);
    Self().Require<Collider>().SetEnabled(true);
}

void DestinationPresenter::HideDestination()
{
    Self().Child(0).SetActive(false);
    Self().Require<Collider>().SetEnabled(false);
}

void DestinationPresenter::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::Player))
        return;
    HideDestination();
    if (const Action onArrive = std::exchange(OnPlayerArrive, {}))
        onArrive();
}
