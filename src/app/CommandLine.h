#pragma once

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

/// The body of a program's `main`: reads the arguments and returns what `run` does. A bad argument or a failure is one
/// line on the error stream and a non-zero status.
template <class Run>
int RunProgram(CLI::App& program, int argc, char** argv, Run run)
{
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
