#pragma once

#include "kit/Mesh.h"

#include <string_view>

namespace content::buildings {

/// What a shop sells.
struct Ware {
    /// About 3 across and 3 high, standing on y = 0.
    Mesh (*figure)();
    /// The shop's roof and awning, chosen to set the figure off.
    Color color;
    Color stripe;
};

/// Throws for an unknown theme.
const Ware& WareOf(std::string_view theme);

} // namespace content::buildings
