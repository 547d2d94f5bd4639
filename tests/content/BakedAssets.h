#pragma once

#include <filesystem>

namespace content {

/// The assets of the build that this test program belongs to, wherever that build has been moved.
inline std::filesystem::path BakedAssets()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
}

} // namespace content
