#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace content {

/// Where a baker reads its source files and puts what it makes. Writing is safe from several threads.
class Baker {
public:
    Baker(std::filesystem::path sourceFolder, std::filesystem::path assetFolder);

    /// The baker's own folder below content/.
    const std::filesystem::path& SourceFolder() const { return sourceFolder; }
    /// Where the assets go, and where a baker that runs after another finds what that one wrote.
    const std::filesystem::path& AssetFolder() const { return assetFolder; }

    /// Writes the asset `file`, such as "Data/Level.json". Writing one file twice is a mistake and throws.
    void Write(const std::string& file, std::string_view bytes);

    const std::set<std::string>& Written() const { return written; }

private:
    std::filesystem::path sourceFolder;
    std::filesystem::path assetFolder;
    std::set<std::string> written;
    std::mutex mutex;
};

/// The `main` of every baker: takes SOURCE_FOLDER ASSET_FOLDER MANIFEST, runs `bake`, and removes the assets that the
/// last manifest lists and this run did not write. An exception refuses the content, with its message.
int RunBaker(int argc, char** argv, const std::function<void(Baker&)>& bake);

/// Calls `work` with every index below `count`, on several threads, and passes on the first exception.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

std::string ReadFile(const std::filesystem::path& path);

} // namespace content
