#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace playtest {

/// A way for the avatar over the floors and around the walls that stand now, ending within `reach` of the goal,
/// measured level. It keeps out of zones that would take coins or the camera, other than one that holds the goal.
std::optional<std::vector<engine::Vec3>> FindRoute(engine::Vec3 from, engine::Vec3 goal, float reach);

float LevelDistance(engine::Vec3 a, engine::Vec3 b);

} // namespace playtest
