#include "engine/ui/Room.h"

#include <bitset>
#include <cstring>
#include <queue>

namespace engine::ui {

Box Moved(const Box& box, Vec2 shift)
{
    return {box.min + shift, box.max + shift};
}

namespace {

/// In the boxes' units: an overlap this thin is none, so that a box moved to an edge is clear of it.
constexpr float TOLERANCE = 0.01f;
/// Places looked at before giving up. Each clears one box in the way, so this allows for many in a crowd.
constexpr int MOST_TRIES = 200;
/// What a place that a box is held in may cost, against the best place, before it is given up for that.
constexpr float HELD_WORTH = 2;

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

/// The shifts that a search has looked at, on the grid of the tolerance, so that a place that another box in the way
/// suggests again is looked at once.
class Seen {
public:
    /// Whether `shift` is new.
    bool Add(Vec2 shift)
    {
        const auto step = [](float each) {
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(each / TOLERANCE + 0.5f)));
        };
        const std::uint64_t key = std::uint64_t(step(shift.x)) << 32 | step(shift.y);
        if (count * 4 >= SLOTS * 3)
            return true;
        for (std::size_t slot = (key * 0x9E3779B97F4A7C15u) >> (64 - BITS);; slot = (slot + 1) % SLOTS) {
            if (!used[slot]) {
                used[slot] = true;
                keys[slot] = key;
                ++count;
                return true;
            }
            if (keys[slot] == key)
                return false;
        }
    }

private:
    static constexpr int BITS = 12;
    static constexpr std::size_t SLOTS = std::size_t(1) << BITS;
    std::array<std::uint64_t, SLOTS> keys;
    std::bitset<SLOTS> used;
    std::size_t count = 0;
};

