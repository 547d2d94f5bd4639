#pragma once

#include "engine/ui/Rect.h"

#include <limits>
#include <optional>
#include <span>

namespace engine::ui {

/// How far and which ways a box may be moved to make room for it.
struct Leeway {
    bool sideways = true;
    bool upAndDown = true;
    /// What moving one unit down costs, against one unit any other way.
    float downwardCost = 1;
    /// Whether a box that is already partly outside the room given may stay as far outside.
    bool mayStickOut = true;
    /// The farthest it may go, in the boxes' units.
    float reach = std::numeric_limits<float>::infinity();
    /// Where it was moved to before, from where it is wanted. It stays there, or goes to the nearest room from there,
    /// unless that costs more than twice as much as the best place and `slack` on top.
    std::optional<Vec2> held;
    float slack = 0;

    /// Of moving by `shift`.
    float Cost(Vec2 shift) const { return std::abs(shift.x) + (shift.y < 0 ? -shift.y * downwardCost : shift.y); }
};

/// Whether two boxes share some area. Boxes that only touch, or nearly, do not.
bool Overlap(const Box& a, const Box& b);

/// `box`, `shift` further on.
Box Moved(const Box& box, Vec2 shift);

/// Whether `wanted`, moved by `shift`, overlaps none of `taken`, stays within reach, and inside `within` or, where the
/// leeway lets it stick out, no further outside it than it already was.
bool IsRoom(const Box& wanted, Vec2 shift, std::span<const Box> taken, const Box& within, const Leeway& leeway = {});

/// The nearest place for `wanted` where it overlaps none of `taken` and stays inside `within` as `IsRoom` says; with
/// `held`, rather the nearest such place to that. None where no such place lies within reach.
std::optional<Box> FindFreeRoom(const Box& wanted, std::span<const Box> taken, const Box& within,
                                const Leeway& leeway = {});
/// The same, or `wanted` as it is where there is no room.
Box FindRoom(const Box& wanted, std::span<const Box> taken, const Box& within, const Leeway& leeway = {});

} // namespace engine::ui
