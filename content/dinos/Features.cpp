/*
 * Builds the horns, plates, crests, sails and wings that set one species apart from another, and
 * hands each finished mesh to a Figure. The figure must already have its trunk, because parts on
 * the back and tail are placed by asking it for points on its surface and curves. Parts for the
 * head are written in units of the head radius around the head's centre, with +y up and +z
 * forward, whereas body, neck and arm parts use the figure's own coordinates. Sizes multiplied by
 * Growth() change with the tier; plain numbers stay the same at every tier.
 */
#include "dinos/Features.h"

#include "dinos/Figure.h"
#include "kit/Decal.h"

namespace content::features {
namespace {

constexpr Color SHADE = 0xD6CCD4;

Mesh Tinted(const Mesh& part)
{
    return part.Gradient(SHADE, palette::WHITE).Use(MARKINGS);
}

/// 0 at both ends and 1 in the middle.
float Arch(float share)
{
    // Half a turn of the sine. Rounding can leave the result a hair below zero at share 1, so
    // clamp it before taking a root.
    return std::sin(share * TAU / 2);
}

/// A blade in the animal's middle plane, from an outline of {z, y}.
Mesh Fin(const Outline& outline, float thickness)
{
    // The quarter turn carries the outline's x onto +z, so positive first coordinates point to the
    // animal's front and the thickness ends up across x.
    return Puff(outline, thickness).TurnY(-90);
}

Mesh Plate(float size)
{
    return Tinted(Fin({{-0.25f, -0.2f},
                       {-0.46f, 0.4f},
                       {-0.28f, 0.8f},
                       {0, 1.05f},
                       {0.28f, 0.8f},
                       {0.46f, 0.4f},
                       {0.25f, -0.2f}},
                      0.3f))
        .Scale(size);
}

Mesh Scute(float size)
{
    return Tinted(Fin({{-0.55f, -0.25f}, {-0.4f, 0.5f}, {-0.15f, 1}, {0.3f, 0.55f}, {0.6f, -0.25f}}, 0.55f))
        .Scale(size);
}

/// Points up, and is flat in z.
Mesh Feather(float length)
{
    return Tinted(Puff({{0, -0.05f}, {-0.17f, 0.5f}, {-0.14f, 0.85f}, {0, 1}, {0.14f, 0.85f}, {0.17f, 0.5f}}, 0.12f))
        .Scale(length);
}

/// `count` copies turned about z, from `fromDegrees` to `toDegrees`.
Mesh Fanned(const Mesh& part, int count, float fromDegrees, float toDegrees)
{
    // The ends are both included, so 3 copies from 5 to 75 degrees stand at 5, 40 and 75. This
    // divides by count - 1 and therefore needs a count of at least 2. Positive angles lean an
    // upright part towards -x, negative ones towards +x.
    Mesh fan;
    for (int i = 0; i < count; ++i)
        fan += part.TurnZ(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / (count - 1)));
    return fan;
}

void AddScutes(Figure& figure, int count, float size)
{
    // Runs from the front of the trunk to well down the tail, so share grows rearwards and the
    // last scute is 0.55 times the size of the first.
    figure.AlongBack(0.3f * figure.anatomy.trunk.z, figure.TailAt(0.78f).z, count,
                     [&](float share) { return Scute(size * figure.Growth() * (1 - 0.45f * share)); });
}

/// Three parts down the middle of the skull, so that the head alone tells the kind.
void AddHeadRidge(Figure& figure, const Mesh& part)
{
    // Each part is lifted to 0.88 first and turned afterwards, so the three swing along an arc
    // over the skull: one slightly forward, two further and further back. Scaling comes before the
    // lift, which keeps the roots at the same height at every tier.
    for (const float degrees : {12.0f, -22.0f, -56.0f})
        figure.OnHead(part.Scale(figure.Growth()).At(0, 0.88f, 0).TurnX(degrees));
    figure.PlaceCrown({0, 1, 0.1f});
}

void AddHeadPlume(Figure& figure, float length)
{
    // The fan leans towards -x, and the turn about y makes that backwards. Only then does x hold
    // the thickness, so doubling x thickens the feathers without making them wider.
    figure.OnHead(Fanned(Feather(length * figure.Growth()), 3, 5, 75).TurnY(-90).Scale({2, 1, 1}).At(0, 0.72f, -0.2f));
    figure.PlaceCrown({0, 0.88f, 0.28f});
}

void AddTailFan(Figure& figure, int count, float length)
{
    // Tilting by -62 degrees about x lays the fan backwards until it rises 28 degrees above the
    // horizontal.
    figure.OnBody(Fanned(Feather(length * figure.Growth()), count, -48, 48).TurnX(-62).At(figure.TailAt(0.86f)));
}

/// A shield behind the face, with `rim` standing around its edge.
void AddFrill(Figure& figure, float radius, const Mesh& rim, int rimCount)
{
    // Only the shield follows Growth() here. The rim mesh is used as given, so a caller whose rim
    // should grow must scale it first.
    radius *= figure.Growth();
    // Two lathes share the ring at 0.8 of the radius: the outer rim and back take the hide colour,
    // the inner face takes the markings.
    const Mesh shield = Lathe({{0, -0.2f}, {radius, -0.05f}, {radius, 0.07f}, {0.8f * radius, 0.14f}}, 12, 100)
                            .Paint(figure.coat.hide) +
                        Lathe({{0.8f * radius, 0.14f}, {0, 0.1f}}, 12).Use(MARKINGS);
    // The quarter turn makes the marked face look forward. The rim covers 196 degrees, leaving the
    // underside bare, and its roots sit at 0.95 of the radius so that they sink into the shield.
    figure.OnHead(
        (shield.TurnX(90) + Fanned(rim.At(0, 0.95f * radius, 0), rimCount, -98, 98)).TurnX(-24).At(0, 0.48f, -0.42f));
}

void AddSail(Figure& figure, float fromZ, float toZ, float height)
{
    // Seven ribs with one skin section between each pair make 13 sections: even indices are ribs,
    // odd ones are skin drawn in to 0.9 of the height.
    constexpr int RIBS = 7;
    std::vector<std::vector<Vec3>> loops;
    Mesh ribs;
    for (int i = 0; i < 2 * RIBS - 1; ++i) {
        const float share = i / (2.0f * RIBS - 2);
        const bool isRib = i % 2 == 0;
        // Starts 0.12 below the surface of the back so that no gap shows under the sail.
        const Vec3 root = figure.BackAt(glm::mix(fromZ, toZ, share)) - Vec3(0, 0.12f, 0);
        // The ends keep 0.3 of the height and the middle reaches all of it. The clamp matters at
        // share 1, where a slightly negative sine would turn the root into NaN and spoil the last
        // section.
        const float rise =
            height * figure.Growth() * (0.3f + 0.7f * std::sqrt(std::max(0.0f, Arch(share)))) * (isRib ? 1 : 0.9f);
        // Front ribs lean forward, rear ribs lean back and the middle one stands straight, which
        // spreads the sail like a fan.
        const Vec3 top = root + rise * Vec3(0, 1, 0.55f * (0.5f - share));
        // Every section has the same three points in the same order, two at the foot and one at
        // the top, so that the loft can join them one to one.
        loops.push_back({root + Vec3(0.07f, 0, 0), root - Vec3(0.07f, 0, 0), top});
        // Ribs overshoot the skin's edge by 7 percent, so their points stick out of it.
        if (isRib)
            ribs += Sweep({{root, 0.12f}, {glm::mix(root, top, 1.07f), 0.035f}}, 4);
    }
    figure.OnBody(Tinted(Loft(loops)) + ribs.Paint(figure.coat.hide.Darker(0.15f)));
}

void AddLeatherWings(Figure& figure, float span)
{
    // Only the +x wing is built, since OnArms adds the mirrored one.
    const Vec3 shoulder = figure.Shoulder(), hand = figure.Hand();
    const Vec3 tip = hand + span * Vec3(1, 0, -0.42f);
    const Vec3 knuckle = glm::mix(hand, tip, 0.5f) + Vec3(0, 0.06f, 0.16f);
    // A section through the wing in four points: leading edge, upper middle, trailing edge and
    // lower middle. The trailing edge drops by 0.22 of the chord, so wider sections hang lower.
    const auto rib = [](Vec3 edge, float chord) {
        const Vec3 middle = edge - Vec3(0, 0, 0.4f * chord);
        return std::vector{edge, middle + Vec3(0, 0.06f, 0), edge - chord * Vec3(0, 0.22f, 1),
                           middle - Vec3(0, 0.16f, 0)};
    };
    // Sections run from the tip inwards, and the last lies 0.1 nearer the body than the shoulder
    // so that the membrane meets the trunk. Reversing this order would flip the faces, and the
    // InsideOut call below would then have to go.
    const Mesh membrane =
        Loft({rib(tip, 0.05f), rib(knuckle, 0.8f), rib(glm::mix(hand, knuckle, 0.5f), 0.95f), rib(hand, 1.4f),
              rib(glm::mix(shoulder, hand, 0.5f), 1.05f), rib(shoulder - Vec3(0.1f, 0, 0), 1.05f)});
    figure.OnArms(membrane.InsideOut().Smooth(70).Use(MARKINGS) +
                  Sweep({{shoulder, 0.19f}, {hand, 0.13f}, {knuckle, 0.09f}, {tip, 0.03f}}, 5).Paint(figure.coat.hide) +
                  Spike(hand, hand + Vec3(0, 0.08f, 0.36f), 0.09f, 4).Paint(figure.coat.horn));
}

void AddBrows(Figure& figure, float size)
{
    figure.OnHead(Scute(size).TurnZ(-25).At(0.45f, 0.76f, 0.3f).Mirrored());
}

} // namespace

