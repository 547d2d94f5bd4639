/*
 * Dresses a plot with lamps, plants and flowers, and builds the two states of an animal pen. A
 * Gardener serves one plot: lamps, trees and shrubs each claim a spot in its list, so what comes
 * earlier gets first choice, while flowers and grass neither claim spots nor heed the list.
 * WildGround and Pen need a plot whose pen is set. The first shows the pen staked out, the second
 * finished, as a pool or a paddock.
 */
#include "land/Scenery.h"

#include "land/Fences.h"
#include "land/Plants.h"
#include "land/Terrain.h"

namespace content::land {
namespace {

using namespace park;
using namespace palette;

Point PointIn(const Rect& area, Random& random)
{
    // Braces evaluate from left to right, so x is always drawn before y.
    return {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
}

Mesh Strewn(const Rect& area, float height, int count, Random& random, const std::function<Mesh()>& make)
{
    Mesh strewn;
    for (int i = 0; i < count; ++i) {
        const Point place = PointIn(area, random);
        // make runs afresh for each item, so that they can differ. Only the centres keep to the
        // area, so callers shrink it or trim the result where an overhang would show.
        strewn += make().At(AtHeight(place, height));
    }
    return strewn;
}

Mesh Lamp()
{
    const Color iron = 0x2F6B66;
    return Lathe({{0.3f, 0}, {0.1f, 0.45f}, {0.08f, 2.5f}}, 5).Paint(iron) +
           Lathe({{0.16f, 2.5f}, {0.34f, 3.1f}}, 5).Paint(0xFFE9A3) +
           Lathe({{0.46f, 3.1f}, {0, 3.5f}}, 5).Flat().Paint(iron);
}

/// Finds room for things on one plot, and remembers what it has given away.
class Gardener {
public:
    Gardener(const Plot& plot, Random& random) : plot(plot), mood(MoodOf(plot.Area())), random(random) {}

    void LineStreetsWithLamps()
    {
        constexpr float SPACING = 11;
        // Every plot walks all the streets of the park, and TryToStand refuses spots outside its
        // cell. So the rhythm of the lamps does not restart at a plot's edge.
        for (const Street& street : ThePark().streets) {
            for (std::size_t i = 1; i < street.points.size(); ++i) {
                const Point from = street.points[i - 1];
                const Point way = glm::normalize(street.points[i] - from);
                Point aside = Point(-way.y, way.x) * (Street::WIDTH / 2 + 0.6f);
                // The side flips at each step, even when a spot was refused. A stretch of 30 tries
                // 4, 15 and 26: one side, the other, then the first again.
                for (float along = 4; along < glm::distance(from, street.points[i]); along += SPACING, aside = -aside)
                    TryToStand(Lamp(), from + way * along + aside, 0.45f);
            }
        }
    }

    /// Along the shore, where nobody needs to pass, and here and there inland.
    void PlantTrees()
    {
        constexpr float RADIUS = 1.3f;
        const Rect room = plot.cell.Bounds().Grown(-RADIUS - 0.3f);
        for (const Side side : SIDES) {
            if (ThePark().FindPlot(plot.cell.Neighbour(side)))
                continue;
            // Growing the edge gives a strip 2.4 wide, and the clipping keeps the 1.2 that lie
            // inside the room.
            const Rect shore = EdgeOf(room, side).Bounds().Grown(1.2f).Clipped(room);
            Plant(mood.trees, shore, RADIUS, 3);
            Plant(mood.shrubs, shore, 0.9f, 2);
        }
        Plant(mood.trees, room, RADIUS, 2);
        // Undergrowth gathers at the trees' feet.
        for (const Place& tree : std::vector(taken)) {
            // The exact comparison holds because the radius was stored from this same constant. It
            // passes over lamps and shrubs, whose radii differ.
            if (tree.radius == RADIUS)
                Plant(mood.shrubs, Rect::Square(tree.point, 3).Clipped(room), 0.7f, 1);
        }
        Plant(mood.shrubs, room, 0.9f, 2);
    }

    void SowFlowers()
    {
        constexpr int BEDS = 7;
        constexpr int TUFTS = 26;
        const Rect room = plot.cell.Bounds().Grown(-1.3f);
        // The first 7 rounds try for flower beds, which need more clearance than a lone tuft. A
        // blocked place is skipped and not tried again, so both counts are upper limits.
        for (int i = 0; i < BEDS + TUFTS; ++i) {
            const Point place = PointIn(room, random);
            if (!ThePark().IsClear(place, i < BEDS ? 0.9f : 0.3f))
                continue;
            const Color blossom = random.Pick(mood.blossoms);
            if (i < BEDS)
                mesh += Strewn(Rect::Square(place, 0.7f), plot.FloorHeight(), 3, random,
                               [&] { return Flower(blossom, random); });
            mesh += Tuft(mood.tuft, random).At(plot.OnFloor(place));
        }
    }

    Mesh mesh;

private:
    struct Place {
        Point point;
        float radius;
    };

    void Plant(const std::vector<Mood::Plant>& kinds, const Rect& area, float radius, int count)
    {
        constexpr int TRIES = 8;
        // Three trees get 24 tries in all, and a crowded plot simply ends up with fewer. The plant
        // is scaled and turned before it is tried, because the ground it hides depends on both.
        for (int tries = count * TRIES; tries > 0 && count > 0; --tries) {
            Mesh plant = random.Pick(kinds)(random);
            plant = plant.Scale(random.Range(0.85f, 1.15f));
            plant = plant.TurnY(random.Range(0, 360));
            count -= TryToStand(plant, PointIn(area, random), radius);
        }
    }

    bool TryToStand(const Mesh& thing, Point point, float radius)
    {
        // The camera looks north and down, so a thing hides the ground below it, a palm's crown as far as its fronds
        // reach, and behind it as far as the view passing over its top meets the floor.
        const Bounds extent = thing.Extent();
        // At a pitch of 45 degrees, a thing 4 tall would hide 4 of the floor behind it; a flatter
        // view hides more.
        const float behind = extent.high.y / std::tan(glm::radians(MarkSizes::VIEW_PITCH));
        constexpr float MARGIN = 0.3f;
        const Rect hidden{glm::min(point + Point(extent.low.x, extent.low.z) - MARGIN, point - radius),
                          glm::max(point + Point(extent.high.x, extent.high.z + behind) + MARGIN, point + radius)};
        const auto crowds = [&](const Place& other) {
            return glm::distance(other.point, point) < other.radius + radius;
        };
        // All refusals come before the first change, so a failed try leaves the list and the mesh
        // as they were.
        if (!plot.cell.Bounds().Grown(-radius).Contains(point) || !ThePark().IsClear(point, radius) ||
            std::ranges::any_of(taken, crowds) ||
            std::ranges::any_of(ThePark().reserved, [&](const Rect& area) { return area.Overlaps(hidden); }))
            return false;
        taken.push_back({point, radius});
        const Mesh shadow = Disc(radius * 1.1f, 8).Paint(GroundColor(mood, point).Darker(0.17f)).At(0, coat::SHADOW, 0);
        mesh += (thing + shadow).At(plot.OnFloor(point));
        return true;
    }

    const Plot& plot;
    const Mood& mood;
    Random& random;
    std::vector<Place> taken;
};

Mesh Pool(const Plot& plot, Random& random)
{
    // Above the floor that the swimmers move on, so that it is their waterline.
    const float surface = plot.FloorHeight() + 0.15f;
    // Nests count from 1. This is the pen of the whole nest, while area is the plot's share of it.
    // The deep water is inset from the whole before it is clipped: a pen from 0 to 20 with a share
    // from 0 to 10 gets 1.1 to 10, so no pale rim runs along the seam.
    const Rect pool = ThePark().nests.at(plot.nest - 1).pen;
    const Rect area = plot.pen->area;
    return Sheet(area, surface).Paint(0x6FD9E6) +
           Sheet(pool.Grown(-1.1f).Clipped(area), surface + coat::PATCH).Paint(0x38B4DE) +
           Strewn(area.Grown(-1.5f), surface + coat::DETAIL, 9, random, [&] {
               return Blot(0.8f, random).Scale({1, 1, 0.16f}).Paint(0xA9ECF5);
           });
}

Mesh Paddock(const Plot& plot, Random& random)
{
    const Mood& mood = MoodOf(plot.Area());
    const Rect area = plot.pen->area;
    const Rect inner = area.Grown(-0.9f);
    const float floor = plot.FloorHeight();
    const Mesh turf = Strewn(area, floor + coat::DETAIL, 3, random, [&] {
        return Blot(random.Range(1.5f, 2.6f), random).Paint(mood.penGround.Mix(mood.tuft, 0.35f));
    });
    // A turf patch can reach 2.6 * 1.1 = 2.86 from its centre and so past the edge of the pen,
    // which is why it is trimmed.
    Mesh paddock = Sheet(area, floor + coat::PAVING).Paint(mood.penGround) + Within(turf, area);
    paddock += Strewn(inner, floor, 9, random, [&] { return Tuft(mood.tuft, random); });
    paddock += Strewn(inner, floor, 2, random, [&] { return Rock(0.28f, mood.rock.Lighter(0.3f), random); });
    return paddock + Strewn(inner, floor, 3, random, [&] { return Flower(random.Pick(mood.blossoms), random); });
}

} // namespace

Mesh Scenery(const Plot& plot, Random& random)
{
    Gardener gardener(plot, random);
    gardener.LineStreetsWithLamps();
    gardener.PlantTrees();
    gardener.SowFlowers();
    return gardener.mesh;
}

Mesh WildGround(const Plot& plot, Random& random)
{
    const Mood& mood = MoodOf(plot.Area());
    const Rect inner = plot.pen->area.Grown(-1.8f);
    const float floor = plot.FloorHeight();
    const Color earth = mood.ground.Mix(mood.rock, 0.55f).Lighter(0.12f);
    Mesh wild = Strewn(inner, floor + coat::PATCH, 6, random,
                       [&] { return Blot(random.Range(1.1f, 1.9f), random).Paint(earth); });
    wild += Strewn(inner, floor, 10, random, [&] { return Tuft(mood.tuft, random).Scale(1.3f); });
    wild += Strewn(inner, floor, 3, random, [&] { return Rock(0.25f, mood.rock, random); });
    // These are the lines that PenFence follows in the finished pen, so the pegs mark where the
    // fence will stand.
    for (const Segment& line : plot.pen->fences)
        wild += SurveyLine(plot, line);
    return wild;
}

Mesh Pen(const Plot& plot, Random& random)
{
    Mesh pen = ThePark().nests.at(plot.nest - 1).isPool ? Pool(plot, random) : Paddock(plot, random);
    for (const Segment& line : plot.pen->fences)
        pen += PenFence(plot, line);
    return pen;
}

} // namespace content::land
