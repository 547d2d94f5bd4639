#pragma once

#include "kit/Kit.h"

namespace content::land {

/// The wild isle, with its origin in its middle at sea level.
Model WildIsleModel();

} // namespace content::land