void Triceratops(Figure& figure)
{
    // Nine spikes over the rim's 196 degrees stand 24.5 degrees apart.
    AddFrill(figure, 1.28f, Spike({}, {0, 0.34f, 0}, 0.17f).Paint(figure.coat.horn), 9);
    figure.OnHead(figure.Horn({0.4f, 0.68f, 0.36f}, {0.5f, 1.1f, 0.72f}, {0.54f, 1.55f, 0.95f}, 0.2f).Mirrored() +
                  figure.Horn({0, 0.05f, 1.12f}, {0, 0.35f, 1.24f}, {0, 0.62f, 1.25f}, 0.18f));
}

void Stegosaurus(Figure& figure)
{
    AddHeadRidge(figure, Plate(0.45f));
    // Plates swell towards the middle: before growth the factor is about 0.70 at the front, 1.04
    // halfway and 0.55 at the end. Shifting the arch's input keeps both end plates from shrinking
    // to the bare 0.5. Each plate leans outwards and is mirrored while still around the origin, so
    // pairs straddle the spine wherever AlongBack puts them.
    figure.AlongBack(0.72f, -1.85f, 5, [&](float share) {
        return Plate(figure.Growth() * (0.5f + 0.55f * Arch(0.12f + 0.85f * share)))
            .TurnZ(-20)
            .At(0.2f, -0.04f, 0)
            .Mirrored();
    });
    for (const float share : {0.74f, 0.9f})
        figure.OnBody(Spike({}, figure.Growth() * Vec3(0.55f, 0.5f, -0.2f), 0.12f)
                          .Paint(figure.coat.horn)
                          .Mirrored()
                          .At(figure.TailAt(share)));
}

