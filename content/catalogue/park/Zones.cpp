#include <algorithm>
#include <stdexcept>

#include "catalogue/park/SitePlan.h"
#include "catalogue/park/Stages.h"

namespace content::park {
namespace {

constexpr float WALL_CLEARANCE = 0.6f;
constexpr float VISITOR_RADIUS = 0.8f;
constexpr float ZONE_RADIUS = Construction::ZONE_RADIUS;
/// From a plot's edge to the middle of a price board's mark, which thus reaches to the edge.
constexpr float BOARD_INSET = 1.5f;
/// Along its edge, from the plot's corner to the middle of a price board, wherever it can be seen there.
constexpr float BOARD_CORNER_ROOM = 2.2f;

// The tutorial's arrows point at these.
constexpr Point TUTORIAL_GATE_ZONE{0, 15.58f};
constexpr Point TUTORIAL_DECORATION_ZONE{4, 24.4f};
constexpr Point TUTORIAL_NEST_ZONE{-1.94f, 34.16f};
constexpr Point TUTORIAL_DIG_SITE{-5.96f, 38.08f};
constexpr Point TUTORIAL_UPGRADE_ZONES[] = {{4.66f, 39.1f}, {17.78f, 39.06f}};
const std::map<Cell, Point> TUTORIAL_BOARDS{{{1, 0}, {0, 7.39f}}, {{2, 0}, {0, 25.17f}}, {{2, 1}, {7.39f, 32.8f}}};
/// The first nest's other eggs lie on plots that come after the tutorial, so that merging is taught after it.
const std::vector<Cell> FIRST_NEST_DIG_PLOTS{{3, 0}, {2, -1}, {3, 1}, {2, 2}};
constexpr Point RESPAWN_POINT{-3.2f, -7.5f};

Rect Inside(Cell cell)
{
    return cell.Bounds().Grown(-WALL_CLEARANCE);
}

class ZonePlacer {
public:
    explicit ZonePlacer(Park& park) : park(park), outdoors(park), inPens(park) {}

    void PlaceAll()
    {
        ReserveFixedPlaces();
        for (Plot& plot : park.plots)
            PlacePriceBoard(plot);
        for (Nest& nest : park.nests)
            PlaceNest(nest);
        for (Construction& construction : park.constructions)
            PlaceZonesOf(construction);
        for (const Nest& nest : park.nests)
            PlaceDigSites(nest);
        park.guidedWays = GuidedWays();
        PlaceLostItemSpots();
        park.reserved = outdoors.Everything();
    }

private:
    void ReserveFixedPlaces()
    {
        for (const Rect& area : park.reserved)
            outdoors.Take(area);
        for (const Nest& nest : park.nests)
            outdoors.Take(nest.pen);
        for (const Construction& construction : park.constructions)
            Reserve(construction);
        for (const Point zone : {TUTORIAL_GATE_ZONE, TUTORIAL_DECORATION_ZONE, RESPAWN_POINT, AVATAR_START})
            outdoors.Take(Rect::Square(zone, ZONE_RADIUS));
        outdoors.Take(Rect::Square(TUTORIAL_NEST_ZONE, Nest::ZONE_RADIUS));
        outdoors.Take(Rect::Square(TUTORIAL_DIG_SITE, DigSite::RADIUS));
    }

    void Reserve(const Construction& construction)
    {
        (construction.nest > 0 ? inPens : outdoors).Take(construction.footprint);
        // The camera looks north, so a building hides the ground behind it as far as its height reaches: beyond its
        // back if it is as high there, beyond its middle if only that is, and less far where only a spire is. The
        // tables' checks look past the baked models themselves.
        const Rect& footprint = construction.footprint;
        const float hidden = construction.Height() / std::tan(glm::radians(MarkSizes::VIEW_PITCH));
        const Point back{footprint.min.x, footprint.max.y};
        constexpr float SPIRE = 0.75f;
        shadows[0].push_back({back, {footprint.max.x, footprint.max.y + hidden}});
        shadows[1].push_back({back, {footprint.max.x, footprint.Center().y + hidden}});
        shadows[2].push_back({back, {footprint.max.x, footprint.Center().y + hidden * SPIRE}});
        if (const auto& booth = construction.booth) {
            constexpr float BOOTH_HEIGHT = 3.5f;
            const float behind = BOOTH_HEIGHT / std::tan(glm::radians(MarkSizes::VIEW_PITCH));
            for (auto& depth : shadows)
                depth.push_back({{booth->min.x, booth->max.y}, {booth->max.x, booth->max.y + behind}});
        }
        if (construction.booth)
            outdoors.Take(*construction.booth);
        for (const float x : construction.wickets)
            outdoors.Discourage({{x - VISITOR_RADIUS, 4}, {x + VISITOR_RADIUS, 17}});
        if (HasFixedZones(construction)) {
            outdoors.Take(Rect::Square(*construction.interactionZone, construction.InteractionRadius()));
            if (construction.counter)
                outdoors.Discourage(Rect::Square(construction.counter->checkInZone, ZONE_RADIUS));
        }
        if (const auto& line = construction.line) {
            for (const auto& places : {line->places, line->ridePlaces, {line->checkPoint}}) {
                for (const Point place : places)
                    outdoors.Discourage(Rect::Square(place, VISITOR_RADIUS));
            }
        }
    }

