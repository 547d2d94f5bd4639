/*
 * Turns tables of shops, rides and services, with the wharves, gates and flower bed of Entrance,
 * into the park's constructions. LayOutBuildings collects them in a local list, puts that at the
 * front of the park's own, and only then links by id those that need one another. Each maker
 * starts from Building, which sets the common fields and the plots under the footprint, and then
 * changes what its function needs. The land must be laid out first, because the wharves take their
 * piers from park.harbours. In a Point, y is the world's z, and south is toward smaller values.
 */
#include <algorithm>
#include <cmath>

#include "catalogue/park/Stages.h"

namespace content::park {
namespace {

using Path = std::vector<Point>;

constexpr float FACING_SOUTH = 180;
constexpr Point SHOP_SIZE{6.4f, 5.6f};
constexpr Point BOOTH_SIZE{4, 2.4f};
// Ten places, 2 apart, take up 18 units of path; a shorter path gives a shorter line.
constexpr std::size_t LINE_LENGTH = 10;

struct ShopPlan {
    std::string_view name;
    std::string_view theme;
    Point center;
    Point checkPoint;
    Point wicket;
    /// The line stands along this, from its head.
    Path path;
    // Two rows override this in their last column: "HotDog" has 11 places, "Hat" has 9.
    std::size_t placeCount = LINE_LENGTH;
};

// Unlike shops, rides differ in footprint. The wicket belongs to the ticket booth, whose rectangle
// Ride derives from it.
struct RidePlan {
    std::string_view name;
    std::string_view theme;
    Rect footprint;
    Point checkPoint;
    Point wicket;
    Point exit;
    Path wicketPath;
    Path ridePath;
};

struct ServicePlan {
    std::string_view name;
    Function function;
    std::string_view theme;
    Point center;
    Point size;
};

// clang-format off
std::vector<ShopPlan> ShopPlans()
{
    // Each path starts south of its wicket, since the counter fills the south side. The empty path
    // of the first row makes Shop take FIRST_SHOP_LINE instead.
    return {
        {"3_dian1",     "IceCream",    {5.2, 68},       {0.33, 62.16},     {6.13, 65.57},    {}},
        {"4_dian3",     "Burger",      {-20.25, 94.3},  {-16.45, 86.38},   {-20.25, 93.13},  {{-20.25, 90.2}, {-20.25, 88.2}, {-18.6, 87}, {0, 87}}},
        {"5_dian2",     "Balloon",     {39, 77},        {34.64, 69.83},    {39, 75.22},      {{39, 73}, {19, 73}}},
        {"4_dian4",     "Juice",       {-4.8, 165.4},   {-7.23, 156.69},   {-4.8, 164.75},   {{-4.5, 161}, {-4.5, 141}}},
        {"6_dian6",     "Popcorn",     {1.78, 193.5},   {3.4, 183.76},     {1.78, 191.7},    {{1.78, 189.35}, {1.78, 169.35}}},
        {"6_dian5",     "Doughnut",    {17.39, 162.8},  {24.64, 158.93},   {17.39, 160.8},   {{17.39, 158.6}, {17.39, 156.6}, {36, 156.6}}},
        {"6_dian7p3",   "Cocoa",       {-86.24, 70.6},  {-96.5, 66.88},    {-86.24, 68.59},  {{-86.24, 66.4}, {-86.24, 64.4}, {-96.24, 64.4}, {-96.24, 74}}},
        {"7_dian8p3",   "Pizza",       {-48.9, 176.6},  {-63.4, 170.8},    {-48.9, 174.59},  {{-49.6, 172.5}, {-69.6, 172.5}}},
        {"10_dian9p3",  "Cake",        {-106.8, 212},   {-105.01, 198.65}, {-106.8, 210.07}, {{-106.8, 207.8}, {-106.8, 205.8}, {-105.6, 204.2}, {-105.6, 188}}},
        {"11_dian10p3", "Gem",         {-145.14, 136.6},{-135, 131.16},    {-145.14, 133.7}, {{-145.14, 131.7}, {-143.6, 130.4}, {-125, 130.4}}},
        {"11_dian11p3", "Gift",        {-147.2, 199.5}, {-136.11, 197.35}, {-147.22, 197.5}, {{-147.22, 195.3}, {-147.22, 193.3}, {-129, 193.3}}},
        {"7_dian12p2",  "HotDog",      {147.15, 74.5},  {136, 64.3},       {147.15, 72.5},   {{147.15, 70.3}, {147.15, 66.3}, {135.15, 66.3}, {135.15, 74}}, 11},
        {"7_dian13p2",  "Hat",         {88.04, 155},    {79.74, 159.78},   {88.04, 153.02},  {{88.04, 150.8}, {88.04, 148.8}, {94.04, 148.8}, {94.04, 138}}, 9},
        {"8_dian14p2",  "Taco",        {58.3, 103},     {75.16, 93.15},    {58.3, 99.99},    {{58.3, 98.9}, {79, 98.9}}},
        {"8_dian15p2",  "Melon",       {111.03, 2},     {115.98, -4.93},   {111.03, 0.49},   {{111.5, -3}, {131.5, -3}}},
        {"9_dian16p2",  "Camera",      {108.5, 199.7},  {101.58, 185.9},   {108.5, 197.7},   {{108.5, 195.5}, {108.5, 193.5}, {107, 192.2}, {107, 175}}},
        {"10_dian17p2", "CandyFloss",  {137.2, 111.6},  {133.97, 98.67},   {136, 110.6},     {{136, 107}, {136, 87}}},
    };
}

std::vector<RidePlan> RidePlans()
{
    // A footprint is its min corner, then its max corner. The first path is the line before the
    // booth, the second the line before the ride; each is longer than 18, so both hold ten places.
    return {
        {"3_haidaochuan1", "PirateShip", {{-58, 33}, {-43.5, 41}}, {-29.25, 30.97}, {-34.6, 33.6}, {-33.3, 41.5},
         {{-34.6, 31.4}, {-34.6, 29.4}, {-16, 29.4}},
         {{-41.5, 33.2}, {-41.5, 41.2}, {-39.3, 41.2}, {-39.3, 31}}},
        {"10_shuihuati01", "WaterSlide", {{155.5, 134}, {167.5, 147}}, {143.91, 148.1}, {154.27, 153}, {163, 104.1},
         {{154.27, 150.7}, {152.6, 149.6}, {134, 149.6}},
         {{153, 144.25}, {145, 144.25}, {145, 142.05}, {155, 142.05}}},
        {"11_motianlun01", "FerrisWheel", {{-136, 215}, {-120, 221}}, {-133.06, 199.72}, {-142, 206.3}, {-134.7, 212},
         {{-142, 204}, {-140.6, 202.6}, {-122, 202.6}},
         {{-131.5, 213.4}, {-123.5, 213.4}, {-123.5, 211.2}, {-132.5, 211.2}}},
    };
}

// Rows may share a function and a theme, but the first column must be unique, as it becomes the id
// by which Require finds a construction.
constexpr ServicePlan SERVICE_PLANS[] = {
    {"3_research",   Function::Research,   "ResearchCentre",   {-15, 39.5},   {9, 7}},
    {"4_management", Function::Management, "ManagementCentre", {17.8, 57.5},  {9, 7}},
    {"4_tasks",      Function::TaskBoard,  "TaskBoard",        {13, 77.5},    {4, 1}},
    {"4_mail",       Function::Mail,       "Mailbox",          {7, 58},       {1.4, 1.4}},
    {"5_tingjiping", Function::Helipad,    "Helipad",          {38, 38.5},    {10, 10}},
    {"5_bank1",      Function::Bank,       "Bank",             {36.5, 57.5},  {8, 6}},
    {"7_bank2",      Function::Bank,       "Bank",             {87, 91.5},    {8, 6}},
    {"7_bank3",      Function::Bank,       "Bank",             {-89, 94},     {8, 6}},
    {"4_costume1",   Function::Costume,    "CostumeHouse",     {-34, 94},     {8, 6}},
    {"8_costume2",   Function::Costume,    "CostumeHouse",     {108, 57.5},   {8, 6}},
    {"8_costume3",   Function::Costume,    "CostumeHouse",     {-74, 94},     {8, 6}},
    {"5_saddlery",   Function::Store,      "Saddlery",         {5.6f, 92},    {5.6f, 4.6f}},
};

// These are the finished places, ten of them, and not the corners of a path, so they skip
// PlacesAlong. The vector is filled at program start, so LayOutBuildings must not be called while
// another source file's globals are being initialized.
const Path FIRST_SHOP_LINE{{4, 64}, {3.13, 62}, {2.55, 60}, {2.25, 58}, {2.25, 56},
                           {2.25, 54}, {2.25, 52}, {2.25, 50}, {2.25, 48}, {2.25, 46}};
// clang-format on

Path PlacesAlong(const Path& path, std::size_t count)
{
    constexpr float SPACING = 2;
    Path places;
    // Distance from the start of the current leg to the next place. Starting at 0 puts the head of
    // the line on the path's first point.
    float next = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        // Once count is reached, later legs add nothing; a path that ends sooner gives fewer
        // places. Consecutive points must differ, because the leg's length is the divisor.
        for (; next <= length && places.size() < count; next += SPACING)
            places.push_back(glm::mix(path[i - 1], path[i], next / length));
        // Carries the rest of the spacing round the corner. The first leg of "Gem" is about 2.02
        // long and takes places at 0 and 2; next is then 4 - 2.02 = 1.98, so the third place
        // stands 1.98 into the second leg.
        next -= length;
    }
    return places;
}

Construction Building(const Park& park, std::string_view name, Function function, std::string_view theme,
                      const Rect& footprint)
{
    // The whole footprint is solid to begin with; gates, wharves, the helipad and the flower bed
    // replace that afterwards.
    Construction building{.id = ConstructionId(name),
                          .function = function,
                          .theme = std::string(theme),
                          .area = AreaAt(footprint.Center()),
                          .root = park.OnFloor(footprint.Center()),
                          .footprint = footprint,
                          .solids = {footprint}};
    // The corners are enough as long as a footprint is no larger than a plot in either direction.
    // Corners on the same plot merge in the set.
    for (const Point corner : footprint.Corners())
        building.neededPlots.insert(Cell::At(corner));
    return building;
}

/// Visitors never give up, so every plot that they are sent to must be there first.
void SetLine(Construction& building, const Line& line)
{
    // Shops have no exit, so their wicket is listed twice, which the set absorbs. For the water
    // slide the exit matters: it lies at (163, 104.1), about 30 south of the footprint.
    Path stops{line.checkPoint, line.wicket, line.exit.value_or(line.wicket)};
    stops.insert(stops.end(), line.places.begin(), line.places.end());
    stops.insert(stops.end(), line.ridePlaces.begin(), line.ridePlaces.end());
    for (const Point stop : stops)
        building.neededPlots.insert(Cell::At(stop));
    building.line = line;
}

/// A counter that fills the south side of `stall`. Its check-in zone is only a wish so far.
Counter CounterOf(const Park& park, const Rect& stall)
{
    // 0.9 + 0.7 = 1.6 from the front, which leaves the attendant 0.7 behind the counter.
    // "IceCream" covers (2, 65.2) to (8.4, 70.8), so its attendant stands at (5.2, 66.8) and steps
    // aside to x = 6.8.
    constexpr float ATTENDANT_DEPTH = Construction::COUNTER_DEPTH + 0.7f;
    constexpr Point STEP_ASIDE{1.6f, 0};
    const Point stand{stall.Center().x, stall.min.y + ATTENDANT_DEPTH};
    return {{park.OnFloor(stand), FACING_SOUTH},
            {park.OnFloor(stand + STEP_ASIDE), FACING_SOUTH},
            {stall.min.x - Construction::ZONE_RADIUS, stall.min.y}};
}

Construction Shop(const Park& park, const ShopPlan& plan)
{
    Construction shop = Building(park, plan.name, Function::Shop, plan.theme, Rect::Around(plan.center, SHOP_SIZE));
    // One shop of the west stands just inside the middle area.
    shop.area = AreaAt(plan.checkPoint);
    SetLine(shop, {plan.checkPoint, plan.wicket,
                   plan.path.empty() ? FIRST_SHOP_LINE : PlacesAlong(plan.path, plan.placeCount)});
    shop.counter = CounterOf(park, shop.footprint);
    // East of the shop, opposite the check-in zone that CounterOf puts on the west.
    shop.interactionZone = {shop.footprint.max.x + Construction::ZONE_RADIUS, shop.footprint.min.y};
    return shop;
}

Construction Ride(const Park& park, const RidePlan& plan)
{
    constexpr float WICKET_DEPTH = 0.6f;
    Construction ride = Building(park, plan.name, Function::Ride, plan.theme, plan.footprint);
    SetLine(ride, {plan.checkPoint, plan.wicket, PlacesAlong(plan.wicketPath, LINE_LENGTH),
                   PlacesAlong(plan.ridePath, LINE_LENGTH), plan.exit});
    // Sets the booth's south face 0.6 in front of the wicket. The pirate ship's wicket at (-34.6,
    // 33.6) gives a booth from (-36.6, 33) to (-32.6, 35.4).
    ride.booth = Rect::Around(plan.wicket + Point{0, BOOTH_SIZE.y / 2 - WICKET_DEPTH}, BOOTH_SIZE);
    ride.solids.push_back(*ride.booth);
    ride.counter = CounterOf(park, *ride.booth);
    // Replaces the western zone of CounterOf with one to the east, level with the wicket. The
    // interaction zone is measured from it, so it has to be set first.
    ride.counter->checkInZone = {ride.booth->max.x + Construction::ZONE_RADIUS, plan.wicket.y};
    ride.interactionZone = ride.counter->checkInZone + Point{2, 4};
    return ride;
}

Construction Service(const Park& park, const ServicePlan& plan)
{
    Construction service = Building(park, plan.name, plan.function, plan.theme, Rect::Around(plan.center, plan.size));
    // One radius south of the middle of the front, so that a ring of standard size just touches
    // the building.
    service.interactionZone = {plan.center.x, service.footprint.min.y - Construction::ZONE_RADIUS};
    if (plan.function == Function::Helipad) {
        // The pad can be walked on, so it blocks nothing, and its zone moves off the south-west
        // corner.
        service.solids.clear();
        service.interactionZone = {service.footprint.min.x - Construction::ZONE_RADIUS, service.footprint.min.y};
    }
    // A fixed spot instead of the general rule: the front lies at z = 36, so this is 2.74 south of
    // it and 1.45 east of the middle.
    if (plan.function == Function::Research)
        service.interactionZone = {-13.55f, 33.26f};
    // Saddles and reins for riding the dinosaurs are sold inside.
    if (plan.function == Function::Store)
        service.storePage = ShopPage::DinoMount;
    return service;
}

/// `pillars` are the x ranges of the blocks at its two ends; thin posts part the lanes.
Construction Gate(const Park& park, std::string_view name, std::string_view theme, const std::vector<float>& wickets,
                  const std::array<Point, 2>& pillars)
{
    constexpr float GATE_Z = 13.27f;
    constexpr float HALF_DEPTH = 0.7f;
    constexpr float POST_WIDTH = 0.4f;
    // The gate is centred on the plot of its first wicket, not on its lanes: those of the main
    // gate average about x = 3.8. The list of wickets must not be empty.
    const float center = Cell::At({wickets.front(), GATE_Z}).Center().x;
    Construction gate = Building(park, name, Function::Gate, theme, Rect::Around({center, GATE_Z}, {17.2f, 2.4f}));
    gate.wickets = wickets;
    // A solid footprint would close the lanes, so only pillars and posts block. Each pillar range
    // must run from lower to higher x, as its ends become the min and max of a rectangle.
    gate.solids.clear();
    for (const Point range : pillars)
        gate.solids.push_back({{range.x, GATE_Z - HALF_DEPTH}, {range.y, GATE_Z + HALF_DEPTH}});
    // One post halfway between neighbouring wickets: 1.35 and 3.81 give a post at x = 2.58. Three
    // lanes get two posts.
    for (std::size_t i = 1; i < wickets.size(); ++i)
        gate.solids.push_back(Rect::Around({(wickets[i - 1] + wickets[i]) / 2, GATE_Z}, {POST_WIDTH, 2 * HALF_DEPTH}));

    // The attendant stands beside the first lane, and faces it. While the avatar serves there, it waits farther from
    // the lanes, beside him as the camera sees them and clear of the ring: a step toward the camera would put it in
    // front of him.
    constexpr float STEP_ASIDE = 2.6f;
    // 1 where the lanes run east from the attendant, -1 where they run west, so that one set of
    // distances serves both. At the main gate the first wicket, 1.35, puts the attendant at x =
    // -0.35, the waiting place at -2.95 and the check-in zone at (-1.55, 10.7).
    const float toLanes = std::copysign(1.0f, wickets.front());
    const Point stand{wickets.front() - 1.7f * toLanes, 11.7f};
    gate.counter = {{park.OnFloor(stand), 90 * toLanes},
                    {park.OnFloor(stand - Point{STEP_ASIDE * toLanes, 0}), 90 * toLanes},
                    stand - Point{1.2f * toLanes, 1}};
    gate.interactionZone = {center - 5.5f * toLanes, 24.2f};
    return gate;
}

/// A wharf is what stands on the pier; it leaves the middle free for the visitors.
Construction Wharf(const Park& park, std::string_view name, std::string_view theme, const Harbour& harbour)
{
    constexpr Point ZONE_FROM_PIER{5.8f, 3.2f};
    Construction wharf = Building(park, name, Function::Wharf, theme, harbour.pier);
    const Point landing{harbour.pier.Center().x, harbour.pier.max.y};
    wharf.solids.clear();
    // The pier lies over the water, south of the shore plot, so the plots that Building took from
    // its corners are replaced by the shore plot itself.
    wharf.neededPlots = {Cell::At({landing.x, 0})};
    // Beside the pier's landward end, on the side away from the park's middle; a pier at x = 0
    // counts as east.
    wharf.unlockZone = landing + ZONE_FROM_PIER * Point{landing.x < 0 ? -1 : 1, 1};
    if (!wharf.IsStarterWharf())
        wharf.interactionZone = wharf.unlockZone;
    return wharf;
}

std::vector<Construction> Entrance(const Park& park)
{
    constexpr Point FLOWER_BED{7.1f, 23.6f};
    // The harbour indices rely on the order in which LayOutLand adds them: middle, east, west. The
    // first two wharves share the middle pier.
    std::vector<Construction> entrance{
        Wharf(park, "0_matou0", "Jetty", park.harbours[0]),
        Wharf(park, "3_matou1", "Wharf", park.harbours[0]),
        Wharf(park, "7_matou2", "WharfEast", park.harbours[1]),
        Wharf(park, "7_matou3", "WharfWest", park.harbours[2]),
        Gate(park, "1_damen1", "GateMain", {1.35f, 3.81f, 6.2f}, {{{-8.6f, -6.4f}, {7.4f, 8.6f}}}),
        Gate(park, "7_damen2", "GateEast", {13.69f, 17.15f, 20.54f, 23.89f}, {{{9.2f, 12.2f}, {25.3f, 26.4f}}}),
        Gate(park, "7_damen3", "GateWest", {-13.69f, -17.15f, -20.54f, -23.89f}, {{{-12.2f, -9.2f}, {-26.4f, -25.3f}}}),
    };
    Construction flowers =
        Building(park, "2_lu1_0", Function::Decoration, "FlowerBed", Rect::Square(FLOWER_BED, DECORATION_SIZE / 2));
    flowers.solids = {flowers.footprint.Grown(-0.5f)};
    // Row 2, column 1, in addition to the plots under the bed.
    flowers.neededPlots.insert({2, 1});
    entrance.push_back(flowers);
    return entrance;
}

// Makes the first construction wait for the second. The first must already be in the park, since
// the result of the search is used unchecked.
void Require(Park& park, std::string_view name, std::string_view earlier)
{
    std::ranges::find(park.constructions, ConstructionId(name), &Construction::id)
        ->neededConstructions.push_back(ConstructionId(earlier));
}

} // namespace

void LayOutBuildings(Park& park)
{
    std::vector<Construction> buildings = Entrance(park);
    for (const ShopPlan& plan : ShopPlans())
        buildings.push_back(Shop(park, plan));
    for (const RidePlan& plan : RidePlans())
        buildings.push_back(Ride(park, plan));
    for (const ServicePlan& plan : SERVICE_PLANS)
        buildings.push_back(Service(park, plan));
    // Goes in front of whatever the list already holds, in the order entrance, shops, rides,
    // services.
    park.constructions.insert(park.constructions.begin(), buildings.begin(), buildings.end());

    // Only direct needs are listed. The west gate needs the west wharf, which needs the east one,
    // which needs the middle one.
    Require(park, "7_matou2", "3_matou1");
    Require(park, "7_matou3", "7_matou2");
    Require(park, "7_damen2", "7_matou2");
    Require(park, "7_damen3", "7_matou3");
    // One of the daily tasks is to put on a costume.
    Require(park, "4_tasks", "4_costume1");
}

} // namespace content::park
