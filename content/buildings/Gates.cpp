/*
 * Builds a gate in one of three stages, in the colours of the land it announces. Gate makes a
 * short-lived GateBuilder, whose constructor settles the mood; Build then joins the lanes, the
 * hedges, a mirrored pair of towers and the span of the stage. The methods only read the gate, the
 * mood and the stage. Places on the map are made relative to the gate's root, and the spans are
 * measured to meet the towers. The builder refers to the gate without copying it, so it must not
 * outlive it.
 */
#include "buildings/Buildings.h"
#include "buildings/Parts.h"

#include <algorithm>

namespace content::buildings {
namespace {

constexpr float TOWER_X = 8;
constexpr float TOWER_WIDTH = 1.25f;
constexpr float SIGN_WIDTH = 6.6f;

/// The park's name in bars, each letter drawn as lines through a grid of 2 by 4.
Mesh ParkName(Color color)
{
    // Seven advances and a last letter 2 wide make 24.75 units, or 5.7 at 0.23 each, which fits
    // the sign's width of 6.6. A longer name needs a smaller unit or a wider sign.
    constexpr float UNIT = 0.23f, ADVANCE = 3.25f, STROKE = 0.17f;
    // The line runs out along the middle bar and back again, so that the letter stays a single
    // path.
    const Outline e{{2, 4}, {0, 4}, {0, 2}, {1.5f, 2}, {0, 2}, {0, 0}, {2, 0}};
    const std::vector<Outline> letters{{{2, 4}, {0, 4}, {0, 0}, {0, 2}, {1.5f, 2}},
                                       e,
                                       {{0, 0}, {0, 4}, {1.4f, 4}, {2, 3}, {1.4f, 2}, {0.4f, 2}, {2, 0}},
                                       {{0, 0}, {0, 4}, {2, 0}, {2, 4}},
                                       {{0, 4}, {1, 0}, {2, 4}},
                                       {{-0.2f, 0}, {0.9f, 4}, {2, 0}, {1.65f, 1.2f}, {0.2f, 1.2f}},
                                       {{0, 4}, {0, 0}, {2, 0}},
                                       e};
    Mesh name;
    Vec2 pen(0);
    for (const Outline& letter : letters) {
        for (std::size_t i = 1; i < letter.size(); ++i) {
            const Vec2 from = (pen + letter[i - 1]) * UNIT, to = (pen + letter[i]) * UNIT;
            // `along` is half a stroke long, so each bar also reaches half a stroke beyond both
            // its ends and fills the corner where two bars meet. Neighbouring points of a letter
            // must differ, or there is no direction to normalise.
            const Vec2 along = glm::normalize(to - from) * STROKE / 2.0f, across(-along.y, along.x);
            name += Patch({from - along - across, from - along + across, to + along + across, to + along - across});
        }
        pen.x += ADVANCE;
    }
    // The name is drawn lying flat, so it is centred first and then tipped up to face -z.
    return name.At(-name.Extent().Centre()).TurnX(-90).Paint(color);
}

/// A gate in one of its stages: logs, a plated arch on masonry, and two long-necks that hold the sign.
class GateBuilder {
public:
    // A gate at x = 0 keeps the mood of its own area. With its root at x = 40 it takes that of
    // area 2, at x = -40 that of area 3.
    GateBuilder(const park::Construction& gate, int stage) : gate(gate), mood(MoodOf(gate.area)), stage(stage)
    {
        // The side gates stand in the middle area, but announce the lands that lie their way.
        if (gate.root.x != 0)
            mood = MoodOf(gate.root.x > 0 ? 2 : 3);
    }

    Model Build() const
    {
        const Mesh span = stage == 1 ? LogSpan() : stage == 2 ? PlatedArch() : LongNecks();
        return Assemble(
            {{"Lanes", Lanes() + Hedges()}, {"Towers", Tower().At(TOWER_X, 0, 0).Mirrored()}, {"Arch", span}});
    }

private:
    Mesh Lanes() const
    {
        Mesh lanes;
        // Sorted in a copy, because the turnstiles go between neighbours. In the order 2, -2, 0
        // the first one would land at 0, in the middle of a lane.
        std::vector<float> wickets = gate.wickets;
        std::ranges::sort(wickets);
        for (std::size_t i = 0; i < wickets.size(); ++i) {
            const float x = wickets[i] - gate.root.x;
            lanes +=
                Slab(RoundedRectOutline({1.8f, 2.4f}, 0.3f), 0.1f).At(x, 0, 0).Paint(stage == 1 ? PLANKS : mood.roof);
            lanes += Footprint(0.6f, stage == 1 ? DARK_WOOD : WHITE).TurnX(90).At(x, 0.09f, 0);
            // Starting at the second wicket gives one turnstile fewer than there are lanes, and
            // none for a single lane.
            if (i > 0)
                lanes += Turnstile().At((wickets[i - 1] + wickets[i]) / 2 - gate.root.x, 0, 0);
        }
        return lanes;
    }

