#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes beside the file and renames, so that it is always the old one or the new one. Throws on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
