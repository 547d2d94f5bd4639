/*
 * Runs the benchmark program: sections register themselves before main starts, and main either
 * does one job for a parent process or measures the chosen sections and prints them as JSON. The
 * timing helpers that the sections use are here too.
 */
#include "bench/Bench.h"

#include "engine/Standard.h"
#include "engine/data/Record.h"

namespace bench {
namespace {

std::map<std::string, Figures (*)()>& Sections()
{
    // Built on the first call, so a Section in another source file can register during start-up
    // whichever file is initialised first.
    static std::map<std::string, Figures (*)()> sections;
    return sections;
}

} // namespace

Section::Section(std::string name, Figures (*measure)())
{
    // A second section with a name already taken is ignored, as emplace keeps the first.
    Sections().emplace(std::move(name), measure);
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

FrameTimes TimeFrames(int count, const std::function<void()>& frame)
{
    // Needs a count above zero. With 21 frames the sorted median is index 10, and the 99th
    // percentile is index 20, the same frame as the worst.
    std::vector<double> times(count);
    std::ranges::generate(times, [&] { return Milliseconds(frame); });
    std::ranges::sort(times);
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

} // namespace bench

int main(int argc, char** argv)
try {
    if (argc == 4 && std::string_view(argv[1]) == bench::START_ONLY)
        return bench::StartOnly(argv[2], std::stoi(argv[3]));
    if (argc == 4 && std::string_view(argv[1]) == bench::SAVE_FULL_PARK)
        return bench::SaveFullParkJob(argv[2], std::stoi(argv[3]));
    const auto& sections = bench::Sections();
    const std::set<std::string> wanted(argv + 1, argv + argc);
    // No arguments pass this check too, and then every section runs.
    if (!std::ranges::all_of(wanted, [&](const auto& name) { return sections.contains(name); })) {
        fmt::print(stderr, "usage: fernvale-bench [SECTION...]\nPrints figures as JSON. The sections are:\n");
        for (const auto& section : sections)
            fmt::print(stderr, "  {}\n", section.first);
        return 2;
    }
    std::map<std::string, bench::Figures> report;
    for (const auto& [name, measure] : sections) {
        if (wanted.empty() || wanted.contains(name))
            report[name] = measure();
    }
    fmt::print("{}\n", engine::ToJson(report));
} catch (const std::exception& error) {
    fmt::print(stderr, "fernvale-bench: {}\n", error.what());
    return 1;
}
