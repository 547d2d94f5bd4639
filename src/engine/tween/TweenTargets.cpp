/*
 * Makes tweens that move, scale, turn, punch or shake an object, or change a number or vector, and
 * hands them to the one `TweenPlayer`. Each is given as two nested functions: the outer reads the
 * start value when the tween begins, the inner sets the target for a given progress. What the
 * object does between the making of a tween and its beginning therefore still counts.
 */
#include "engine/base/Single.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using State = detail::TweenState;

/// A tween of whatever `get` reads and `set` writes.
template <class Value, class Get, class Set>
Tween Blend(const Owner& owner, Get get, Set set, Value to, Seconds duration)
{
    return Single<TweenPlayer>().Add(owner, duration, [=](const State& tween) -> State::Apply {
        Value start = get();
        Value end = tween.relative ? start + to : to;
        // From a value of 2 with `to` at 5, a plain tween runs from 2 to 5, a relative one from 2
        // to 7, and a relative one with `from` set from 7 to 2.
        if (tween.from)
            std::swap(start, end);
        // The end is set exactly, since the sum could miss it by a rounding error.
        return [=](float progress) { set(progress == 1 ? end : start + (end - start) * progress); };
    });
}

/// One of an object's three vectors.
struct Channel {
    Vec3 (Object::*get)() const;
    Object& (Object::*set)(Vec3);
};

constexpr Channel POSITION{&Object::Position, &Object::SetPosition};
constexpr Channel LOCAL_POSITION{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel SCALE{&Object::LocalScale, &Object::SetLocalScale};

Tween BlendChannel(Object& object, Channel channel, Vec3 to, Seconds duration)
{
    const auto get = [&object, channel] { return (object.*channel.get)(); };
    const auto set = [&object, channel](Vec3 value) { (object.*channel.set)(value); };
    return Blend(object, get, set, to, duration);
}

Tween BlendAxis(Object& object, Channel channel, Axis axis, float to, Seconds duration)
{
    const int index = static_cast<int>(axis);
    const auto get = [&object, channel, index] { return (object.*channel.get)()[index]; };
    const auto set = [&object, channel, index](float coordinate) {
        // The vector is read afresh at each step, so that tweens of its other axes can run at the
        // same time without undoing each other.
        Vec3 value = (object.*channel.get)();
        value[index] = coordinate;
        (object.*channel.set)(value);
    };
    return Blend(object, get, set, to, duration);
}

std::function<Quat(float)> TurnPath(Quat start, Vec3 degrees, Turn turn, bool relative)
{
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // fixed axes around it. Both add to the start, whatever `relative` says.
    if (turn == Turn::LocalAxisAdd)
        return [=](float progress) { return start * Euler(degrees * progress); };
    if (turn == Turn::WorldAxisAdd)
        return [=](float progress) { return Euler(degrees * progress) * start; };
    const Vec3 startAngles = EulerAngles(start);
    if (turn == Turn::Shortest && !relative)
        return [start, end = Euler(degrees)](float progress) { return glm::slerp(start, end, progress); };
    // Blending angles keeps the whole amount: from 0 to 270 degrees it passes 135, where the slerp
    // above goes 90 the other way, and a relative 360 is a full turn, not none.
    const Vec3 change = relative ? degrees : degrees - startAngles;
    return [=](float progress) { return Euler(startAngles + change * progress); };
}

Tween Rotate(Object& object, bool local, Vec3 degrees, Seconds duration, Turn turn)
{
    return Single<TweenPlayer>().Add(object, duration, [=, &object](const State& tween) -> State::Apply {
        const auto path = TurnPath(local ? object.LocalRotation() : object.Rotation(), degrees, turn, tween.relative);
        return [=, &object, backward = tween.from](float progress) {
            // The path is a function without ends to swap, so `from` walks it backward.
            const Quat rotation = path(backward ? 1 - progress : progress);
            local ? object.SetLocalRotation(rotation) : object.SetRotation(rotation);
        };
    });
}

/// Leads a vector from its start value through `offsets`, an equal time for each, and back.
Tween Swing(Object& object, Channel channel, std::vector<Vec3> offsets, Seconds duration)
{
    // The zeros make the swing leave from and return to the start value, so that n offsets give n
    // + 1 legs.
    offsets.insert(offsets.begin(), ZERO);
    offsets.push_back(ZERO);
    const auto begin = [=, &object](const State&) -> State::Apply {
        return [=, &object, start = (object.*channel.get)()](float progress) {
            // With three offsets there are four legs: progress 0.6 gives place 2.4, which is 0.4
            // of the way along leg 2. At progress 1 the place is 4, and the `min` holds it at the
            // end of leg 3 instead of reading past the last offset.
            const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float along = Eased(Ease::OutQuad, place - static_cast<float>(leg));
            (object.*channel.set)(start + glm::mix(offsets[leg], offsets[leg + 1], along));
        };
    };
    // Each leg has its own easing, so the whole must run evenly instead of with the default
    // `OutQuad`.
    return Single<TweenPlayer>().Add(object, duration, begin).SetEase(Ease::Linear);
}

int SwingCount(int vibrato, Seconds duration)
{
    // A vibrato of 10 over 0.5 seconds gives 4 offsets, and so 5 legs. Without the minimum of one,
    // a short swing would not move at all.
    return std::max(1, static_cast<int>(vibrato * duration.count()) - 1);
}

} // namespace

