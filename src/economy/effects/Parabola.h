#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// A point of a throw that rises `height` above the straight line.
inline engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t)
{
    return engine::Lerp(start, end, t) + engine::UP * (4 * height * (t - t * t));
}

inline engine::Tween MoveAlongParabola(engine::Object& object, engine::Vec3 start, engine::Vec3 end, float height,
                                       engine::Seconds duration)
{
    return engine::TweenFloat(object, 0, 1, duration,
                              [=, &object](float t) { object.SetPosition(Parabola(start, end, height, t)); });
}

/// A sequence in which an item pops out of `start` to some side, in 0.4 s, and bounces once more, in 0.1 s.
inline engine::Tween PopOut(engine::Object& item, engine::Vec3 start, engine::Random& random)
{
    using engine::Vec3;
    const Vec3 way{random.Next(2) * 2 - 1, 0, random.Next(2) * 2 - 1};
    const auto scatter = [&](int reach) { return way * Vec3{random.Next(reach), 0, random.Next(reach)} / -20.0f; };
    const Vec3 firstEnd = start + scatter(70) + engine::UP * 2.0f;
    const Vec3 secondEnd = firstEnd + scatter(30);
    return engine::Sequence(item)
        .Append(MoveAlongParabola(item, start, firstEnd, 5, engine::Seconds(0.4)))
        .Append(MoveAlongParabola(item, firstEnd, secondEnd, 1, engine::Seconds(0.1)));
}

/// Any way up, as something that is tossed.
inline engine::Vec3 TumbledAngles(engine::Random& random)
{
    return engine::Vec3{random.Next(180), random.Next(90), random.Next(180)};
}
