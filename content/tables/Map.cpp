/*
 * Draws the park from above into a bitmap and returns it as a PNG. DrawMap makes a MapPainter for
 * a single use, and Paint lays the layers one over another, so the order of its calls decides what
 * stays visible: sea, floors, streets, pens, marks, buildings, small dots and at last the labels.
 * Shapes are filled rectangles that pass through Fill, and Pixel is the one place where park
 * coordinates become pixels. The painter works out its own Economy from the park, for the step
 * numbers and the estimated hours.
 */
#include "tables/Map.h"

#include "catalogue/Species.h"
#include "kit/Bitmap.h"
#include "tables/Pace.h"

namespace content::tables {
namespace {

using namespace palette;

// With the area below, 344 by 245 units, this makes an image of 1892 by 1348 pixels.
constexpr float PIXELS_PER_UNIT = 5.5f;
constexpr Rect SHOWN{{-172, -20}, {172, 225}};

class MapPainter {
public:
    explicit MapPainter(const Park& park) : park(park), economy(park) {}

    std::string Paint()
    {
        Fill(SHOWN, SEA);
        for (const Plot& plot : park.plots)
            PaintFloors(plot);
        PaintStreets();
        for (const Nest& nest : park.nests)
            PaintNest(nest);
        for (const Plot& plot : park.plots)
            PaintMarks(plot);
        for (const Construction& construction : park.constructions)
            PaintConstruction(construction);
        for (const DigSite& site : park.digSites)
            Dot(site.place, 1, site.rare ? RARE : DARK_WOOD);
        for (const Point spot : park.lostItemSpots)
            Dot(spot, 0.5f, PINK);
        PaintLabels();
        return bitmap.Png();
    }

private:
    // Rows of the image run downwards while y runs north, so y is measured from the top edge. The
    // point (0, 25) becomes 172 * 5.5 = 946 across and 200 * 5.5 = 1100 down.
    static glm::ivec2 Pixel(Point point)
    {
        return glm::round(Point{point.x - SHOWN.min.x, SHOWN.max.y - point.y} * PIXELS_PER_UNIT);
    }

    void Fill(const Rect& area, Color color)
    {
        // The size is the difference of two rounded corners, not a rounded size, so areas that
        // share an edge meet at the same pixel without a gap or an overlap.
        const glm::ivec2 topLeft = Pixel({area.min.x, area.max.y});
        bitmap.Fill(topLeft, Pixel({area.max.x, area.min.y}) - topLeft, color);
    }

    void Dot(Point point, float radius, Color color) { Fill(Rect::Square(point, radius), color); }

    void PaintFloors(const Plot& plot)
    {
        // Indexed by the plot's area less one, so a plot with land must have an area from 1 to 3.
        constexpr std::array<Color, 3> BY_AREA{0x9BD878, 0xEDC08A, 0xA9DCCB};
        for (const Floor& floor : plot.floors) {
            const Color color = floor.finish == Floor::Finish::Land ? BY_AREA[plot.Area() - 1] : WOOD;
            // The full area is filled dark and a slightly smaller one over it, which leaves an
            // outline. Pens are drawn the same way.
            Fill(floor.area, color.Darker(0.3f));
            Fill(floor.area.Grown(-0.15f), plot.altitude == 2 ? color.Lighter(0.5f) : color);
        }
    }

    void PaintStreets()
    {
        constexpr float STEP = 0.2f;
        for (const Street& street : park.streets) {
            for (std::size_t i = 1; i < street.points.size(); ++i) {
                const Point way = street.points[i] - street.points[i - 1];
                // A street may run at a slant, which Fill cannot draw, so squares as wide as the
                // street are stamped closely along it. They reach half a width past each point and
                // so fill the corners. Two points in a row must differ, or the way has no
                // direction.
                for (float along = 0; along <= glm::length(way); along += STEP)
                    Dot(street.points[i - 1] + glm::normalize(way) * along, Street::WIDTH / 2, CARD);
            }
        }
    }

    void PaintNest(const Nest& nest)
    {
        Fill(nest.pen, DARK_WOOD);
        Fill(nest.pen.Grown(-0.3f), nest.isPool ? DIAMOND : SAND);
        Dot(nest.zone, Nest::ZONE_RADIUS, COIN);
        for (const auto& group : nest.viewingSpots) {
            for (const Point spot : group)
                Dot(spot, 0.4f, BLACK);
        }
    }

    void PaintMarks(const Plot& plot)
    {
        for (const auto& [side, board] : plot.priceBoards)
            Dot(board, 1, WHITE.Darker(0.35f));
        if (plot.pen)
            Dot(plot.pen->upgradeZone, 1, WHITE);
    }

    void PaintConstruction(const Construction& construction)
    {
        const Color color = construction.function == Function::Decoration ? LEAF : REFUSAL.Lighter(0.3f);
        Fill(construction.footprint, color.Lighter(0.5f));
        for (const Rect& solid : construction.solids)
            Fill(solid, color);
        if (!construction.IsStarterWharf())
            Dot(construction.unlockZone, 0.8f, CONFIRM);
        if (construction.interactionZone)
            Dot(*construction.interactionZone, construction.InteractionRadius(), COIN);
        if (construction.counter)
            Dot(construction.counter->checkInZone, Construction::ZONE_RADIUS, BLUE);
        if (const auto& line = construction.line) {
            // The braces copy both lists, which is harmless for so few places. A line without ride
            // places simply adds no dots for them.
            for (const auto& places : {line->places, line->ridePlaces}) {
                for (const Point place : places)
                    Dot(place, 0.4f, BLACK);
            }
        }
    }

    // Centres the text by counting six pixels for each char: a text of 8 starts 24 pixels left of
    // the middle and 6 above it.
    void Label(Point middle, const std::string& text, Color color)
    {
        constexpr int HALF_LETTER = 3;
        bitmap.Label(text, Pixel(middle) - glm::ivec2(text.size() * HALF_LETTER, 2 * HALF_LETTER), color);
    }

    void PaintLabels()
    {
        Label({-110, -10},
              fmt::format("{} plots, {} constructions, {} purchases, about {:.1f} hours", park.plots.size(),
                          park.constructions.size(), park.purchases.size(), EstimateHours(park, economy)),
              BLACK);
        for (const Plot& plot : park.plots) {
            // Steps count from zero, and the map shows them from one.
            Label(plot.cell.Center() + Point{-5.5f, 7.2f},
                  std::to_string(economy.StepOf(Purchase::Kind::Plot, plot.Id()) + 1), INK.Lighter(0.2f));
        }
        for (const Nest& nest : park.nests) {
            Label(nest.pen.Center() + Point{0, 1.2f}, nest.Id(), INK);
            // A dedicated nest shows the species group with its own number; the others are open to
            // several groups.
            const std::string lodgers = nest.dedicated ? std::string(SpeciesGroups()[nest.number - 1].name) : "shared";
            Label(nest.pen.Center() - Point{0, 1.2f}, lodgers, INK);
        }
        for (const Construction& construction : park.constructions) {
            if (construction.interactionZone)
                Label(construction.footprint.Center(), construction.theme, BLACK);
        }
    }

    // Held by reference, so the park must outlive the painter.
    const Park& park;
    Economy economy;
    // The far corners give the size: the max corner has the largest x in pixels, and the min
    // corner the largest y.
    Bitmap bitmap{Pixel(SHOWN.max).x, Pixel(SHOWN.min).y};
};

} // namespace

std::string DrawMap(const Park& park)
{
    return MapPainter(park).Paint();
}

} // namespace content::tables
