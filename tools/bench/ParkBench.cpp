#include "bench/Bench.h"
#include "core/hub/GameCenter.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "playtest/Shortcuts.h"
#include "playtest/Visitors.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"

#include <sys/resource.h>

namespace bench {
namespace {

constexpr int MEASURED_FRAMES = 20 * engine::FRAME_RATE;

/// On the main street, among the first pens and shops.
constexpr float VIEW_X = 0;
constexpr float VIEW_Z = 45;

/// The visitors' bodies that the last drawing posed, and those of them that lay well outside the view.
std::pair<int, int> PosedBodies()
{
    constexpr float EDGE = 0.25f;
    int posed = 0;
    int outOfView = 0;
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        for (const engine::ModelInstance* body : visitor->Self().GetAllInChildren<engine::ModelInstance>()) {
            if (!body->poseForDrawing || body->PosedFrame() != engine::FrameCount())
                continue;
            const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(visitor->Self().Position());
            ++posed;
            outOfView += seen.z <= 0 || glm::any(glm::lessThan(engine::Vec2(seen), engine::Vec2(-EDGE))) ||
                                 glm::any(glm::greaterThan(engine::Vec2(seen), engine::Vec2(1 + EDGE)))
                             ? 1
                             : 0;
        }
    }
    return {posed, outOfView};
}

double PeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Figures MeasurePark()
{
    playtest::Playthrough play;
    play.Start();
    playtest::FullPark(play);
    play.Quit();

    Figures figures;
    figures["load_ms"] = Milliseconds([&] { play.Start(); });
    playtest::PutAvatar(VIEW_X, VIEW_Z);
    const auto timeUpdates = [&](int crowd) {
        playtest::AddVisitorsUpTo(crowd);
        play.Wait(5s);
        return TimeFrames(MEASURED_FRAMES, [&] { play.Frame(); });
    };
    const FrameTimes few = timeUpdates(75);
    const FrameTimes many = timeUpdates(300);
    figures["update_ms_median"] = many.medianMs;
    figures["update_ms_p99"] = many.p99Ms;
    figures["update_ratio_300_to_75"] = many.medianMs / few.medianMs;

    platform::FrameStats stats = play.display.Render();
    const FrameTimes drawn = TimeFrames(MEASURED_FRAMES / 2, [&] {
        play.Frame();
        stats = play.display.Render();
    });
    figures["frame_ms_median"] = drawn.medianMs;
    figures["frame_ms_p99"] = drawn.p99Ms;
    const auto [posed, posedOutOfView] = PosedBodies();
    figures["visitors_posed"] = posed;
    figures["visitors_posed_out_of_view"] = posedOutOfView;
    figures["draw_calls"] = stats.drawCalls;
    figures["triangles"] = stats.triangles;

    // The frame writes what was saved to the disk.
    figures["save_ms"] = TimeFrames(21, [&] {
                             KRGame::Hub().TrySave(true);
                             play.Frame();
                         }).medianMs;
    figures["peak_rss_mb"] = PeakMemoryMb();
    play.RequireNoFailures();
    return figures;
}

const Section PARK("park", MeasurePark);

} // namespace
} // namespace bench
