#include "engine/ui/Room.h"

#include <queue>

namespace engine::ui {
namespace {

/// In the boxes' units: an overlap this thin is none, so that a box moved to an edge is clear of it.
constexpr float TOLERANCE = 0.01f;
/// Places looked at before giving up. Each clears one box in the way, so this allows for many in a crowd.
constexpr int MOST_TRIES = 200;

Box Moved(const Box& box, Vec2 shift)
{
    return {box.min + shift, box.max + shift};
}

bool IsInside(const Box& inner, const Box& outer)
{
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - TOLERANCE)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + TOLERANCE));
}

Box Union(const Box& a, const Box& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

struct Try {
    float cost;
    Vec2 shift;

    /// Cheapest first; of two alike, the higher, and then the one to the left, so that ties go one way.
    bool operator>(const Try& other) const
    {
        return std::tuple(cost, -shift.y, shift.x) > std::tuple(other.cost, -other.shift.y, other.shift.x);
    }
};

} // namespace

bool Overlap(const Box& a, const Box& b)
{
    return a.min.x < b.max.x - TOLERANCE && b.min.x < a.max.x - TOLERANCE && a.min.y < b.max.y - TOLERANCE &&
           b.min.y < a.max.y - TOLERANCE;
}

Box FindRoom(const Box& wanted, std::span<const Box> taken, const Box& within, const Leeway& leeway)
{
    const Box bounds = Union(within, wanted);
    const auto cost = [&](Vec2 shift) {
        return std::abs(shift.x) + (shift.y < 0 ? -shift.y * leeway.downwardCost : shift.y);
    };
    std::priority_queue<Try, std::vector<Try>, std::greater<>> open;
    std::vector<Vec2> seen;
    const auto consider = [&](Vec2 shift) {
        const bool isKnown =
            std::ranges::any_of(seen, [&](Vec2 each) { return glm::distance(each, shift) < TOLERANCE; });
        if (isKnown || glm::length(shift) > leeway.reach + TOLERANCE || !IsInside(Moved(wanted, shift), bounds))
            return;
        seen.push_back(shift);
        open.push({cost(shift), shift});
    };

    consider(Vec2(0));
    for (int tries = 0; tries < MOST_TRIES && !open.empty(); ++tries) {
        const Vec2 shift = open.top().shift;
        open.pop();
        const Box box = Moved(wanted, shift);
        bool isFree = true;
        // Each box in the way suggests the four places that just clear it; the search takes the cheapest.
        for (const Box& other : taken) {
            if (!Overlap(box, other))
                continue;
            isFree = false;
            if (leeway.upAndDown) {
                consider(shift + Vec2(0, other.max.y - box.min.y));
                consider(shift - Vec2(0, box.max.y - other.min.y));
            }
            if (leeway.sideways) {
                consider(shift + Vec2(other.max.x - box.min.x, 0));
                consider(shift - Vec2(box.max.x - other.min.x, 0));
            }
        }
        if (isFree)
            return box;
    }
    return wanted;
}

} // namespace engine::ui
