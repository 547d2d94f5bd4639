#pragma once

#include "catalogue/park/Construction.h"
#include "catalogue/park/Plot.h"

namespace content::park {

/// A pen with its plots. It houses the species group of its number.
struct Nest {
    static constexpr float ZONE_RADIUS = MarkSizes::NEST / 2;

    int number = 0;
    /// In the order in which they are upgraded.
    std::vector<Cell> plots;
    Rect pen;
    /// A pool is filled with water, and the avatar cannot enter it. Other pens have fences low enough to hop.
    bool isPool = false;
    /// Only the group of its number may live here. Any other group may move into a nest that is not dedicated.
    bool dedicated = false;
    /// Where visitors count as arrived.
    Point checkPoint{};
    /// Group k opens with the nest's plot k.
    std::vector<std::vector<Point>> viewingSpots;
    /// Where the avatar collects, and opens the nest's dialog.
    Point zone{};

    std::string Id() const { return "nest_" + std::to_string(number); }
};

struct DigSite {
    /// Of its ring, as the game paints it.
    static constexpr float RADIUS = MarkSizes::DIG_SITE / 2;

    std::string id;
    Point place{};
    /// The species group in its first egg.
    int group = 0;
    bool rare = false;
};

/// A pier and the water in front of it. The pier itself is a floor of the shore plot.
struct Harbour {
    /// No ship may be larger, or it would touch its neighbours at their berths.
    static constexpr float SHIP_WIDTH = 1.9f;
    static constexpr float SHIP_LENGTH = 4.2f;

    Rect pier;
    std::vector<Stance> berths;
};

/// A paved way: only a look, and a hint to keep it clear. It is drawn wherever it runs over a floor.
struct Street {
    static constexpr float WIDTH = 3.4f;

    std::vector<Point> points;
};

/// One thing that a player pays for by standing on it.
struct Purchase {
    enum class Kind { Plot, PlotUpgrade, Construction };

    Kind kind = Kind::Plot;
    std::string id;
};

struct Park {
    std::vector<Plot> plots;
    /// By number from 1.
    std::vector<Nest> nests;
    std::vector<Construction> constructions;
    std::vector<DigSite> digSites;
    /// Of wharves 1, 2 and 3.
    std::vector<Harbour> harbours;
    std::vector<Street> streets;
    std::vector<Point> lostItemSpots;
    /// The lines on which the tutorial's arrow and the first missions' lead the keeper, who follows an arrow straight:
    /// from each of their places to the next, and from where he starts the game to each.
    std::vector<Segment> guidedWays;
    /// Everything that costs coins, in the order in which the prices lead a player through it.
    std::vector<Purchase> purchases;
    /// Pens, buildings, zones, dig sites and standing places: what scenery must keep off, besides the streets.
    std::vector<Rect> reserved;

    const Plot* FindPlot(Cell cell) const;
    /// These throw for what the park does not have.
    const Plot& PlotAt(Cell cell) const;
    Plot& PlotAt(Cell cell);
    const Construction& ConstructionById(std::string_view id) const;
    glm::vec3 OnFloor(Point point) const;

    /// Whether scenery of that radius may stand there without being in anyone's way.
    bool IsClear(Point point, float radius) const;
    bool IsOnStreet(Point point, float radius) const;
    bool IsOnGuidedWay(Point point, float radius) const;
};

inline constexpr Point AVATAR_START{0, 0};

/// An islet off the north shore, seen from the pens at the canyon's edge, where two wild animals roam outside the
/// nests, away from the visitors and the keeper. Its ground is at `FLOOR_HEIGHT`; the roaming animals keep within
/// `WILD_ISLE_RANGE` of its middle.
inline constexpr Point WILD_ISLE{80, 222};
inline constexpr float WILD_ISLE_RADIUS = 12;
inline constexpr float WILD_ISLE_RANGE = 7;

/// The park that the game ships with, laid out on first use.
const Park& ThePark();

} // namespace content::park