    Mesh Turnstile() const
    {
        const Color body = stage == 1 ? mood.timber : mood.wall;
        return Block({0.4f, 1.15f, 1.4f}).Paint(body) +
               Block({0.5f, 0.18f, 1.5f}, 0.07f).At(0, 1.1f, 0).Paint(stage == 3 ? GOLD : mood.roof) +
               Dome(0.2f, 0.26f, 6).At(0, 1.27f, -0.4f).Paint(0x8CFF6B).Use(GLOW);
    }

    /// Fills the part of a wide pillar that its tower leaves free.
    Mesh Hedges() const
    {
        // The inner face of the tower, at 8 - 0.625 = 7.375.
        constexpr float INNER = TOWER_X - TOWER_WIDTH / 2;
        Mesh hedges;
        for (const park::Rect& solid : gate.solids) {
            const float middle = solid.Center().x - gate.root.x;
            // The hedge runs from the pillar's inner edge to the tower. A pillar 4 wide with its
            // middle at 7 starts at 5, which leaves 2.375 to fill.
            const float width = INNER - (std::abs(middle) - solid.Size().x / 2);
            // Pillars narrower than 2 have no room for a hedge beside the tower.
            if (solid.Size().x < 2 * TOWER_WIDTH * 0.8f)
                continue;
            const Mesh hedge = Block({width, 0.6f, 1.4f}).Paint(stage == 1 ? mood.timber : mood.masonry) +
                               Block({width, 0.8f, 1.25f}, 0.3f).At(0, 0.5f, 0).Paint(LEAF) +
                               Flower(PINK).At(-0.15f, 1.4f, -0.3f) + Flower(WHITE).At(0.2f, 1.4f, 0.25f);
            // The middle is worked out for the positive side, and copysign moves it to the side on
            // which the pillar stands.
            hedges += hedge.At(std::copysign(INNER - width / 2, middle), 0, 0);
        }
        return hedges;
    }

    Mesh Tower() const
    {
        if (stage == 1) {
            // Only the top of the log lies above 4.97, so this colours its cut face.
            const Mesh log = Cylinder(0.48f, 5, 8, 0.1f).Paint(mood.timber).PaintIn(Above(4.97f), PLANKS);
            const Mesh lashing = Lathe({{0.54f, 3.9f}, {0.54f, 4.5f}, {0.4f, 4.55f}}, 8).Paint(SAND);
            return log + lashing + Boulder(0.5f, 2).At(0, 0.25f, -0.42f).Ring(3).Paint(mood.masonry) +
                   (Frond(1.3f, 0.7f, LEAF).Ring(6) + Frond(0.8f, 0.9f, CONFIRM).Ring(4)).At(0, 5, 0);
        }
        // The tower of stage 3 is half as high, because the long-necks stand on it with their
        // bodies centred at 3.2.
        const float height = stage == 2 ? 4.4f : 2.2f;
        Mesh tower = Block({TOWER_WIDTH, height, 1.5f}).Paint(mood.wall) +
                     Block({TOWER_WIDTH + 0.2f, 0.9f, 1.7f}, 0.08f).Paint(mood.masonry);
        tower += Block({TOWER_WIDTH + 0.35f, 0.3f, 1.9f}).At(0, height, 0).Paint(stage == 3 ? GOLD : mood.masonry);
        if (stage == 3)
            return tower + Star(0.45f).At(0, 1.5f, -0.8f);
        // The spire stands on the cap, which is 0.3 thick. The pennant starts 0.1 below the
        // spire's tip so that no gap shows between them.
        return tower + Window(0.75f, 1.4f, mood.roof).At(0, 2, -0.75f) +
               Spire(0.95f, 1.7f, mood.roof, mood.roof.Lighter(0.2f)).At(0, height + 0.3f, 0) +
               Pennant(1.4f, GOLD).Scale(0.8f).TurnY(180).At(0, height + 1.9f, 0);
    }

    Mesh Sign(Color frame, Color board, Color letters) const
    {
        // The layers come forward one by one: the frame's face is at z = -0.15, the board's at
        // -0.19 and the letters at -0.22. Level faces would flicker.
        const Mesh sign = Extrude(RoundedRectOutline({SIGN_WIDTH + 0.4f, 1.85f}, 0.55f), 0.3f).Paint(frame) +
                          Extrude(RoundedRectOutline({SIGN_WIDTH, 1.45f}, 0.4f), 0.38f).Paint(board) +
                          ParkName(letters).At(0, 0, -0.22f);
        // The turn comes last, so that frame, board, letters and bulbs tilt together, with the
        // face turned slightly upwards.
        return (stage == 3 ? sign + Bulbs({-3, 0, -0.2f}, {3, 0, -0.2f}, 9).Row(2, {0, 1.68f, 0}) : sign).TurnX(22);
    }

