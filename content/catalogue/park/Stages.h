#pragma once

#include "catalogue/park/Park.h"

// The stages in which the park is laid out, in order. Each builds on what those before it added.
namespace content::park {

/// Plots with their floors and walls, harbours and streets.
void LayOutLand(Park& park);
/// Nests, their plots' fences and their decorations.
void LayOutPens(Park& park);
/// Every other construction, with the visitors' lines.
void LayOutBuildings(Park& park);
/// Finds room for zones, viewing spots, dig sites and lost items.
void PlaceZones(Park& park);
void OrderPurchases(Park& park);

} // namespace content::park
