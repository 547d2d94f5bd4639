#include "bench/Bench.h"
#include "engine/Prelude.h"
#include "playtest/Shortcuts.h"
#include "playtest/Visitors.h"

namespace bench {
namespace {

constexpr int MEASURED_FRAMES = 20 * engine::FRAME_RATE;

/// The frames of the full park, without drawing.
Figures MeasurePark()
{
    playtest::Playthrough play;
    play.Start();
    playtest::FullPark(play);

    Figures figures;
    for (const int crowd : {75, 300}) {
        playtest::AddVisitorsUpTo(crowd);
        play.Wait(5s);
        const FrameTimes times = TimeFrames(MEASURED_FRAMES, [&] { play.Frame(); });
        figures[fmt::format("with_{}_median_ms", crowd)] = times.medianMs;
        figures[fmt::format("with_{}_worst_ms", crowd)] = times.worstMs;
        figures[fmt::format("with_{}_final_visitors", crowd)] = playtest::Census::Take().visitors;
    }
    play.RequireNoFailures();
    return figures;
}

const Section PARK("park", MeasurePark);

} // namespace
} // namespace bench
