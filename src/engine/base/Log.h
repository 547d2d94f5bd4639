#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// From now on also writes the log to `file`, which is kept small.
void LogToFile(const std::filesystem::path& file);

} // namespace engine
