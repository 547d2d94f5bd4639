#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace KRGame {

/// Seen from above.
float LevelDistance(engine::Vec3 a, engine::Vec3 b);

/// A way for the avatar over the floors and around the walls that stand now, ending within `reach` of the goal,
/// measured level. It keeps out of zones that would take coins or the camera, other than one that holds the goal.
std::optional<std::vector<engine::Vec3>> FindAvatarRoute(engine::Vec3 from, engine::Vec3 goal, float reach);

/// Whether nothing stands in the avatar's way on the level line from `from` to `to`, with `room` to spare on either
/// side.
bool CanWalkStraight(engine::Vec3 from, engine::Vec3 to, float room = 0);

} // namespace KRGame