    static bool HasFixedZones(const Construction& construction)
    {
        const Function function = construction.function;
        return construction.interactionZone &&
               (function == Function::Gate || function == Function::Wharf || function == Function::Research);
    }

    /// Puts the zone in which `plot` is bought on the edge of its source.
    void PlacePriceBoard(const Plot& plot)
    {
        if (!plot.source)
            return;
        Plot& source = park.PlotAt(plot.cell.Neighbour(*plot.source));
        const Side side = Opposite(*plot.source);
        const Point middle = source.cell.Center() + Outward(side) * (CELL_SIZE / 2 - BOARD_INSET);
        const auto fixed = TUTORIAL_BOARDS.find(plot.cell);
        if (fixed != TUTORIAL_BOARDS.end() || plot.IsCrossing() || source.IsCrossing()) {
            source.priceBoards[side] = fixed != TUTORIAL_BOARDS.end() ? fixed->second : middle;
            outdoors.Take(Rect::Square(source.priceBoards[side], Plot::BOARD_ZONE_RADIUS));
            return;
        }
        // Standing on a street costs a board little, for it goes as soon as the street leads on. It keeps off the
        // corners, where it would crowd the boards of the sides beside it, unless only there is it in sight.
        const Point along = glm::abs(Point{Outward(side).y, Outward(side).x});
        const auto strip = [&](float fromCorner) {
            const Point reach = along * (CELL_SIZE / 2 - fromCorner);
            return Rect{middle - reach, middle + reach}.Grown(Plot::BOARD_ZONE_RADIUS);
        };
        const std::array strips{strip(BOARD_CORNER_ROOM), strip(Plot::BOARD_ZONE_RADIUS)};
        source.priceBoards[side] = ClaimMark(outdoors, middle, Plot::BOARD_ZONE_RADIUS, std::span(strips).first(1),
                                             "the board of " + plot.Id(), std::span(strips).last(1));
    }

    void PlaceNest(Nest& nest)
    {
        const Cell first = nest.plots.front();
        const Rect front = park.PlotAt(first).pen->area;
        nest.zone = nest.number == 1 ? TUTORIAL_NEST_ZONE
                                     : ClaimMark(outdoors, glm::clamp(nest.checkPoint, front.min, front.max),
                                                 Nest::ZONE_RADIUS, std::array{Inside(first)}, nest.Id());
        for (std::size_t i = 0; i < nest.plots.size(); ++i) {
            PlaceUpgradeZone(nest, i);
            PlaceViewingSpots(nest, i);
        }
    }

    void PlaceUpgradeZone(const Nest& nest, std::size_t index)
    {
        const Cell cell = nest.plots[index];
        PenPart& part = *park.PlotAt(cell).pen;
        if (nest.isPool) {
            // The avatar must not be left standing in the water.
            outdoors.Take(part.area.Grown(0.7f));
            part.upgradeZone =
                ClaimMark(outdoors, part.area.Center(), ZONE_RADIUS, std::array{Inside(cell)}, cell.Id());
            return;
        }
        part.upgradeZone = nest.number == 1 ? TUTORIAL_UPGRADE_ZONES[index] : part.area.Center();
        inPens.Take(Rect::Square(part.upgradeZone, ZONE_RADIUS));
    }

