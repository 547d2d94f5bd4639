/*
 * Builds the Ferris wheel and the clip that turns it. The stage sets the radius and the number of
 * gondolas, and from these follow the height of the hub, the stand and the wheel. The gondolas are
 * children of the wheel, so its turning carries them along, and the clip turns each one back by
 * the same angle to keep it upright. Spokes, crossbars, bulbs and gondolas take their places from
 * the same function, which keeps them in line.
 */
#include "buildings/Parts.h"
#include "buildings/Rides.h"

namespace content::buildings {
namespace {

constexpr float CLIP_SECONDS = 10;
/// From the rim down to the ground, which leaves room for a gondola.
constexpr float CLEARANCE = 2.9f;
// Half the distance between the two rims, which lie at z = -1.05 and 1.05.
constexpr float RIM_Z = 1.05f;

// Turns count from the lowest point: 0 gives (0, -radius), 0.25 gives (radius, 0) and 0.5 the top.
Vec3 OnWheel(float radius, float turns)
{
    return {radius * std::sin(turns * TAU), -radius * std::cos(turns * TAU), 0};
}

Mesh Stand(Vec2 size, float hub, int stage)
{
    const Mood& mood = MoodOf(3);
    Mesh stand = Slab(RoundedRectOutline(size, 1), 0.4f).Paint(mood.masonry) +
                 Patch(RoundedRectOutline(size - 0.8f, 0.7f)).At(0, 0.42f, 0).Paint(stage == 1 ? PLANKS : mood.wall);
    const Mesh leg = Beam({3.8f, 0.4f, 2.2f}, {0, hub, 1.6f}, 0.42f).Paint(stage == 1 ? mood.timber : mood.roof) +
                     Block({1, 0.9f, 1}).At(3.8f, 0, 2.2f).Paint(mood.masonry);
    // Mirroring and then doubling by a half turn makes four legs out of one, two at each end of
    // the axle.
    stand += leg.Mirrored().Ring(2) + Rod({0, hub, -1.9f}, {0, hub, 1.9f}, 0.4f, 8).Paint(STEEL);
    stand += Cylinder(0.6f + 0.2f * stage, 0.25f, 12).TurnX(-90).At(0, hub, -1.8f).Paint(mood.roof) +
             Star(0.4f + 0.35f * stage).At(0, hub, -2.1f);
    if (stage > 1)
        stand += Lamp(2.6f, NAVY).At(size.x / 2 - 0.9f, 0.4f, 0.9f - size.y / 2).Mirrored() +
                 Planter(mood.roof, WHITE).Scale(1.3f).At(5.6f, 0.4f, -2.1f).Mirrored();
    return stand;
}

Mesh Wheel(float radius, int gondolas, int stage)
{
    // `side` collects what both rims have and is doubled at the end; `between` collects what
    // exists once, such as the crossbars and the lights on the front.
    const Color rim = stage == 1 ? DIAMOND : stage == 2 ? PINK : GOLD;
    Mesh side = Torus(radius, 0.19f, gondolas * 2, 3).TurnX(90).Paint(rim);
    Mesh between;
    if (stage > 1)
        between += Torus(radius * 0.58f, 0.14f, gondolas, 3).TurnX(90).TurnZ(180).At(0, 0, -RIM_Z).Paint(DIAMOND);
    for (int i = 0; i < gondolas; ++i) {
        const float turns = static_cast<float>(i) / gondolas;
        // The bulb's place is half a step further on, midway between two spokes.
        const Vec3 end = OnWheel(radius, turns), bulb = OnWheel(radius, turns + 0.5f / gondolas);
        // The spoke is made pointing up, hence the extra 180 degrees: at turns = 0 it must point
        // down, as OnWheel does.
        side += Lathe({{0.13f, 0}, {0.1f, radius}}, 3, 180).TurnZ(180 + 360 * turns).Paint(WHITE);
        between += Box({0.14f, 0.14f, 2 * RIM_Z}).At(end).Paint(WHITE);
        if (stage > 2)
            between += (Bulbs(end * 0.58f, end, 2) + Bulbs(bulb * 0.55f, bulb, 2)).At(0, 0, -RIM_Z - 0.22f);
    }
    return side.Row(2, {0, 0, 2 * RIM_Z}) + between;
}

/// Half an eggshell under a parasol, hanging from the origin.
Mesh Gondola(Color color)
{
    const Mesh tub = Lathe({{0, -2.3f}, {0.65f, -2.1f}, {0.88f, -1.4f}}, 8).Paint(color) +
                     Lathe({{0.88f, -1.4f}, {0.72f, -1.4f}, {0, -1.8f}}, 8).Paint(IVORY);
    return tub + Lathe({{0.06f, -1.8f}, {0.06f, 0}}, 3).Paint(WHITE) +
           Lathe({{0, -0.6f}, {0.88f, -0.6f}, {0, -0.05f}}, 8).PaintWedges(8, {color, WHITE});
}

} // namespace

Model FerrisWheel(Vec2 footprint, int stage)
{
    // Stages 1 to 3 give radii of 4.6, 5.4 and 6.2 with 6, 8 and 10 gondolas, and hubs at 7.5, 8.3
    // and 9.1.
    const float radius = 3.8f + 0.8f * stage;
    const int gondolas = 4 + 2 * stage;
    Model model = Assemble({{"Stand", Stand(footprint, radius + CLEARANCE, stage)}});
    Node& wheel = model.Add("Ride").Add("Wheel", Wheel(radius, gondolas, stage), {0, radius + CLEARANCE, 0});
    for (int i = 0; i < gondolas; ++i)
        wheel.Add("Gondola" + std::to_string(i + 1), Gondola(Festive(i)),
                  OnWheel(radius, static_cast<float>(i) / gondolas));
    model.Animate(RIDE_CLIP, CLIP_SECONDS, [&](Pose& pose, float phase) {
        // Both the steady phase and the keyed one run from 0 to 1, so any mix of them ends on a
        // full 360 degrees and the clip can repeat without a jump.
        const float degrees = 360 * glm::mix(phase, Keys(phase, {{0, 0}, {1, 1}}), 0.7f);
        pose.Turn("Wheel", {0, 0, degrees});
        // Taking off the wheel's own angle leaves only a small sway. The poses find their nodes by
        // name, so each gondola needs a name of its own.
        for (const Node& gondola : wheel.children)
            pose.Turn(gondola.name, {0, 0, 4 * Wave(phase, 3) - degrees});
    });
    return model;
}

} // namespace content::buildings
