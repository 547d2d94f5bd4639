#pragma once

#include <array>
#include <string_view>

namespace content {

/// Something that visitors lose in the park.
struct LostItem {
    /// The address that the game asks for; the file is "Models/Things/<model>.glb".
    std::string_view model;
    std::string_view family;
    /// Keeping it pays this much of the park's income.
    int incomeSeconds;
};

inline constexpr std::array LOST_ITEMS{
    LostItem{"wallet", "Wallet", 60},
    LostItem{"camera", "Belongings", 45},
    LostItem{"backpack", "Belongings", 30},
    LostItem{"teddy", "Belongings", 20},
};

/// The one kind of fossil: "Models/Things/Fossil.glb" and the sprite "Icon_Fossil".
inline constexpr std::string_view FOSSIL_NAME = "Fossil";

} // namespace content
