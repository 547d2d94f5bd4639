#pragma once

#include "playtest/Playthrough.h"

namespace playtest {

/// Plays on from wherever the game stands, without gifts or videos, until that level; without one, until everything is
/// open and the last mission is claimed. Prints the game time, the income and the longest wait of each level, and of
/// the stretch from the last level to the end.
void PlayCampaign(Playthrough& play, std::optional<int> untilLevel);

} // namespace playtest
