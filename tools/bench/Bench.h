#pragma once

#include "engine/data/OrderedMap.h"

#include <filesystem>
#include <functional>
#include <string>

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

/// Given as the first argument, makes the program start the park saved in the folder that follows, and write one
/// byte to the pipe whose number comes last once it can be steered.
constexpr auto START_ONLY = "--start-only";
/// From starting a new process to the moment its park, saved in `dataFolder`, can be steered.
double MillisecondsToSteerFrom(const std::filesystem::path& dataFolder);
int StartOnly(const std::filesystem::path& dataFolder, int readyPipe);

} // namespace bench
