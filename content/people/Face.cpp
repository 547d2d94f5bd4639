/*
 * Adds the features of a human head to a Person, or wraps it in a hood. Everything is modelled in
 * the head's space, with a skull of about radius 1 and the face towards +z; Person::HeadMesh
 * brings it to size later.
 */
#include "people/Face.h"

namespace content {

void AddHumanFace(Person& person)
{
    person.AddEyes({0.36f, -0.04f});
    // The cheek is given once and MarkFace mirrors it, while the mouth at x 0 stays single.
    person.MarkFace({0.64f, -0.33f}, Oval(0.24f, 0.17f), person.skin.Mix(0xFF6F7D, 0.5f));
    person.MarkFace({0, -0.46f},
                    {{-0.19f, 0.07f}, {-0.12f, -0.06f}, {0, -0.11f}, {0.12f, -0.06f}, {0.19f, 0.07f}, {0, 0.04f}},
                    0xB8404A);
    person.OnHead(Sphere(0.1f, person.Sides(4)).At(0, -0.22f, 0.93f).Paint(person.skin.Mix(0xF08A6B, 0.3f)));
}

void AddHair(Person& person, Color color)
{
    // The cap is tipped back to bare the forehead, which the four locks of the fringe then frame.
    const Mesh cap =
        Lathe({{0.9f, -0.2f}, {1.02f, -0.15f}, {0.96f, 0.36f}, {0.62f, 0.8f}, {0, 1}}, person.Sides(9), 180)
            .TurnX(-42)
            .Scale({1.1f, 1.02f, 1.04f});
    Mesh fringe;
    for (const float degrees : {-48.0f, -16.0f, 16.0f, 48.0f})
        fringe += Puff({{-0.3f, 0.15f}, {-0.16f, -0.14f}, {0.1f, -0.3f}, {0.3f, 0.15f}}, 0.2f)
                      .TurnX(-28)
                      .At(0, 0.5f, 0.87f)
                      .TurnY(degrees);
    person.OnHead(
        (cap + fringe).Paint(color) +
        Ellipsoid({0.13f, 0.2f, 0.15f}, person.Sides(4)).At(1.05f, -0.18f, 0.14f).Paint(person.skin).Mirrored());
}

Mesh Hood(const Person& person, Color color, float opening)
{
    constexpr float RADIUS = 1.16f;
    // The depth at which a circle of radius `opening` lies on the shell's sphere: 0.95 gives about
    // 0.67. The opening has to stay below RADIUS, or the root has no real value.
    const float rimDepth = std::sqrt(RADIUS * RADIUS - opening * opening);
    const Mesh shell = Lathe({{0, -RADIUS},
                              {0.6f, -1},
                              {1.02f, -0.58f},
                              {RADIUS + 0.02f, 0},
                              {1.1f, 0.4f},
                              {opening, rimDepth + 0.06f},
                              {0.8f * opening, rimDepth - 0.1f}},
                             person.Sides(9), 180);
    // The shell is turned about the y axis, so 96 degrees bring its opening to the front, facing
    // slightly down.
    return shell.TurnX(96).Scale({1.04f, 0.96f, 1}).Paint(color);
}

} // namespace content
