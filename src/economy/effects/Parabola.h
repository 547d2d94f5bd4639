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

/// Any way up, as something that is tossed.
inline engine::Vec3 TumbledAngles(engine::Random& random)
{
    return engine::Vec3{random.Next(180), random.Next(90), random.Next(180)};
}
