#pragma once

#include "tables/Economy.h"

namespace content::tables {

/// The park from above as a PNG: plots with their steps, streets, pens, buildings, zones and standing places.
std::string DrawMap(const Park& park);

} // namespace content::tables
