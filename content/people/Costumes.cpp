/*
 * Dresses the avatar as a crowned dinosaur. Mascot starts from a bare Person in full detail, puts
 * on a suit in the costume's colour, then adds the spikes, frill or crest that set it apart, and
 * ends with the crown and cape. Parts for the head are given in the head's own space, those for
 * the tail in the body's.
 */
#include "people/Face.h"
#include "people/Humans.h"
#include "people/Wardrobe.h"

namespace content {
namespace {

using namespace palette;

/// The suit, with the wearer looking out between the dinosaur's teeth.
void AddSuit(Person& person, Color hide)
{
    AddHumanFace(person);
    // Wear builds the trunk that MarkChest projects the belly patch onto, so it has to come first.
    person.Wear({.top = hide, .trousers = hide, .shoes = hide.Darker(0.2f), .gloves = hide.Darker(0.2f)});
    person.MarkChest({0, 0.95f}, Oval(0.52f, 0.62f, 12), CARD, 2);
    person.OnTail(Sweep({{{0, 0.8f, -0.1f}, 0.38f},
                         {{0, 0.55f, -0.75f}, 0.28f},
                         {{0, 0.5f, -1.25f}, 0.15f},
                         {{0, 0.72f, -1.65f}, 0}},
                        8, 2)
                      .Paint(hide));

    const Mesh eyeball = Sphere(0.3f).At(0.55f, 1.08f, 0.5f);
    const Mesh eye =
        eyeball + Decal(eyeball, {0.55f, 1.08f, 0.5f}, {0.25f, 0.25f, 1}, CircleOutline(0.15f, 8)).Paint(BLACK);
    Mesh teeth;
    // The teeth stand at 14 and 44 degrees, and mirroring makes them four. The shift after the
    // turn moves their arc forward under the snout.
    for (const float degrees : {14.0f, 44.0f})
        teeth += Spike({0, 0.6f, 0.62f}, {0, 0.28f, 0.66f}, 0.12f).TurnY(degrees).At(0, 0, 0.5f);
    person.OnHead(Hood(person, hide) +
                  Ellipsoid({0.82f, 0.3f, 0.75f}, 10).At(0, 0.72f, 0.58f).Paint(hide.Lighter(0.12f)) +
                  (eye + teeth).Mirrored());
}

void AddSpikes(Person& person, Color color)
{
    const Mesh spike = Spike({}, {0, 0.55f, 0}, 0.32f, 6).Scale({0.55f, 1, 1}).Paint(color);
    // Each spike stands on top of the head and is then turned about its centre, so the row runs
    // over the crown and down the back; at -110 it points slightly downward.
    for (const float degrees : {-8.0f, -42.0f, -76.0f, -110.0f})
        person.OnHead(spike.At(0, 1.05f, 0).TurnX(degrees));
    person.OnTail(spike.Scale(0.6f).TurnX(-25).At(0, 0.82f, -0.75f) + spike.Scale(0.45f).At(0, 0.62f, -1.2f));
}

void AddFrill(Person& person, Color color, Color horn)
{
    // Only the brow horn is mirrored. The nose horn lies on the middle line, where a mirrored copy
    // would coincide with it.
    person.OnHead(Puff(StarOutline(1.55f, 1.36f, 11), 0.6f).TurnX(-18).At(0, 0.5f, -0.35f).Paint(color) +
                  (Spike({0.78f, 0.75f, 0.15f}, {1.15f, 1.7f, 0.5f}, 0.2f, 6).Mirrored() +
                   Spike({0, 0.85f, 1}, {0, 1.35f, 1.2f}, 0.17f, 6))
                      .Paint(horn));
}

} // namespace

Person Mascot(Costume costume)
{
    Person person(RANGER_SKIN, Person::Detail::Hero);
    switch (costume) {
    case Costume::Spiked:
        AddSuit(person, 0x3DB85A);
        AddSpikes(person, VIDEO);
        break;
    case Costume::Frilled:
    // The two frilled costumes differ only in the colour of their horns.
    case Costume::GildedFrilled:
        AddSuit(person, 0xFF9A3D);
        AddFrill(person, REFUSAL, costume == Costume::Frilled ? IVORY : COIN);
        break;
    case Costume::Crested:
        AddSuit(person, 0x4FA8F0);
        person.OnHead(Sweep({{{0, 0.8f, 0.1f}, 0.3f},
                             {{0, 1.3f, -0.6f}, 0.3f},
                             {{0, 1.45f, -1.4f}, 0.28f},
                             {{0, 1.3f, -1.8f}, 0.1f}},
                            8, 2)
                          .Paint(0x9B5CE0));
        break;
    }
    // Crown and cape share the REGALIA material, which BakeCostumes also writes out as a file of
    // its own.
    person.OnHead(wardrobe::Crown().Scale(0.75f).At(0, 1.05f, 0).Use(REGALIA));
    wardrobe::AddCape(person, 0xD6384F, REGALIA);
    return person;
}

} // namespace content