void Velociraptor(Figure& figure)
{
    AddHeadPlume(figure, 1.05f);
    AddTailFan(figure, 3, 0.9f);
    // The fan is turned to point back and down from the hand, then tipped sideways. OnArms
    // supplies the other arm.
    figure.OnArms(Fanned(Feather(0.62f), 3, 95, 150).TurnY(-90).TurnZ(28).At(figure.Hand() + Vec3(0.06f, 0, -0.1f)));
}

void Parasaurolophus(Figure& figure)
{
    const Mesh crest = Sweep({{{0, -0.3f, 0.55f}, 0.2f},
                              {{0, 0.25f, 0}, 0.3f},
                              {{0, 0.72f, -0.75f}, 0.26f},
                              {{0, 0.8f, -1.45f}, 0.28f},
                              {{0, 0.72f, -1.72f}, 0.1f}},
                             7, 2);
    figure.OnHead(Tinted(crest).Scale(figure.Growth()).At(0, 0.72f, 0));
    figure.PlaceCrown({0, 1.15f, 0.1f});
}

void Ankylosaurus(Figure& figure)
{
    const Anatomy& anatomy = figure.anatomy;
    // A dome slightly larger than the trunk's radii, so that it covers the back instead of cutting
    // into it.
    const Mesh shell =
        Dome(1, 1, 11).Scale(anatomy.trunk * Vec3(1.1f, 1.05f, 1.05f)).At(0, anatomy.trunkHeight + 0.06f, -0.05f);
    Mesh spikes;
    // Each place is {degrees around the body, upward part of the direction}: four low spikes and
    // three higher ones on one side.
    for (const Vec2 place :
         {Vec2(50, 0.08f), {78, 0.08f}, {106, 0.08f}, {136, 0.08f}, {55, 0.8f}, {95, 0.75f}, {140, 0.8f}}) {
        // The ray starts inside the shell and 0.09 above its base, so that the nearly level
        // directions still meet the shell.
        const Vertex root =
            SurfacePoint(shell, {0, anatomy.trunkHeight + 0.15f, 0}, OnCircle(1, place.x) + Vec3(0, place.y, 0));
        // The root sinks 0.06 below the surface to hide the joint. Higher spikes are shorter:
        // before growth, 0.48 at 0.08 but 0.32 at 0.8.
        spikes += Spike(root.position - 0.06f * root.normal,
                        root.position + root.normal * figure.Growth() * (0.5f - 0.22f * place.y), 0.19f);
    }
    figure.OnBody(Tinted(shell.Flat()) + spikes.Paint(figure.coat.horn).Mirrored());
    // Scaling follows the mirroring, so the two halves of the club move apart as they grow and
    // keep their overlap.
    figure.OnBody(Tinted(Ellipsoid({0.32f, 0.3f, 0.4f}, 6))
                      .At(0.2f, 0, 0)
                      .Mirrored()
                      .Scale(figure.Growth())
                      .At(figure.TailAt(0.95f)));
    figure.OnHead(Spike({0.65f, 0.5f, -0.2f}, {1.2f, 0.92f, -0.45f}, 0.24f).Paint(figure.coat.horn).Mirrored() +
                  Tinted(Dome(0.68f, 0.36f, 7).Flat()).TurnX(-12).At(0, 0.66f, -0.12f));
}

