#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

namespace engine {

class Object;
namespace detail {
struct TweenState;
}

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutQuart,
    OutSine,
    InOutSine,
    OutExpo,
    OutBack
};
/// Maps progress in 0..1 to how far the value has come.
float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };
inline constexpr int ENDLESS = -1;

/// A handle to a tween or a sequence of them. It plays by itself on game time, from the next tween pass, also while its
/// target is inactive, and dies silently with its target. Start values are read when it begins, not when it is made.
/// Dropping the handle leaves it running; every operation is harmless on an empty or ended one.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state(std::move(state)) {}

    // Settings. Give them before the tween is put into a sequence.

    /// Out-quad unless set. A sequence is linear, and its ease bends the time of all its steps together.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(Seconds delay);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetTimeScale(float scale);
    /// The end value is added to the start value.
    Tween& Relative();
    /// Jumps to the end value now, and goes from there to the value that the target had.
    Tween& From();
    /// Keeps it when it has finished, for `Restart`.
    Tween& Reusable();
    Tween& OnStart(Action action);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    // For sequences. A step is driven by its sequence from then on.

    /// After everything so far.
    Tween& Append(const Tween& step);
    /// Together with the last thing appended.
    Tween& Join(const Tween& step);
    Tween& Insert(Seconds at, const Tween& step);
    Tween& AppendInterval(Seconds interval);
    Tween& AppendCallback(Action action);
    Tween& InsertCallback(Seconds at, Action action);

    Tween& Pause();
    Tween& Play();
    /// Plays it again from its first start values.
    void Restart();
    /// Leaves the value where it is, and runs no callback.
    void Kill();
    /// Jumps to the end and runs the callbacks on the way. Does nothing to an endless one.
    void Complete();

    /// Made, and neither killed nor finished.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of one loop.
    Seconds Duration() const;

private:
    std::weak_ptr<detail::TweenState> state;
};

/// An empty sequence that ends with `owner`.
Tween Sequence(const Owner& owner);

Tween TweenFloat(const Owner& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 Seconds duration);
Tween TweenFloat(const Owner& owner, float from, float to, Seconds duration, std::function<void(float)> set);
Tween TweenVector(const Owner& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  Seconds duration);

enum class Axis { X, Y, Z };

Tween MoveTo(Object& object, Vec3 position, Seconds duration);
Tween MoveTo(Object& object, Axis axis, float coordinate, Seconds duration);
Tween LocalMoveTo(Object& object, Vec3 position, Seconds duration);
Tween LocalMoveTo(Object& object, Axis axis, float coordinate, Seconds duration);
Tween ScaleTo(Object& object, Vec3 scale, Seconds duration);
Tween ScaleTo(Object& object, float scale, Seconds duration);
Tween ScaleTo(Object& object, Axis axis, float scale, Seconds duration);

/// How a rotation gets to its Euler angles.
enum class Turn {
    Shortest,
    /// Through the whole difference of the angles, so that 0 to -360 is a full turn.
    Whole,
    /// By the angles, about the object's own axes.
    LocalAxisAdd,
    /// By the angles, about the parent's or the world's axes.
    WorldAxisAdd,
};

Tween RotateTo(Object& object, Vec3 degrees, Seconds duration, Turn turn = Turn::Shortest);
Tween LocalRotateTo(Object& object, Vec3 degrees, Seconds duration, Turn turn = Turn::Shortest);
/// Turns to face a point, as seen from where the object is when the tween begins. `upright` turns about y only.
Tween TurnToFace(Object& object, Vec3 point, Seconds duration, bool upright = false);
/// Swings the scale by `punch` and back, `vibrato` times a second; `elasticity` (0..1) is how far it swings the other
/// way.
Tween PunchScale(Object& object, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
/// Jitters the local position and ends where it began. `randomness` is the spread of directions in degrees.
Tween ShakePosition(Object& object, Seconds duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// These take any component with the accessor pair that they name.

template <class T>
Tween FadeTo(T& target, float alpha, Seconds duration)
{
    return TweenFloat(
        target, [&] { return target.Alpha(); }, [&](float v) { target.SetAlpha(v); }, alpha, duration);
}

template <class T>
Tween FillTo(T& target, float amount, Seconds duration)
{
    return TweenFloat(
        target, [&] { return target.FillAmount(); }, [&](float v) { target.SetFillAmount(v); }, amount, duration);
}

template <class T>
Tween ValueTo(T& target, float value, Seconds duration)
{
    return TweenFloat(
        target, [&] { return target.Value(); }, [&](float v) { target.SetValue(v); }, value, duration);
}

template <class T>
Tween FieldOfViewTo(T& target, float degrees, Seconds duration)
{
    return TweenFloat(
        target, [&] { return target.FieldOfView(); }, [&](float v) { target.SetFieldOfView(v); }, degrees, duration);
}

template <class T>
Tween TintTo(T& target, Color tint, Seconds duration)
{
    const auto get = [&] {
        const Color now = target.Tint();
        return Vec4(now.r, now.g, now.b, now.a);
    };
    const auto set = [&](Vec4 v) { target.SetTint({v.x, v.y, v.z, v.w}); };
    return TweenVector(target, get, set, {tint.r, tint.g, tint.b, tint.a}, duration);
}

} // namespace engine
