/*
 * Turns asset addresses into paths, and finds, reads and lists the files there; every path is made
 * by PathOf, so its check of the address holds for all of them.
 */
#include "engine/assets/Assets.h"

#include "engine/Engine.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Addresses also come out of saves, so one that would leave the asset folder finds nothing.
std::filesystem::path PathOf(std::string_view address, std::string_view extension)
{
    // Joining a path that starts with a slash would drop the asset folder. The test for two dots
    // is broad: it refuses "a..b" too.
    if (address.starts_with('/') || address.find("..") != std::string_view::npos)
        return {};
    return App().AssetFolder() / fmt::format("{}{}", address, extension);
}

} // namespace

std::filesystem::path AssetFilePath(std::string_view address, std::string_view extension)
{
    return PathOf(address, extension);
}

bool HasAssetFile(std::string_view address, std::string_view extension)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(address, extension), ignored);
}

std::optional<std::string> ReadAssetFile(std::string_view address, std::string_view extension)
{
    return ReadFile(PathOf(address, extension));
}

std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> addresses;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder, ""), ignored)) {
        if (entry.path().extension() == extension)
            addresses.push_back((std::filesystem::path(folder) / entry.path().stem()).string());
    }
    // A directory is listed in no fixed order.
    std::ranges::sort(addresses);
    return addresses;
}

std::string_view AssetName(std::string_view address)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole address is the
    // name.
    return address.substr(address.rfind('/') + 1);
}

} // namespace engine
