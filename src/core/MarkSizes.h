#pragma once

#include <array>

/// How wide the marks are that the keeper steps on, in world units, from side to side of the picture (what the
/// picture paints within that is read from the picture itself). The park's layout is made to these sizes and keeps
/// the marks apart and in sight, so the baker reads them from here as the game does.
namespace MarkSizes {

/// A price board's, a plot upgrade's and a construction's marks, a building's coin ring and check-in ring, a store's
/// and the task board's.
inline constexpr float STANDARD = 3;
/// The ring by a nest's pen where its coins are collected.
inline constexpr float NEST = 3.2f;
/// The ring around a dig site.
inline constexpr float DIG_SITE = 3.6f;
/// Where an escorted visitor is taken.
inline constexpr float ESCORT_GOAL = 4.4f;
/// The coin ring of a gate, a shop, a ride or the bank is drawn this many times as wide, in gold.
inline constexpr float GILDED = 1.2f;
/// Those four, by the tables' function type.
inline constexpr std::array GILDED_FUNCTION_TYPES{1, 2, 9, 10};

/// What lies about to be picked up, a lost item above all, is taken where the keeper's body comes this near to its
/// middle.
inline constexpr float PICKUP_REACH = 1.2f;
/// The keeper's body, as it meets the marks and whatever lies about.
inline constexpr float KEEPER_RADIUS = 0.55f;

/// The game's camera looks down on the keeper, and on the mark that he stands on, by this many degrees.
inline constexpr float VIEW_PITCH = 40;

} // namespace MarkSizes
