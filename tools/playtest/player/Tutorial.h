#pragma once

#include "playtest/Playthrough.h"

namespace playtest {

/// Follows the guide through the beginner steps, the attendant's lesson and the merge lesson, and prints each step with
/// its game time. With `restarting`, the game is quit and started again after every step. With `byArrow`, the avatar
/// first goes to each step's place by short drags the way the guide's arrow points, and to the hint to buy more's from
/// several spots.
void PlayTutorial(Playthrough& play, bool restarting = false, bool byArrow = false);

} // namespace playtest
