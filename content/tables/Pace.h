#pragma once

#include "tables/Economy.h"

namespace content::tables {

/// How long the expected income takes to pay for everything after the tutorial: land, constructions, their levels and
/// abilities, and visitor kinds. Rewards, finds and time away are left out, and shorten it.
double EstimateHours(const Park& park, const Economy& economy);

} // namespace content::tables
