#pragma once

#include "engine/base/Owner.h"

/// Fills the lines of shops, rides and nests shortly after the start, so that a park never opens empty.
namespace FirstVisitors {

/// Takes note of the places that are open now.
void Schedule(const engine::Owner& owner);

/// How much of each place is filled, given the wharves' parking places and the room of all places together.
float Share(int parkingPlaces, int capacity);
int CountFor(float share, int capacity);

} // namespace FirstVisitors