    Mesh LogSpan() const
    {
        constexpr float HEIGHT = 4.25f;
        // The ends lie at 4.25, within the lashings that Tower winds from 3.9 to 4.5, and stick
        // out past the logs at x = 8. A change to either height has to be matched in the other.
        return Sweep({{{-8.6f, HEIGHT, 0}, 0.26f}, {{0, HEIGHT + 0.5f, 0}, 0.3f}, {{8.6f, HEIGHT, 0}, 0.26f}}, 6, 3)
                   .Paint(mood.timber) +
               Sign(DARK_WOOD, PLANKS, INK).Scale(0.9f).At(0, HEIGHT + 0.7f, -0.45f) +
               Bone(2.4f).At(0, HEIGHT + 1.75f, -0.1f) +
               Bunting({3.2f, HEIGHT + 0.15f, -0.3f}, {7.5f, HEIGHT - 0.15f, -0.3f}, 0.2f).Mirrored();
    }

    Mesh PlatedArch() const
    {
        constexpr int STEPS = 8;
        // A parabola over shares from -1 to 1: the crown is at 5.7, and the ends come down to 3.8
        // at x = 7.6, inside the towers of this stage, which are 4.4 high.
        const auto along = [](float share) { return Vec3(share * (TOWER_X - 0.4f), 5.7f - 1.9f * share * share, 0); };
        std::vector<Knot> path;
        // Steps of 2 from -8 to 8 give nine knots, one of them exactly at the crown.
        for (int i = -STEPS; i <= STEPS; i += 2)
            path.push_back({along(static_cast<float>(i) / STEPS), 0.42f});
        Mesh plates;
        for (const float share : {0.54f, 0.68f, 0.82f}) {
            const Mesh plate = Puff({{-0.3f, 0}, {-0.5f, 0.65f}, {0, 1.25f}, {0.5f, 0.65f}, {0.3f, 0}}, 0.35f);
            // The plates shrink towards the towers and lean with the arch: at a share of 0.82 the
            // turn is about 23 degrees, close to the slope of the parabola there.
            plates += plate.Scale(1.5f - share * 0.7f).TurnZ(-28 * share).At(along(share)).Paint(COIN);
        }
        return Sweep(path, 6).Paint(mood.accent) + plates.Mirrored() +
               Sign(WHITE, mood.roof, WHITE).At(0, 5.5f, -0.6f) + Egg(1.8f).At(0, 6.1f, 0.1f) +
               Frond(1.6f, 0.8f, LEAF).TurnY(90).At(0.3f, 6.3f, 0).Mirrored();
    }

    Mesh LongNecks() const
    {
        const Color hide = mood.accent;
        // The neck of the right-hand animal, from its body on the tower up and in towards the
        // middle. The other animal is its mirror image.
        const std::vector<Knot> neck{
            {{TOWER_X, 3.2f, 0}, 0.72f}, {{7.5f, 5.2f, 0}, 0.56f}, {{6, 6.7f, 0}, 0.48f}, {{4.1f, 7.3f, -0.1f}, 0.46f}};
        Mesh animal = (Ellipsoid({0.88f, 1, 1.1f}).At(TOWER_X, 3.2f, 0) + Sweep(neck, 7, 3) +
                       Capsule(0.3f, 1, 5).Row(2, {0.9f, 0, 0}).At(TOWER_X, 2.3f, -0.7f))
                          .Paint(hide);
        for (const Knot& knot : neck) {
            // Directions spread from a point below the bend, so the spikes stand on the outside of
            // the neck. The one at (6, 6.7) ends near (6.65, 7.7).
            const Vec3 outward = glm::normalize(knot.at - Vec3(3.6f, 3, 0));
            // Leaves out the first knot, which lies inside the body.
            if (knot.at.x < TOWER_X)
                animal += Spike(knot.at, knot.at + outward * 1.2f, 0.42f, 4).Paint(mood.roof);
        }
        const Mesh head = Ellipsoid({0.8f, 0.72f, 0.85f}).Paint(hide) +
                          Ellipsoid({0.68f, 0.48f, 0.7f}).At(0, -0.2f, -0.68f).Paint(hide.Lighter(0.3f)) +
                          Eyes(0.3f, 0.8f).At(0, 0.42f, -0.46f);
        // The gold bar hangs from the mouth and ends at 5.8, behind the upper edge of the sign, so
        // the animals seem to carry it.
        animal += head.Scale(1.15f).TurnY(38).At(3.7f, 7.4f, -0.3f) +
                  Beam({3.1f, 7, -0.7f}, {3.1f, 5.8f, -0.4f}, 0.12f).Paint(GOLD);
        animal += Bunting({3.5f, 5.4f, -0.4f}, {7.2f, 5, -0.4f}, 0.45f);
        return animal.Mirrored() + Sign(GOLD, mood.roof, WHITE).At(0, 5.3f, -0.6f) + Star(1.15f).TurnX(22).At(0, 7, 0);
    }

    const park::Construction& gate;
    Mood mood;
    int stage;
};

} // namespace

Model Gate(const park::Construction& gate, int stage)
{
    return GateBuilder(gate, stage).Build();
}

} // namespace content::buildings
