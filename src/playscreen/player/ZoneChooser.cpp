#include "playscreen/player/ZoneChooser.h"

#include "dinos/riding/DinoMountPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterBody.h"
#include "progression/navigation/ArrowGuiderPresenter.h"

namespace KRGame {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Marks that touch or overlap each other are all stood on.
constexpr float SAME = 0.01f;
/// Below his feet, a mark on a lower floor that he may still be drawn over.
constexpr float FLOORS_BELOW = 3;
/// Once a mark has taken him, it keeps him while his figure is drawn within this of its paint, or his feet stand
/// within it: his breathing, his stride or his mount's bobbing head at the rim must not let him go and take him back.
constexpr float HOLD = 0.3f;
/// Less than any step of a walk: he stands still.
constexpr float STILL = 1e-3f;

/// `inUse` where he stands still on it, taken by it before.
bool HasWork(const engine::Collider& zone, Vec3 feet, bool inUse)
{
    const auto* marked = zone.Self().Get<MarkedZone>();
    if (!marked || marked->HasWork() || (inUse && marked->IsOpen()))
        return true;
    const Vec3 middle = zone.Self().Position();
    return glm::length(Vec2(feet.x - middle.x, feet.z - middle.z)) < marked->keepsWithin;
}

bool TakesAlongside(const engine::Collider& zone)
{
    const auto* marked = zone.Self().Get<MarkedZone>();
    return marked && marked->takesAlongside;
}

/// The one of `zones` that the guide arrow points at, if it shows.
engine::Collider* Aimed(std::span<engine::Collider* const> zones)
{
    const ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find();
    if (!arrow || !arrow->IsShowing() || !arrow->arrowGuiderCollider)
        return nullptr;
    const Vec3 aim = arrow->arrowGuiderCollider->Position();
    const auto aimed = std::ranges::find_if(zones, [&](const engine::Collider* zone) {
        return zone->DistanceToFootprint(aim).value_or(std::numeric_limits<float>::infinity()) == 0;
    });
    return aimed == zones.end() ? nullptr : *aimed;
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
    const auto& body = Self().Require<engine::RigidBody>();
    const Vec3 offset = position - Self().Position();
    const std::vector<SeenFigure::Part> parts = FigureAt(offset);
    const SeenFigure figure{.parts = parts, .eye = EyeAt(offset)};
    // Standing where he stood, however he breathes or his mount bobs its head, he stays where he was.
    const Vec3 moved = body.Moved();
    const bool still = offset == engine::ZERO && glm::length(Vec2(moved.x, moved.z)) < STILL;
    const std::vector<const engine::Collider*> held = body.Triggers();

    // Where on the floors about his feet the figure can be seen over anything.
    engine::Bounds figureBounds;
    figureBounds.Include(position);
    for (const SeenFigure::Part& part : parts) {
        for (const Vec3 corner : part)
            figureBounds.Include(corner);
    }
    engine::Bounds seen;
    for (const float floor : {position.y - FLOORS_BELOW, position.y + 1}) {
        for (const Vec3 corner : figureBounds.Corners())
            seen.Include(figure.eye + (corner - figure.eye) * ((figure.eye.y - floor) / (figure.eye.y - corner.y)));
    }
    seen.Include(figureBounds);

    // Those that he is seen on, and those that took him before and that he is not yet clearly off.
    std::vector<engine::Collider*> over;
    std::vector<engine::Collider*> kept;
    for (engine::Collider* zone : body.TriggersMeeting({seen.min - HOLD, seen.max + HOLD})) {
        if (!zone->IsActiveAndEnabled() || !zone->GetFootprint())
            continue;
        const float feet = zone->DistanceToFootprint(position).value_or(std::numeric_limits<float>::infinity());
        const bool isHeld = std::ranges::count(held, zone) > 0;
        // Where his feet stand on a mark, he is on it, however his figure hops or bows.
        const bool isSeen = feet == 0 || IsDrawnOver(*zone, figure);
        const bool isKept = !isSeen && isHeld && (feet <= HOLD || IsDrawnOver(*zone, figure, HOLD));
        if (!isSeen && !isKept && !(isHeld && still))
            continue;
        // A mark that is hidden shows nowhere to stand: it takes him where he would be seen on it, and keeps him from
        // nothing. Nor does one that only notes his coming, which takes him wherever he is seen on it.
        if (!zone->ShowsFootprint() || (isSeen && TakesAlongside(*zone)))
            within.push_back(zone);
        else if (isSeen || still)
            over.push_back(zone);
        else
            kept.push_back(zone);
    }
    // The mark that the arrow sends him to takes him wherever he is seen on it, whatever else his feet are on: he
    // came for it, as a player who walks up over a shop's check-in ring to the coin ring that the arrow points at.
    if (over.size() + kept.size() > 1) {
        if (engine::Collider* aimed = Aimed(over)) {
            over = {aimed};
            kept.clear();
        }
    }
    const auto hasWork = [&](const engine::Collider* zone) {
        return HasWork(*zone, position, still && std::ranges::count(held, zone) > 0);
    };
    const bool anyWork = std::ranges::any_of(over, hasWork) || std::ranges::any_of(kept, hasWork);
    std::erase_if(over, [&](const engine::Collider* zone) { return anyWork && !hasWork(zone); });
    std::erase_if(kept, [&](const engine::Collider* zone) { return anyWork && !hasWork(zone); });
    // A neighbour that he is seen on takes him at once from one that he is only near.
    if (over.empty()) {
        within.insert(within.end(), kept.begin(), kept.end());
        return;
    }
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::Collider* zone : over)
        nearest = std::min(nearest, *zone->DistanceToFootprint(position));
    for (engine::Collider* zone : over) {
        if (*zone->DistanceToFootprint(position) <= nearest + SAME)
            within.push_back(zone);
    }
}

} // namespace KRGame
