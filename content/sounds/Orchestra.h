#pragma once

#include "Score.h"
#include "Signal.h"

namespace content {

struct Stereo {
    Signal left;
    Signal right;

    Signal Mono() const { return (left + right).Gain(0.5f); }
};

/// Plays `score` on the General MIDI sound font, in a small room, and lets the last notes ring out.
Stereo Perform(const Score& score);

} // namespace content
