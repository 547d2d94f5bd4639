#pragma once

#include "kit/Model.h"

// The rides without their booths. Each has one clip, which begins and ends at rest.
namespace content::buildings {

inline constexpr const char* RIDE_CLIP = "Run";

Model PirateShip(Vec2 footprint, int stage);
Model FerrisWheel(Vec2 footprint, int stage);
/// Its flumes run south off the cliff, and down to `splash`.
Model WaterSlide(Vec2 footprint, Vec3 splash, int stage);

} // namespace content::buildings
