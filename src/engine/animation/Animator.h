#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ModelPoser.h"

namespace engine {

/// Plays the clips of the model on or below its object as a state machine. The states always advance, but the nodes
/// are posed only when the model is drawn or `PoseNow` is called. Switching it off sends it back to the default state
/// and drops its triggers; the other parameters stay.
class Animator final : public EngineComponent {
public:
    /// `describe` runs once, and all animators that name it share the result.
    explicit Animator(void (*describe)(AnimatorController&));

    /// Multiplies the speed of every state.
    float speed = 1;
    /// Whether its object gets `OnAnimatorMove` in each physics step.
    bool drivesMovement = false;

    // A parameter that the controller does not name is ignored, and reads as 0.

    void SetInteger(std::string_view name, int value) { Set(name, value); }
    void SetBool(std::string_view name, bool value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    /// Closes about two thirds of the gap to `value` in `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    /// Changes the state within the call if it can, and otherwise stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { Set(name, 0); }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }

    /// Jumps to a state with no fade. Throws when there is none of that name.
    void Play(std::string_view state, float normalizedTime = 0);
    /// During a fade, the state that is fading in.
    const std::string& StateName() const { return CurrentState().name; }
    bool StateLoops() const { return CurrentState().loops; }
    /// How many times the state has been played. It goes on beyond 1.
    float NormalizedTime() const { return static_cast<float>(playing.back().time); }

    /// Call it before reading where a bone is.
    void PoseNow();

    static void UpdateAll();
    static void SendMoves();

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playing {
        int state = 0;
        double time = 0;
        float weight = 1;
    };
    /// Two of a state's clips, and the share of the second.
    struct Mix {
        const ModelClip* first;
        const ModelClip* second;
        float share;
    };

    void OnCreate() override;
    void OnDisable() override;

    const State& CurrentState() const { return controller->states[playing.back().state]; }
    void Set(std::string_view name, double value);
    double Get(std::string_view name) const;
    Mix MixOf(int state) const;

    void Update(float deltaTime);
    void AdvanceFade(float deltaTime);
    void SendEvents(const State& state, double from, double to);
    bool Holds(const Transition::Condition& condition) const;
    const Transition* DueTransition(bool onTriggerOnly) const;
    void Take(const Transition& transition);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<double> values;
    /// Each state's clips; null for one that the model lacks.
    std::vector<std::vector<const ModelClip*>> clips;
    /// The current state comes last, after those that are fading out.
    std::vector<Playing> playing{{}};
    float fadeLeft = 0;
    ModelPoser poser;
    bool posed = false;
};

} // namespace engine
