/*
 * Leads a visitor along a queue of the avatar's recent positions. Each update records a footstep
 * if the avatar has moved, then puts the visitor on the oldest one once enough have gathered.
 */
#include "visitors/tasks/NPCFollowPresenter.h"

#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "engine/physics/Physics.h"
#include "playscreen/player/CharacterManager.h"
#include "visitors/actor/NPCPresenter.h"

namespace PlayRoom::NPC {

namespace {

constexpr std::size_t STEPS_BEHIND = 10;
constexpr std::size_t characterPositionMaxCount = 30;
/// Squared.
constexpr float LEAST_STEP = 0.001f;

bool HitsScenery(engine::Vec3 origin, engine::Vec3 direction, float distance)
{
    const auto hit = engine::Raycast(origin, direction, distance);
    return hit && !hit->collider->HasTag(Tags::Player) && !hit->collider->HasTag(Tags::NPC);
}

} // namespace

bool NPCFollowPresenter::CheckUserBackwardHasBlock(engine::Vec3 rayPosition, engine::Vec3 backwardDirection,
                                                   float maxDistance)
{
    // The given height is replaced, so a level direction of length 1 rises at about 35 degrees.
    return HitsScenery(rayPosition, {backwardDirection.x, 0.707f, backwardDirection.z}, maxDistance);
}

bool NPCFollowPresenter::CheckNpcIsOnGround() const
{
    return HitsScenery(Self().Position(), -engine::UP, 0.1f);
}

void NPCFollowPresenter::OnEnable()
{
    trail.clear();
    // Old footsteps would pull the visitor back, so the trail starts empty and he first glides to
    // where the avatar stands now.
    engine::MoveTo(Self(), KRGame::Hub().CharacterManager().CurrentCharacterObjTransform().Position(), 0.2s);
}

void NPCFollowPresenter::OnUpdate()
{
    const auto& avatar = KRGame::Hub().CharacterManager();
    const engine::Vec3 position = avatar.CurrentCharacterObjTransform().Position();
    if (trail.size() >= characterPositionMaxCount)
        trail.pop_front();
    // Moves of about 0.03 units or less, and turning on the spot, add no footstep.
    if (trail.empty() || engine::SqrDistance(trail.back().position, position) > LEAST_STEP)
        trail.push_back({position, avatar.CurrentCharacterTransform().Rotation()});

    // The eleventh footstep sets him moving; using it up leaves ten, so he idles whenever the
    // avatar stops.
    const bool follows = trail.size() > STEPS_BEHIND;
    if (follows) {
        Self().SetPosition(trail.front().position).SetRotation(trail.front().rotation);
        trail.pop_front();
    }
    using Anim = NPCPresenter::AnimationState;
    Self().Require<NPCPresenter>().PlayAnim(follows ? Anim::run : Anim::Idle);
}

} // namespace PlayRoom::NPC
