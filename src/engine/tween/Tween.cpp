/*
 * Implements the handle through which tweens are set up, combined and controlled. Each call locks
 * the weak reference and changes the shared `TweenState` if it is still alive; playing is left to
 * `TweenPlayer`, except that `Complete` seeks at once. A state without a `begin` function is a
 * sequence, which is how the calls tell the two kinds apart. Steps are placed by the sequence's
 * `duration` and `lastAppendedAt`, so the order of the calls that add them matters.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Failure.h"
#include "engine/base/Single.h"
#include "engine/tween/TweenState.h"

#include <numbers>

namespace engine {
namespace {

using State = detail::TweenState;

// The lock also keeps the state in existence while `change` runs. A finished tween is not dead, so
// a reusable one can still be changed and restarted.
template <class Change>
void IfAlive(const std::weak_ptr<State>& state, Change change)
{
    if (const auto tween = state.lock(); tween && !tween->IsDead())
        change(*tween);
}

// Makes a step that is driven only by its sequence and never enters the player's list. It shares
// the sequence's owner, since a step without a living one would count as dead and not run its
// action.
std::shared_ptr<State> CallbackStep(const State& sequence, Action action)
{
    auto step = std::make_shared<State>();
    step->owner = sequence.owner;
    step->onComplete = std::move(action);
    return step;
}

} // namespace

float Eased(Ease ease, float t)
{
    constexpr float PI = std::numbers::pi_v<float>;
    constexpr float OVERSHOOT = 1.70158f;
    // The ends are exact for every curve. Without this `OutExpo` would stop at 1 - 2^-10, about
    // 0.999, and the target would miss its end value.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float u = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    // Goes past 1 before it settles: t = 0.5 gives about 1.088. Setters therefore have to cope
    // with values beyond the end value.
    case Ease::OutBack: return 1 - u * u * ((OVERSHOOT + 1) * u - OVERSHOOT);
    }
    return t;
}

Tween& Tween::SetEase(Ease ease)
{
    IfAlive(state, [&](State& tween) { tween.ease = ease; });
    return *this;
}

Tween& Tween::SetDelay(Seconds delay)
{
    IfAlive(state, [&](State& tween) { tween.delay = delay.count(); });
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    IfAlive(state, [&](State& tween) {
        // A sequence has no value to play in reverse, only steps that are sought forward.
        if (type == LoopType::Yoyo && !tween.begin)
            throw Failure("a sequence cannot run backward");
        // Zero counts as one loop, and a negative count as endless.
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
    return *this;
}

Tween& Tween::SetTimeScale(float scale)
{
    IfAlive(state, [&](State& tween) { tween.timeScale = scale; });
    return *this;
}

Tween& Tween::Relative()
{
    IfAlive(state, [](State& tween) { tween.relative = true; });
    return *this;
}

Tween& Tween::From()
{
    IfAlive(state, [](State& tween) {
        tween.from = true;
        // Reads the start values now instead of at the first pose, which finds `apply` set and
        // keeps it. Settings that `begin` should see, such as `Relative`, must therefore come
        // before this call.
        tween.apply = tween.begin(tween);
        tween.apply(0);
    });
    return *this;
}

Tween& Tween::Reusable()
{
    IfAlive(state, [](State& tween) { tween.reusable = true; });
    return *this;
}

Tween& Tween::OnStart(Action action)
{
    IfAlive(state, [&](State& tween) { tween.onStart = std::move(action); });
    return *this;
}

Tween& Tween::OnUpdate(Action action)
{
    IfAlive(state, [&](State& tween) { tween.onUpdate = std::move(action); });
    return *this;
}

Tween& Tween::OnComplete(Action action)
{
    IfAlive(state, [&](State& tween) { tween.onComplete = std::move(action); });
    return *this;
}

Tween& Tween::Append(const Tween& step)
{
    // Moves the point at which `Join` inserts to the present end. Appending 1 s, joining 2 s and
    // appending again puts the third step at 2 s.
    IfAlive(state, [](State& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(step);
}

Tween& Tween::Join(const Tween& step)
{
    IfAlive(state, [&](State& sequence) { Insert(Seconds(sequence.lastAppendedAt), step); });
    return *this;
}

Tween& Tween::Insert(Seconds at, const Tween& step)
{
    IfAlive(state, [&](State& sequence) {
        if (sequence.begin)
            throw Failure("only a sequence takes steps");
        // An empty handle, or one whose tween is gone, adds nothing and leaves the duration as it
        // is.
        if (auto added = step.state.lock())
            sequence.AddStep(at.count(), std::move(added));
    });
    return *this;
}

Tween& Tween::AppendInterval(Seconds interval)
{
    IfAlive(state, [&](State& sequence) {
        // A later `Join` starts together with the interval, not after it. A negative interval
        // counts as zero.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(0.0, interval.count());
    });
    return *this;
}

Tween& Tween::AppendCallback(Action action)
{
    // Leaves `lastAppendedAt` alone, so a `Join` after this still starts with the step appended
    // before the callback.
    return InsertCallback(Duration(), std::move(action));
}

Tween& Tween::InsertCallback(Seconds at, Action action)
{
    IfAlive(state, [&](State& sequence) { sequence.AddStep(at.count(), CallbackStep(sequence, std::move(action))); });
    return *this;
}

Tween& Tween::Pause()
{
    IfAlive(state, [](State& tween) { tween.paused = true; });
    return *this;
}

Tween& Tween::Play()
{
    IfAlive(state, [](State& tween) { tween.paused = false; });
    return *this;
}

void Tween::Restart()
{
    IfAlive(state, [](State& tween) {
        // Rewinding keeps the start values that were read the first time. A finished tween is
        // still here to be rewound only if it is reusable or the player has not yet swept it out.
        tween.Rewind();
        tween.paused = false;
    });
}

void Tween::Kill()
{
    // Only sets the flag: a seek under way stops at its next check, and the player drops the tween
    // in its next pass.
    IfAlive(state, [](State& tween) { tween.killed = true; });
}

void Tween::Complete()
{
    IfAlive(state, [](State& tween) {
        if (tween.loops < 0)
            return;
        // The loops in between would leave no trace.
        if (tween.loopsDone < tween.loops - 1 && !tween.finished)
            tween.loopsDone = tween.loops - 1;
        tween.Seek(tween.Length());
    });
}

bool Tween::IsActive() const
{
    const auto tween = state.lock();
    return tween && !tween->IsDead() && !tween->finished;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !state.lock()->paused;
}

Seconds Tween::Duration() const
{
    const auto tween = state.lock();
    return Seconds(tween ? tween->duration : 0);
}

Tween Sequence(const Owner& owner)
{
    // The null `begin` marks it as a sequence. Its duration starts at zero and grows with each
    // step.
    return Single<TweenPlayer>().Add(owner, {}, nullptr).SetEase(Ease::Linear);
}

} // namespace engine
