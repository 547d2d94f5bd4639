#pragma once

#include "kit/Model.h"

#include <array>
#include <string_view>

/// What the glTF writer and reader share. Each conversion is its own inverse.
namespace content::gltf {

inline constexpr std::array<std::string_view, 3> CHANNEL_PATHS{"translation", "rotation", "scale"};
inline constexpr std::array<std::size_t, 3> CORNER_ORDER{0, 2, 1};
inline constexpr auto UNLIT = "KHR_materials_unlit";

inline Vec3 OtherHand(Vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

inline glm::vec4 OtherHand(Channel channel, glm::vec4 value)
{
    if (channel == Channel::Scale)
        return value;
    return value * (channel == Channel::Position ? glm::vec4(-1, 1, 1, 1) : glm::vec4(1, -1, -1, 1));
}

} // namespace content::gltf
