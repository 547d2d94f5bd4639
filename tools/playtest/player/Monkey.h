#pragma once

#include "playtest/Playthrough.h"

namespace playtest {

/// Taps, drags, walks, pauses, restarts and sets the clock at random. The seed also chooses an early, a middle or a
/// late game. Throws `Broken` when the game catches a failure, money is not sound, or steering does not come back.
void PlayMonkey(Playthrough& play, std::uint64_t seed, engine::Seconds duration);

} // namespace playtest
