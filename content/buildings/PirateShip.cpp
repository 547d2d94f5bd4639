/*
 * Builds the pirate ship ride and its one clip, in which a galleon swings under a fixed frame.
 * PirateShip joins the lagoon and the frame as still parts, then adds the galleon on its own so
 * that the clip can turn it. Galleon models the hull upwards from y = 0 and finally moves the
 * whole ship down by KEEL, which puts the turning point at its own origin; the model lifts that
 * origin to AXLE_HEIGHT. Higher stages add detail to the lagoon and the frame and change the
 * ship's size and colours.
 */
#include "buildings/Parts.h"
#include "buildings/Rides.h"

namespace content::buildings {
namespace {

constexpr float CLIP_SECONDS = 18.2f;
constexpr float AXLE_HEIGHT = 8.6f;
constexpr float FRAME_Z = 2.1f;
constexpr float HULL_HEIGHT = 2;
/// From the axle down to the keel.
constexpr float KEEL = AXLE_HEIGHT - 1.1f;

Mesh Lagoon(Vec2 size, int stage)
{
    Mesh lagoon = Slab(RoundedRectOutline(size, 1.5f, 3), 0.5f, 0.1f).Paint(stage == 1 ? WOOD : STONE);
    // The water lies 0.02 above the slab's top at 0.5, because two faces at one height would
    // flicker. Taking 1 off the size leaves a rim 0.5 wide all round.
    lagoon += Patch(RoundedRectOutline(size - 1.0f, 1.1f, 3)).At(0, 0.52f, 0).Paint(WATER);
    const Mesh wave =
        Extrude({{-0.9f, 0}, {-0.3f, 0.35f}, {0.2f, 0.9f}, {0.65f, 0.85f}, {0.4f, 0.55f}, {0.9f, 0}}, 0.25f);
    // Foam is painted before the wave is moved: the crest is 0.9 high in its own space, so the
    // part above 0.6 turns white. After the lift by 0.5 the same limit would reach much further
    // down.
    lagoon += wave.Paint(BLUE).PaintIn(Above(0.6f), WHITE).Row(4, {1.7f, 0, 0}).At(0, 0.5f, -size.y / 2 + 0.9f);
    lagoon += Barrel(1.2f).TurnZ(14).At(-5.9f, 0.3f, -2.6f);
    if (stage > 1) {
        const Mesh island = Dome(1.3f, 0.5f, 8).Paint(SAND);
        lagoon += (island + Palm(3.4f)).At(-5.7f, 0.5f, 2.6f);
        // The lid is opened before it moves to CHEST_HINGE, so it turns about its own origin and
        // not about the chest's.
        lagoon += (island + (ChestBody(DARK_WOOD, GOLD) + ChestLid(DARK_WOOD, GOLD).TurnX(70).At(CHEST_HINGE))
                                .Scale(1.4f)
                                .TurnY(20)
                                .At(0, 0.35f, 0))
                      .At(5.7f, 0.5f, -2.5f);
    }
    if (stage > 2) {
        const Mesh tentacle = Sweep({{{0, 0, 0}, 0.55f},
                                     {{0.4f, 1.5f, 0}, 0.45f},
                                     {{-0.2f, 2.9f, 0}, 0.32f},
                                     {{-0.9f, 3.1f, 0}, 0.2f},
                                     {{-0.9f, 2.5f, 0}, 0.04f}},
                                    6);
        lagoon += (tentacle.Scale(1.3f).At(5.9f, 0.4f, 2.7f) + tentacle.Flipped().Scale(0.8f).At(-6.3f, 0.4f, -1.9f))
                      .Gradient(0x8455D0, PINK);
    }
    return lagoon;
}

Mesh Frame(int stage)
{
    const Color color = stage == 1 ? DARK_WOOD : stage == 2 ? NAVY : REFUSAL;
    const Vec3 foot(4.6f, 0.4f, FRAME_Z), top(0, AXLE_HEIGHT, FRAME_Z);
    const Mesh leg = Beam(foot, top, 0.32f).Paint(color) + Block({0.9f, 0.9f, 0.9f}).At(foot.x, 0, foot.z).Paint(STONE);
    // One leg becomes four: mirroring gives a pair that meets at the axle, and the ring repeats
    // that pair on the other side of the ship.
    Mesh frame = leg.Mirrored().Ring(2) +
                 Rod({0, AXLE_HEIGHT, -FRAME_Z - 0.3f}, {0, AXLE_HEIGHT, FRAME_Z + 0.3f}, 0.3f, 8).Paint(STEEL);
    // The caps run from z = -2.2 to -2.5 and so cover the axle's end at -2.4.
    frame += Cylinder(0.5f, 0.3f, 10)
                 .TurnX(-90)
                 .At(0, AXLE_HEIGHT, -FRAME_Z - 0.1f)
                 .Ring(2)
                 .Paint(stage == 3 ? GOLD : color);
    // On the far frame, where it does not hide the sail.
    const Vec3 badge(0, AXLE_HEIGHT + 1.1f, FRAME_Z - 0.4f);
    if (stage == 1)
        return frame + Star(0.7f).At(badge);
    frame += Bone(2.9f).TurnZ(35).Mirrored().At(badge) + Pennant(2.4f, BLACK).Scale(1.5f).At(top);
    if (stage == 2)
        return frame;
    // foot and top belong to the far frame at z = 2.1. Adding -4.45 brings the bulbs to -2.35,
    // just in front of the near frame's legs.
    const Vec3 out(0, 0.15f, -2 * FRAME_Z - 0.25f);
    return frame + Skull(1.9f).TurnX(-12).At(badge) +
           Bulbs(glm::mix(foot, top, 0.12f) + out, glm::mix(foot, top, 0.82f) + out, 6).Mirrored();
}

Mesh Sail(float width, Color cloth, Color stripe)
{
    constexpr int PANELS = 5;
    Mesh sail = Box({width + 0.3f, 0.14f, 0.14f}).At(0, 1, 0).Paint(DARK_WOOD);
    for (int i = 0; i < PANELS; ++i) {
        const Mesh panel =
            Extrude({{0, 1}, {0.4f, 0.4f}, {0.42f, -0.3f}, {0.1f, -1}, {0.34f, -0.3f}, {0.32f, 0.4f}}, width / PANELS);
        // i - 2 counts from the middle one of five panels, so the 2 must change together with
        // PANELS. For a width of 3 the centres lie at -1.2, -0.6, 0, 0.6 and 1.2.
        sail += panel.TurnY(90).At(width * (i - 2) / PANELS, 0, 0).Paint(i % 2 == 0 ? cloth : stripe);
    }
    return sail;
}

/// Hangs from the origin, with its bow to +x.
Mesh Galleon(int stage)
{
    const float length = 7.2f + 0.6f * stage;
    const Color side = stage == 1 ? WOOD : stage == 2 ? 0xB5452F : 0x3B3552;
    const Color trim = stage == 1 ? DARK_WOOD : GOLD;
    Mesh ship = Hull({3.2f, HULL_HEIGHT, length}, side, trim, PLANKS).TurnY(90);
    // The cabin is placed from the stern at -length / 2, so it stays 0.1 inside the end while the
    // hull grows from 7.8 at stage 1 to 9 at stage 3.
    ship += Block({1.6f, 1.1f, 2.5f}).At(0.9f - length / 2, 1.8f, 0).Paint(side) +
            Block({1.9f, 0.2f, 2.8f}).At(0.9f - length / 2, 2.9f, 0).Paint(trim);
    ship += Window(0.6f, 0.7f, trim).Row(2, {0.72f, 0, 0}).At(0.9f - length / 2, 2.1f, -1.25f);
    ship += Block({0.4f, 0.55f, 2.1f}).Row(4, {1.05f, 0, 0}).At(0.1f, 1.8f, 0).Paint(REFUSAL);
    ship += Cylinder(0.24f, 0.45f, 6)
                .TurnX(-90)
                .Row(2 + stage, {0.95f, 0, 0})
                .At(-0.6f, 1.3f, -1.25f)
                .Paint(stage == 3 ? GOLD : BLACK);
    ship += Spike({length / 2 - 0.6f, 1.8f, 0}, {length / 2 + 1.1f, 2.9f, 0}, 0.28f).Paint(trim);
    // The mast ends at KEEL, 7.5 above the keel, which is where the axle passes.
    ship += Cylinder(0.14f, KEEL - 1.8f, 6).At(0, 1.8f, 0).Paint(DARK_WOOD);
    ship += Sail(2.2f + 0.4f * stage, stage == 3 ? BLACK : WHITE, stage == 1 ? IVORY : REFUSAL)
                .TurnY(-22)
                .At(0, 4.5f, -0.15f);
    ship += Beam({2.6f, 1.9f, 0}, {0, KEEL, 0}, 0.16f).Mirrored().Paint(STEEL);
    return ship.At(0, -KEEL, 0);
}

} // namespace

Model PirateShip(Vec2 footprint, int stage)
{
    constexpr float SWINGS = 5, HIGHEST_SWING = 52;
    Model model = Assemble({{"Lagoon", Lagoon(footprint, stage)}, {"Frame", Frame(stage)}});
    model.Add("Ride").Add("Ship", Galleon(stage), {0, AXLE_HEIGHT, 0});
    // The swing is a wave times an envelope that grows from 6 to 52 by phase 0.35, holds until
    // 0.65 and dies down to 3. The envelope never reaches zero, so rest at both ends of the clip
    // depends on the wave. "Ship" must match the name added above.
    model.Animate(RIDE_CLIP, CLIP_SECONDS, [](Pose& pose, float phase) {
        pose.Turn("Ship", {0, 0,
                           Wave(phase, SWINGS) *
                               Keys(phase, {{0, 6}, {0.35f, HIGHEST_SWING}, {0.65f, HIGHEST_SWING}, {1, 3}})});
    });
    return model;
}

} // namespace content::buildings
