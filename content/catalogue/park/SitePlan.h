#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/park/Park.h"

namespace content::park {

/// Remembers which ground is spoken for, and finds room on the rest.
class SitePlan {
public:
    explicit SitePlan(const Park& park) : park(park) {}

    /// Nothing else may go there.
    void Take(const Rect& area) { taken.push_back(area); }
    /// Something else goes there only for want of a better place, as on a street.
    void Discourage(const Rect& area) { busy.push_back(area); }
    bool IsFree(const Rect& area) const;

    /// Takes the free square nearest to `wish` that lies wholly inside one of `regions`, and returns its middle.
    /// Throws, naming `purpose`, when there is none.
    Point Claim(Point wish, float radius, std::span<const Rect> regions, std::string_view purpose);
    /// As `Claim`, but only at middles where `allowed` holds; empty when there is no such room.
    std::optional<Point> TryClaim(Point wish, float radius, std::span<const Rect> regions,
                                  const std::function<bool(Point)>& allowed);

    std::vector<Rect> Everything() const;

private:
    const Park& park;
    std::vector<Rect> taken;
    std::vector<Rect> busy;
};

} // namespace content::park
