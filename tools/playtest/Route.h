/*
 * Hands the playtest the game's own distance measure and avatar route search under local names.
 */
#pragma once

#include "playscreen/player/AvatarRoute.h"

namespace playtest {

using KRGame::LevelDistance;

inline std::optional<std::vector<engine::Vec3>> FindRoute(engine::Vec3 from, engine::Vec3 goal, float reach)
{
    return KRGame::FindAvatarRoute(from, goal, reach);
}

} // namespace playtest
