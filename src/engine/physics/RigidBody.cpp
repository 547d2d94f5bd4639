#include "engine/physics/RigidBody.h"

#include "engine/base/Single.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float STEP_SECONDS = FIXED_STEP.count();

struct Bodies {
    std::vector<Ref<RigidBody>> all;
};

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
    Single<Bodies>().all.emplace_back(this);
}

void RigidBody::StepAll()
{
    auto& all = Single<Bodies>().all;
    std::erase_if(all, [](const auto& body) { return !body; });
    const auto bodies = all;
    for (const auto stage : {&RigidBody::Move, &RigidBody::SendCollisions, &RigidBody::SendTriggers}) {
        for (RigidBody* body : bodies) {
            if (Counts(body))
                (body->*stage)();
        }
    }
}

void RigidBody::Move()
{
    Object& self = Self();
    const bool teleported = self.LocalPosition() != stepEnd;
    stepStart = self.LocalPosition();
    velocity += (std::exchange(force, ZERO) + (usesGravity ? GRAVITY : ZERO)) * STEP_SECONDS;

    Vec3 offset = velocity * STEP_SECONDS;
    touchedBefore = std::exchange(touching, {});
    if (auto* shape = self.Get<Collider>(); shape && !shape->IsTrigger()) {
        BodyMotion motion(*shape, velocity);
        motion.Advance(STEP_SECONDS);
        if (onGround && usesGravity && !teleported)
            motion.FollowGround();
        offset = motion.offset;
        velocity = motion.velocity;
        onGround = motion.onGround;
        touching.assign(motion.touched.begin(), motion.touched.end());
    }
    if (offset != ZERO)
        self.SetPosition(self.Position() + offset);
    stepEnd = self.LocalPosition();
}

void RigidBody::SendCollisions()
{
    const Ref<Collider> own = Self().Get<Collider>();
    for (const auto& other : touching) {
        if (!Holds(touchedBefore, other))
            SendToBoth(Hooks::CollisionEnter, own, other);
    }
}

void RigidBody::SendTriggers()
{
    const Ref<Collider> own = Self().Get<Collider>();
    const Colliders before = std::exchange(triggers, {});
    if (!own)
        return;
    for (const Contact& contact : Single<CollisionWorld>().Contacts(*own, ZERO, CollisionWorld::Kind::Trigger))
        triggers.emplace_back(contact.collider);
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

DrawnPoses::DrawnPoses(float share)
{
    for (RigidBody* body : Single<Bodies>().all) {
        if (!Counts(body) || body->stepStart == body->stepEnd || body->Self().LocalPosition() != body->stepEnd)
            continue;
        body->Self().SetLocalPosition(Lerp(body->stepStart, body->stepEnd, share));
        shifted.emplace_back(body);
    }
}

DrawnPoses::~DrawnPoses()
{
    for (RigidBody* body : shifted) {
        if (body)
            body->Self().SetLocalPosition(body->stepEnd);
    }
}

} // namespace engine
