#pragma once

#include <string_view>

namespace KRGame {

/// The template of the islet where a stegosaurus and a protoceratops roam by themselves.
inline constexpr std::string_view WILD_ISLE_ADDRESS = "Prefabs/WildIsle";

} // namespace KRGame
