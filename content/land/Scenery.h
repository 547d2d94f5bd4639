#pragma once

#include "catalogue/park/Park.h"
#include "land/Mood.h"

// All in world space.
namespace content::land {

/// Lamps, trees, shrubs and flowers, wherever they are in nobody's way and hide nothing from the camera.
Mesh Scenery(const park::Plot& plot, Random& random);
/// The pegged-out ground that a pen will replace.
Mesh WildGround(const park::Plot& plot, Random& random);
/// The pen's ground or water, with its fences.
Mesh Pen(const park::Plot& plot, Random& random);

} // namespace content::land
