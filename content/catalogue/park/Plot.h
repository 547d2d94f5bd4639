#pragma once

#include <map>
#include <optional>
#include <vector>

#include "catalogue/park/Shapes.h"
#include "core/MarkSizes.h"

namespace content::park {

/// A beach is ground that runs down to the water.
enum class PlotKind { Ground, Beach, Bridge, Slope };

/// When the visible wall of a side shows. `Normal`: until level ground opens beyond it.
enum class WallRule { Normal, Inactive, Active };

/// A rectangle to walk on, level or tilted along one axis. Heights are world heights.
struct Floor {
    enum class Finish { Land, Sand, Planks, Steps };

    Rect area;
    float heightAtMin = 0;
    float heightAtMax = 0;
    bool tiltsAlongX = false;
    Finish finish = Finish::Land;

    float HeightAt(Point point) const;
};

/// The visible wall of one side. Where a bridge or a slope joins, it closes only the way onto it.
struct Wall {
    Segment line;
    WallRule rule = WallRule::Normal;
};

/// The share of a pen that a plot gains at level 2.
struct PenPart {
    Rect area;
    std::vector<Segment> fences;
    /// Makeshift fences across the pen, each standing until the plot on that side has reached level 2.
    std::map<Side, Segment> barriers;
    std::vector<Point> wanderPoints;
    /// Where the avatar pays for level 2.
    Point upgradeZone{};
    /// The plot that must be complete before level 2 is offered.
    std::optional<Cell> upgradeAfter;
};

/// One square of land. All places are in world space.
struct Plot {
    static constexpr float WAY_WIDTH = 7;
    /// Half the width of the square mark of a price board.
    static constexpr float BOARD_ZONE_RADIUS = MarkSizes::STANDARD / 2;
    /// The node of a ground plot's baked model that holds its palms, shrubs, lamps and flowers.
    static constexpr std::string_view DRESSING_NODE = "Dressing";

    Cell cell;
    PlotKind kind = PlotKind::Ground;
    int altitude = 1;
    /// The side of the neighbour from which this plot is bought; none for the plot that the park starts with.
    std::optional<Side> source;

    std::vector<Floor> floors;
    /// Invisible blocks that keep the avatar on bridges, slopes and piers.
    std::vector<Solid> solids;
    /// Railings that always show: along bridges, slopes and piers, and beside the ways onto them.
    std::vector<Segment> rails;
    std::map<Side, Wall> walls;
    /// The wall that goes once the plot beyond it is bought, where the wall rules cannot say so.
    std::optional<Side> switchedWall;
    /// The middle of the zone in which the neighbour on a side is paid for.
    std::map<Side, Point> priceBoards;

    /// The number of the nest that this plot belongs to, or 0.
    int nest = 0;
    std::optional<PenPart> pen;

    std::string Id() const { return cell.Id(); }
    int Area() const { return AreaAt(cell.Center()); }
    int MaxLevel() const { return pen ? 2 : 1; }
    bool IsCrossing() const { return kind == PlotKind::Bridge || kind == PlotKind::Slope; }
    glm::vec3 Pivot() const { return AtHeight(cell.Center(), altitude == 2 ? ALTITUDE_STEP : 0); }
    float FloorHeight() const { return Pivot().y + FLOOR_HEIGHT; }
    /// The point on the topmost floor there, or on the plot's own level where it has no floor.
    glm::vec3 OnFloor(Point point) const;
};

} // namespace content::park
