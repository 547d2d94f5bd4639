/*
 * Reads a file whole into a string, and replaces one by way of a temporary file, with stdio
 * handles that close themselves.
 */
#include "engine/storage/Files.h"

#include "engine/base/Failure.h"

#include <cstring>
#include <unistd.h>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file = Open(path, "rbe");
    if (error || !file)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken counts as unreadable; an empty one gives an
    // empty string.
    return std::fread(bytes.data(), 1, size, file.get()) == size ? std::optional(std::move(bytes)) : std::nullopt;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string temporary = path.string() + ".new";
    const File file = Open(temporary, "wbe");
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete data.
    if (file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
        std::rename(temporary.c_str(), path.c_str()) == 0)
        return;
    // Read first, as `remove` may change `errno`.
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw Failure(fmt::format("cannot write {}: {}", path.string(), reason));
}

} // namespace engine
