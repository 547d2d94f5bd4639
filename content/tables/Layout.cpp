/*
 * Turns the park into JSON that says where things stand: plots, building models, the places where
 * visitors wait, harbours and a few single points. AddLayout is the way in and writes one table
 * for each of these topics. Parts of a plot are measured from the plot's pivot and parts of a
 * building from its own middle, while the tour, the harbours and the scene use world coordinates.
 * PlotLayout gathers what SideOf, PenOf and NestOf return, and Box and FloorBox do the geometry
 * below them. The park is read and not changed.
 */
#include "tables/Abilities.h"
#include "tables/Tables.h"

namespace content::tables {
namespace {

constexpr float WALL_THICKNESS = 0.5f;
constexpr float ZONE_HEIGHT = 4;

// The area gives the two ground axes, and bottom and top the third, so a solid from 2 to 6 has its
// centre at height 4 and is 4 high. The origin is taken from the centre alone, since a size is the
// same wherever it is measured from.
Json Box(const Solid& solid, glm::vec3 origin)
{
    return {{"center", Vector(AtHeight(solid.area.Center(), (solid.bottom + solid.top) / 2) - origin)},
            {"size", Vector(AtHeight(solid.area.Size(), solid.top - solid.bottom))}};
}

/// A slab whose top is the floor. It reaches a centimetre past its own area, so that the floors of neighbouring
/// plots overlap, rather than meet at a crack that the tables' rounding may open. A slope reaches out only at its
/// foot, where it goes on under its neighbour: at its head it would stand out as a lip.
Json FloorBox(const Floor& floor, glm::vec3 origin)
{
    constexpr float THICKNESS = 2;
    constexpr float OVERLAP = 0.01f;
    const Point size = floor.area.Size();
    // The sign matters: it is negative when the floor falls towards its max side, and the angle,
    // the foot and the rotation below all follow it.
    const float rise = floor.heightAtMax - floor.heightAtMin;
    const float run = floor.tiltsAlongX ? size.x : size.y;
    const float angle = std::atan2(rise, run);
    const glm::vec3 uphill = floor.tiltsAlongX ? glm::vec3{1, 0, 0} : glm::vec3{0, 0, 1};
    const glm::vec3 across = glm::vec3{1, 0, 1} - uphill;
    const glm::vec3 normal = glm::vec3{0, std::cos(angle), 0} - uphill * std::sin(angle);
    const glm::vec3 along = uphill * std::cos(angle) + glm::vec3{0, std::sin(angle), 0};
    const float reach = rise == 0 ? 2 * OVERLAP : OVERLAP;
    const float footward = rise > 0 ? -1.0f : rise < 0 ? 1.0f : 0.0f;
    // Moving the centre by half the reach towards the foot leaves the head where it was. A flat
    // floor has no foot, so footward is zero and it grows evenly at both ends.
    const glm::vec3 top = AtHeight(floor.area.Center(), floor.heightAtMin + rise / 2) + along * (footward * reach / 2);
    // The centre lies half a thickness under the surface along the normal, not straight down, or a
    // tilted slab's top would miss the floor. The size trades the level run for the length of the
    // slope: a run of 4 and a rise of 3 make 5, so 1 is added, and then the reach. A slope along x
    // turns about z, and one along z turns about x the other way round.
    return {{"center", Vector(top - normal * (THICKNESS / 2) - origin)},
            {"size", Vector(AtHeight(size, THICKNESS) + uphill * (std::hypot(rise, run) - run + reach) +
                            across * (2 * OVERLAP))},
            {"rotation", Vector(glm::degrees(angle) * glm::vec3{-uphill.z, 0, uphill.x})}};
}

// A fence is a line without width, so its bounds are grown a little to give the box some
// thickness.
Json HopBox(const Plot& plot, const Segment& fence)
{
    constexpr float FENCE_HEIGHT = 1.2f;
    return Box({fence.Bounds().Grown(0.15f), plot.FloorHeight(), plot.FloorHeight() + FENCE_HEIGHT}, plot.Pivot());
}

Json SideOf(const Plot& plot, Side side)
{
    // Tall enough for the top of a slope and the foot of a beach.
    const Segment edge = EdgeOf(plot.cell.Bounds(), side);
    // One end of the edge is moved inwards, so the bounds of the slanted line become a strip of
    // WALL_THICKNESS inside the plot. Neighbouring plots thus keep their walls on their own
    // ground.
    const Solid wall{Segment{edge.from, edge.to - Outward(side) * WALL_THICKNESS}.Bounds(), plot.Pivot().y - 1,
                     plot.FloorHeight() + ALTITUDE_STEP + 5};
    // The rule is looked up with at(), so a plot needs an entry in walls for each of the SIDES. A
    // price board may be missing, and then its key is left out.
    Json json{{"wall", Box(wall, plot.Pivot())}, {"wallRule", plot.walls.at(side).rule}};
    if (const auto board = plot.priceBoards.find(side); board != plot.priceBoards.end())
        json["priceBoard"] = Vector(plot.OnFloor(board->second) - plot.Pivot());
    return json;
}

// The plot must have a pen, and its nest number counts from one. A nest may spread over several
// plots, so this describes the part of the pen on this plot.
Json PenOf(const Park& park, const Plot& plot)
{
    const PenPart& part = *plot.pen;
    const Nest& nest = park.nests[plot.nest - 1];
    const glm::vec3 pivot = plot.Pivot();
    const float floor = plot.FloorHeight();
    // "solids" and "fences" are there even when empty. "barriers" and "wanderPoints" appear with
    // their first entry, so a reader must allow for their absence.
    Json json{{"nest", nest.Id()},
              {"upgradeZone", Vector(plot.OnFloor(part.upgradeZone) - pivot)},
              {"previewZone", Box({Rect::Square(part.upgradeZone, 4), floor, floor + ZONE_HEIGHT}, pivot)},
              {"solids", Json::array()},
              {"fences", Json::array()}};
    // A pool is blocked as a whole, while another pen is closed by its separate fences.
    if (nest.isPool) {
        json["solids"].push_back(Box({part.area, floor, floor + ZONE_HEIGHT}, pivot));
    } else {
        for (const Segment& fence : part.fences)
            json["fences"].push_back(HopBox(plot, fence));
    }
    for (const auto& [side, line] : part.barriers) {
        json["barriers"].push_back({{"node", "Barrier" + std::string(NameOf(side))},
                                    {"until", plot.cell.Neighbour(side).Id()},
                                    {"box", HopBox(plot, line)}});
    }
    for (const Point point : part.wanderPoints)
        json["wanderPoints"].push_back(Vector(plot.OnFloor(point) - pivot));
    return json;
}

// The positions count from the pivot of the plot passed in, so the result has to be stored with
// that same plot.
Json NestOf(const Plot& plot, const Nest& nest)
{
    constexpr float OUTER_MARGIN = 6;
    constexpr float BILLBOARD_HEIGHT = 6.5f;
    const glm::vec3 zone = plot.OnFloor(nest.zone) - plot.Pivot();
    const float floor = plot.FloorHeight();
    return {{"id", nest.Id()},
            {"innerZone", Vector(zone)},
            {"outerZone", Box({nest.pen.Grown(OUTER_MARGIN), floor, floor + ZONE_HEIGHT}, plot.Pivot())},
            {"billboard", Vector(zone + glm::vec3{0, BILLBOARD_HEIGHT, 0})}};
}

Json PlotLayout(const Park& park, const Plot& plot)
{
    const glm::vec3 pivot = plot.Pivot();
    Json json{{"floors", Json::array()}, {"solids", Json::array()}, {"digSites", Json::array()}};
    for (const Floor& floor : plot.floors)
        json["floors"].push_back(FloorBox(floor, pivot));
    for (const Solid& solid : plot.solids)
        json["solids"].push_back(Box(solid, pivot));
    for (const Side side : SIDES)
        json["sides"][NameOf(side)] = SideOf(plot, side);
    if (plot.switchedWall)
        json["switch"] = {{"side", NameOf(*plot.switchedWall)}, {"plot", plot.cell.Neighbour(*plot.switchedWall).Id()}};
    // Dig sites are listed for the whole park, so each plot picks those whose place falls in its
    // own cell.
    for (const DigSite& site : park.digSites) {
        if (Cell::At(site.place) == plot.cell)
            json["digSites"].push_back({{"id", site.id}, {"position", Vector(plot.OnFloor(site.place) - pivot)}});
    }
    if (plot.pen) {
        json["pen"] = PenOf(park, plot);
        // Each plot with a pen has its own "pen", but the nest itself is written once, with the
        // first of its plots. Otherwise a nest over three plots would appear three times.
        if (const Nest& nest = park.nests[plot.nest - 1]; nest.plots.front() == plot.cell)
            json["nest"] = NestOf(plot, nest);
    }
    return json;
}

// The stage changes the model file and nothing else: solids and zone are the same at each stage.
Json BuildingModel(const Park& park, const Construction& construction, int stage)
{
    constexpr float SOLID_HEIGHT = 4;
    const glm::vec3 root = construction.root;
    Json json{{"kind", "building"},
              {"file", "Models/Constructions/" + construction.Model(stage)},
              {"function", construction.function},
              {"theme", construction.theme},
              {"solids", Json::array()}};
    for (const Rect& solid : construction.solids)
        json["solids"].push_back(Box({solid, root.y, root.y + SOLID_HEIGHT}, root));
    // These buildings must have an interaction zone, as it is read here without a test.
    if (construction.function == Function::TaskBoard || construction.storePage)
        json["zone"] = Vector(park.OnFloor(*construction.interactionZone) - root);
    if (construction.storePage)
        json["storePage"] = *construction.storePage;
    return json;
}

// CashingTime puts a person at the counter, so the building must have one. UnitGains gets the menu
// board, and any other impact the coin chest.
Json AbilityModel(const Construction& building, Impact impact)
{
    constexpr Point PROP_FROM_CORNER{0.6f, -0.7f};
    if (impact == Impact::CashingTime) {
        const Stance& stand = building.counter->attendant;
        return {{"kind", "attendant"},
                {"file", "Models/People/Attendant"},
                {"position", Vector(stand.position - building.root)},
                {"yaw", stand.yaw}};
    }
    const bool isMenu = impact == Impact::UnitGains;
    // Counted from the middle of the footprint, the prop stands 0.6 in from the side and 0.7 out
    // in front. A footprint of 10 by 8 gives (-4.4, -4.7) for the menu board, and the chest
    // mirrors it at x = 4.4, so the two do not collide.
    const Point corner = -building.footprint.Size() / 2.0f + PROP_FROM_CORNER;
    return {{"kind", "prop"},
            {"file", "Models/Constructions/" + std::string(isMenu ? MENU_BOARD_PROP : COIN_CHEST_PROP)},
            {"position", Vector({isMenu ? corner.x : -corner.x, 0, corner.y})},
            {"yaw", 0}};
}

// The table is keyed by model name, so where two entries share a name the later one replaces the
// earlier.
Json Models(const Park& park)
{
    Json models;
    for (const Construction& construction : park.constructions) {
        for (int stage = 1; stage <= Construction::STAGE_COUNT; ++stage)
            models[construction.Model(stage)] = BuildingModel(park, construction, stage);
        if (!construction.Earns())
            continue;
        for (const Ability& ability : AbilitiesOf(construction)) {
            if (!ability.model.empty())
                models[ability.model] = AbilityModel(construction, ability.impact);
        }
    }
    return models;
}

Json Places(const Park& park, const std::vector<Point>& points)
{
    Json places = Json::array();
    for (const Point point : points)
        places.push_back(Vector(park.OnFloor(point)));
    return places;
}

// A line with an exit makes a ride, and one without makes a shop; a construction with no line is
// left out. The viewing spots of a nest stay in their groups, as one list for each group.
Json Tour(const Park& park)
{
    Json tour;
    for (const Construction& construction : park.constructions) {
        if (const auto& line = construction.line; line && line->exit) {
            tour["rides"][construction.id] = {{"checkInPlaces", Places(park, line->places)},
                                              {"ridePlaces", Places(park, line->ridePlaces)}};
        } else if (line) {
            tour["shops"][construction.id] = Places(park, line->places);
        }
    }
    for (const Nest& nest : park.nests) {
        for (const std::vector<Point>& group : nest.viewingSpots)
            tour["nests"][nest.Id()].push_back(Places(park, group));
    }
    return tour;
}

Json Harbours(const Park& park)
{
    // The camera turns to the ships once the avatar is well out on the pier.
    constexpr float LANDING_DEPTH = 3;
    Json harbours;
    for (const Harbour& harbour : park.harbours) {
        // The strip is cut off at the pier's max side, the landward end: a pier from -30 to -10
        // gets a zone from -30 to -13.
        const Rect outerPier{harbour.pier.min, harbour.pier.max - Point{0, LANDING_DEPTH}};
        Json json{{"zone", Box({outerPier, FLOOR_HEIGHT, FLOOR_HEIGHT + ZONE_HEIGHT}, {})}};
        for (const Stance& berth : harbour.berths)
            json["berths"].push_back({{"position", Vector(berth.position)}, {"yaw", berth.yaw}});
        harbours.push_back(json);
    }
    return {{"harbours", harbours}};
}

Json Scene(const Park& park)
{
    // The park must contain a research building with an interaction zone, since the result of the
    // search is used directly.
    const auto research = std::ranges::find(park.constructions, Function::Research, &Construction::function);
    Json points{{"anp_research_center", Vector(park.OnFloor(*research->interactionZone))}};
    for (const Nest& nest : park.nests)
        points["anp_" + nest.Id()] = Vector(park.OnFloor(nest.zone));
    const Json wildIsle{{"center", Vector(AtHeight(WILD_ISLE, FLOOR_HEIGHT))}, {"range", WILD_ISLE_RANGE}};
    return {{"avatarStart", Vector(park.OnFloor(AVATAR_START))}, {"guidePoints", points}, {"wildIsle", wildIsle}};
}

} // namespace

void AddLayout(Tables& tables, const Park& park)
{
    for (const Plot& plot : park.plots)
        tables["Layout/Plots"][plot.Id()] = PlotLayout(park, plot);
    tables["Layout/Models"] = Models(park);
    tables["Layout/Tour"] = Tour(park);
    tables["Layout/Harbours"] = Harbours(park);
    tables["Layout/Scene"] = Scene(park);
}

} // namespace content::tables
