/*
 * Measures the real game with a full park: start, update, drawing, saving, loading and memory. The
 * park is first saved by a child process, which sends its busiest view back through a pipe; the
 * section then opens that folder in this process. A second section plays an hour in such a park
 * and samples memory on the way. StartJob and AnswerWithin carry both kinds of child job: the
 * parent makes the pipe, the child answers on it, and the parent then reaps the child.
 */
#include "bench/Bench.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "park/ground/GroundManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/Visitors.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"

#include <fstream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int MEASURED_FRAMES = 20 * engine::FRAME_RATE;
constexpr int FEW_VISITORS = 75;
constexpr int MANY_VISITORS = 300;
/// A plot's centre lies half a plot from its grid corner.
constexpr float HALF_PLOT = KRGame::GameHelper::GROUND_SIZE / 2;
/// Many times what each takes on a busy machine, so that a process that hangs is told from a slow one, and the bench
/// fails rather than waiting for ever.
constexpr std::chrono::seconds SAVING_TAKES_AT_MOST{120};
constexpr std::chrono::seconds STARTING_TAKES_AT_MOST{60};

/// Reads the whole answer from the pipe, unless it is closed first or the time runs out.
bool AnswerWithin(int pipeEnd, void* answer, std::size_t size, std::chrono::seconds limit)
{
    // One deadline covers the whole answer, so an answer that trickles in cannot stretch the
    // limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto* into = static_cast<char*>(answer);
    for (std::size_t got = 0; got < size;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{pipeEnd, POLLIN, 0};
        // Once no whole millisecond is left, poll is skipped and the wait counts as run out. A
        // negative timeout would make poll wait for ever.
        const int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
        // A signal is no failure: the loop goes round again with the time that is left.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        // A pipe may hand over fewer bytes than asked for, so reading goes on from where it
        // stopped. Zero means that the writing end was closed.
        const ssize_t read = ::read(pipeEnd, into + got, size - got);
        if (read <= 0)
            return false;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

/// The visitors' bodies that the last drawing posed, and those of them that lay well outside the view.
std::pair<int, int> PosedBodies()
{
    constexpr float EDGE = 0.25f;
    int posed = 0;
    int outOfView = 0;
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        for (const engine::ModelInstance* body : visitor->Self().GetAllInChildren<engine::ModelInstance>()) {
            // Only bodies posed in the current frame count, so this has to be called after drawing
            // and before the next frame.
            if (!body->poseForDrawing || body->PosedFrame() != engine::FrameCount())
                continue;
            const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(visitor->Self().Position());
            // Bodies are counted, not visitors: a visitor with two posed bodies adds two. The view
            // check uses the visitor's own position, and a margin of a quarter view is allowed on
            // each side, so 1.2 across is still in view and 1.3 is out. A depth of zero or less is
            // behind the camera.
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
    // Linux gives this in kilobytes. It is a high-water mark for the whole process, so it never
    // falls, and sections that ran earlier in the same process count towards it.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double CurrentMemoryMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first number is the total size and the second the resident pages. With pages of 4096
    // bytes, 51200 resident pages make 200 MB.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The centre of the open plot that shows the most, with the crowd about: that is where drawing costs most.
engine::Vec2 BusiestView(playtest::Playthrough& play)
{
    engine::Vec2 busiest{0, 0};
    // Starting below zero lets the first plot drawn win even with no triangles. On a tie the
    // earlier plot stays, and if no plot can be stood on the answer is (0, 0).
    int most = -1;
    for (const std::string& id : KRGame::Hub().groundManager().UnlockedGroundIDs()) {
        const engine::Vec3 corner = KRGame::Hub().groundManager().ItemModel(id)->GridOffset();
        // The second part of this Vec2 holds the world's z, here and wherever the view is passed
        // on.
        const engine::Vec2 centre{corner.x + HALF_PLOT, corner.z + HALF_PLOT};
        try {
            playtest::PutAvatar(centre.x, centre.y);
        } catch (const playtest::Broken&) {
            continue; // a plot without a floor to stand on, such as open water
        }
        play.Wait(0.5s);
        if (const int triangles = play.display.Render().triangles; triangles > most) {
            most = triangles;
            busiest = centre;
        }
    }
    return busiest;
}

Figures MeasurePark()
{
    // Declared before the playthrough, so that the folder is still there when the playthrough is
    // destroyed.
    const TemporaryFolder folder;
    const FullPark park = SaveFullPark(folder.path);
    const engine::Vec2 view = park.busiestView;
    playtest::Playthrough play({.dataFolder = park.folder});

    Figures figures;
    figures["start_ms"] = Milliseconds([&] { play.Start(); });
    figures["view_x"] = view.x;
    figures["view_z"] = view.y;
    playtest::PutAvatar(view.x, view.y);

    const auto timeUpdates = [&](int crowd) {
        playtest::AddVisitorsUpTo(crowd);
        // Lets the newcomers spread out before the timing starts. The timed frames leave out
        // display.Render, so these are update times only.
        play.Wait(5s);
        return TimeFrames(MEASURED_FRAMES, [&] { play.Frame(); });
    };
    const FrameTimes few = timeUpdates(FEW_VISITORS);
    const FrameTimes many = timeUpdates(MANY_VISITORS);
    figures["update_ms_median"] = many.medianMs;
    figures["update_ms_p99"] = many.p99Ms;
    // Four times the visitors at four times the cost gives 4; a higher ratio means that the cost
    // grows faster than the crowd.
    figures["update_ratio_300_to_75"] = many.medianMs / few.medianMs;

    platform::FrameStats stats = play.display.Render();
    const FrameTimes drawn = TimeFrames(MEASURED_FRAMES / 2, [&] {
        play.Frame();
        stats = play.display.Render();
    });
    figures["frame_ms_median"] = drawn.medianMs;
    figures["frame_ms_p99"] = drawn.p99Ms;
    // Has to come straight after the timed frames, whose last step was a drawing; another frame
    // would leave no body posed in the current one.
    const auto [posed, posedOutOfView] = PosedBodies();
    figures["visitors_posed"] = posed;
    figures["visitors_posed_out_of_view"] = posedOutOfView;
    figures["draw_calls"] = stats.drawCalls;
    figures["triangles"] = stats.triangles;

    // The frame writes what was saved to the disk.
    figures["save_ms"] = TimeFrames(21, [&] {
                             // An odd number of saves gives the median a true middle, the eleventh
                             // of 21.
                             KRGame::Hub().TrySave(true);
                             play.Frame();
                         }).medianMs;
    figures["peak_rss_mb"] = PeakMemoryMb();
    play.RequireNoFailures();
    play.Quit();

    // Done after Quit, so that this playthrough is finished with the folder before another process
    // opens it.
    figures["load_ms"] = MillisecondsToSteerFrom(folder.path);
    return figures;
}

const Section PARK("park", MeasurePark);

/// An hour of game time in the full park, its crowd coming and going by itself, while the avatar stands on each open
/// plot in turn and the park is drawn once a second.
Figures MeasureHour()
{
    constexpr int MINUTES = 60;
    constexpr int SAMPLE_EVERY = 10;
    const TemporaryFolder folder;
    playtest::Playthrough play({.dataFolder = SaveFullPark(folder.path).folder});
    play.Start();
    playtest::AddVisitorsUpTo(MANY_VISITORS);
    const std::vector<std::string> plots = KRGame::Hub().groundManager().UnlockedGroundIDs();

    Figures figures;
    std::size_t visited = 0;
    for (int minute = 1; minute <= MINUTES; ++minute) {
        const engine::Vec3 corner =
            KRGame::Hub().groundManager().ItemModel(plots[visited++ % plots.size()])->GridOffset();
        try {
            playtest::PutAvatar(corner.x + HALF_PLOT, corner.z + HALF_PLOT);
        } catch (const playtest::Broken&) {
            // Open water: the avatar stays where it was for this minute.
        }
        for (int second = 0; second < 60; ++second) {
            play.Wait(1s);
            play.display.Render();
        }
        // Gives six samples, at minutes 10 to 60, so that memory which keeps climbing can be told
        // from memory that levels off.
        if (minute % SAMPLE_EVERY == 0)
            figures[fmt::format("rss_mb_at_minute_{}", minute)] = CurrentMemoryMb();
    }
    figures["peak_rss_mb"] = PeakMemoryMb();
    play.RequireNoFailures();
    return figures;
}

const Section HOUR("hour", MeasureHour);

} // namespace

FullPark SaveFullPark(const std::filesystem::path& folder)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = StartJob(SAVE_FULL_PARK, folder, ends);
    // The view arrives as the raw bytes of a Vec2, which works because the child is this same
    // program.
    FullPark park{folder, {}};
    const bool told = AnswerWithin(ends[0], &park.busiestView, sizeof park.busiestView, SAVING_TAKES_AT_MOST);
    close(ends[0]);
    // A child that has hung must be ended before waitpid, which would otherwise wait on it for
    // ever.
    if (!told)
        kill(child, SIGKILL);
    int status = 0;
    // An answer alone is not enough: the child must also have exited with code 0, since it could
    // still fail after writing.
    if (waitpid(child, &status, 0) != child || status != 0 || !told)
        throw std::runtime_error(told ? "cannot save the full park"
                                      : fmt::format("the full park was not saved within {} s; the process that saved "
                                                    "it was ended",
                                                    SAVING_TAKES_AT_MOST.count()));
    return park;
}

pid_t StartJob(const char* job, const std::filesystem::path& dataFolder, std::array<int, 2> pipeEnds)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string answerPipe = std::to_string(pipeEnds[1]);
        // The pipe's descriptor stays open across execl, so its number is all that the new program
        // needs. execl returns only if it failed.
        execl("/proc/self/exe", "fernvale-bench", job, dataFolder.c_str(), answerPipe.c_str(), nullptr);
        // Leaves without running exit handlers or flushing buffers copied from the parent, which
        // would otherwise print the parent's pending output twice.
        _exit(EXIT_FAILURE);
    }
    // With this copy left open, the parent would never see the pipe close when the child dies, and
    // would sit out the whole time limit.
    close(pipeEnds[1]);
    return child;
}

