/*
 * Models the goods that shops show as signs, and links each theme to its figure and two colours.
 * The table in WareOf stores functions and not meshes, so a figure is built when a caller runs it,
 * anew each time. Figures start near y = 0 so that they can stand on a plinth or a counter, and
 * they turn their face to -z. Flat ones are drawn upright and then pass through Propped, which
 * leans them back.
 */
#include "buildings/Wares.h"

#include "buildings/Parts.h"

namespace content::buildings {
namespace {

constexpr Color BREAD = 0xEDA94F, CHOCOLATE = 0x6E4127, CHEESE = 0xFFD84D, MINT = 0x8FE3C0, TOMATO = 0xE63E32;

/// Leans a flat figure back, so that the camera sees its face.
Mesh Propped(const Mesh& figure)
{
    // OnFloor has to come last, since leaning moves the lowest point and the figure would
    // otherwise float or sink.
    return figure.TurnX(28).OnFloor();
}

/// The lower half of a circle around the origin.
Outline HalfMoon(float radius)
{
    constexpr int STEPS = 10;
    Outline outline;
    // The loop includes STEPS, giving 11 points from 90 to 270 degrees. Both ends of the straight
    // edge are therefore in the outline, and closing it draws that edge.
    for (int i = 0; i <= STEPS; ++i) {
        const Vec3 point = OnCircle(radius, 90 + 180.0f * i / STEPS);
        // The circle lies flat, so its z becomes the outline's y.
        outline.emplace_back(point.x, point.z);
    }
    return outline;
}

Mesh Cherry()
{
    return Sphere(0.26f, 6).Paint(TOMATO) + Spike({0, 0.2f, 0}, {0.2f, 0.65f, 0}, 0.05f, 3).Paint(LEAF);
}

Mesh IceCream()
{
    const Mesh cone =
        Lathe({{0.14f, 0}, {0.8f, 1.75f}, {0.9f, 1.8f}, {0.9f, 2}}, 10).PaintWedges(10, {BREAD, BREAD.Darker(0.12f)});
    // Scoops and cherry are stacked on the upright cone and tilted along with it, so they keep
    // their hold on each other.
    return (cone + Sphere(0.72f).At(-0.42f, 2.3f, -0.1f).Paint(PINK) +
            Sphere(0.72f).At(0.45f, 2.3f, -0.05f).Paint(CHOCOLATE) + Sphere(0.7f).At(0, 2.95f, 0.15f).Paint(IVORY) +
            Cherry().At(0, 3.75f, 0.1f))
        .TurnX(14);
}

Mesh Burger()
{
    // The layers are stacked by hand, each starting about where the one below ends: 0, 0.5, 0.92,
    // 1.06, 1.28 and 1.42 for the bun. A thicker layer means raising all those above it.
    Mesh burger = Cylinder(1.35f, 0.5f, 12, 0.15f).Paint(BREAD) +
                  Cylinder(1.48f, 0.45f, 12, 0.14f).At(0, 0.5f, 0).Paint(CHOCOLATE);
    burger += Frustum({2.5f, 2.5f}, {2.1f, 2.1f}, 0.16f).TurnY(45).At(0, 0.92f, 0).Paint(CHEESE);
    burger += Cylinder(1.36f, 0.22f, 10).At(0, 1.06f, 0).Paint(TOMATO) +
              Slab(StarOutline(1.6f, 1.3f, 9), 0.14f).At(0, 1.28f, 0).Paint(CONFIRM);
    const Mesh seed = Lathe({{0.1f, 0}, {0, 0.08f}}, 4).Scale({1, 1, 1.7f}).Paint(IVORY);
    // The seeds are tilted to follow the bun, moved outwards and then repeated around its axis:
    // seven low down and three near the top, where the slope is gentler.
    const Mesh bun = Dome(1.36f, 1.05f, 12).Paint(BREAD) + seed.TurnX(35).At(0, 0.75f, 0.9f).Ring(7) +
                     seed.TurnX(14).At(0, 0.97f, 0.4f).Ring(3);
    return (burger + bun.At(0, 1.42f, 0)).TurnX(10).At(0, 0.1f, 0);
}

Mesh Balloons()
{
    const std::array<Vec3, 5> places{
        {{0, 2.1f, -0.55f}, {-1.1f, 2.2f, 0}, {1.1f, 2.25f, 0}, {-0.55f, 3.1f, 0.4f}, {0.58f, 3.15f, 0.4f}}};
    Mesh bunch = Cone(0.3f, 0.3f, 6, 0.1f).Paint(GOLD);
    int number = 0;
    for (const Vec3 place : places) {
        // Aim comes before At, so the balloon turns about its own middle and points away from the
        // knot at the origin.
        bunch += Ellipsoid({0.58f, 0.76f, 0.58f}).Taper(1.25f).Aim(place).At(place).Paint(Festive(number++));
        // The string starts at the origin and is as long as the way to the balloon, about 2.17 for
        // the first one, so a place can be changed without touching the string.
        bunch += Lathe({{0.035f, 0}, {0.035f, glm::length(place)}}, 3).Aim(place).Paint(WHITE);
    }
    return bunch;
}

Mesh Juice()
{
    const Mesh glass =
        Lathe({{0.72f, 0}, {0.76f, 0.25f}, {1.03f, 2.1f}, {1.08f, 2.4f}, {0.94f, 2.4f}, {0.92f, 2.2f}}, 12)
            .Paint(WHITE);
    // The drink is 0.02 wider than the glass, 0.78 against 0.76 at the bottom and 1.05 against
    // 1.03 at the top. That lets its colour show outside the white wall.
    const Mesh drink =
        Lathe({{0.78f, 0.25f}, {1.05f, 2.1f}}, 12).Gradient(0xFF6F2E, COIN) + Disc(0.95f).At(0, 2.25f, 0).Paint(VIDEO);
    const Mesh straw =
        Sweep({{{0.2f, 2.2f, 0}, 0.12f}, {{0.42f, 3.2f, 0}, 0.12f}, {{1.15f, 3.45f, 0}, 0.12f}}, 5).Paint(TOMATO);
    const Mesh slice = Cylinder(0.68f, 0.16f, 10).Paint(VIDEO) +
                       Lathe({{0.56f, 0.18f}, {0, 0.18f}}, 10).PaintWedges(10, {CHEESE, IVORY});
    return glass + drink + straw + slice.TurnX(-70).At(-0.95f, 2.45f, -0.3f);
}

Mesh Popcorn()
{
    Mesh tub = Lathe({{0.85f, 0}, {1.25f, 2}, {0, 2}}, 14).PaintWedges(14, {TOMATO, WHITE}) +
               Star(0.5f).TurnX(-10).At(0, 1, -1.12f);
    // The seed is fixed, so the shades are drawn from the same start for each tub.
    Random random(5);
    for (int i = 0; i < 15; ++i) {
        // The square root with a turn of 137.5 degrees spreads the pieces evenly, as seeds in a
        // sunflower. The last one, i = 14, lies 1.01 from the middle, inside the rim of 1.25.
        const float reach = 0.27f * std::sqrt(static_cast<float>(i));
        // The heap falls away with the square of the distance, from 2.85 in the middle to about
        // 2.14 at the last piece, still above the tub's top at 2.
        const Vec3 place = OnCircle(reach, 137.5f * i) + Vec3(0, 2.85f - 0.7f * reach * reach, 0);
        tub += Boulder(0.48f, i).Smooth().At(place).Paint(IVORY.Mix(CHEESE, random.Range(0, 0.7f)));
    }
    return tub;
}

Mesh Doughnut()
{
    // The ring is iced while it lies flat, because the icing is picked by height. Standing it up
    // comes at the end, with the sprinkles on it.
    Mesh ring = Torus(1.05f, 0.58f, 14, 8).Paint(BREAD).PaintIn(Above(0.1f), 0xFF6FA8);
    for (int i = 0; i < 12; ++i) {
        const Mesh sprinkle = Frustum({0.36f, 0.13f}, {0.3f, 0.08f}, 0.14f)
                                  .TurnY(65.0f * i)
                                  .Paint(i % 3 == 0   ? WHITE
                                         : i % 3 == 1 ? CHEESE
                                                      : DIAMOND);
        // Sprinkles alternate between radius 0.92 and 1.2, on either side of the tube's middle at
        // 1.05. Their height of 0.48 sinks them a little into the icing.
        ring += sprinkle.At(OnCircle(i % 2 == 0 ? 0.92f : 1.2f, 30.0f * i) + Vec3(0, 0.48f, 0));
    }
    return Propped(ring.TurnX(-90));
}

Mesh Cocoa()
{
    const Mesh mug = Lathe({{0.8f, 0.15f}, {1.1f, 0.55f}, {1.15f, 2}, {0.98f, 2}, {0.96f, 1.75f}}, 12) +
                     Torus(0.52f, 0.17f, 8, 5).TurnX(90).At(1.3f, 1.15f, 0);
    const Mesh cream =
        Lathe({{0.6f, 0}, {0.55f, 0.28f}, {0.36f, 0.32f}, {0.33f, 0.58f}, {0.15f, 0.62f}, {0, 0.95f}}, 7, 180);
    // The cocoa's surface and the cream share the height 1.82, just under the rim at 2, so a
    // change of the level has to be made in both.
    return mug.Paint(TOMATO) + Disc(1).At(0, 1.82f, 0).Paint(CHOCOLATE) + cream.At(0, 1.82f, 0.1f).Paint(WHITE) +
           Lathe({{1.1f, 0}, {1.5f, 0.25f}, {0, 0.15f}}, 12).Paint(WHITE) + Star(0.45f, WHITE).At(0, 1.15f, -1.13f) +
           Rod({-0.5f, 1.8f, 0.4f}, {-0.95f, 2.9f, 0.6f}, 0.12f, 5).Paint(BREAD);
}

Mesh Pizza()
{
    Mesh slice = Extrude({{0, 0}, {1.4f, 2.8f}, {0, 3.05f}, {-1.4f, 2.8f}}, 0.35f, 0.06f).Paint(CHEESE);
    slice += Sweep({{{-1.5f, 2.8f, 0}, 0.3f}, {{0, 3.1f, 0}, 0.34f}, {{1.5f, 2.8f, 0}, 0.3f}}, 7, 3).Paint(0xD98B36);
    // The slice is 0.35 thick, so its face is near z = -0.175. The toppings start just behind it
    // and stick out to the front.
    for (const Vec2 place : {Vec2(-0.55f, 2.25f), Vec2(0.5f, 2.1f), Vec2(-0.05f, 1.3f)})
        slice += Cylinder(0.34f, 0.08f, 8).TurnX(-90).At({place, -0.17f}).Paint(TOMATO);
    for (const Vec2 place : {Vec2(0.05f, 2.5f), Vec2(-0.5f, 1.62f), Vec2(0.45f, 1.5f), Vec2(0, 0.65f)})
        slice += Box({0.28f, 0.13f, 0.1f}).TurnZ(place.y * 130).At({place, -0.19f}).Paint(LEAF);
    return Propped(slice).At(0, 0, -0.5f);
}

Mesh Cake()
{
    // A tier is 0.9 high with its icing, whatever its radius. The second tier therefore starts at
    // 0.9 and the candle at 1.8.
    const auto tier = [](float radius, Color sponge) {
        return Lathe({{radius, 0}, {radius, 0.6f}}, 12).Paint(sponge) +
               Lathe({{radius + 0.08f, 0.55f}, {radius + 0.06f, 0.8f}, {radius - 0.1f, 0.9f}, {0, 0.9f}}, 12)
                   .Paint(WHITE);
    };
    const Mesh candle =
        Cylinder(0.13f, 0.8f, 5).Paint(DIAMOND) + Lathe({{0, 0.8f}, {0.2f, 1}, {0, 1.45f}}, 5, 180).Paint(VIDEO);
    return tier(1.45f, CHOCOLATE) + tier(0.92f, PINK).At(0, 0.9f, 0) + candle.At(0, 1.8f, 0) +
           Sphere(0.2f, 4).At(0, 1.02f, 1.2f).Ring(8).Paint(TOMATO);
}

Mesh Jewels()
{
    // The large gem is lifted before it is tilted, so it leans about the floor and not about its
    // own middle.
    return Gem(1.55f).At(0, 1.6f, 0).TurnX(12) + Gem(0.55f, PINK).TurnZ(20).At(-1.1f, 0.5f, -0.6f) +
           Gem(0.5f, MINT).TurnZ(-20).At(1.1f, 0.45f, -0.6f);
}

Mesh Gift()
{
    return Present({2.2f, 1.9f, 2.2f}, TOMATO, CHEESE).TurnY(22);
}

Mesh HotDog()
{
    // A capsule is lowered by half its length first, so that the turn lays it down centred. The
    // sausage is 0.8 longer than the bun and sticks out by 0.4 at each end.
    const Mesh bun = Capsule(0.52f, 3.1f).At(0, -1.55f, 0).TurnZ(90).Row(2, {0, 0.8f, 0}).Paint(BREAD);
    const Mesh sausage = Capsule(0.42f, 3.9f).At(0, -1.95f, 0).TurnZ(90).At(0, 0, -0.35f).Paint(0xC9402F);
    std::vector<Knot> mustard;
    for (int i = 0; i < 8; ++i)
        mustard.push_back({{0.38f * i - 1.33f, i % 2 == 0 ? 0.16f : -0.16f, -0.76f}, 0.1f});
    return Propped((bun + sausage + Sweep(mustard, 4, 2).Paint(CHEESE)).TurnZ(18));
}

Mesh Hat()
{
    const Mesh crown = Lathe({{0.95f, 0.1f}, {0.9f, 0.55f}, {0.78f, 1.4f}, {0.5f, 1.6f}, {0, 1.4f}}, 12, 180);
    const Mesh brim = Lathe({{1.7f, 0}, {1.78f, 0.08f}, {1.68f, 0.16f}, {1.3f, 0.14f}, {0.9f, 0.14f}}, 14, 180);
    // The lift grows with the cube of the distance from the middle: about 0.07 at 0.9, where the
    // crown stands, but 0.56 at the edge, 1.78. The absolute value raises both sides alike, and
    // 0.85 makes the brim oval.
    const Mesh curled =
        brim.Warp([](Vec3 p) { return Vec3(p.x, p.y + 0.1f * std::pow(std::abs(p.x), 3.0f), p.z * 0.85f); });
    return ((crown + curled).Paint(0xB9773C) + Lathe({{0.98f, 0.15f}, {0.93f, 0.55f}}, 12).Paint(TOMATO) +
            Star(0.4f).At(0, 0.6f, -0.98f))
        .TurnZ(8)
        .At(0, 0.35f, 0);
}

Mesh Taco()
{
    // Turning the lower half of the circle by 180 degrees puts its round edge on top.
    const Mesh side = Extrude(HalfMoon(1.65f), 0.16f).TurnZ(180).Paint(CHEESE);
    Mesh taco =
        side.TurnX(-10).At(0, 0, -0.25f) + side.TurnX(16).At(0, 0, 0.25f) + Block({3.2f, 0.3f, 0.6f}).Paint(CHEESE);
    const std::array<Color, 3> fillings{CONFIRM, TOMATO, CHOCOLATE};
    for (int i = 0; i < 11; ++i) {
        // Eleven pieces at steps of 15 degrees cover -75 to 75, along the upper edge of the shell.
        const Vec3 place = OnCircle(1.55f, 15.0f * i - 75);
        // Even pieces are green. Odd ones take turns, as 1 + i / 2 % 2 gives 1 for i = 1, 2 for i
        // = 3 and 1 again for i = 5.
        taco += Boulder(0.46f, i).At(place.x, place.z, 0.05f).Paint(fillings[i % 2 == 0 ? 0 : 1 + i / 2 % 2]);
    }
    return Propped(taco.Scale({1, 1.15f, 1}).TurnZ(10));
}

Mesh Melon()
{
    // The layers get smaller but thicker, 0.7, 0.76 and 0.82, so each inner one stands out by 0.03
    // on both faces and leaves the outer ones visible as a rind.
    Mesh slice = Extrude(HalfMoon(1.85f), 0.7f).At(0, -0.02f, 0).Paint(LEAF) +
                 Extrude(HalfMoon(1.64f), 0.76f).At(0, -0.01f, 0).Paint(IVORY) +
                 Extrude(HalfMoon(1.48f), 0.82f).Paint(0xFF5266);
    const Mesh seed = Puff({{0, 0.2f}, {0.11f, -0.06f}, {0, -0.15f}, {-0.11f, -0.06f}}, 0.1f).Paint(BLACK);
    for (int i = -3; i <= 3; ++i)
        slice += seed.At(0, i % 2 == 0 ? -0.68f : -1.08f, -0.42f).TurnZ(22.0f * i);
    return Propped(slice.TurnZ(14));
}

Mesh Camera()
{
    // The -10 degrees take back part of the lean that Propped adds, leaving 18.
    return Propped(PhotoCamera(3.2f, NAVY).TurnZ(6).TurnX(-10));
}

Mesh CandyFloss()
{
    // Balls around the large one break up its outline. The gradient is applied to the whole cloud
    // before the stick is added, so the stick keeps its stripes.
    Mesh floss = Sphere(1.05f).At(0, 2.35f, 0) + Sphere(0.68f, 6).At(0, 1.85f, 0.68f).Ring(4).TurnY(20) +
                 Sphere(0.62f, 6).At(0, 2.9f, 0.5f).Ring(3);
    return (floss.Gradient(0xFF6FB5, 0xFFD0EA) + Lathe({{0.1f, 0}, {0.36f, 1.6f}}, 8).PaintWedges(8, {WHITE, BLUE}))
        .TurnX(14);
}

} // namespace

const Ware& WareOf(std::string_view theme)
{
    // The table is built on the first call and lasts until the program ends, so callers may keep
    // the reference. Its keys view string literals, which last as long.
    static const std::map<std::string_view, Ware> WARES{{"IceCream", {IceCream, 0x4FD0C0, WHITE}},
                                                        {"Burger", {Burger, REFUSAL, CHEESE}},
                                                        {"Balloon", {Balloons, 0x5BB8F5, WHITE}},
                                                        {"Juice", {Juice, 0x9B6BE0, WHITE}},
                                                        {"Popcorn", {Popcorn, 0x3F74D8, CHEESE}},
                                                        {"Doughnut", {Doughnut, 0xFFC94D, WHITE}},
                                                        {"Cocoa", {Cocoa, 0x2F9C86, IVORY}},
                                                        {"Pizza", {Pizza, TOMATO, WHITE}},
                                                        {"Cake", {Cake, 0x6EC3F2, WHITE}},
                                                        {"Gem", {Jewels, 0x8455D0, 0xE8D8FF}},
                                                        {"Gift", {Gift, 0x3F74D8, WHITE}},
                                                        {"HotDog", {HotDog, BLUE, WHITE}},
                                                        {"Hat", {Hat, TEAL, IVORY}},
                                                        {"Taco", {Taco, 0xD9467E, CHEESE}},
                                                        {"Melon", {Melon, 0xFFD04D, WHITE}},
                                                        {"Camera", {Camera, 0xFF8A3C, WHITE}},
                                                        {"CandyFloss", {CandyFloss, 0x8C7BEA, WHITE}}};
    // at() throws std::out_of_range for a theme that is not in the table, so a new shop theme
    // needs an entry here first.
    return WARES.at(theme);
}

} // namespace content::buildings
