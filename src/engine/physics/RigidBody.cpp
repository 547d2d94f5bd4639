/*
 * Moves bodies in fixed steps, tells objects what they ran into, and smooths how the motion is
 * drawn. `StepAll` takes all active bodies through one stage before the next begins, so its hooks
 * run only after the moves. `Move` leaves lists of touched colliders from this step and the one
 * before, and `SendCollisions` reports the difference; `SendTriggers` does likewise for the
 * triggers around a body. `stepEnd` tells both `Move` and `OnLateUpdate` whether the position was
 * set from outside since the last step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Roster.h"
#include "engine/base/Single.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/render/DrawShift.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

constexpr float STEP_SECONDS = FIXED_STEP.count();

bool Counts(const Component* component)
{
    return component && component->IsActiveAndEnabled();
}

bool Holds(const std::vector<Ref<Collider>>& list, const Collider* collider)
{
    return std::ranges::find(list, collider, &Ref<Collider>::Get) != list.end();
}

/// A hook may switch off or destroy either side. The other side still hears of the same event, but none follows.
void SendToBoth(void (*hook)(Object&, Collider&), const Ref<Collider>& own, const Ref<Collider>& other)
{
    if (!Counts(own) || !Counts(other))
        return;
    hook(own->Self(), *other);
    if (own && other)
        hook(other->Self(), *own);
}

} // namespace

void RigidBody::OnCreate()
{
    Roster<RigidBody>::Join(*this);
}

void RigidBody::OnStart()
{
    if (!Self().Get<DrawShift>())
        Self().Add<DrawShift>();
}

void RigidBody::OnLateUpdate()
{
    // At a share of 0.25 the offset is -0.75 of the last move, so the object is drawn a quarter of
    // the way from the pose before to the last one. If its position was set since the step, there
    // is no path to draw along, and it shows where it is.
    const auto share = static_cast<float>(Single<FrameClock>().unstepped / FIXED_STEP);
    Self().Require<DrawShift>().offset = Self().LocalPosition() == stepEnd ? lastMove * (share - 1) : ZERO;
}

void RigidBody::OnDisable()
{
    // Otherwise the last offset would stay on the object. There may be no shift yet if the body
    // goes off before `OnStart`.
    if (auto* shift = Self().Get<DrawShift>())
        shift->offset = ZERO;
}

void RigidBody::StepAll()
{
    for (const auto stage : {&RigidBody::Move, &RigidBody::SendCollisions, &RigidBody::SendTriggers}) {
        Roster<RigidBody>::ForEach([stage](RigidBody& body) {
            if (body.IsActiveAndEnabled())
                (body.*stage)();
        });
    }
}

void RigidBody::Move()
{
    Object& self = Self();
    const Vec3 lastEnd = stepEnd;
    const bool teleported = self.LocalPosition() != stepEnd;
    // Velocity changes before the offset is taken from it, so a force acts in the same step. From
    // rest, at 50 steps a second, gravity gives a velocity of -0.1962 and a fall of 0.003924.
    velocity += (std::exchange(force, ZERO) + (usesGravity ? GRAVITY : ZERO)) * STEP_SECONDS;

    Vec3 offset = velocity * STEP_SECONDS;
    touchedBefore = std::exchange(touching, {});
    if (auto* shape = self.Get<Collider>(); shape && !shape->IsTrigger()) {
        BodyMotion motion(*shape, velocity, walksRound, teleported ? Detour{} : detour);
        motion.Advance(STEP_SECONDS);
        // `onGround` still holds the answer of the step before, so it must not be overwritten
        // above this. After a teleport that answer says nothing about the new place.
        if (onGround && usesGravity && !teleported)
            motion.FollowGround();
        offset = motion.offset;
        velocity = motion.velocity;
        detour = motion.detour;
        onGround = motion.onGround;
        touching.assign(motion.touched.begin(), motion.touched.end());
    }
    if (offset != ZERO)
        self.SetPosition(self.Position() + offset);
    lastMove = offset;
    // Read back rather than summed, since it is later compared exactly, and a rounding difference
    // would pass for a teleport.
    stepEnd = self.LocalPosition();
    moved = stepEnd - lastEnd;
}

void RigidBody::SendCollisions()
{
    // A `Ref` rather than a pointer, so that `SendToBoth` can notice that an earlier hook
    // destroyed it.
    const Ref<Collider> own = Self().Get<Collider>();
    for (const auto& other : touching) {
        if (!Holds(touchedBefore, other))
            SendToBoth(Hooks::CollisionEnter, own, other);
    }
}

std::vector<const Collider*> RigidBody::Triggers() const
{
    std::vector<const Collider*> within;
    for (const auto& trigger : triggers) {
        if (Counts(trigger))
            within.push_back(trigger.Get());
    }
    return within;
}

std::vector<Collider*> RigidBody::TriggersAt(Vec3 offset) const
{
    std::vector<Collider*> within;
    Collider* own = Self().Get<Collider>();
    if (!own)
        return within;
    for (const Contact& contact : Single<CollisionWorld>().Contacts(*own, offset, CollisionWorld::Kind::Trigger))
        within.push_back(contact.collider);
    if (choosesTriggers)
        choosesTriggers(Self().Position() + offset, within);
    return within;
}

std::vector<Collider*> RigidBody::TriggersMeeting(const Bounds& box) const
{
    const Collider* own = Self().Get<Collider>();
    if (!own || box.IsEmpty())
        return {};
    return Single<CollisionWorld>().TriggersMeeting(*own, btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)));
}

void RigidBody::StepOffAndOn(const Collider& trigger)
{
    const auto at = std::ranges::find(triggers, &trigger, &Ref<Collider>::Get);
    if (at == triggers.end())
        return;
    // A copy, because the erase removes the element. The trigger is off the list before the hook
    // runs, so the next `SendTriggers` takes it for a new one; with `entersTriggers` off it
    // therefore stays out.
    const Ref<Collider> other = *at;
    triggers.erase(at);
    SendToBoth(Hooks::TriggerExit, Self().Get<Collider>(), other);
}

void RigidBody::SendTriggers()
{
    const Ref<Collider> own = Self().Get<Collider>();
    // A body that chooses its triggers may ask which it was within until now.
    const std::vector<Collider*> within = own ? TriggersAt(ZERO) : std::vector<Collider*>{};
    const Colliders before = std::exchange(triggers, {});
    // The list is already empty here, so a body without a collider forgets its triggers and sends
    // no exit.
    if (!own)
        return;
    // With A and B before and B and C now, the list becomes B and C: A gets an exit, C an enter,
    // then B and C a stay. While `entersTriggers` is false, C is left out and only B goes on.
    for (Collider* trigger : within) {
        if (entersTriggers || Holds(before, trigger))
            triggers.emplace_back(trigger);
    }
    for (const auto& other : before) {
        if (!Holds(triggers, other))
            SendToBoth(Hooks::TriggerExit, own, other);
    }
    for (const auto& other : triggers) {
        if (!Holds(before, other))
            SendToBoth(Hooks::TriggerEnter, own, other);
    }
    for (const auto& other : triggers)
        SendToBoth(Hooks::TriggerStay, own, other);
    // One that a hook switched off is entered anew if it comes back, however soon.
    std::erase_if(triggers, [](const auto& other) { return !Counts(other); });
}

} // namespace engine
