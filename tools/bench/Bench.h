#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/math/Math.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

namespace bench {

/// Names end in their unit.
using Figures = engine::OrderedMap<std::string, double>;

/// Adds a section to the report. Declare one at namespace scope.
struct Section {
    Section(std::string name, Figures (*measure)());
};

double Milliseconds(const std::function<void()>& work);

struct FrameTimes {
    double medianMs = 0;
    double p99Ms = 0;
    double worstMs = 0;
};

FrameTimes TimeFrames(int count, const std::function<void()>& frame);

struct FullPark {
    std::filesystem::path folder;
    /// Where the avatar sees the most of it.
    engine::Vec2 busiestView;
};

/// Saves a park with every plot, construction and nest open, and finds its busiest view. That is done in a process
/// of its own, so that the memory figures count only the park that is measured.
FullPark SaveFullPark(const std::filesystem::path& folder);

// Jobs that the program does in a process of its own when the first argument names one. The data folder follows, and
// the number of the pipe to answer on comes last.

/// Starts the park saved in the folder, and writes one byte to the pipe once it can be steered.
constexpr auto START_ONLY = "--start-only";
/// Saves a park with everything open into the folder, and writes the centre of its busiest view to the pipe.
constexpr auto SAVE_FULL_PARK = "--save-full-park";
int StartOnly(const std::filesystem::path& dataFolder, int answerPipe);
int SaveFullParkJob(const std::filesystem::path& dataFolder, int answerPipe);

/// Runs `job` in a new process of this program, which answers on `pipeEnds[1]`; this process keeps only the end to read
/// from. The child is a fresh program rather than a bare fork: a fork made after drawing has started the software GL's
/// threads inherits their locks held, and waits for ever on the first one it needs.
pid_t StartJob(const char* job, const std::filesystem::path& dataFolder, std::array<int, 2> pipeEnds);
/// From starting a new process to the moment its park, saved in `dataFolder`, can be steered.
double MillisecondsToSteerFrom(const std::filesystem::path& dataFolder);

} // namespace bench
