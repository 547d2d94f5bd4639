/*
 * Finds room for square marks by trying a grid of middles in the given regions and taking the
 * cheapest. Ground in `taken` rules a middle out, while ground in `busy` or on a street only makes
 * it dearer. A place found is added to `taken` at once, so the order of claims matters: a later
 * claim must make do with what is left. The park's streets must be laid out before the search.
 */
#include "catalogue/park/SitePlan.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace content::park {
namespace {

constexpr float SEARCH_STEP = 0.25f;
constexpr float ELBOW_ROOM = 0.15f;
/// How far from its wish a thing would rather go than stand in the way.
constexpr float DETOUR = 5;

bool AnyOverlaps(const std::vector<Rect>& rects, const Rect& area)
{
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Overlaps(area); });
}

std::vector<Rect> Near(const std::vector<Rect>& rects, const Rect& region)
{
    std::vector<Rect> near;
    // The margin of 1 has to cover ELBOW_ROOM, since a tested square can reach that far beyond the
    // region.
    std::ranges::copy_if(rects, std::back_inserter(near), [&](const Rect& r) { return r.Overlaps(region.Grown(1)); });
    return near;
}

} // namespace

bool SitePlan::IsFree(const Rect& area) const
{
    return !AnyOverlaps(taken, area);
}

Point SitePlan::Claim(Point wish, float radius, std::span<const Rect> regions, std::string_view purpose)
{
    const std::optional<Point> claimed = TryClaim(wish, radius, regions, {});
    if (!claimed)
        throw std::runtime_error("The layout leaves no room for " + std::string(purpose));
    return *claimed;
}

std::optional<Point> SitePlan::TryClaim(Point wish, float radius, std::span<const Rect> regions,
                                        const std::function<bool(Point)>& allowed)
{
    std::optional<Point> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const Rect& region : regions) {
        const std::vector<Rect> takenHere = Near(taken, region);
        const std::vector<Rect> busyHere = Near(busy, region);
        const Rect centers = region.Grown(-radius);
        // The far ends are tried too, for a thing that only fits hard against the region's edge.
        const glm::ivec2 steps = glm::ceil(centers.Size() / SEARCH_STEP - 0.01f);
        for (int i = 0; i <= steps.x; ++i) {
            for (int j = 0; j <= steps.y; ++j) {
                // A span of 1.1 takes steps 0 to 5, and the last, at 1.25, is cut back to 1.1.
                const Point point = glm::min(centers.min + Point(i, j) * SEARCH_STEP, centers.max);
                const Rect area = Rect::Square(point, radius + ELBOW_ROOM);
                float cost = glm::distance(point, wish);
                // The cost starts as the plain distance and can only grow, so a middle that is
                // already no better than the best is skipped before the slower tests. On a tie the
                // first one found stays.
                if (cost >= bestCost || AnyOverlaps(takenHere, area) || (allowed && !allowed(point)))
                    continue;
                // The two surcharges can add up to 10. A clear middle 4 away from the wish beats a
                // busy one right on it, which costs 5.
                cost += (AnyOverlaps(busyHere, area) ? DETOUR : 0) + (park.IsOnStreet(point, radius) ? DETOUR : 0);
                if (cost < bestCost) {
                    best = point;
                    bestCost = cost;
                }
            }
        }
    }
    if (best)
        Take(Rect::Square(*best, radius));
    return best;
}

std::vector<Rect> SitePlan::Everything() const
{
    std::vector<Rect> all = taken;
    all.insert(all.end(), busy.begin(), busy.end());
    return all;
}

} // namespace content::park
