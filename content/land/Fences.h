#pragma once

#include "catalogue/park/Plot.h"
#include "land/Mood.h"

// Each follows a line over the plot's floors, in world space.
namespace content::land {

/// Keeps people from the edge of the land.
Mesh Railing(const park::Plot& plot, park::Segment line);
/// Keeps the animals in.
Mesh PenFence(const park::Plot& plot, park::Segment line);
/// Closes a pen that is not finished.
Mesh Barrier(const park::Plot& plot, park::Segment line);
/// Pegs and string where a pen will be.
Mesh SurveyLine(const park::Plot& plot, park::Segment line);

} // namespace content::land