Tween TweenFloat(const Owner& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 Seconds duration)
{
    return Blend(owner, std::move(get), std::move(set), to, duration);
}

Tween TweenFloat(const Owner& owner, float from, float to, Seconds duration, std::function<void(float)> set)
{
    return Blend(
        owner, [from] { return from; }, std::move(set), to, duration);
}

Tween TweenVector(const Owner& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  Seconds duration)
{
    return Blend(owner, std::move(get), std::move(set), to, duration);
}

Tween MoveTo(Object& object, Vec3 position, Seconds duration)
{
    return BlendChannel(object, POSITION, position, duration);
}

Tween MoveTo(Object& object, Axis axis, float coordinate, Seconds duration)
{
    return BlendAxis(object, POSITION, axis, coordinate, duration);
}

Tween LocalMoveTo(Object& object, Vec3 position, Seconds duration)
{
    return BlendChannel(object, LOCAL_POSITION, position, duration);
}

Tween LocalMoveTo(Object& object, Axis axis, float coordinate, Seconds duration)
{
    return BlendAxis(object, LOCAL_POSITION, axis, coordinate, duration);
}

Tween ScaleTo(Object& object, Vec3 scale, Seconds duration)
{
    return BlendChannel(object, SCALE, scale, duration);
}

Tween ScaleTo(Object& object, float scale, Seconds duration)
{
    return ScaleTo(object, Vec3(scale), duration);
}

Tween ScaleTo(Object& object, Axis axis, float scale, Seconds duration)
{
    return BlendAxis(object, SCALE, axis, scale, duration);
}

Tween RotateTo(Object& object, Vec3 degrees, Seconds duration, Turn turn)
{
    return Rotate(object, false, degrees, duration, turn);
}

Tween LocalRotateTo(Object& object, Vec3 degrees, Seconds duration, Turn turn)
{
    return Rotate(object, true, degrees, duration, turn);
}

Tween TurnToFace(Object& object, Vec3 point, Seconds duration, bool upright)
{
    return Single<TweenPlayer>().Add(object, duration, [=, &object](const State&) -> State::Apply {
        const Vec3 direction = Normalized((point - object.Position()) * Vec3(1, upright ? 0 : 1, 1));
        const Quat start = object.Rotation();
        // At the point itself there is no direction to look in, so the rotation stays.
        const Quat end = direction == ZERO ? start : LookRotation(direction);
        return [=, &object](float progress) { object.SetRotation(glm::slerp(start, end, progress)); };
    });
}

Tween PunchScale(Object& object, Vec3 punch, Seconds duration, int vibrato, float elasticity)
{
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
        // With a count of 4 and an elasticity of 0.5, the punch is multiplied by 1, -0.375, 0.5
        // and -0.125 in turn.
        offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(object, SCALE, std::move(offsets), duration);
}

Tween ShakePosition(Object& object, Seconds duration, Vec3 strength, int vibrato, float randomness, bool fadeOut)
{
    const int count = SwingCount(vibrato, duration);
    // Shakes made in the same frame with the same arguments swing alike.
    Random random(static_cast<std::uint64_t>(FrameCount()));
    std::vector<Vec3> offsets;
    float heading = random.Range(0, 360);
    for (int i = 0; i < count; ++i) {
        // Each swing goes roughly opposite to the last; with a randomness of 0 they all lie on one
        // line.
        heading += 180 + random.Range(-randomness, randomness);
        const Vec3 direction = Euler({0, random.Range(-randomness, randomness), heading}) * RIGHT;
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(direction * strength * fade);
    }
    return Swing(object, LOCAL_POSITION, std::move(offsets), duration);
}

} // namespace engine
