/*
 * Builds the land: lawns on cliffs, sandy banks, boardwalks and stairs, and the streets on top.
 * Terrain picks a builder by each floor's finish. Planks and steps are made around height 0 and
 * then lifted onto the floor, while whatever touches the sea uses world heights. Cliffs and surf
 * are made of contours: Trace draws a wavering loop around a slab, and Skirt joins each loop to
 * the next.
 */
#include "land/Terrain.h"

#include "land/Plants.h"

namespace content::land {
namespace {

using namespace park;

constexpr Color FOAM = 0xF4FDFF;
constexpr Color SHALLOWS = 0x74DCDD;
constexpr float SEA_BED = SEA_LEVEL - 0.4f;

/// -1..1, the same for every plot that asks about one place.
float Ripple(Point point, float scale)
{
    return (std::sin(point.x * scale + 1.7f * std::sin(point.y * scale * 0.6f)) +
            std::sin(point.y * scale * 1.3f + point.x * scale * 0.4f)) /
           2;
}

/// One line around a slab: how far out from its edge, how high, how ragged, and the colour of the band above it.
struct Contour {
    float outset;
    float height;
    float raggedness;
    Color color;
};

std::vector<Vec3> Trace(const Rect& area, const Contour& contour)
{
    constexpr int POINTS_PER_SIDE = 6;
    const auto corners = area.Corners();
    // Corners() does not list the corners in a loop, so their order is given here. In this order
    // (-along.y, along.x) points away from the area; the reverse would trace the contour inward.
    const std::array ring{corners[2], corners[3], corners[1], corners[0]};
    std::vector<Vec3> loop;
    for (std::size_t side = 0; side < ring.size(); ++side) {
        const Point along = ring[(side + 1) % ring.size()] - ring[side];
        const Point outward = glm::normalize(Point(-along.y, along.x));
        for (int i = 0; i < POINTS_PER_SIDE; ++i) {
            const Point point = ring[side] + along * (static_cast<float>(i) / POINTS_PER_SIDE);
            // Each side starts at its corner and leaves its last one to the next side, so no point
            // is doubled. The corner moves along the diagonal by the same distance as the rest,
            // which blunts it: an outset of 1 shifts it by 0.71 on each axis.
            const Point away = i == 0 ? glm::normalize(outward - glm::normalize(along)) : outward;
            // The height shifts the place that is sampled, so that the contours of one cliff do
            // not waver in step.
            const float wobble = contour.raggedness * Ripple(point + contour.height * 3, 0.9f);
            // Close to the water only the outline wavers, and the height stays level. Higher
            // contours waver both ways.
            const bool isAfloat = contour.height < SEA_LEVEL + 0.2f;
            loop.push_back(
                AtHeight(point + away * (contour.outset + wobble), contour.height + (isAfloat ? 0 : wobble * 0.7f)));
        }
    }
    return loop;
}

/// Bands from each contour to the next, which lies lower or further out.
Mesh Skirt(const Rect& area, const std::vector<Contour>& contours)
{
    Mesh skirt;
    // Each loop has 24 points, so neighbouring loops pair up one to one.
    for (std::size_t i = 1; i < contours.size(); ++i)
        skirt += Loft({Trace(area, contours[i]), Trace(area, contours[i - 1])}).Paint(contours[i].color);
    return skirt;
}

Mesh Surf(const Rect& area, float outset)
{
    // The foam lies 0.05 above the shallows. Even at its most ragged it reaches 0.55 - 0.25 = 0.3
    // past the line where they begin, so it covers their inner edge.
    return Skirt(area, {{0, 0.09f, 0, FOAM}, {outset + 0.55f, 0.09f, 0.25f, FOAM}}) +
           Skirt(area, {{outset, 0.04f, 0, SHALLOWS}, {outset + 2, 0.04f, 0.45f, SHALLOWS}});
}

Mesh Cliffs(const Rect& area, float top, const Mood& mood)
{
    constexpr float STRATUM = 2.3f;
    const Color lip = mood.ground.Darker(0.08f);
    std::vector<Contour> contours{{0, top, 0, lip},
                                  {0.3f, top - 0.22f, 0, lip},
                                  {0.3f, top - 0.7f, 0.1f, lip},
                                  {0.15f, top - 1.5f, 0.15f, mood.subsoil}};
    float outset = 0.3f;
    // A top of 10 gives strata at 6.2, 3.9 and 1.6, alternating between plain and lighter rock,
    // each 0.1 further out than the last. A low top gets none and drops straight to the sea bed.
    for (float height = top - 1.5f - STRATUM; height > 1; height -= STRATUM) {
        contours.push_back({outset, height, 0.25f, contours.size() % 2 ? mood.rock.Lighter(0.25f) : mood.rock});
        outset += 0.1f;
    }
    contours.push_back({outset + 0.5f, SEA_BED, 0.25f, mood.rock.Darker(0.08f)});
    return Skirt(area, contours) + Surf(area, outset + 0.4f);
}

/// Mown in faint squares, which give the eye a measure of the avatar's speed.
Mesh Lawn(const Floor& floor, const Mood& mood)
{
    // An even count carries the pattern on between floors of one size that lie side by side:
    // column 5 is followed by column 0, which has the other shade.
    constexpr int SQUARES = 6;
    const Point size = floor.area.Size() / static_cast<float>(SQUARES);
    Mesh lawn;
    for (int i = 0; i < SQUARES * SQUARES; ++i) {
        const glm::ivec2 square(i % SQUARES, i / SQUARES);
        const Point corner = floor.area.min + size * Point(square);
        const float shade = (square.x + square.y) % 2 == 0 ? 0 : 0.025f;
        lawn += Sheet({corner, corner + size}, floor.heightAtMin).PaintVertices([&](const Vertex& vertex) {
            return GroundColor(mood, OnMap(vertex.position)).Darker(shade);
        });
    }
    return lawn;
}

/// Lifts a mesh that was made around height 0 onto the floor.
Mesh OnFloor(const Mesh& mesh, const Floor& floor)
{
    return mesh.Warp([&](Vec3 point) { return point + Vec3(0, floor.HeightAt(OnMap(point)), 0); });
}

/// Cuts a floor into strips across the way that one walks on it.
std::vector<Rect> Strips(const Rect& area, bool alongX, float width)
{
    const int axis = alongX ? 0 : 1;
    // Rounded down, so a strip is narrower than asked only where the floor itself is: 10 cut at
    // 0.9 gives 11 strips of about 0.91.
    const int count = std::max(1, static_cast<int>(area.Size()[axis] / width));
    const float step = area.Size()[axis] / static_cast<float>(count);
    std::vector<Rect> strips(count, area);
    for (int i = 0; i < count; ++i) {
        strips[i].min[axis] += step * static_cast<float>(i);
        strips[i].max[axis] = strips[i].min[axis] + step;
    }
    return strips;
}

Mesh BlockUnder(const Rect& area, float top, float depth)
{
    return Block({area.Size().x, depth, area.Size().y}).At(AtHeight(area.Center(), top - depth));
}

Mesh Boardwalk(const Floor& floor, const Plot& plot, Random& random)
{
    const bool alongX = plot.kind == PlotKind::Bridge || floor.tiltsAlongX;
    // The block's top lies 0.04 under the planks, so it shows as a dark line in the 0.09 gaps
    // between them.
    Mesh deck = BlockUnder(floor.area, -0.04f, 0.45f).Paint(palette::DARK_WOOD);
    for (const Rect& plank : Strips(floor.area, alongX, 0.9f))
        deck += Sheet(plank.Grown(-0.045f), 0).Paint(Color(0xDDAA6C).Mix(palette::WOOD, random.Range(0, 0.7f)));
    // Has to come before the posts and foam are added, since those are placed at world heights and
    // would be lifted twice.
    deck = OnFloor(deck, floor);

    for (const Rect& bay : Strips(floor.area.Grown(-0.25f), alongX, 4)) {
        for (const Side side : alongX ? std::array{Side::Up, Side::Down} : std::array{Side::Left, Side::Right}) {
            const Point foot = EdgeOf(bay, side).Bounds().Center();
            deck += Rod(AtHeight(foot, SEA_BED), AtHeight(foot, floor.HeightAt(foot) - 0.1f), 0.4f)
                        .Paint(palette::DARK_WOOD);
            deck += Blot(0.9f, random).Paint(FOAM).At(AtHeight(foot, 0.09f));
        }
    }
    return deck;
}

/// A bank whose top is the floor, and whose sides reach into the sea.
Mesh Bank(const Floor& floor, Color color)
{
    return BlockUnder(floor.area, 0, 1)
               .Paint(color)
               .Warp([&](Vec3 point) {
                   // The block spans -1 to 0, so -0.5 tells its bottom from its top. The bottom
                   // goes to the sea bed whatever the slope, and the top stays 0.02 under the
                   // floor, so that the painted steps lie clear of it.
                   return AtHeight(OnMap(point), point.y < -0.5f ? SEA_BED : floor.HeightAt(OnMap(point)) - 0.02f);
               })
               .Flat() +
           Surf(floor.area, 0);
}

Mesh Stairs(const Floor& floor, const Mood& mood)
{
    // The avatar walks a smooth ramp, so the steps are only painted on it.
    Mesh steps;
    for (const Rect& step : Strips(floor.area, false, 1)) {
        // The darker 0.35 at the low end of each strip, on the side towards the camera, reads as
        // the step's edge.
        const float nose = step.min.y + 0.35f;
        steps += Sheet({step.min, {step.max.x, nose}}, 0).Paint(mood.paving.Darker(0.22f));
        steps += Sheet({{step.min.x, nose}, step.max}, 0).Paint(mood.paving);
    }
    return OnFloor(steps, floor) + Bank(floor, mood.rock);
}

} // namespace

Color GroundColor(const Mood& mood, Point point)
{
    // Before the clamp the share of tint runs from -0.4 to 1, so strong negative ripples leave
    // plain ground, and a ripple of 0 gives 0.3. The plants' shadows start from this colour too,
    // so that they match the lawn around them.
    return mood.ground.Mix(mood.groundTint, std::clamp(0.3f + 0.7f * Ripple(point, 0.17f), 0.0f, 1.0f));
}

Mesh Sheet(const Rect& area, float height)
{
    const auto corners = area.Corners();
    return Patch({corners[0], corners[1], corners[3], corners[2]}).At(0, height, 0);
}

Mesh Within(Mesh mesh, const Rect& area)
{
    // Each pass cuts away what lies past one edge, at any height, so only what is inside all the
    // edges remains.
    for (const Side side : SIDES)
        mesh = mesh.Without(Beyond(AtHeight(EdgeOf(area, side).from, 0), AtHeight(Outward(side), 0)));
    return mesh;
}

Mesh Terrain(const Plot& plot, Random& random)
{
    const Mood& mood = MoodOf(plot.Area());
    Mesh terrain;
    for (const Floor& floor : plot.floors) {
        switch (floor.finish) {
        case Floor::Finish::Land: terrain += Lawn(floor, mood) + Cliffs(floor.area, floor.heightAtMin, mood); break;
        case Floor::Finish::Sand: terrain += Bank(floor, palette::SAND); break;
        case Floor::Finish::Planks: terrain += Boardwalk(floor, plot, random); break;
        case Floor::Finish::Steps: terrain += Stairs(floor, mood); break;
        }
    }
    return terrain;
}

Mesh Streets(const Plot& plot, Random& random)
{
    constexpr float KERB_WIDTH = 0.25f;
    constexpr int FLAGSTONE_TRIES = 90;
    const Mood& mood = MoodOf(plot.Area());
    const Rect bounds = plot.cell.Bounds();
    const auto band = [](Point from, Point to, float halfWidth) {
        const Point across = glm::normalize(Point(from.y - to.y, to.x - from.x)) * halfWidth;
        // The discs fill the notch that would open where two stretches of a street meet at an
        // angle.
        const Mesh end = Disc(halfWidth, 12);
        return Patch({from + across, to + across, to - across, from - across}) + end.At(AtHeight(from, 0)) +
               end.At(AtHeight(to, 0));
    };

    Mesh streets;
    // Each street is built whole and cut to the cell at the end, so the pieces in neighbouring
    // plots meet at the seam.
    for (const Street& street : ThePark().streets) {
        for (std::size_t i = 1; i < street.points.size(); ++i) {
            const Point from = street.points[i - 1];
            const Point to = street.points[i];
            // The paving goes above this and is 0.25 narrower on each side, so that rim is all
            // that shows of the kerb.
            streets += band(from, to, Street::WIDTH / 2).Paint(mood.paving.Mix(mood.rock, 0.35f)).At(0, coat::KERB, 0);
            streets += band(from, to, Street::WIDTH / 2 - KERB_WIDTH).Paint(mood.paving).At(0, coat::PAVING, 0);
        }
    }
    for (int i = 0; i < FLAGSTONE_TRIES; ++i) {
        const Point place = bounds.Center() + OnMap(random.Within(Vec3(CELL_SIZE / 2)));
        // The 0.8 keeps a stone off the kerb: the largest reaches 0.5 * 1.1 = 0.55, and the kerb
        // takes 0.25. Misses are not tried again, so a cell with less street gets fewer stones.
        if (ThePark().IsOnStreet(place, -0.8f))
            streets += Blot(random.Range(0.25f, 0.5f), random)
                           .Paint(mood.paving.Mix(mood.rock, 0.14f))
                           .At(AtHeight(place, coat::DETAIL));
    }
    return Within(streets, bounds).At(0, plot.FloorHeight(), 0);
}

} // namespace content::land
