#pragma once

#include "catalogue/park/Park.h"
#include "land/Mood.h"

namespace content::land {

/// A plot's floors and all that carries them, down to the foam, in world space.
Mesh Terrain(const park::Plot& plot, Random& random);
/// The share of the park's streets that runs over the plot.
Mesh Streets(const park::Plot& plot, Random& random);

/// The colour of the open ground there.
Color GroundColor(const Mood& mood, park::Point point);
/// A level rectangle, seen from above.
Mesh Sheet(const park::Rect& area, float height);
/// What of a mesh lies above or below `area`.
Mesh Within(Mesh mesh, const park::Rect& area);

} // namespace content::land