    /// The free places along the fences of a plot, nearest to the visitors' check point first.
    std::vector<Point> PlacesAtFences(const Nest& nest, Cell cell) const
    {
        constexpr float FENCE_DISTANCE = 1.6f;
        constexpr float SPACING = 2.1f;
        std::vector<Point> places;
        for (const Side side : SIDES) {
            const Segment edge = EdgeOf(nest.pen.Grown(FENCE_DISTANCE), side);
            const int count = static_cast<int>(glm::distance(edge.from, edge.to) / SPACING);
            for (int i = 1; i < count; ++i) {
                const Point place = glm::mix(edge.from, edge.to, static_cast<float>(i) / static_cast<float>(count));
                if (cell.Bounds().Grown(-VISITOR_RADIUS).Contains(place) &&
                    outdoors.IsFree(Rect::Square(place, VISITOR_RADIUS)) && std::ranges::count(spots, place) == 0)
                    places.push_back(place);
            }
        }
        std::ranges::stable_sort(places, {}, [&](Point place) { return glm::distance(place, nest.checkPoint); });
        return places;
    }

    /// Spots go on the plot that opens them, or else on those before it.
    void PlaceViewingSpots(Nest& nest, std::size_t group)
    {
        for (Point& spot : nest.viewingSpots[group]) {
            std::vector<Point> places;
            for (std::size_t i = group + 1; i-- > 0 && places.empty();)
                places = PlacesAtFences(nest, nest.plots[i]);
            if (places.empty())
                throw std::runtime_error("The layout leaves no room for the viewing spots of " + nest.Id());
            spot = places.front();
            spots.push_back(spot);
            outdoors.Discourage(Rect::Square(spot, VISITOR_RADIUS));
        }
    }

    void PlaceZonesOf(Construction& construction)
    {
        std::vector<Rect> regions;
        for (const Cell cell : construction.neededPlots) {
            // The plot from which a needed one is bought is sure to be there too.
            const std::optional<Side> source = park.PlotAt(cell).source;
            for (const Cell usable : {cell, source ? cell.Neighbour(*source) : cell}) {
                const Plot& plot = park.PlotAt(usable);
                if (plot.kind == PlotKind::Ground && plot.FloorHeight() == construction.root.y)
                    regions.push_back(Inside(usable));
            }
        }
        const auto claim = [&](Point wish, float radius = ZONE_RADIUS) {
            return ClaimMark(outdoors, wish, radius, regions, construction.id);
        };

        if (construction.interactionZone && !HasFixedZones(construction)) {
            if (construction.counter)
                construction.counter->checkInZone = claim(construction.counter->checkInZone);
            construction.interactionZone = claim(*construction.interactionZone, construction.InteractionRadius());
        }
        if (construction.id == ConstructionId("1_damen1"))
            construction.unlockZone = TUTORIAL_GATE_ZONE;
        else if (construction.id == ConstructionId("2_lu1_0"))
            construction.unlockZone = TUTORIAL_DECORATION_ZONE;
        else if (construction.interactionZone)
            construction.unlockZone = *construction.interactionZone;
        else if (construction.nest > 0)
            construction.unlockZone = claim(construction.footprint.Center());
    }

    /// Enough common eggs to fill the nest or to merge up to level 3, and a rare one last.
    void PlaceDigSites(const Nest& nest)
    {
        constexpr std::size_t SITE_COUNT = 5;
        for (std::size_t i = 0; i < SITE_COUNT; ++i) {
            const bool rare = i + 1 == SITE_COUNT;
            // A pool's narrow bank has room for few sites, so the rest lie on the way to it.
            if (nest.isPool && i + nest.plots.size() < SITE_COUNT)
                AddDigSite(nest, nest.plots.front().Neighbour(*park.PlotAt(nest.plots.front()).source), rare);
            else if (nest.isPool)
                AddDigSite(nest, nest.plots[i + nest.plots.size() - SITE_COUNT], rare);
            else if (nest.number > 1)
                AddDigSite(nest, rare ? nest.plots.back() : nest.plots[i * nest.plots.size() / SITE_COUNT], rare);
            else if (i > 0)
                AddDigSite(nest, FIRST_NEST_DIG_PLOTS[i - 1], rare);
            else
                park.digSites.push_back({"relic_2_0", TUTORIAL_DIG_SITE, nest.number});
        }
    }

    void AddDigSite(const Nest& nest, Cell cell, bool rare)
    {
        const auto earlier =
            std::ranges::count(park.digSites, cell, [](const DigSite& site) { return Cell::At(site.place); });
        const std::string id = "relic_" + cell.Key() + (earlier > 0 ? "_" + std::to_string(earlier + 1) : "");
        const auto& part = park.PlotAt(cell).pen;
        // A pool's bank is narrow, and a ring on it may come nearer the plot's edge than elsewhere.
        const Rect bank = part && nest.isPool ? cell.Bounds().Grown(-WALL_CLEARANCE / 2) : Inside(cell);
        const Point place = part && !nest.isPool
                                ? ClaimMark(inPens, earlier % 2 == 0 ? part->area.max : part->area.min, DigSite::RADIUS,
                                            std::array{part->area.Grown(-WALL_CLEARANCE / 2)}, id)
                                : ClaimMark(outdoors, cell.Center(), DigSite::RADIUS, std::array{bank}, id);
        park.digSites.push_back({id, place, nest.number, rare});
    }

