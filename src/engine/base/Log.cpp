/*
 * Sends messages to one logger, which writes to stderr and, once `LogToFile` has succeeded, to a
 * file as well.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

spdlog::logger& Logger()
{
    // The `_st` sinks take no lock, so logging has to stay on one thread.
    static spdlog::logger logger("fernvale", std::make_shared<spdlog::sinks::stderr_sink_st>());
    return logger;
}

} // namespace

void LogInfo(std::string_view message)
{
    Logger().info(message);
}

void LogWarning(std::string_view message)
{
    Logger().warn(message);
}

void LogError(std::string_view message)
{
    Logger().error(message);
}

void LogToFile(const std::filesystem::path& file)
{
    try {
        // One rotated file is kept beside the current one, so about 2 MiB in all.
        Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MAX_FILE_BYTES, 1));
        Logger().flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning(error.what());
    }
}

} // namespace engine
