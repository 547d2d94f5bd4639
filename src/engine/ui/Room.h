#pragma once

#include "engine/ui/Rect.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace engine::ui {

/// What the searches of one run asked and found, kept for the next run. A search that asks just what one of the last
/// run did, to the bit, as they do while the view and what is in it stand still, is answered so, and spends as many
/// places of its budget, without looking at any.
class SearchMemo {
public:
    /// All that a search's answer follows from.
    struct Asked {
        Box wanted;
        Vec2 start;
        Box bounds;
        float reach;
        float downwardCost;
        float most;
        bool sideways;
        bool upAndDown;
        /// Of its budget, what was left when it began.
        int places;
        /// What lies within its reach, in order.
        std::vector<Box> near;

        bool IsSame(const Asked& other) const;
    };
    struct Found {
        std::optional<Vec2> shift;
        /// Of its budget, what was left when it ended.
        int places;
    };

    /// What the last run found when it was asked this, if it was; it is kept for the next run too.
    std::optional<Found> Recall(const Asked& asked);
    void Keep(Asked asked, Found found);
    /// Ends a run: what it found is kept for the next, and what was found before it is forgotten.
    void NextRun();

private:
    std::vector<std::pair<Asked, Found>> last;
    std::vector<std::pair<Asked, Found>> now;
};

/// Places that a run of searches may look at between them, so that a crowd in which little fits costs no more than a
/// few searches do.
struct SearchBudget {
    int places;
    /// What the run before asked and found, where the run is one of a series.
    SearchMemo* memo = nullptr;
};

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
    /// Shared with other searches, and spent; none to search without one.
    SearchBudget* budget = nullptr;

    /// Of moving by `shift`.
    float Cost(Vec2 shift) const { return std::abs(shift.x) + (shift.y < 0 ? -shift.y * downwardCost : shift.y); }
};

/// Boxes that are in the way, kept in a few lists of their own kinds and taken together.
class Taken {
public:
    static constexpr std::size_t MOST_LISTS = 7;

    Taken(std::span<const Box> boxes) : lists{boxes}, count(1) {}
    Taken(const std::vector<Box>& boxes) : Taken(std::span<const Box>(boxes)) {}
    Taken(std::initializer_list<std::span<const Box>> each);

    /// Whether `test` holds for any of the boxes.
    template <class Test>
    bool Any(Test test) const
    {
        for (std::size_t list = 0; list < count; ++list) {
            for (const Box& box : lists[list]) {
                if (test(box))
                    return true;
            }
        }
        return false;
    }

private:
    std::array<std::span<const Box>, MOST_LISTS> lists{};
    std::size_t count = 0;
};

/// Whether two boxes share some area. Boxes that only touch, or nearly, do not.
bool Overlap(const Box& a, const Box& b);

/// `box`, `shift` further on.
Box Moved(const Box& box, Vec2 shift);

/// Whether `wanted`, moved by `shift`, overlaps none of `taken`, stays within reach, and inside `within` or, where the
/// leeway lets it stick out, no further outside it than it already was.
bool IsRoom(const Box& wanted, Vec2 shift, const Taken& taken, const Box& within, const Leeway& leeway = {});

/// The nearest place for `wanted` where it overlaps none of `taken` and stays inside `within` as `IsRoom` says; with
/// `held`, rather the nearest such place to that. None where no such place lies within reach.
std::optional<Box> FindFreeRoom(const Box& wanted, const Taken& taken, const Box& within, const Leeway& leeway = {});
/// The same, or `wanted` as it is where there is no room.
Box FindRoom(const Box& wanted, const Taken& taken, const Box& within, const Leeway& leeway = {});

} // namespace engine::ui
