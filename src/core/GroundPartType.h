#pragma once

namespace KRGame {

/// The park's three areas: the middle, the east and the west.
enum class GroundPartType { Part1 = 1, Part2 = 2, Part3 = 3, Unknown = 99 };

} // namespace KRGame