void Plesiosaurus(Figure& figure)
{
    AddScutes(figure, 5, 0.24f);
    // Three feathers spread out to the side from the cheek, swept back by the turn about y.
    figure.OnHead(Fanned(Feather(0.62f), 3, -110, -50).TurnY(30).At(0.8f, 0.15f, -0.15f).Mirrored());
}

void Pteranodon(Figure& figure)
{
    AddLeatherWings(figure, 1.5f);
    figure.OnHead(Tinted(Fin({{0.5f, 0}, {-0.3f, 0.75f}, {-1.9f, 1.15f}, {-0.8f, -0.3f}}, 0.45f))
                      .Scale(figure.Growth())
                      .At(0, 0.62f, -0.1f));
    figure.PlaceCrown({0, 0.9f, 0.3f});
}

void Tyrannosaurus(Figure& figure)
{
    AddScutes(figure, 6, 0.3f);
    AddBrows(figure, 0.28f);
    // Two more scutes carry the row down the back of the skull, the lower one tilted further back.
    figure.OnHead(Scute(0.28f).TurnX(-25).At(0, 0.85f, -0.35f) + Scute(0.28f).TurnX(-60).At(0, 0.48f, -0.8f));
}

void Carnotaurus(Figure& figure)
{
    figure.OnHead(figure.Horn({0.5f, 0.62f, 0.1f}, {1.05f, 0.92f, 0.15f}, {1.18f, 1.5f, 0.3f}, 0.29f).Mirrored());
    // Scaling after the sideways shift narrows the rows as well as the spikes: at the last pair
    // the offset falls from 0.2 to 0.1.
    figure.AlongBack(0.2f, -1.9f, 5, [&](float share) {
        return Spike({0, -0.1f, 0}, {0.1f, 0.3f, -0.08f}, 0.16f)
            .Paint(figure.coat.horn)
            .At(0.2f, 0, 0)
            .Scale(1 - 0.5f * share)
            .Mirrored();
    });
}

