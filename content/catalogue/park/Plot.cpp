/*
 * Finds the height at which to stand on a plot from its level or tilted floors.
 */
#include "catalogue/park/Plot.h"

#include <algorithm>

namespace content::park {

float Floor::HeightAt(Point point) const
{
    const Point share = (point - area.min) / area.Size();
    return heightAtMin + (heightAtMax - heightAtMin) * std::clamp(tiltsAlongX ? share.x : share.y, 0.0f, 1.0f);
}

glm::vec3 Plot::OnFloor(Point point) const
{
    constexpr float ROUNDING = 0.01f;
    std::optional<float> top;
    for (const Floor& floor : floors) {
        // The slight growth catches points that rounding puts just off an edge. Where floors
        // overlap, the highest counts.
        if (floor.area.Grown(ROUNDING).Contains(point))
            top = std::max(top.value_or(SEA_LEVEL), floor.HeightAt(point));
    }
    return AtHeight(point, top.value_or(FloorHeight()));
}

} // namespace content::park
