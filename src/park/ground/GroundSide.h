#pragma once

#include <array>
#include <string_view>

namespace KRGame {

/// A plot's four edges. Their names are also those of scene objects and of the table's source sides.
enum class GroundSide { Up, Down, Left, Right };

inline constexpr std::array GROUND_SIDES{GroundSide::Up, GroundSide::Down, GroundSide::Left, GroundSide::Right};

constexpr std::string_view SideName(GroundSide side)
{
    constexpr std::array<std::string_view, GROUND_SIDES.size()> NAMES{"Up", "Down", "Left", "Right"};
    return NAMES[static_cast<std::size_t>(side)];
}

constexpr GroundSide Opposite(GroundSide side)
{
    constexpr std::array OPPOSITES{GroundSide::Down, GroundSide::Up, GroundSide::Right, GroundSide::Left};
    return OPPOSITES[static_cast<std::size_t>(side)];
}

/// The one of four things that belongs to `side`.
template <class T>
constexpr T& OnSide(GroundSide side, T& up, T& down, T& left, T& right)
{
    return *std::array{&up, &down, &left, &right}[static_cast<std::size_t>(side)];
}

} // namespace KRGame