void Protoceratops(Figure& figure)
{
    // A plain frill with a scalloped rim, and a bump on the beak where its cousins grow a horn.
    AddFrill(figure, 1.1f, Sphere(0.16f, 6).Scale({1, 0.7f, 0.6f}).Paint(figure.coat.horn), 7);
    figure.OnHead(Sphere(0.16f, 6).Scale({0.8f, 1, 1.3f}).Paint(figure.coat.horn).At(0, 0.2f, 1.05f));
}

void Styracosaurus(Figure& figure)
{
    // The spikes apply Growth() themselves because AddFrill leaves its rim unscaled.
    AddFrill(figure, 1.05f, Spike({}, {0, 0.95f * figure.Growth(), -0.1f}, 0.19f).Paint(figure.coat.horn), 8);
    figure.OnHead(figure.Horn({0, 0.05f, 1.1f}, {0, 0.65f, 1.35f}, {0, 1.3f, 1.3f}, 0.25f));
}

void Dilophosaurus(Figure& figure)
{
    // One crest blade, later leaned outwards by 16 degrees and mirrored into a pair.
    const Mesh crest = Tinted(
        Fin({{0.75f, -0.3f}, {0.7f, 0.3f}, {0.3f, 0.68f}, {-0.25f, 0.72f}, {-0.7f, 0.35f}, {-0.6f, -0.3f}}, 0.26f));
    figure.OnHead(crest.Scale(figure.Growth()).TurnZ(-16).At(0.26f, 0.85f, 0.1f).Mirrored());
    const Mesh ruff = Fanned(Feather(1.6f * figure.Growth()).Scale({1.25f, 1, 1}), 4, -135, -58);
    figure.OnHead(ruff.TurnY(-12).At(0.1f, -0.1f, -0.5f).Mirrored());
    figure.PlaceCrown({0, 1.3f, 0});
}

void Brachiosaurus(Figure& figure)
{
    figure.OnHead(Tinted(Ellipsoid({0.42f, 0.5f, 0.62f}, 8)).Scale(figure.Growth()).At(0, 0.82f, 0.15f));
    // The offset behind the neck shrinks from 0.42 to 0.35 towards the head, following a neck that
    // gets thinner.
    for (const float share : {0.35f, 0.52f, 0.68f})
        figure.OnNeck(Scute(0.24f).TurnX(-75).At(figure.NeckAt(share) + Vec3(0, 0.1f, -0.5f + 0.22f * share)));
    figure.PlaceCrown({0, 1.25f, 0.12f});
}

void Spinosaurus(Figure& figure)
{
    AddSail(figure, 0.35f, -1.45f, 1.45f);
    figure.OnHead(Scute(0.4f).At(0, 0.88f, 0));
}

void Quetzalcoatlus(Figure& figure)
{
    AddLeatherWings(figure, 2.1f);
    figure.OnHead(
        Tinted(
            Fin({{0.95f, -0.3f}, {0.85f, 0.5f}, {0.35f, 1.15f}, {-0.35f, 1.2f}, {-0.85f, 0.55f}, {-0.7f, -0.3f}}, 0.4f))
            .Scale(figure.Growth())
            .At(0, 0.7f, 0));
    figure.PlaceCrown({0, 1.95f, 0});
}

void Dimetrodon(Figure& figure)
{
    AddBrows(figure, 0.4f);
    AddSail(figure, 0.7f, -1.1f, 1.75f);
}

