#include "playscreen/player/ZoneChooser.h"

#include "dinos/riding/DinoMountPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterBody.h"

namespace KRGame {
namespace {

using engine::Vec3;

/// Marks that touch or overlap each other are all stood on.
constexpr float SAME = 0.01f;
/// Below his feet, a mark on a lower floor that he may still be drawn over.
constexpr float FLOORS_BELOW = 3;
/// How far his figure may sway off a mark that holds him, as he idles, before he leaves it.
constexpr float SWAY = 0.2f;

bool HasWork(const engine::Collider& zone)
{
    const auto* marked = zone.Self().Get<MarkedZone>();
    return !marked || marked->HasWork();
}

} // namespace

void ZoneChooser::OnCreate()
{
    Self().Require<engine::RigidBody>().choosesTriggers =
        [this](Vec3 position, std::vector<engine::Collider*>& within) { Choose(position, within); };
}

std::vector<SeenFigure::Part> ZoneChooser::FigureAt(Vec3 offset) const
{
    std::vector<SeenFigure::Part> parts;
    std::vector<engine::Animator*> posed;
    const DinoMountPresenter* mount = nullptr;
    for (CharacterBody* body : Self().GetAllInChildren<CharacterBody>(engine::Inactive::Skip)) {
        mount = mount ? mount : body->Self().Get<DinoMountPresenter>();
        for (engine::MeshRenderer* renderer :
             body->Self().GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Skip)) {
            // What he must never lose sight of is what he sees of himself: the keeper, his mount or his costume.
            if (!renderer->IsEnabled() || !renderer->IsSeenThroughCover())
                continue;
            if (auto* animator = renderer->Self().GetInParent<engine::Animator>();
                animator && std::ranges::count(posed, animator) == 0) {
                animator->PoseNow();
                posed.push_back(animator);
            }
            for (SeenFigure::Part& part : renderer->PartOutlines()) {
                for (Vec3& point : part)
                    point += offset;
                parts.push_back(std::move(part));
            }
        }
    }
    // A ride that is set aside while he digs, feeds or serves comes back when he is done, so he is still seen where
    // he rode up: what he does on a mark must not take him off it.
    const Vec3 at = Self().Position() + offset;
    if (!mount || !mount->IsRiding()) {
        ridden.clear();
    } else if (mount->dinoMountContainer->IsActiveSelf()) {
        ridden = parts;
        for (SeenFigure::Part& part : ridden) {
            for (Vec3& point : part)
                point -= at;
        }
    } else {
        for (SeenFigure::Part part : ridden) {
            for (Vec3& point : part)
                point += at;
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

Vec3 ZoneChooser::EyeAt(Vec3 offset) const
{
    return Self().Position() + offset + CameraManager::DEFAULT_POSITION;
}

void ZoneChooser::Choose(Vec3 position, std::vector<engine::Collider*>& within) const
{
    std::erase_if(within, [](const engine::Collider* trigger) { return trigger->GetFootprint().has_value(); });
    const Vec3 offset = position - Self().Position();
    const std::vector<SeenFigure::Part> parts = FigureAt(offset);
    const SeenFigure figure{.parts = parts, .eye = EyeAt(offset)};

    // Where on the floors about his feet the figure can be seen over anything.
    engine::Bounds body;
    body.Include(position);
    for (const SeenFigure::Part& part : parts) {
        for (const Vec3 corner : part)
            body.Include(corner);
    }
    engine::Bounds seen;
    for (const float floor : {position.y - FLOORS_BELOW, position.y + 1}) {
        for (const Vec3 corner : body.Corners())
            seen.Include(figure.eye + (corner - figure.eye) * ((figure.eye.y - floor) / (figure.eye.y - corner.y)));
    }
    seen.Include(body);

    std::vector<engine::Collider*> over;
    for (engine::Collider* zone : Self().Require<engine::RigidBody>().TriggersMeeting(seen)) {
        // Where his feet stand on a mark, he is on it, however his figure hops or bows.
        if (!zone->IsActiveAndEnabled() || !zone->GetFootprint() ||
            (zone->DistanceToFootprint(position) != 0.0f &&
             !IsDrawnOver(*zone, figure,
                          offset == Vec3(0) && std::ranges::count(held, zone, &engine::Ref<engine::Collider>::Get) > 0
                              ? SWAY
                              : 0)))
            continue;
        // A mark that is hidden shows nowhere to stand: it takes him where he would be seen on it, and keeps him from
        // nothing.
        if (!zone->ShowsFootprint())
            within.push_back(zone);
        else
            over.push_back(zone);
    }
    const bool anyWork = std::ranges::any_of(over, [](const engine::Collider* zone) { return HasWork(*zone); });
    std::erase_if(over, [&](const engine::Collider* zone) { return anyWork && !HasWork(*zone); });
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Collider* zone : over)
        nearest = std::min(nearest, *zone->DistanceToFootprint(position));
    if (offset == Vec3(0))
        held.clear();
    for (engine::Collider* zone : over) {
        if (*zone->DistanceToFootprint(position) <= nearest + SAME) {
            within.push_back(zone);
            if (offset == Vec3(0))
                held.emplace_back(zone);
        }
    }
}

} // namespace KRGame
