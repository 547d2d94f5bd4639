#pragma once

#include "core/MarkSizes.h"

/// Of what lies on the ground, so that it is noticed from the camera's height.
inline constexpr float PICKUP_SCALE = 1.4f;

/// For a template: makes `object` a zone that only the avatar can set off.
void MakePickupZone(engine::Object& object, float radius = MarkSizes::PICKUP_REACH);
/// Puts `object` and all below it on the pickups' layer: call it once its look is in place.
void MarkAsPickup(engine::Object& object);
/// For a template: glitter that catches the eye.
engine::Object& AddPickupGlitter(engine::Object& parent);
/// Whether the avatar is itself, and not in costume.
bool IsAvatarOutOfCostume();
