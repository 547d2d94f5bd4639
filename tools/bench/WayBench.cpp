#include "bench/Bench.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "engine/Prelude.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundManager.h"
#include "playtest/Hands.h"
#include "playtest/Shortcuts.h"
#include "progression/navigation/WayAhead.h"

#include <ctime>

namespace bench {
namespace {

using engine::Vec3;

/// A plot's centre lies half a plot from its grid corner.
constexpr float HALF_PLOT = KRGame::GameHelper::GROUND_SIZE / 2;
/// Starts spread over the island: every so many of its open plots.
constexpr std::size_t START_EVERY = 5;
/// Out at sea beyond each side of the island, where no way leads, so that the search covers all the floor he can
/// reach.
constexpr std::array OUT_AT_SEA{Vec3(-120, 3, 60), Vec3(200, 3, 60), Vec3(40, 3, -120), Vec3(40, 3, 240)};

struct Figures2 {
    std::vector<double> inOneFrame;
    std::vector<double> slices;
    std::vector<double> frames;
    std::vector<double> places;
    std::vector<double> firstSlices;
};

/// The processor time that this thread spends on `work`, so that a busy machine taking the processor away meanwhile
/// does not count.
double CpuMilliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Percentile(std::vector<double> values, int percent)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

/// The arrow's way from each start to each goal, worked out as the hint does it, a frame's share at a time, and in
/// one go, as it was once done within the frame that asked for it: by whether a way was found.
void Measure(const std::vector<Vec3>& goals, Figures2& found, Figures2& notFound)
{
    for (const Vec3 goal : goals) {
        const Vec3 from = playtest::Hands::AvatarPosition();
        KRGame::WayAhead whole(from, goal);
        const double inOneFrame = CpuMilliseconds([&] { whole.Advance(std::numeric_limits<int>::max()); });
        Figures2& into = whole.Search().Searched() == 0 || whole.Search().Way() ? found : notFound;
        into.inOneFrame.push_back(inOneFrame);
        KRGame::WayAhead shared(from, goal);
        int frames = 0;
        for (bool known = false; !known; ++frames)
            into.slices.push_back(CpuMilliseconds([&] { known = shared.Advance().has_value(); }));
        into.firstSlices.push_back(into.slices[into.slices.size() - frames]);
        into.frames.push_back(frames);
        into.places.push_back(shared.Search().Searched());
        if (shared.Advance() != whole.Advance())
            throw std::runtime_error(fmt::format("the way to {}, {} differs when it is shared out", goal.x, goal.z));
    }
}

/// The full park, from open plots spread over it, to every building's ring and out to sea.
Figures MeasureWay()
{
    const TemporaryFolder folder;
    playtest::Playthrough play({.dataFolder = SaveFullPark(folder.path).folder});
    play.Start();
    std::vector<Vec3> rings;
    using Building = ZOKM::KRGame::PlayRoom::ConstructionObjManager::ItemPresenter;
    for (const Building* building : engine::SceneTree().GetAllInChildren<Building>(engine::Inactive::Skip)) {
        for (const engine::Object* ring : {building->InteractionTrigger(), building->CheckInTrigger()}) {
            if (ring && ring->IsActive())
                rings.push_back(ring->Position());
        }
    }
    const std::vector<Vec3> sea(OUT_AT_SEA.begin(), OUT_AT_SEA.end());

    Figures2 reachable, unreachable;
    const std::vector<std::string> plots = KRGame::Hub().groundManager().UnlockedGroundIDs();
    int starts = 0;
    for (std::size_t i = 0; i < plots.size(); i += START_EVERY) {
        const Vec3 corner = KRGame::Hub().groundManager().ItemModel(plots[i])->GridOffset();
        try {
            playtest::PutAvatar(corner.x + HALF_PLOT, corner.z + HALF_PLOT);
        } catch (const playtest::Broken&) {
            continue; // open water
        }
        play.Wait(0.2s);
        ++starts;
        Measure(rings, reachable, unreachable);
        Measure(sea, reachable, unreachable);
    }
    play.RequireNoFailures();

    Figures figures;
    figures["starts"] = starts;
    figures["found"] = static_cast<double>(reachable.frames.size());
    figures["not_found"] = static_cast<double>(unreachable.frames.size());
    figures["goals"] = static_cast<double>(rings.size() + sea.size());
    for (const auto& [name, measured] : {std::pair{"found", &reachable}, std::pair{"not_found", &unreachable}}) {
        figures[fmt::format("{}_in_one_frame_ms_median", name)] = Percentile(measured->inOneFrame, 50);
        figures[fmt::format("{}_in_one_frame_ms_worst", name)] = Percentile(measured->inOneFrame, 100);
        figures[fmt::format("{}_per_frame_ms_median", name)] = Percentile(measured->slices, 50);
        figures[fmt::format("{}_per_frame_ms_p99", name)] = Percentile(measured->slices, 99);
        figures[fmt::format("{}_per_frame_ms_worst", name)] = Percentile(measured->slices, 100);
        figures[fmt::format("{}_first_frame_ms_worst", name)] = Percentile(measured->firstSlices, 100);
        figures[fmt::format("{}_places_median", name)] = Percentile(measured->places, 50);
        figures[fmt::format("{}_places_p99", name)] = Percentile(measured->places, 99);
        figures[fmt::format("{}_places_worst", name)] = Percentile(measured->places, 100);
        figures[fmt::format("{}_frames_median", name)] = Percentile(measured->frames, 50);
        figures[fmt::format("{}_frames_worst", name)] = Percentile(measured->frames, 100);
    }
    return figures;
}

const Section WAY("way", MeasureWay);

} // namespace
} // namespace bench