/// The cheapest free shift of `wanted`, by the cost of going there from `start`, among what lies `near` it; none that
/// costs `most` or more.
std::optional<Vec2> Look(const Box& wanted, Vec2 start, const std::vector<Box>& near, const Box& bounds,
                         const Leeway& leeway, float most)
{
    std::priority_queue<Try, std::vector<Try>, std::greater<>> open;
    Seen seen;
    const auto consider = [&](Vec2 shift) {
        if (glm::length(shift) <= leeway.reach + TOLERANCE && IsInside(Moved(wanted, shift), bounds) && seen.Add(shift))
            open.push({leeway.Cost(shift - start), shift});
    };

    consider(start);
    // From the edge of `bounds`, where a box that sticks out is pulled in.
    const Box from = Moved(wanted, start);
    consider(start + glm::max(bounds.min - from.min, Vec2(0)) + glm::min(bounds.max - from.max, Vec2(0)));
    for (int tries = 0; tries < MOST_TRIES && !open.empty() && open.top().cost < most; ++tries) {
        if (leeway.budget && leeway.budget->places-- <= 0)
            return std::nullopt;
        const Vec2 shift = open.top().shift;
        open.pop();
        const Box box = Moved(wanted, shift);
        bool isFree = true;
        // Each box in the way suggests the four places that just clear it; the search takes the cheapest.
        for (const Box& other : near) {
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
            return shift;
    }
    return std::nullopt;
}

/// The cheapest free shift of `wanted`, by the cost of going there from `start`, and within reach of `wanted`; none
/// that costs `most` or more.
std::optional<Vec2> Search(const Box& wanted, Vec2 start, const Taken& taken, const Box& bounds, const Leeway& leeway,
                           float most = std::numeric_limits<float>::infinity())
{
    SearchBudget* const budget = leeway.budget;
    // Once the budget is spent, every search finds nothing.
    if (budget && budget->places <= 0)
        return std::nullopt;
    // Only what lies within reach can be in the way.
    const Box reachable{glm::max(wanted.min - leeway.reach, bounds.min),
                        glm::min(wanted.max + leeway.reach, bounds.max)};
    std::vector<Box> near;
    taken.Any([&](const Box& each) {
        if (Overlap(each, reachable))
            near.push_back(each);
        return false;
    });
    if (!budget || !budget->memo)
        return Look(wanted, start, near, bounds, leeway, most);

    SearchMemo::Asked asked{.wanted = wanted,
                            .start = start,
                            .bounds = bounds,
                            .reach = leeway.reach,
                            .downwardCost = leeway.downwardCost,
                            .most = most,
                            .sideways = leeway.sideways,
                            .upAndDown = leeway.upAndDown,
                            .places = budget->places,
                            .near = std::move(near)};
    if (const auto found = budget->memo->Recall(asked)) {
        budget->places = found->places;
        return found->shift;
    }
    const auto shift = Look(wanted, start, asked.near, bounds, leeway, most);
    budget->memo->Keep(std::move(asked), {shift, budget->places});
    return shift;
}

/// Whether the two hold the same bits, so that a search sees no difference between them.
template <class T>
bool SameBits(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

bool SearchMemo::Asked::IsSame(const Asked& other) const
{
    static_assert(sizeof(Box) == 4 * sizeof(float), "a box is compared bit by bit");
    return SameBits(wanted, other.wanted) && SameBits(start, other.start) && SameBits(bounds, other.bounds) &&
           SameBits(reach, other.reach) && SameBits(downwardCost, other.downwardCost) && SameBits(most, other.most) &&
           sideways == other.sideways && upAndDown == other.upAndDown && places == other.places &&
           near.size() == other.near.size() &&
           (near.empty() || std::memcmp(near.data(), other.near.data(), near.size() * sizeof(Box)) == 0);
}

std::optional<SearchMemo::Found> SearchMemo::Recall(const Asked& asked)
{
    const auto it = std::ranges::find_if(last, [&](const auto& each) { return each.first.IsSame(asked); });
    if (it == last.end())
        return std::nullopt;
    const Found found = it->second;
    // Each answer is given once a run, and kept for the next.
    now.push_back(std::move(*it));
    last.erase(it);
    return found;
}

void SearchMemo::Keep(Asked asked, Found found)
{
    now.emplace_back(std::move(asked), found);
}

void SearchMemo::NextRun()
{
    last = std::move(now);
    now.clear();
}

Taken::Taken(std::initializer_list<std::span<const Box>> each)
{
    for (const std::span<const Box> list : each) {
        if (count < MOST_LISTS && !list.empty())
            lists[count++] = list;
    }
}

bool Overlap(const Box& a, const Box& b)
{
    return a.min.x < b.max.x - TOLERANCE && b.min.x < a.max.x - TOLERANCE && a.min.y < b.max.y - TOLERANCE &&
           b.min.y < a.max.y - TOLERANCE;
}

bool IsRoom(const Box& wanted, Vec2 shift, const Taken& taken, const Box& within, const Leeway& leeway)
{
    const Box box = Moved(wanted, shift);
    return glm::length(shift) <= leeway.reach + TOLERANCE &&
           IsInside(box, leeway.mayStickOut ? Union(within, wanted) : within) &&
           !taken.Any([&](const Box& other) { return Overlap(box, other); });
}

std::optional<Box> FindFreeRoom(const Box& wanted, const Taken& taken, const Box& within, const Leeway& leeway)
{
    const Box bounds = leeway.mayStickOut ? Union(within, wanted) : within;
    // Going back and forth between two places that are nearly as good would be worse than either, so the best place
    // counts only when it is much cheaper than the nearest to where it was held.
    std::optional<Vec2> kept;
    float enough = std::numeric_limits<float>::infinity();
    if (leeway.held && *leeway.held != Vec2(0)) {
        kept = Search(wanted, *leeway.held, taken, bounds, leeway);
        if (kept)
            enough = (leeway.Cost(*kept) - leeway.slack) / HELD_WORTH;
    }
    const auto best = Search(wanted, Vec2(0), taken, bounds, leeway, enough);
    const auto shift = best ? best : kept;
    return shift ? std::optional(Moved(wanted, *shift)) : std::nullopt;
}

Box FindRoom(const Box& wanted, const Taken& taken, const Box& within, const Leeway& leeway)
{
    return FindFreeRoom(wanted, taken, within, leeway).value_or(wanted);
}

} // namespace engine::ui
