/*
 * Builds the boats, the liner, the berth and the wharf site, each as a single mesh, and writes
 * them through the baker. The small boats start from a hull of BOAT_SIZE and get their upper parts
 * set on at DECK; Cabin and Funnel are shared between them. The liner has its own hull and decks.
 * Sizes are tied together: berths are made to fit BOAT_SIZE, and stacked parts rest on the heights
 * of those below.
 */
#include "kit/Motifs.h"
#include "things/Things.h"

namespace content::things {
namespace {

using namespace palette;
using namespace motif;

/// Ships and their berths lie this far below the water's surface.
constexpr float WATERLINE = 0.4f;
constexpr Vec3 BOAT_SIZE{1.85f, 1.25f, 4.1f};
// 1.125 with the present size.
constexpr float DECK = BOAT_SIZE.y * 0.9f;
constexpr Color PLANKS = 0xE9C48C;

Mesh Boat(Color side, Color gunwale = WHITE)
{
    return Hull(BOAT_SIZE, side, gunwale, PLANKS);
}

Mesh Cabin(Vec3 size, Color roof, Color walls = WHITE)
{
    // Each block runs right through the cabin and stands out 0.02 at both ends, so one makes the
    // windows of two opposite walls.
    const Mesh windows =
        Block({size.x + 0.04f, size.y * 0.4f, size.z * 0.7f}) + Block({size.x * 0.75f, size.y * 0.4f, size.z + 0.04f});
    return Block(size).Paint(walls) + windows.At(0, size.y * 0.45f, 0).Paint(BLUE) +
           Block({size.x + 0.22f, 0.16f, size.z + 0.26f}).Taper(0.88f).At(0, size.y, 0).Paint(roof);
}

Mesh Funnel(float radius, float height, Color color)
{
    return Cylinder(radius, height * 0.8f, 8).Paint(color) +
           Cylinder(radius * 1.08f, height * 0.2f, 8).At(0, height * 0.8f, 0).Paint(BLACK);
}

Mesh Tug()
{
    return Boat(REFUSAL) + Cabin({1.1f, 1, 1.2f}, REFUSAL).At(0, DECK, 0.3f) +
           Funnel(0.3f, 1.5f, COIN).At(0, DECK, -0.9f);
}

Mesh Sailer()
{
    const Mesh mainsail = Puff({{0, 0.5f}, {0, 3}, {1.7f, 0.5f}}, 0.3f).Paint(WHITE).PaintIn(Above(1.9f), VIDEO);
    const Mesh jib = Puff({{-0.1f, 0.5f}, {-0.1f, 2.5f}, {-1.1f, 0.5f}}, 0.25f).Paint(COIN);
    const Mesh rigging = Cylinder(0.07f, 3.1f, 4).Paint(DARK_WOOD) + mainsail + jib;
    // Turned before it is moved, so that the sails swing about the mast and not about the middle
    // of the boat.
    return Boat(BLUE) + rigging.TurnY(48).At(0, DECK, 0.4f);
}

Mesh Speedboat()
{
    Mesh top = Dome(0.68f, 0.4f, 8).Scale({1, 1, 1.7f}).At(0, 0, 0.6f).Paint(VIDEO);
    top += Block({1.2f, 0.6f, 0.1f}).Taper(0.8f).TurnX(-25).At(0, 0.1f, 0).Paint(WINDOW);
    top += Block({1.2f, 0.4f, 0.35f}).At(0, 0, -1).Row(2, {0, 0, 0.65f}).Paint(REFUSAL);
    top += Block({0.5f, 0.6f, 0.4f}, 0.1f).At(0, 0, -1.85f).Paint(BLACK);
    return Boat(WHITE, VIDEO) + top.At(0, DECK, 0);
}

Mesh Ferry()
{
    const Mesh awning = Block({1.6f, 0.14f, 0.45f}).At(0, 1.2f, 0);
    // Rows are centred, so the two white strips fall into the gaps between the three green ones.
    // Five strips of 0.45 make an unbroken awning 2.25 long.
    Mesh top = awning.Row(3, {0, 0, 0.9f}).Paint(CONFIRM) + awning.Row(2, {0, 0, 0.9f}).Paint(WHITE);
    top += Block({0.08f, 1.2f, 0.08f}).Row(2, {1.4f, 0, 0}).Row(2, {0, 0, 2}).Paint(WHITE);
    top += Block({1.2f, 0.35f, 0.35f}).Row(2, {0, 0, 1.3f}).Paint(DARK_WOOD);
    return Boat(LEAF) + top.At(0, DECK, -0.45f);
}

Mesh Duck()
{
    Mesh duck = Sphere(0.66f).At(0, 2.1f, 1.05f) + Cone(0.5f, 0.8f, 6, 0.35f).At(0, 1, 1.1f);
    duck += Spike({0, 1, -1.5f}, {0, 1.9f, -2.05f}, 0.55f) +
            Ellipsoid({0.2f, 0.45f, 0.9f}, 5).At(0.75f, 1.3f, -0.4f).Mirrored();
    return Hull(BOAT_SIZE, COIN, COIN, DIAMOND) + duck.Paint(0xFFDD4A) +
           Ellipsoid({0.36f, 0.14f, 0.4f}, 5).At(0, 2, 1.7f).Paint(VIDEO) +
           Sphere(0.11f, 4).At(0.42f, 2.36f, 1.44f).Mirrored().Paint(BLACK);
}

Mesh Yacht()
{
    // The lower cabin is 0.7 high with a roof of 0.16, so the upper one, at 0.85, sinks 0.01 into
    // it and leaves no gap.
    return Boat(NAVY) + Cabin({1.3f, 0.7f, 2.2f}, WHITE).At(0, DECK, -0.3f) +
           Cabin({0.9f, 0.55f, 1.1f}, DIAMOND).At(0, DECK + 0.85f, -0.3f) +
           Pennant(1.5f, PINK).Scale(0.7f).At(0, DECK, -1.8f);
}

Mesh Steamer()
{
    // Three boards crossed at 60 degrees make six paddles.
    const Mesh wheel =
        Box({1.3f, 1.1f, 0.12f}) + Box({1.3f, 1.1f, 0.12f}).TurnX(60) + Box({1.3f, 1.1f, 0.12f}).TurnX(120);
    return Boat(RARE) + Cabin({1.25f, 0.8f, 1.9f}, PINK).At(0, DECK, -0.05f) +
           wheel.At(0, DECK, -1.55f).Paint(REFUSAL) +
           Funnel(0.17f, 0.9f, WHITE).At(0.33f, DECK + 0.9f, 0.4f).Mirrored();
}

Mesh Taxi()
{
    // Blocks of 0.22 at steps of 0.44 leave equal gaps, where the cabin's own colour makes the
    // other half of the pattern.
    const Mesh chequers = Block({1.42f, 0.2f, 0.22f}).Row(4, {0, 0, 0.44f}).At(0, DECK + 0.12f, -0.3f).Paint(BLACK);
    const Mesh sign = Block({0.75f, 0.3f, 0.3f}).Taper(0.8f).At(0, DECK + 1.05f, -0.3f).Paint(WHITE).Use(GLOW);
    return Boat(COIN, BLACK) + Cabin({1.35f, 0.9f, 1.9f}, COIN, COIN).At(0, DECK, -0.3f) + chequers + sign;
}

Mesh LinerDeck(Vec3 size, Color roof)
{
    const Outline plan = RoundedRectOutline({size.x, size.z}, size.x * 0.3f);
    // Rounds down and leaves room for the rounded ends: a deck of 5.2 by 16 gives 13.4 / 1.1, so
    // 12 windows.
    const int windowCount = static_cast<int>((size.z - size.x * 0.5f) / 1.1f);
    return Slab(plan, size.y).Paint(WHITE) + Slab(plan, 0.2f).Scale({1.1f, 1, 1.04f}).At(0, size.y, 0).Paint(roof) +
           Block({size.x + 0.06f, 0.6f, 0.7f}).Row(windowCount, {0, 0, 1.1f}).At(0, 0.5f, 0).Paint(BLUE);
}

Mesh Liner()
{
    // Painted after the hull is lowered, so 0.6 is a height on the finished ship and not on the
    // bare hull.
    Mesh ship = Hull({7, 4.4f, 26}, NAVY, WHITE, PLANKS).At(0, -0.8f, 0).PaintIn(Below(0.6f), REFUSAL);
    // The first deck ends at 3.15 + 1.5 + 0.2 for its roof, which is the 4.85 where the second
    // starts. Change one height and all above it must follow.
    ship +=
        LinerDeck({5.2f, 1.5f, 16}, PLANKS).At(0, 3.15f, -2) + LinerDeck({4.2f, 1.5f, 12}, WHITE).At(0, 4.85f, -1.5f);
    ship += Cabin({4.4f, 1.2f, 1.8f}, DIAMOND).At(0, 6.5f, 2.8f);
    ship += Funnel(1, 2.6f, REFUSAL).Scale({1, 1, 1.25f}).TurnX(-8).Row(2, {0, 0, 3.8f}).At(0, 6.4f, -2.8f);
    ship += Block({3, 0.2f, 3}).At(0, 3.15f, 8).Paint(WHITE) + Block({2.5f, 0.24f, 2.5f}).At(0, 3.15f, 8).Paint(SEA);
    ship += Hull({0.9f, 0.6f, 2.2f}, VIDEO, VIDEO, WHITE).Row(4, {0, 0, 2.8f}).At(2.75f, 5, -1.6f).Mirrored();
    // Each rod goes through the whole hull and shows as a porthole on both sides.
    ship += Rod({-3.42f, 2.2f, -3}, {3.42f, 2.2f, -3}, 0.3f).Row(7, {0, 0, 1.6f}).Paint(WINDOW);
    ship += Pennant(2, COIN).Scale(1.6f).TurnY(90).Row(2, {0, 0, 22.6f}).At(0, 3.1f, -0.2f);
    // Slim enough to lie between the first row of berths and a ship at the main wharf.
    constexpr float BEAM = 6.0f / 7.0f;
    // After the turn the ship's length lies along x, so scaling z narrows the beam from 7 to 6.
    // Scaled before the turn, the ship would get shorter instead.
    return ship.TurnY(90).Scale({1, 1, BEAM});
}

Mesh Buoy(Color color)
{
    return Lathe({{0.2f, -0.2f}, {0.24f, 0.12f}, {0, 0.5f}}, 4).Paint(color);
}

/// A floating pontoon at the bow, with a finger down each side that it shares with the berth beside it.
Mesh Berth()
{
    // Berths set 2.15 apart meet edge to edge. Between the fingers 1.87 stays free, which just
    // takes a boat 1.85 wide.
    constexpr float HALF_BERTH = 1.075f;
    constexpr float FINGER = 0.14f;
    constexpr float HEAD = 2.28f;
    constexpr float FINGER_END = -0.8f;
    // Hides the boats' DECK within this function; here it is the thickness of the planking.
    constexpr float DECK = 0.16f;
    const Mesh head = Block({2 * HALF_BERTH, DECK, 0.4f}).At(0, -0.03f, HEAD).Paint(PLANKS);
    const Mesh finger = Block({FINGER, DECK, HEAD - FINGER_END})
                            .At(HALF_BERTH - FINGER / 2, -0.03f, (HEAD + FINGER_END) / 2)
                            .Paint(PLANKS);
    const Mesh pile = Cylinder(0.1f, 0.66f, 6).At(0, -0.3f, 0).Paint(DARK_WOOD) +
                      Cylinder(0.11f, 0.06f, 6).At(0, 0.36f, 0).Paint(WHITE);
    // The piles stand on the shared edge, so those of neighbouring berths coincide. The final lift
    // lets all heights above count from the water's surface.
    return (head + (finger + pile.At(HALF_BERTH, 0, FINGER_END) + pile.At(HALF_BERTH, 0, HEAD + 0.1f)).Mirrored())
        .At(0, WATERLINE, 0);
}

/// A builders' raft where a wharf is still to come.
Mesh WharfSite()
{
    Mesh site = Rod({0, 0.15f, -1.7f}, {0, 0.15f, 1.7f}, 0.36f).Row(6, {0.7f, 0, 0}).Paint(WOOD);
    site += Block({4.4f, 0.12f, 0.3f}).Row(2, {0, 0, 2.5f}).At(0, 0.45f, 0).Paint(DARK_WOOD);
    site += Crate(1.2f).TurnY(15).At(-0.9f, 0.5f, 0.3f) + Crate(0.8f).TurnY(-20).At(0.5f, 0.5f, 0.5f);
    // Painted before it is moved, so 0.55 counts from the cone's own foot.
    site += Cone(0.35f, 0.9f, 6, 0.06f).Paint(VIDEO).PaintIn(Above(0.55f), WHITE).At(1.2f, 0.5f, -0.6f);
    return site.At(0, 0, -2.4f) + Buoy(REFUSAL).Scale(2).At(3.6f, 0.1f, -4).Mirrored();
}

} // namespace

void BakeShips(Baker& baker)
{
    int number = 0;
    // The order gives the file names: Tug is ship1 and Ferry ship4. A new boat put in before the
    // end renames those after it.
    for (const auto ship : {Tug, Sailer, Speedboat, Ferry, Duck, Yacht, Steamer})
        Write(baker, "ship" + std::to_string(++number), ship());
    Write(baker, "taxiShip", Taxi());
    Write(baker, "Liner", Liner());
    Write(baker, "Berth", Berth());
    Write(baker, "WharfSegmentObj", WharfSite());
}

} // namespace content::things
