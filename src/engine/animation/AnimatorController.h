#pragma once

#include "engine/time/Time.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The states of an `Animator` and the ways between them. The first state is the default. A state is declared before
/// a transition names it; a parameter exists by being named.
///
///     void DescribeDino(AnimatorController& controller)
///     {
///         controller.Select("state", {"Walk", "Run", "Idle"});
///         controller.OneShot("growl", "Growl").Event(0.1f, "Roar");
///         controller.Loop("Sleep");
///         controller.From({"Idle"}, "Sleep").If("tired").Fade(0.5s);
///     }
class AnimatorController {
public:
    struct BlendPoint {
        float value = 0;
        std::string clip;
    };

    class State {
    public:
        /// Plays this clip in place of the one named like the state.
        State& Clip(std::string_view clip);
        State& Speed(float factor);
        /// Sends `OnAnimationEvent` to the animator's object each time the state passes `phase`, 0..1.
        State& Event(float phase, std::string_view eventName);

    private:
        friend class AnimatorController;
        friend class Animator;

        std::string name;
        bool loops = true;
        float speed = 1;
        std::vector<BlendPoint> clips;
        int blendParameter = 0;
        std::vector<std::pair<float, std::string>> events;
    };

    /// Taken when all its conditions hold. Of several, the one declared first is taken.
    class Transition {
    public:
        /// Uses the trigger up. Only a transition on a trigger can restart the state that it leaves.
        Transition& On(std::string_view trigger) { return Add(trigger, Test::Trigger, 0); }
        Transition& If(std::string_view flag) { return Add(flag, Test::Differs, 0); }
        Transition& IfNot(std::string_view flag) { return Add(flag, Test::Equals, 0); }
        Transition& IfEquals(std::string_view name, int value) { return Add(name, Test::Equals, value); }
        Transition& IfDiffers(std::string_view name, int value) { return Add(name, Test::Differs, value); }
        Transition& IfAbove(std::string_view name, float value) { return Add(name, Test::Above, value); }
        Transition& IfBelow(std::string_view name, float value) { return Add(name, Test::Below, value); }
        /// Waits until the state has been played that many times.
        Transition& AtEnd(float normalizedTime = 1);
        Transition& Fade(Seconds duration);

    private:
        friend class AnimatorController;
        friend class Animator;

        enum class Test { Trigger, Equals, Differs, Above, Below };
        struct Condition {
            int parameter;
            Test test;
            double value;
        };

        Transition& Add(std::string_view parameter, Test test, double value);

        AnimatorController* controller = nullptr;
        /// Empty for any state.
        std::vector<int> sources;
        int target = 0;
        std::vector<Condition> conditions;
        bool onTrigger = false;
        float exitTime = 0;
        Seconds fade = 0.15s;
    };

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    State& Loop(std::string_view name);
    /// Holds its last pose until a transition leaves it.
    State& Once(std::string_view name);
    /// A loop that mixes the two clips around a float parameter's value, in step. The points ascend.
    State& Blend(std::string_view name, std::string_view parameter, std::vector<BlendPoint> points);

    Transition& From(const std::vector<std::string_view>& sources, std::string_view target);
    Transition& FromAny(std::string_view target) { return From({}, target); }

    /// Among these states, plays the one whose place in the list is the integer's value. Those not yet declared become
    /// loops. A name may repeat, and an empty one skips its value.
    void Select(std::string_view parameter, const std::vector<std::string_view>& names);
    /// A state that a trigger starts from anywhere, and that ends in the default state or wherever that leads at once.
    State& OneShot(std::string_view trigger, std::string_view name);

private:
    friend class Animator;

    std::optional<int> FindState(std::string_view name) const;
    /// Throws when there is none.
    int StateIndex(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;
    int DeclareParameter(std::string_view name);

    std::deque<State> states;
    std::deque<Transition> transitions;
    std::vector<std::string> parameters;
};

} // namespace engine