void Compsognathus(Figure& figure)
{
    AddScutes(figure, 7, 0.17f);
    figure.OnHead(Fanned(Feather(0.55f * figure.Growth()), 2, -22, 22).At(0, 0.86f, 0));
}

void Pachycephalosaurus(Figure& figure)
{
    // The stud points forward at the helmet's edge, so turning it about y walks it around the rim.
    // The angles run from the side to nearly the back, leaving the face free. Growth changes only
    // the helmet's height, which keeps its rim under the studs.
    const Mesh stud = Spike({0, 0, 0.72f}, {0, 0.16f, 1.12f}, 0.15f, 4).Paint(figure.coat.horn);
    Mesh helmet = Tinted(Dome(0.84f, 0.85f * figure.Growth(), 12));
    for (const float degrees : {72.0f, 103.0f, 134.0f, 165.0f})
        helmet += stud.TurnY(degrees).Mirrored();
    figure.OnHead(helmet.TurnX(-16).At(0, 0.56f, -0.08f));
    figure.PlaceCrown({0, 1.42f, -0.3f});
}

void Therizinosaurus(Figure& figure)
{
    figure.OnHead(Feather(0.9f).TurnZ(-52).At(0.55f, 0.6f, 0.1f).Mirrored());
    // Spread sets how far each claw splays sideways, and also moves its root a little along the
    // hand so that the three don't start at one point.
    for (const float spread : {-0.2f, 0.05f, 0.3f}) {
        const Vec3 root = figure.Hand() + Vec3(0.35f * spread, 0, 0);
        figure.OnArms(
            figure.Horn(root, root + Vec3(spread, -0.05f, 0.55f), root + Vec3(1.4f * spread, -0.62f, 0.92f), 0.1f, 3));
    }
    // One feather pointing down and outwards is repeated in a ring, then the whole collar is
    // tilted to sit on the neck.
    figure.OnNeck(
        Feather(0.7f).Scale({2.1f, 1, 1}).TurnX(122).At(0, 0, 0.22f).Ring(4).TurnX(18).At(figure.NeckAt(0.6f)));
    AddTailFan(figure, 3, 1);
}

void Gallimimus(Figure& figure)
{
    AddHeadPlume(figure, 0.8f);
    figure.OnArms(
        Fanned(Feather(0.95f), 3, 80, 125).TurnY(-90).TurnZ(20).At(figure.Shoulder() + Vec3(0.25f, 0.05f, 0.1f)));
}

void Archaeopteryx(Figure& figure)
{
    const Vec3 shoulder = figure.Shoulder(), hand = figure.Hand();
    Mesh wing = Sweep({{shoulder, 0.18f, 1.6f}, {hand, 0.14f, 1.8f}, {hand + Vec3(0.35f, 0, -0.05f), 0.04f}}, 6)
                    .Paint(figure.coat.hide);
    // The square of share keeps the inner feathers trailing backwards while the last one turns 88
    // degrees to point outwards. Roots move from the shoulder to the hand, where the clamp stops
    // the last two.
    for (int i = 0; i < 6; ++i) {
        const float share = i / 5.0f;
        const Mesh feather = Feather((0.95f + 0.4f * share) * figure.Growth()).Scale({1.25f, 1, 1}).TurnX(-96);
        wing += feather.TurnY(-88 * share * share).At(glm::mix(shoulder, hand, std::min(1.0f, 0.15f + 1.2f * share)));
    }
    figure.OnArms(wing);
    AddHeadPlume(figure, 0.85f);
    AddTailFan(figure, 5, 1.05f);
}

