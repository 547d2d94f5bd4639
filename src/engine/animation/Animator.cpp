/*
 * Runs each animator's state machine once a frame, and poses the model only on demand. An update
 * takes a due transition, advances every playing state, moves the fade along and then sends the
 * events that the current state has passed. Update, Play and OnDisable clear `posed`, so that the
 * next PoseNow mixes the clips anew; until then a pose is reused.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Roster.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

/// Stands in for the length of a clip that is missing or has a single pose.
constexpr float DEFAULT_LENGTH = 1;
constexpr std::size_t MOST_STATES_MIXED = 4;

struct Controllers {
    std::unordered_map<void (*)(AnimatorController&), std::shared_ptr<const AnimatorController>> byDescription;
};

float LengthOf(const ModelClip* clip)
{
    return clip && clip->length > 0 ? clip->length : DEFAULT_LENGTH;
}

} // namespace

Animator::Animator(void (*describe)(AnimatorController&))
{
    auto& shared = Single<Controllers>().byDescription[describe];
    if (!shared) {
        // The shared entry is filled only once the description has succeeded. One that throws
        // leaves it null, and the next animator tries again.
        auto described = std::make_shared<AnimatorController>();
        describe(*described);
        if (described->states.empty())
            throw Failure("an animator needs a state");
        shared = std::move(described);
    }
    controller = shared;
    values.resize(controller->parameters.size());
}

void Animator::OnCreate()
{
    poser.Attach(*this, [this] { PoseNow(); });
    // Keeps the order of the controller's states and their points, because MixOf uses the same
    // indexes for both.
    for (const State& state : controller->states) {
        auto& found = clips.emplace_back();
        for (const auto& point : state.clips)
            found.push_back(poser.UseClip(point.clip));
    }
    Roster<Animator>::Join(*this);
}

void Animator::OnDisable()
{
    playing = {{}};
    posed = false;
    // A trigger left unused would otherwise still be set when the animator is switched on again.
    for (const Transition& transition : controller->transitions) {
        for (const auto& condition : transition.conditions) {
            if (condition.test == Transition::Test::Trigger)
                values[condition.parameter] = 0;
        }
    }
}

void Animator::Set(std::string_view name, double value)
{
    if (const auto index = controller->FindParameter(name))
        values[*index] = value;
}

double Animator::Get(std::string_view name) const
{
    const auto index = controller->FindParameter(name);
    return index ? values[*index] : 0;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime)
{
    // With a dampTime of 0.2 and a deltaTime of 0.05, each call closes 0.05 / 0.25, a fifth of the
    // gap: from 0 towards 10 it gives 2, then 3.6. The share stays below 1, so a long frame can't
    // overshoot.
    Set(name, dampTime > 0 ? Lerp(GetFloat(name), value, deltaTime / (dampTime + deltaTime)) : value);
}

void Animator::SetTrigger(std::string_view name)
{
    Set(name, 1);
    if (const Transition* transition = DueTransition(true))
        Take(*transition);
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    // Replaces the whole mix, which also ends a running fade.
    playing = {{controller->StateIndex(state), normalizedTime}};
    posed = false;
}

void Animator::UpdateAll()
{
    Roster<Animator>::ForEach([deltaTime = DeltaTime()](Animator& animator) {
        if (animator.IsActiveAndEnabled())
            animator.Update(deltaTime);
    });
}

void Animator::SendMoves()
{
    Roster<Animator>::ForEach([](Animator& animator) {
        if (animator.drivesMovement && animator.IsActiveAndEnabled())
            Hooks::AnimatorMove(animator.Self());
    });
}

Animator::Mix Animator::MixOf(int state) const
{
    const auto& found = clips[state];
    if (found.size() == 1)
        return {found.front(), nullptr, 0};
    const State& blend = controller->states[state];
    const auto value = static_cast<float>(values[blend.blendParameter]);
    // Finds the two points around the value. With points at 0, 2 and 6, a value of 3 mixes the
    // last two with a share of 0.25. Values outside the range are clamped to the first or last
    // clip.
    std::size_t upper = 1;
    while (upper + 1 < found.size() && blend.clips[upper].value < value)
        ++upper;
    const float share = Clamp01(InverseLerp(blend.clips[upper - 1].value, blend.clips[upper].value, value));
    return {found[upper - 1], found[upper], share};
}

void Animator::Update(float deltaTime)
{
    if (const Transition* transition = DueTransition(false)) {
        Take(*transition);
        // The state that a finished one returns to may only be a junction.
        if (const Transition* onward = transition->exitTime > 0 ? DueTransition(false) : nullptr)
            Take(*onward);
    }
    // Read after the transitions, so a state just entered counts from 0 and still gets an event at
    // phase 0.
    const double before = playing.back().time;
    for (Playing& each : playing) {
        // Mixing the rates rather than the lengths keeps a long idle clip from dragging down a walk.
        const Mix mix = MixOf(each.state);
        // Clips of 4 and 1 seconds, mixed half and half, give 0.625 rounds a second; mixing their
        // lengths would give 0.4.
        const float rate = Lerp(1 / LengthOf(mix.first), 1 / LengthOf(mix.second), mix.share);
        each.time += deltaTime * speed * controller->states[each.state].speed * rate;
    }
    AdvanceFade(deltaTime);
    posed = false;
    SendEvents(CurrentState(), before, playing.back().time);
}

void Animator::AdvanceFade(float deltaTime)
{
    if (playing.size() == 1)
        return;
    // Also covers a fade of zero length, which would otherwise divide by zero below. The state
    // that remains gets the full weight of 1.
    if (fadeLeft <= deltaTime) {
        playing = {{playing.back().state, playing.back().time}};
        return;
    }
    // Taking the share of the time left makes the fade linear. With 0.15 seconds left and frames
    // of 0.05, the new state's weight goes from 0 to 1/3, then 2/3, then 1.
    const float share = deltaTime / fadeLeft;
    for (Playing& each : playing)
        each.weight *= 1 - share;
    playing.back().weight += share;
    fadeLeft -= deltaTime;
}

void Animator::SendEvents(const State& state, double from, double to)
{
    for (const auto& [phase, name] : state.events) {
        // For a loop, this is the first time at or after `from` that has this phase: going from
        // 1.95 to 2.15 with phase 0.1 gives 2.1. Leaving out `to` itself keeps the next frame from
        // sending the event twice.
        const double due = state.loops ? std::ceil(from - phase) + phase : phase;
        // A handler may destroy the object, and the remaining events are then skipped.
        if (from <= due && due < to && Life().IsAlive())
            Hooks::AnimationEvent(Self(), name);
    }
}

bool Animator::Holds(const Transition::Condition& condition) const
{
    const double value = values[condition.parameter];
    switch (condition.test) {
    case Transition::Test::Equals: return value == condition.value;
    case Transition::Test::Above: return value > condition.value;
    case Transition::Test::Below: return value < condition.value;
    // A trigger's condition holds the value 0, so it is met while the parameter is set, just like
    // Differs.
    case Transition::Test::Trigger:
    case Transition::Test::Differs: break;
    }
    return value != condition.value;
}

const Animator::Transition* Animator::DueTransition(bool onTriggerOnly) const
{
    const Playing& current = playing.back();
    for (const Transition& each : controller->transitions) {
        // Without the target check, a transition whose condition still holds would restart its own
        // state every frame.
        if (!each.onTrigger && (onTriggerOnly || each.target == current.state))
            continue;
        if (current.time >= each.exitTime &&
            std::ranges::all_of(each.conditions, [this](const auto& condition) { return Holds(condition); }) &&
            (each.sources.empty() || std::ranges::count(each.sources, current.state) > 0))
            return &each;
    }
    return nullptr;
}

void Animator::Take(const Transition& transition)
{
    for (const auto& condition : transition.conditions) {
        if (condition.test == Transition::Test::Trigger)
            values[condition.parameter] = 0;
    }
    // Drops a state that never gained weight, such as a junction entered and left in the same
    // update.
    std::erase_if(playing, [](const Playing& each) { return each.weight <= 0; });
    // Makes room by dropping the faintest state, so the new one is at most the fourth.
    if (playing.size() == MOST_STATES_MIXED)
        playing.erase(std::ranges::min_element(playing, {}, &Playing::weight));
    playing.push_back({transition.target, 0, 0});
    fadeLeft = static_cast<float>(transition.fade.count());
}

void Animator::PoseNow()
{
    // Before OnCreate there are no clips, and `posed` is then left alone.
    if (clips.empty() || std::exchange(posed, true))
        return;
    for (const Playing& each : playing) {
        const bool loops = controller->states[each.state].loops;
        const auto phase = static_cast<float>(loops ? each.time - std::floor(each.time) : each.time);
        const Mix mix = MixOf(each.state);
        poser.Mix(mix.first, phase, each.weight * (1 - mix.share));
        // A state with a single clip passes null here, with a weight of 0.
        poser.Mix(mix.second, phase, each.weight * mix.share);
    }
    poser.Apply();
}

} // namespace engine