    std::vector<Segment> GuidedWays() const
    {
        const std::vector<Point> stops = GuidedStops();
        std::vector<Segment> ways;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // A game starts again where the first one did, and the arrow leads from there.
            ways.push_back({AVATAR_START, stops[i]});
            if (i > 0)
                ways.push_back({stops[i - 1], stops[i]});
        }
        return ways;
    }

    /// The tutorial's targets in turn, then the zones to which the first missions' trace buttons lead.
    std::vector<Point> GuidedStops() const
    {
        const Construction& gate = park.ConstructionById(ConstructionId("1_damen1"));
        const Construction& wharf = park.ConstructionById(ConstructionId("3_matou1"));
        const Construction& shop = park.ConstructionById(ConstructionId("3_dian1"));
        return {AVATAR_START,
                TUTORIAL_BOARDS.at({1, 0}),
                TUTORIAL_GATE_ZONE,
                TUTORIAL_BOARDS.at({2, 0}),
                TUTORIAL_DIG_SITE,
                TUTORIAL_UPGRADE_ZONES[0],
                TUTORIAL_NEST_ZONE,
                gate.counter->checkInZone,
                TUTORIAL_BOARDS.at({2, 1}),
                TUTORIAL_UPGRADE_ZONES[1],
                TUTORIAL_NEST_ZONE,
                TUTORIAL_DECORATION_ZONE,
                *gate.interactionZone,
                TUTORIAL_NEST_ZONE,
                *gate.interactionZone,
                *wharf.interactionZone,
                *shop.interactionZone};
    }

    /// A find lies where the keeper turns aside to take it: off the streets and off the guided way, with room to pass
    /// it. A plot that has no such room gets none.
    void PlaceLostItemSpots()
    {
        constexpr float ITEM_RADIUS = MarkSizes::PICKUP_REACH;
        /// Beyond the touch, for a walker who strays a little from his line.
        constexpr float PASSING_ROOM = 1.5f;
        constexpr float ASIDE = ITEM_RADIUS + MarkSizes::KEEPER_RADIUS + PASSING_ROOM;
        const auto isAside = [this](Point point) {
            return !park.IsOnStreet(point, ASIDE) && !park.IsOnGuidedWay(point, ASIDE);
        };
        for (const Plot& plot : park.plots) {
            if (plot.kind != PlotKind::Ground || plot.pen || plot.cell.row <= 0)
                continue;
            // A find hidden behind a building is better not found at all.
            const auto inSight = [&](Point point) { return isAside(point) && IsInSight(point, ITEM_RADIUS); };
            const auto spot = outdoors.TryClaim(plot.cell.Center() - Point{0, 3}, ITEM_RADIUS,
                                                std::array{Inside(plot.cell)}, inSight);
            if (spot)
                park.lostItemSpots.push_back(*spot);
        }
    }

    bool IsInSight(Point point, float radius, std::size_t depth = 0) const
    {
        return std::ranges::none_of(shadows[depth],
                                    [&](const Rect& shadow) { return shadow.Overlaps(Rect::Square(point, radius)); });
    }

    /// Takes room for a mark in `regions`, out of the buildings' deepest shadows where there is such room, else out
    /// of shallower ones; then likewise in `elsewhere`; and else in `regions` all the same.
    Point ClaimMark(SitePlan& plan, Point wish, float radius, std::span<const Rect> regions, std::string_view purpose,
                    std::span<const Rect> elsewhere = {}) const
    {
        for (const auto within : {regions, elsewhere}) {
            for (std::size_t depth = 0; depth < shadows.size() && !within.empty(); ++depth) {
                const auto inSight = [&](Point point) { return IsInSight(point, radius, depth); };
                if (const auto claimed = plan.TryClaim(wish, radius, within, inSight))
                    return *claimed;
            }
        }
        return plan.Claim(wish, radius, regions, purpose);
    }

    Park& park;
    SitePlan outdoors;
    SitePlan inPens;
    std::vector<Point> spots;
    /// What the buildings may hide from the camera, from the most to the least.
    std::array<std::vector<Rect>, 3> shadows;
};

} // namespace

void PlaceZones(Park& park)
{
    ZonePlacer(park).PlaceAll();
}

} // namespace content::park
