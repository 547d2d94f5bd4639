/*
 * Models the helicopter, the drone and the drone's box from simple painted shapes and gives them
 * their clips. Functions that return a Mesh shape the parts; those that return a Model hang them
 * under the node "Body" and animate them by node name, so a name given to Add has to match the one
 * that the pose turns. BakeAircraft writes all three.
 */
#include "kit/Motifs.h"
#include "things/Things.h"

namespace content::things {
namespace {

using namespace palette;
using namespace motif;

/// Enough for a fast rotor to turn less than a quarter from key to key.
constexpr float ROTOR_SAMPLES = 30;
// Shared by the box and the drone, whose parts are placed at this height plus an offset, so that a
// change moves both together.
constexpr float BOX_SIDE = 2.2f;
constexpr int DRONE_ROTORS = 4;

Mesh Rotor(float radius, int blades, Color tips)
{
    // One blade, from the hub outwards along z. With a radius of 3.6 the tip starts at 2.7; it is
    // painted before Ring copies the blade, while the blade still points along z.
    const Mesh blade = Block({radius * 0.13f, 0.06f, radius}).At(0, 0, radius / 2).Paint(WHITE);
    return blade.PaintIn(Beyond({0, 0, radius * 0.75f}, {0, 0, 1}), tips).Ring(blades) +
           Dome(radius * 0.12f, radius * 0.1f, 6).Paint(tips);
}

Mesh Fuselage()
{
    const Mesh cabin = Ellipsoid({1.35f, 1.3f, 2}, 14).At(0, 1.25f, 0.3f);
    Mesh body = cabin.Paint(REFUSAL).PaintIn(Below(0.85f), WHITE);
    body += Ellipsoid({1.08f, 0.85f, 1.2f}, 12).At(0, 1.6f, 1.12f).Gradient(BLUE, WINDOW);
    body += Sweep({{{0, 1.45f, -1}, 0.75f}, {{0, 1.7f, -2.6f}, 0.35f}, {{0, 1.95f, -4.1f}, 0.2f}}).Paint(REFUSAL);
    body +=
        Puff({{-0.4f, 0}, {0.5f, -0.4f}, {0.8f, 1.1f}, {0.3f, 1.1f}}, 0.3f).TurnY(90).At(0, 1.9f, -3.8f).Paint(COIN);
    body += RoundedBox({1.7f, 0.12f, 0.5f}, 0.05f).At(0, 1.8f, -3.2f).Paint(WHITE);
    body +=
        Cone(0.6f, 0.6f, 8, 0.18f).At(0, 2.4f, 0).Paint(WHITE) + Star(0.5f).TurnY(90).At(1.32f, 1.4f, -0.2f).Mirrored();
    const Mesh skid =
        Sweep({{{1.1f, -0.42f, -1.3f}, 0.11f}, {{1.1f, -0.42f, 1.5f}, 0.11f}, {{1.1f, -0.15f, 2}, 0.11f}}, 5) +
        Rod({1.1f, -0.42f, 0.2f}, {0.6f, 0.4f, 0.2f}, 0.08f, 4).Row(2, {0, 0, 1.5f});
    return body + skid.Mirrored().Paint(NAVY);
}

Model Helicopter()
{
    Model model("Body", Fuselage());
    model.Find("Body").Add("Rotor", Rotor(3.6f, 4, COIN), {0, 3, 0});
    model.Find("Body").Add("TailRotor", Rotor(0.8f, 3, COIN), {0.26f, 2.2f, -4.1f}, {0, 0, -90});
    const auto addSpin = [&](const char* clip, float seconds, const std::function<float(float)>& turnsAt) {
        const auto spin = [&](Pose& pose, float phase) {
            pose.Turn("Rotor", {0, 360 * turnsAt(phase), 0}).Turn("TailRotor", {0, 360 * turnsAt(phase), 0});
        };
        model.Animate(clip, seconds, spin, ROTOR_SAMPLES);
    };
    // Two whole turns, so the clip can repeat without a jump.
    addSpin("Fly", 1, [](float phase) { return 2 * phase; });
    // Starts at 12 turns per clip, or 2.4 a second, and slows to a standstill after 6 whole turns.
    addSpin("Landing", 5, [](float phase) { return 6 * phase * (2 - phase); });
    // Gathers speed from rest and ends near 2 turns a second (15.7 per clip over 8 seconds), which
    // is the speed of Fly.
    addSpin("TakeOff", 8, [](float phase) { return 16 * phase * phase / (phase + 0.15f); });
    addSpin("Stop", 1, [](float phase) { return phase * (2 - phase); });
    return model;
}

Vec3 MotorPlace(int index)
{
    return OnCircle(2.2f, 45 + 90.0f * index) + Vec3(0, BOX_SIDE + 0.9f, 0);
}

Mesh DroneShell()
{
    Mesh shell = Ellipsoid({1.15f, 0.65f, 1.15f}, 12).Paint(WHITE).PaintIn(Above(0.35f), VIDEO);
    shell += Ellipsoid({0.75f, 0.32f, 0.4f}).At(0, 0.05f, -0.82f).Paint(NAVY);
    shell += Sphere(0.14f, 6).At(0.28f, 0.14f, -1.12f).Mirrored().Paint(WINDOW).Use(GLOW);
    // Raised before the arms join, as they are already placed at full height.
    shell = shell.At(0, BOX_SIDE + 0.75f, 0);
    const Mesh arm = Rod({0, BOX_SIDE + 0.7f, 0}, MotorPlace(0), 0.14f).Paint(WHITE) +
                     Cylinder(0.26f, 0.5f, 6).At(MotorPlace(0) - Vec3(0, 0.25f, 0)).Paint(NAVY) +
                     Torus(1.1f, 0.09f, 12, 4).At(MotorPlace(0) + Vec3(0, 0.25f, 0)).Paint(VIDEO);
    // One arm, built for motor 0, is copied around by quarter turns, so the step of 90 degrees in
    // MotorPlace and DRONE_ROTORS have to agree.
    return shell + arm.Ring(DRONE_ROTORS);
}

Model Drone()
{
    Model model("Body", DroneShell());
    Node& body = model.Find("Body");
    for (int i = 0; i < DRONE_ROTORS; ++i)
        body.Add("Rotor" + std::to_string(i + 1), Rotor(0.95f, 3, DIAMOND), MotorPlace(i) + Vec3(0, 0.25f, 0));
    const Mesh claw =
        Sweep({{{0, 0, 0}, 0.14f}, {{0.75f, -0.2f, 0}, 0.14f}, {{0.72f, -1.2f, 0}, 0.1f}}, 5).Row(2, {0, 0, 0.9f});
    body.Add("ClawR", claw.Paint(NAVY), {0.5f, BOX_SIDE + 0.4f, 0});
    body.Add("ClawL", claw.Paint(NAVY).Flipped(), {-0.5f, BOX_SIDE + 0.4f, 0});

    const auto addFlight = [&](const char* clip, float openAtStart, float openAtEnd) {
        const auto fly = [&](Pose& pose, float phase) {
            // The claws go from one opening to the other within the first 0.3 of the clip; 1
            // stands for 50 degrees.
            const float opening = 50 * Keys(phase, {{0, openAtStart}, {0.3f, openAtEnd}});
            pose.Turn("ClawR", {0, 0, opening}).Turn("ClawL", {0, 0, -opening});
            // Neighbours turn in opposite directions, three whole turns each, which lets the clip
            // repeat.
            for (int i = 1; i <= DRONE_ROTORS; ++i)
                pose.Turn("Rotor" + std::to_string(i), {0, (i % 2 == 0 ? 1080 : -1080) * phase, 0});
        };
        model.Animate(clip, 1, fly, ROTOR_SAMPLES);
    };
    addFlight("Fly", 0, 0);
    addFlight("PutDown", 0, 1);
    addFlight("FlyEmpty", 1, 1);
    return model;
}

Model DroneBox()
{
    const Mesh label = Cylinder(0.62f, 0.06f, 12).Paint(CARD).TurnX(-90) + Footprint(0.45f, INK).At(0, 0, -0.06f);
    Model model("Body", Crate(BOX_SIDE) + label.At(0, BOX_SIDE / 2, -BOX_SIDE / 2));
    model.Animate(
        "Shake", 1,
        [](Pose& pose, float phase) {
            const float swell = 0.2f * phase * phase;
            // The hop takes the absolute value, so the box never dips below its place. The
            // swelling isn't undone: the clip ends at 1.2 times the size.
            pose.Turn("Body", {0, 0, 12 * Wave(phase, 4)}).Move("Body", {0, 0.3f * std::abs(Wave(phase, 4)), 0});
            pose.Scale("Body", Vec3(1 + swell));
        },
        32);
    return model;
}

} // namespace

void BakeAircraft(Baker& baker)
{
    Write(baker, "Helicopter", Helicopter());
    Write(baker, "Drone", Drone());
    Write(baker, "DroneBox", DroneBox());
}

} // namespace content::things
