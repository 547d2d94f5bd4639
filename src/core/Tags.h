#pragma once

#include <string>
#include <string_view>

/// Every tag that an object can carry. One without a tag reads as `engine::UNTAGGED`.
namespace Tags {

// The avatar and what guides it.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerAcrossTag = "PlayerAcrossTag";
inline constexpr std::string_view Destination = "Destination";
inline constexpr std::string_view ArrowGuider = "ArrowGuider";
inline constexpr std::string_view ArrowNavigationPoint = "ArrowNavigationPoint";

// Cameras and interface.
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view DialogParent = "DialogParent";
inline constexpr std::string_view MainUICanvas = "MainUICanvas";
/// A hand that shows what to tap.
inline constexpr std::string_view PointingHand = "PointingHand";

// Zones on the ground.
inline constexpr std::string_view UnlockGroundTrigger = "UnlockGroundTrigger";
inline constexpr std::string_view GroundToLv2Trigger = "GroundToLv2Trigger";
inline constexpr std::string_view PreviewGroundLv2Trigger = "PreviewGroundLv2Trigger";
inline constexpr std::string_view UnlockBuildingTrigger = "UnlockBuildingTrigger";
inline constexpr std::string_view PreviewBuildingTrigger = "PreviewBuildingTrigger";
inline constexpr std::string_view ConsInfoTrigger = "ConsInfoTrigger";
inline constexpr std::string_view ConsInteractionTrigger = "ConsInteractionTrigger";
inline constexpr std::string_view ConsCheckInTrigger = "ConsCheckInTrigger";
inline constexpr std::string_view GroundTag = "GroundTag";

// Visitors and dinosaurs.
inline constexpr std::string_view NPC = "NPC";
inline constexpr std::string_view Rubbish = "Rubbish";
inline constexpr std::string_view Creature = "Creature";
inline constexpr std::string_view MergingDino = "MergingDino";
inline constexpr std::string_view DinoParent = "DinoParent";

/// The points that a nest's dinosaurs wander between.
inline std::string NavPointOf(std::string_view nestID)
{
    return std::string(nestID) + "NavPoint";
}

} // namespace Tags
