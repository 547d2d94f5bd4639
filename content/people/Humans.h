#pragma once

#include "people/Person.h"

namespace content {

/// The avatar in the skin of that name.
Person Ranger(std::string_view skinName);
Person Attendant();

enum class Costume { Spiked, Frilled, GildedFrilled, Crested };

/// The slot of a costume's crown and cape.
inline const Material REGALIA{.name = "Regalia", .emission = 0.2f, .slot = -1};

/// The avatar in a dinosaur suit.
Person Mascot(Costume costume);

} // namespace content
