/*
 * Builds the description that animators run. States, transitions and parameters are kept in order
 * of declaration and refer to each other by index, so nothing is ever removed or reordered. The
 * builder methods return references for chaining; these stay valid as more is declared, because
 * states and transitions live in deques that grow only at the end.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Failure.h"

namespace engine {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

State& State::Clip(std::string_view clip)
{
    // Replaces the list rather than adding to it, so on a blend it would discard all the points.
    clips = {{0, std::string(clip)}};
    return *this;
}

State& State::Speed(float factor)
{
    speed = factor;
    return *this;
}

State& State::Event(float phase, std::string_view eventName)
{
    events.emplace_back(phase, eventName);
    return *this;
}

Transition& Transition::AtEnd(float normalizedTime)
{
    exitTime = normalizedTime;
    return *this;
}

Transition& Transition::Fade(Seconds duration)
{
    fade = duration;
    return *this;
}

Transition& Transition::Add(std::string_view parameter, Test test, double value)
{
    conditions.push_back({controller->DeclareParameter(parameter), test, value});
    // One trigger among the conditions is enough, and later conditions don't undo it.
    onTrigger |= test == Test::Trigger;
    return *this;
}

State& AnimatorController::Loop(std::string_view name)
{
    // Once, Blend and OneShot also declare through here, so they refuse a duplicate name too.
    if (FindState(name))
        throw Failure(fmt::format("the animator state {} is declared twice", name));
    State& state = states.emplace_back();
    state.name = name;
    return state.Clip(name);
}

State& AnimatorController::Once(std::string_view name)
{
    State& state = Loop(name);
    state.loops = false;
    return state;
}

State& AnimatorController::Blend(std::string_view name, std::string_view parameter, std::vector<BlendPoint> points)
{
    State& state = Loop(name);
    state.blendParameter = DeclareParameter(parameter);
    // Discards the clip that Loop has just named after the state.
    state.clips = std::move(points);
    return state;
}

Transition& AnimatorController::From(const std::vector<std::string_view>& sources, std::string_view target)
{
    Transition transition;
    // Add needs this to declare parameters. It can't end up pointing at a copy's original, since
    // controllers can't be copied.
    transition.controller = this;
    transition.target = StateIndex(target);
    for (const auto source : sources)
        transition.sources.push_back(StateIndex(source));
    return transitions.emplace_back(std::move(transition));
}

void AnimatorController::Select(std::string_view parameter, const std::vector<std::string_view>& names)
{
    auto members = names;
    std::erase(members, "");
    // All are declared before the first From, which throws on an unknown name. The check also lets
    // a name repeat.
    for (const auto name : members) {
        if (!FindState(name))
            Loop(name);
    }
    // The names Walk, "", Idle, Walk give transitions to Walk at 0 and 3 and to Idle at 2. A value
    // of 1 leaves the current state playing.
    for (int value = 0; value < std::ssize(names); ++value) {
        if (!names[value].empty())
            From(members, names[value]).IfEquals(parameter, value);
    }
}

State& AnimatorController::OneShot(std::string_view trigger, std::string_view name)
{
    State& state = Once(name);
    // Has no source list, so the trigger can also restart the state while it is playing.
    FromAny(name).On(trigger);
    From({name}, states.front().name).AtEnd();
    return state;
}

std::optional<int> AnimatorController::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<int>(found - states.begin());
}

int AnimatorController::StateIndex(std::string_view name) const
{
    if (const auto index = FindState(name))
        return *index;
    throw MissingReference(fmt::format("there is no animator state {}", name));
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const
{
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? std::nullopt : std::optional<int>(found - parameters.begin());
}

int AnimatorController::DeclareParameter(std::string_view name)
{
    // A name mentioned again keeps its index, so all conditions on it read the same value.
    if (!FindParameter(name))
        parameters.emplace_back(name);
    return *FindParameter(name);
}

} // namespace engine
