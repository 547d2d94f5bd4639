#pragma once

/// Cameras and physics share these. `engine::MaskOf` turns one into a mask.
namespace Layers {

inline constexpr int Default = 0;
/// The interface, and models that are shown inside a dialog.
inline constexpr int UI = 5;
/// A dinosaur's model, as the merge game picks it.
inline constexpr int Dino = 6;
inline constexpr int DinoMergePlatform = 7;
/// Marks on the ground. Never made translucent with the building that they belong to.
inline constexpr int GroundMark = 8;
/// The avatar and its mount. Hidden in close-ups and while merging.
inline constexpr int Player = 9;
/// Visitors' bodies. Hidden in close-ups of pickups and while merging.
inline constexpr int NPC = 10;
/// Particles and glows. Never made translucent with the building that they belong to.
inline constexpr int Effect = 11;
/// What the billboard camera draws, also while merging.
inline constexpr int Billboard = 12;
/// What the billboard camera draws, except while merging.
inline constexpr int RevenueBillboard = 13;
/// What lies about to be picked up: its zone, which only the avatar can set off, and its look, which the close-ups of
/// mini-games leave out.
inline constexpr int Pickup = 14;
/// What a mini-game's close-up is about: its own camera draws it over all that stands before it.
inline constexpr int CloseUpSubject = 15;
/// Scenery that would stand in the merge game's view.
inline constexpr int HiddenWhileMerging = 16;

} // namespace Layers
