#pragma once

#include "Signal.h"

/// Small everyday noises that clips are put together from. Each peaks near 1.
namespace content::foley {

/// A round blip that slides from one pitch to another.
Signal Pop(float from, float to, float seconds = 0.07f);
Signal Knock(float pitch);
Signal Thud();
/// Small metal: a coin or a counter bell.
Signal Clink(float pitch, float seconds = 0.16f);
Signal Whoosh(float seconds, const Curve& pitch);
/// Many tiny snaps: shell, gravel or paper, by `pitch`.
Signal Crackle(float seconds, float pitch, int snaps);
Signal Creak(float seconds, const Curve& rate);

} // namespace content::foley