void Amargasaurus(Figure& figure)
{
    figure.OnHead(Tinted(Spike({0.25f, 0.75f, -0.1f}, {0.45f, 1.7f, -0.45f}, 0.2f)).Mirrored());
    for (const float share : {0.02f, 0.26f, 0.48f, 0.68f}) {
        // A short step along the neck gives its direction. Swapping y and z with one sign changed
        // gives the perpendicular, which points up and back on a rising neck.
        const Vec3 along = glm::normalize(figure.NeckAt(share + 0.05f) - figure.NeckAt(share));
        // The z term shifts from about -0.29 at the lowest spine to +0.18 at the highest, so lower
        // spines lean further back than upper ones.
        const Vec3 out = Vec3(0.22f, along.z + 0.25f * share, -along.y + 0.7f * share - 0.3f) * 1.45f * figure.Growth();
        figure.OnNeck(Tinted(Spike({0.08f, 0, 0}, out, 0.28f)).Mirrored().At(figure.NeckAt(share)));
    }
    AddScutes(figure, 5, 0.3f);
}

void Diplodocus(Figure& figure)
{
    AddHeadRidge(figure, Scute(0.32f));
    AddScutes(figure, 9, 0.24f);
}

void Smilodon(Figure& figure)
{
    const Mesh ear = Ellipsoid({0.3f, 0.34f, 0.14f}, 6).Paint(figure.coat.hide) +
                     Disc(0.17f, 6).TurnX(90).At(0, 0.03f, 0.145f).Paint(palette::PINK);
    // Feather sets the markings material, so Use({}) replaces it before the belly colour is
    // painted.
    const Mesh tuft = Fanned(Feather(0.6f), 2, -125, -90).Use({}).Paint(figure.coat.belly).At(0.72f, -0.3f, 0.1f);
    const Mesh sabre = figure.Horn({0.33f, -0.4f, 0.98f}, {0.36f, -0.85f, 1.1f}, {0.34f, -1.35f, 0.98f}, 0.14f, 5);
    figure.OnHead((ear.TurnZ(-25).At(0.62f, 0.86f, -0.05f) + tuft + sabre).Mirrored() +
                  Ellipsoid({0.2f, 0.13f, 0.13f}, 6).Paint(0x5A3038).At(0, 0.03f, 1.17f) +
                  Fanned(Feather(0.42f), 2, -20, 20).TurnX(-55).At(0, 0.8f, 0.56f));
    figure.OnBody(Tinted(Sphere(0.24f, 5)).At(figure.TailAt(1)));
}

void Mammoth(Figure& figure)
{
    const Color hide = figure.coat.hide;
    const Mesh nose = Sweep({{{0, -0.05f, 0.7f}, 0.38f},
                             {{0, -0.4f, 1.25f}, 0.29f},
                             {{0, -1, 1.5f}, 0.22f},
                             {{0, -1.15f, 1.95f}, 0.18f},
                             {{0, -0.8f, 2.2f}, 0.17f}},
                            5);
    const Mesh tusk = Sweep({{{0.42f, -0.5f, 0.65f}, 0.17f},
                             {{0.7f, -0.95f, 1.2f}, 0.16f},
                             {{0.88f, -0.7f, 1.85f}, 0.12f},
                             {{0.72f, -0.05f, 2.05f}, 0.02f}},
                            4);
    const Mesh ear = Ellipsoid({0.45f, 0.58f, 0.13f}, 5).Paint(hide.Darker(0.18f)).TurnY(25).At(1.12f, 0.1f, -0.2f);
    figure.OnHead(nose.Paint(hide.Lighter(0.1f)) + (tusk.Paint(figure.coat.horn) + ear).Mirrored() +
                  Feather(0.7f).Scale({2, 1, 2}).TurnX(62).Ring(3).At(0, 0.88f, 0));
    // A tapering lock with its point down, turned to lie flat against the flank.
    const Mesh lock =
        Puff({{-0.3f, 0.25f}, {0, -0.55f}, {0.3f, 0.25f}}, 0.24f).TurnY(90).TurnZ(8).Paint(hide.Darker(0.2f));
    figure.OnBody(lock.Row(3, {0, 0, 0.56f})
                      .At(0.92f * figure.anatomy.trunk.x, figure.anatomy.trunkHeight - 0.25f, -0.05f)
                      .Mirrored() +
                  Tinted(Sphere(0.2f, 4)).At(figure.TailAt(1)));
    figure.PlaceCrown({0, 1.05f, 0});
}

} // namespace content::features
