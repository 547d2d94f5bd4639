/*
 * Makes an animal roam by drawing a random status, holding it for a random time and steering
 * towards random points around a guide. The status only sets the animator's parameters; speed,
 * growls and the cancelling of turns follow the state that the animator reports, so movement keeps
 * in step with what is seen. A turn under way replaces walking until its time is up. Collisions
 * start turns as well, which is how walls send the animal back.
 */
#include "dinos/actor/DinosaurBase.h"

#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace KRGame {
namespace {

using enum DinosaurBase::Status;

/// From a fifth of `radius` to nearly all of it, to either side.
float RandomOffset(float radius)
{
    auto& random = GameHelper::random();
    const float sign = random.Next(2) == 0 ? 1 : -1;
    return sign * radius * static_cast<float>(random.Next(20, 100)) / 100;
}

} // namespace

void DinosaurBase::OnStart()
{
    // The model must be the first child, since its name is the prefix of the state names that
    // IsPlaying compares, such as "Stegosaurus|Walk".
    specie = Self().Child(0).Name();
    animator = Self().Require<engine::Animator>();
    // Body and voice are optional, and both are tested before use. The animator is needed at once
    // by the first status below.
    body = Self().Get<engine::RigidBody>();
    audioSource = Self().Get<engine::AudioSource>();
    ChangeToRandomStatus();
}

void DinosaurBase::ChangeToRandomStatus()
{
    // A status is as likely as the number of times it is listed: Walk holds 7 of the 28 places, a
    // quarter of the draws.
    constexpr std::array LOTS{Walk,       Walk,      Walk,      Walk,      Walk, Walk,  Walk,  Run,   Run,   Run,
                              RunGrowl,   RunGrowl,  RunAttack, Idle,      EatA, IdleE, IdleD, IdleC, IdleB, EatB,
                              IdleAttack, WalkGrowl, WalkGrowl, WalkGrowl, Sit,  Sit,   Sleep, Sleep};
    constexpr int TURNS_IN_TEN = 4;
    auto& random = GameHelper::random();
    status = LOTS[random.Next(static_cast<int>(LOTS.size()))];
    // Scales the base time from 0.5 to 1.4. A Walk with a base of 10 seconds and a draw of 7 lasts
    // 7000 ms. The status is drawn first because BaseSeconds depends on it.
    const auto tenths = static_cast<float>(random.Next(5, 15));
    latelyStatusChangeTimeinterval = engine::UnixMs();
    nextStatusChangeTimeinterval =
        latelyStatusChangeTimeinterval + static_cast<std::int64_t>(BaseSeconds() * tenths / 10 * 1000);
    Animate();
    if ((status == Walk || status == Run) && random.Next(10) < TURNS_IN_TEN)
        StartTurn();
}

float DinosaurBase::BaseSeconds() const
{
    switch (status) {
    case Idle:
    case Walk:
    case Run:
    case Sleep:
    case Sit: return avagerStatusChangedDuration;
    case WalkGrowl: return 2;
    case RunGrowl: return 1;
    default: return 3;
    }
}

void DinosaurBase::Animate()
{
    const auto rest = std::ranges::find(ROAMER_RESTS, status, &Rest::status);
    const bool walks = status == Walk || status == WalkGrowl;
    const bool runs = status == Run || status == RunGrowl || status == RunAttack;
    // A status that is no rest sends 0. For IdleAttack that does no harm, because "Attack" is set
    // as well and the rests require it to be off.
    animator->SetInteger("Idle", rest == ROAMER_RESTS.end() ? 0 : static_cast<int>(rest - ROAMER_RESTS.begin()));
    animator->SetInteger("Move", runs ? 2 : static_cast<int>(walks));
    animator->SetBool("Growl", status == WalkGrowl || status == RunGrowl);
    animator->SetBool("Attack", status == IdleAttack || status == RunAttack);
}

bool DinosaurBase::IsPlaying(std::initializer_list<std::string_view> states) const
{
    return std::ranges::any_of(states, [this](std::string_view state) {
        return animator->StateName() == fmt::format("{}|{}", specie, state);
    });
}

void DinosaurBase::OnUpdate()
{
    GrowlOnEachRound();
    if (turningDirectionTS) {
        Turn();
        // A body keeps its velocity from frame to frame, so it has to be stopped for the turn or
        // it would slide on.
        Advance(0);
    } else {
        MoveAhead();
    }
    // An overdue change waits for a state that loops, so a state that plays once is not cut short.
    if (animator->StateLoops() && engine::UnixMs() >= nextStatusChangeTimeinterval)
        ChangeToRandomStatus();
}

void DinosaurBase::MoveAhead()
{
    const bool runs = IsPlaying({"Run", "RunGrowl", "RunAttack"});
    const bool walks = IsPlaying({"Walk", "WalkGrowl"});
    Advance(runs ? runSpeed : (walks ? walkSpeed : 0));
}

void DinosaurBase::Advance(float speed)
{
    if (body) {
        // The body bumps into what stands in its way, and so learns to turn.
        const engine::Vec3 ahead = Self().Forward() * speed;
        // The vertical speed is kept, so that falling goes on undisturbed.
        body->velocity = {ahead.x, body->velocity.y, ahead.z};
    } else if (speed > 0) {
        Self().SetPosition(Self().Position() + Self().Forward() * speed * engine::DeltaTime());
    }
}

void DinosaurBase::GrowlOnEachRound()
{
    const std::string& state = animator->StateName();
    if (state.find("Growl") == std::string::npos) {
        // Forgetting the state lets the same growl sound again when it is next entered, even in
        // its first round.
        growledState.clear();
        return;
    }
    // The whole part of the normalized time counts finished loops: 0.3 is round 1 and 1.2 is round
    // 2, which sounds the growl again.
    const int rounds = static_cast<int>(animator->NormalizedTime()) + 1;
    if (state != growledState || rounds > growledRounds)
        PlayGrowl();
    growledState = state;
    growledRounds = rounds;
}

void DinosaurBase::PlayGrowl()
{
    if (audioSource)
        audioSource->Play();
}

void DinosaurBase::StartTurn()
{
    // A call during a turn restarts the clock with a new target. With a radius of 10, the target
    // lies 2 to 9.9 from the guide along each axis, so never at the guide itself. The guide must
    // be set.
    turningDirectionTS = engine::UnixMs();
    // Right, then forward: the braces evaluate in order.
    lateryTargetPosition =
        guiderCenter->Position() + engine::Vec3{RandomOffset(guiderRadius), 0, RandomOffset(guiderRadius)};
}

void DinosaurBase::Turn()
{
    if (IsPlaying({"Sleep", "Sit"})) {
        turningDirectionTS.reset();
    } else if (engine::UnixMs() - *turningDirectionTS <= turnDuration) {
        const engine::Quat aim = engine::LookRotation(lateryTargetPosition - Self().Position());
        // Covers a share of the remaining angle per frame: a turn speed of 5 at 0.02 seconds gives
        // a tenth. That alone would never quite arrive, so LookAt finishes the turn when the time
        // is up.
        Self().SetRotation(engine::Slerp(Self().Rotation(), aim, turnSpeed * engine::DeltaTime()));
    } else {
        Self().LookAt(lateryTargetPosition);
        turningDirectionTS.reset();
    }
}

void DinosaurBase::OnCollisionEnter(engine::Collider& other)
{
    // Standing on the ground or meeting another creature does not count as an obstacle.
    if (!other.HasTag(Tags::GroundTag) && !other.HasTag(Tags::Creature))
        StartTurn();
}

} // namespace KRGame
