#pragma once

#include "engine/time/Time.h"

namespace engine {

/// The clocks that the frame loop moves.
struct FrameClock {
    /// Sums of frame times are a hair off, which must not make anything a whole frame late.
    static constexpr Seconds SLACK{1e-6};

    Seconds gameTime{};
    Seconds runTime{};
    Seconds delta{};
    Seconds unscaledDelta{};
    /// Game time that physics has not stepped through yet.
    Seconds unstepped{};
    std::int64_t frame = 0;
    float timeScale = 1;
    bool inStep = false;

    void BeginFrame(Seconds elapsed)
    {
        unscaledDelta = elapsed;
        delta = elapsed * timeScale;
        runTime += elapsed;
        gameTime += delta;
        unstepped += delta;
        ++frame;
    }

    /// Takes one physics step off the time that is owed, if there is that much.
    bool TakeStep()
    {
        inStep = unstepped + SLACK >= FIXED_STEP;
        if (inStep)
            unstepped -= FIXED_STEP;
        return inStep;
    }

    bool HasReached(Seconds time) const { return gameTime + SLACK >= time; }
};

} // namespace engine
