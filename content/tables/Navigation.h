#pragma once

#include "catalogue/park/Park.h"
#include "kit/NavBake.h"

namespace content::tables {

/// Every floor, less the pens and the buildings. They block from the first, so the mesh never has to change.
NavGround VisitorGround(const park::Park& park);
/// The pens, less their decorations.
NavGround DinoGround(const park::Park& park);

} // namespace content::tables
