#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <glm/gtc/color_space.hpp>

namespace engine {

/// Light adds up and multiplies in linear values; colours are given in sRGB.
inline Vec4 ToLinear(Color color)
{
    return glm::convertSRGBToLinear(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f));
}

inline Color FromLinear(Vec4 linear)
{
    const Vec4 color = glm::convertLinearToSRGB(linear);
    return {color.r, color.g, color.b, color.a};
}

} // namespace engine
