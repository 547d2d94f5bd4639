#pragma once

#include "engine/data/OrderedMap.h"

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

} // namespace bench
