#pragma once

#include <span>
#include <string_view>

namespace content {

/// A look of the avatar. Each but the first has a mesh "Mesh_<name>" of one slot and a material "Mat_<name>".
struct Skin {
    /// Its key in the table and in saved games.
    std::string_view key;
    /// What it shows.
    std::string_view name;
    /// Its weight in the blind box; 0 for a skin that is earned by one of the two counts below.
    int boxWeight = 0;
    int loginDays = 0;
    int videos = 0;
};

/// In the order of their ids, from the avatar's own look.
std::span<const Skin> Skins();

} // namespace content
