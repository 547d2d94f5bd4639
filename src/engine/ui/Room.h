#pragma once

#include "engine/ui/Rect.h"

#include <limits>
#include <span>

namespace engine::ui {

/// How far and which ways a box may be moved to make room for it.
struct Leeway {
    bool sideways = true;
    bool upAndDown = true;
    /// What moving one unit down costs, against one unit any other way.
    float downwardCost = 1;
    /// The farthest it may go, in the boxes' units.
    float reach = std::numeric_limits<float>::infinity();
};

/// Whether two boxes share some area. Boxes that only touch, or nearly, do not.
bool Overlap(const Box& a, const Box& b);

/// The nearest place for `wanted` where it overlaps none of `taken` and stays inside `within`, or no further outside it
/// than it already was. Where no such place lies within reach, `wanted` as it is.
Box FindRoom(const Box& wanted, std::span<const Box> taken, const Box& within, const Leeway& leeway = {});

} // namespace engine::ui
