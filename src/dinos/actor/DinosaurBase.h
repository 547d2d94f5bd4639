#pragma once

#include "engine/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class RigidBody;
} // namespace engine

namespace KRGame {

/// A dinosaur that roams by itself, for a model that is placed straight into a scene. Its animator has the integers
/// "Move" and "Idle", the flags "Growl" and "Attack", and states named "<first child>|Walk" and so on. Its voice sounds
/// each time a state that growls begins.
class DinosaurBase : public engine::Component {
public:
    enum class Status {
        Idle,
        IdleB,
        IdleC,
        IdleD,
        IdleE,
        IdleAttack,
        Walk,
        WalkGrowl,
        Run,
        RunGrowl,
        RunAttack,
        EatA,
        EatB,
        Sleep,
        Sit
    };

    /// A status that stands still, the state that shows it, and the clip that the state plays at what speed.
    struct Rest {
        Status status;
        std::string_view state;
        std::string_view clip;
        float speed = 1;
    };

    float walkSpeed = 5;
    float runSpeed = 15;
    /// Its turns aim into the area around this.
    engine::Ref<engine::Object> guiderCenter;
    float guiderRadius = 10;
    float turnSpeed = 5;
    /// Milliseconds.
    std::int64_t turnDuration = 200;
    /// Seconds.
    float avagerStatusChangedDuration = 10;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(engine::Collider& other) override;

    void ChangeToRandomStatus();
    float BaseSeconds() const;
    void Animate();
    void StartTurn();
    void Turn();
    void MoveAhead();
    /// Forward, in units a second.
    void Advance(float speed);
    void GrowlOnEachRound();
    void PlayGrowl();
    bool IsPlaying(std::initializer_list<std::string_view> states) const;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::AudioSource> audioSource;
    std::string specie;
    Status status = Status::Idle;
    // Unix milliseconds.
    std::int64_t latelyStatusChangeTimeinterval = 0;
    std::int64_t nextStatusChangeTimeinterval = 0;
    /// The growling state last heard, and how often it had begun by then.
    std::string growledState;
    int growledRounds = 0;
    std::optional<std::int64_t> turningDirectionTS;
    engine::Vec3 lateryTargetPosition = engine::ZERO;
};

/// In the order of the roaming dinosaur's "Idle": a rest's place here is the value that shows it.
inline constexpr std::array ROAMER_RESTS{DinosaurBase::Rest{DinosaurBase::Status::Idle, "Idle", "Idle"},
                                         DinosaurBase::Rest{DinosaurBase::Status::IdleB, "IdleB", "Idle", 0.8f},
                                         DinosaurBase::Rest{DinosaurBase::Status::IdleC, "IdleC", "IdleHappy"},
                                         DinosaurBase::Rest{DinosaurBase::Status::IdleD, "IdleD", "Idle", 1.25f},
                                         DinosaurBase::Rest{DinosaurBase::Status::IdleE, "IdleE", "IdleHappy", 0.8f},
                                         DinosaurBase::Rest{DinosaurBase::Status::EatA, "EatA", "Eat"},
                                         DinosaurBase::Rest{DinosaurBase::Status::EatB, "EatB", "Eat", 0.7f},
                                         DinosaurBase::Rest{DinosaurBase::Status::Sit, "Sit", "Sit"},
                                         DinosaurBase::Rest{DinosaurBase::Status::Sleep, "Sleep", "Sleep"}};

class Stegosaurus : public DinosaurBase {};
class Protoceratop : public DinosaurBase {};

} // namespace KRGame
