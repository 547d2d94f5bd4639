/*
 * Plays tweens by seeking to a point in time. `TweenPlayer::Advance` adds frame time to each tween
 * that stands alone and calls `Seek`, which completes the loops that have passed and poses the
 * current one; for a sequence, `Pose` seeks its steps in turn. Callbacks may change the tween that
 * runs them, so its flags are tested again after each pose.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Failure.h"

namespace engine {
namespace {

/// Sums of frame times are a hair off, which must not make a tween end a frame late.
constexpr double SLACK = 1e-6;

void Call(const Action& callback)
{
    // A copy, since the callback may replace itself.
    if (callback)
        Guarded(Action(callback));
}

} // namespace

bool detail::TweenState::IsDead() const
{
    // A step also dies with its sequence, at any depth, and when the sequence no longer exists.
    if (killed || !owner.IsAlive())
        return true;
    if (!inSequence)
        return false;
    const auto outer = sequence.lock();
    return !outer || outer->IsDead();
}

double detail::TweenState::Length() const
{
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void detail::TweenState::AddStep(double at, std::shared_ptr<TweenState> step)
{
    step->inSequence = true;
    step->sequence = weak_from_this();
    // Inside a sequence "endless" can only mean very long.
    if (step->loops < 0)
        step->loops = std::numeric_limits<int>::max();
    // A step's length is in its own time, so its scale is divided out: 2 s at scale 2, put at 3 s,
    // ends at 4 s. Later changes to the step are not taken into account here.
    duration = std::max(duration, at + step->Length() / step->timeScale);
    // Kept sorted by start, which `Pose` relies on; steps with the same start stay in the order
    // they were added.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, std::move(step)});
}

void detail::TweenState::Seek(double time)
{
    time -= delay;
    if (finished || IsDead() || time < -SLACK)
        return;
    if (!std::exchange(started, true))
        Call(onStart);

    // A callback can kill, complete or restart the tween that is calling it.
    const auto interrupted = [this] { return finished || !started || IsDead(); };
    // Goes through every loop that a long frame has passed. With a duration of 1 and 3 loops,
    // seeking 2.5 from the start poses the end twice and then 0.5 of the third loop.
    while (!interrupted() && time + SLACK >= duration * (loopsDone + 1)) {
        Pose(1);
        if (interrupted())
            return;
        if (++loopsDone == loops || (duration <= 0 && loops > 0)) {
            // Set before the callbacks, so that a restart from one of them clears it again and
            // lasts.
            finished = true;
            Call(onUpdate);
            Call(onComplete);
            return;
        }
        RewindSteps();
        // An endless tween without duration would never leave the loop, so it gets one pass for
        // each seek. This also keeps zero out of the division below.
        if (duration <= 0)
            return;
    }
    if (interrupted())
        return;
    Pose(std::max(0.0, time / duration - loopsDone));
    if (!interrupted())
        Call(onUpdate);
}

void detail::TweenState::Pose(double fraction)
{
    if (begin) {
        if (!apply)
            apply = begin(*this);
        // Odd loops of a yoyo run in reverse: a fraction of 0.25 is eased as 0.75.
        const bool backward = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
        apply(Eased(ease, static_cast<float>(backward ? 1 - fraction : fraction)));
        return;
    }
    const double time = duration * (ease == Ease::Linear ? fraction : Eased(ease, static_cast<float>(fraction)));
    for (std::size_t i = 0; i < steps.size() && steps[i].at <= time + SLACK && started && !finished; ++i) {
        // A copy, since a callback may add steps and move the vector's storage. Steps already
        // passed are sought too, so that one skipped by a long frame still reaches its end;
        // finished ones return at once.
        const Step step = steps[i];
        step.tween->Seek((time - step.at) * step.tween->timeScale);
    }
}

void detail::TweenState::RewindSteps()
{
    // Last step first, so that where several steps change the same value, the start value of the
    // earliest is the one that remains.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        step->tween->Rewind();
}

void detail::TweenState::Rewind()
{
    RewindSteps();
    // `apply` is kept, and with it the start values for the next run. A tween that never started
    // has nothing to put back.
    if (apply && started && !IsDead())
        apply(0);
    elapsed = 0;
    loopsDone = 0;
    started = false;
    finished = false;
}

Tween TweenPlayer::Add(const Owner& owner, Seconds duration, detail::TweenState::Begin begin)
{
    const auto& tween = tweens.emplace_back(std::make_shared<detail::TweenState>());
    tween->owner = owner.Life();
    tween->duration = std::max(0.0, duration.count());
    tween->begin = std::move(begin);
    return Tween(tween);
}

void TweenPlayer::Advance(Seconds delta)
{
    // Tweens that a callback adds wait for the next pass. The reference below is to the state
    // itself, so it stays valid if the vector grows.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        auto& tween = *tweens[i];
        if (tween.inSequence || tween.paused || tween.finished)
            continue;
        tween.elapsed += delta.count() * tween.timeScale;
        // One that throws is ended here, or it would throw again in every frame.
        if (!Guarded([&] { tween.Seek(tween.elapsed); }))
            tween.killed = true;
    }
    std::erase_if(tweens, [](const auto& tween) {
        // Steps leave this list because their sequence holds and drives them.
        return tween->inSequence || tween->IsDead() || (tween->finished && !tween->reusable);
    });
}

} // namespace engine