double MillisecondsToSteerFrom(const std::filesystem::path& dataFolder)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Taken before the fork, so that launching the process counts as part of the load. The end is
    // taken before the child is killed and reaped, which does not count.
    const auto begun = std::chrono::steady_clock::now();
    const pid_t child = StartJob(START_ONLY, dataFolder, ends);
    char ready = 0;
    const bool steered = AnswerWithin(ends[0], &ready, 1, STARTING_TAKES_AT_MOST);
    const auto ended = std::chrono::steady_clock::now();
    close(ends[0]);
    // Sent whether or not the child answered, because after answering it pauses until it is ended.
    // waitpid then clears the dead process away.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!steered)
        throw std::runtime_error("the park did not start");
    return std::chrono::duration<double, std::milli>(ended - begun).count();
}

int SaveFullParkJob(const std::filesystem::path& dataFolder, int answerPipe)
{
    playtest::Playthrough play({.dataFolder = dataFolder});
    play.Start();
    playtest::FullPark(play);
    playtest::AddVisitorsUpTo(MANY_VISITORS);
    play.Wait(5s);
    const engine::Vec2 view = BusiestView(play);
    // Quitting comes before the answer, so the parent hears of the view only once this playthrough
    // has closed.
    play.Quit();
    return write(answerPipe, &view, sizeof view) == sizeof view ? EXIT_SUCCESS : EXIT_FAILURE;
}

int StartOnly(const std::filesystem::path& dataFolder, int answerPipe)
{
    playtest::Playthrough play({.dataFolder = dataFolder});
    play.Start();
    playtest::PutAvatar(0, HALF_PLOT);
    constexpr char READY = '1';
    if (write(answerPipe, &READY, 1) != 1)
        return EXIT_FAILURE;
    // The parent ends this process: tearing the park down is no part of starting it.
    pause();
    return EXIT_SUCCESS;
}

} // namespace bench
