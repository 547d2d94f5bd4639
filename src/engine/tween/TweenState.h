#pragma once

#include "engine/tween/Tween.h"

#include <optional>

namespace engine::detail {

/// One tween or sequence: what it was told, and how far it has come. Times are in seconds.
struct TweenState : std::enable_shared_from_this<TweenState> {
    /// Puts the target that far (eased) from its start value to its end value.
    using Apply = std::function<void(float progress)>;
    /// Reads the start value.
    using Begin = std::function<Apply(const TweenState&)>;

    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Lifetime owner;
    /// Empty for a sequence or a callback.
    Begin begin;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool relative = false;
    bool from = false;
    bool reusable = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    /// Sorted by time.
    std::vector<Step> steps;
    double lastAppendedAt = 0;

    Apply apply;
    double elapsed = 0;
    int loopsDone = 0;
    bool started = false;
    bool finished = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;
    std::weak_ptr<TweenState> sequence;

    bool IsDead() const;
    /// From the start of its delay to the end of its last loop; infinite for an endless one.
    double Length() const;
    void AddStep(double at, std::shared_ptr<TweenState> step);
    /// Moves forward to `time` after the start of its delay.
    void Seek(double time);
    void Rewind();

private:
    void Pose(double fraction);
    void RewindSteps();
};

} // namespace engine::detail

namespace engine {

/// Holds the tweens that are not steps of a sequence, and moves them on.
class TweenPlayer {
public:
    Tween Add(const Owner& owner, Seconds duration, detail::TweenState::Begin begin);
    void Advance(Seconds delta);
    std::size_t Count() const { return tweens.size(); }
    void Clear() { std::exchange(tweens, {}).clear(); }

private:
    std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

} // namespace engine
