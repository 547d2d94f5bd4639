/*
 * Builds the things that follow a line across a plot. Fence does the shared work: it spaces posts
 * evenly, sets each on the floor and runs bars between them. The exported functions differ mainly
 * in the posts, bars and spacing they pass; Railing first moves its line inward, and Barrier lays
 * a striped rail of its own instead of bars.
 */
#include "land/Fences.h"

namespace content::land {
namespace {

using namespace park;
using namespace palette;

struct Bar {
    float height;
    float radius;
    Color color;
};

Mesh Fence(const Plot& plot, Segment line, float spacing, const Mesh& post, const std::vector<Bar>& bars)
{
    // Rounded to whole bays, so the spacing stretches to fit: a line of 11 at 2.5 gives 4 bays of
    // 2.75 and 5 posts. At least one bay keeps the division below from being by zero.
    const int bays = std::max(1, static_cast<int>(std::lround(glm::distance(line.from, line.to) / spacing)));
    std::vector<Vec3> feet;
    for (int i = 0; i <= bays; ++i)
        feet.push_back(plot.OnFloor(glm::mix(line.from, line.to, static_cast<float>(i) / static_cast<float>(bays))));

    Mesh fence;
    for (const Vec3 foot : feet)
        fence += post.At(foot);
    // One bar spans as many bays as lie in a straight line.
    for (std::size_t from = 0, to = 1; to < feet.size(); ++to) {
        const auto rise = [&](std::size_t bay) { return feet[bay].y - feet[bay - 1].y; };
        // Posts are evenly spaced on the map, so equal rises mean a straight line. With feet at 0,
        // 0, 0 and 0.5, one bar covers the first two bays and another the third.
        if (to + 1 < feet.size() && std::abs(rise(to + 1) - rise(to)) < 0.01f)
            continue;
        for (const Bar& bar : bars)
            fence += Rod(feet[from], feet[to], bar.radius, 4).Paint(bar.color).At(0, bar.height, 0);
        from = to;
    }
    return fence;
}

Mesh Post(float radius, float height, int sides = 5)
{
    return Lathe({{radius, 0}, {radius, height - radius * 0.7f}, {0, height}}, sides);
}

} // namespace

Mesh Railing(const Plot& plot, Segment line)
{
    // Just inside the floor, whose edge the line is.
    constexpr float INSET = 0.22f;
    const Point middle = line.Bounds().Center();
    const auto nearest = std::ranges::min(plot.floors, {}, [&](const Floor& floor) {
        return glm::distance(glm::clamp(middle, floor.area.min, floor.area.max), middle);
    });
    // Joins all floors of that finish, so that a rail along several of them is not cut short at a
    // seam.
    Rect room = nearest.area;
    for (const Floor& floor : plot.floors) {
        if (floor.finish == nearest.finish)
            room = {glm::min(room.min, floor.area.min), glm::max(room.max, floor.area.max)};
    }
    room = room.Grown(-INSET);
    line = {glm::clamp(line.from, room.min, room.max), glm::clamp(line.to, room.min, room.max)};
    // A line that the clamp has squeezed to almost nothing gives an empty mesh.
    if (glm::distance(line.from, line.to) < INSET)
        return {};

    const Color wood = MoodOf(plot.Area()).fence;
    return Fence(plot, line, 2.5f, Post(0.19f, 1.15f).Paint(wood),
                 {{0.42f, 0.08f, wood.Darker(0.12f)}, {0.8f, 0.08f, wood.Lighter(0.15f)}});
}

Mesh PenFence(const Plot& plot, Segment line)
{
    const Color stone = MoodOf(plot.Area()).rock.Lighter(0.45f);
    const Mesh pillar = Lathe({{0.46f, 0}, {0.4f, 1.05f}}, 4).Flat().Paint(stone) +
                        Lathe({{0.54f, 1.05f}, {0.54f, 1.2f}, {0, 1.5f}}, 4).Flat().Paint(VIDEO);
    return Fence(plot, line, 3, pillar.TurnY(45),
                 {{0.05f, 0.24f, stone}, {0.5f, 0.13f, DARK_WOOD}, {0.88f, 0.13f, WOOD}});
}

Mesh Barrier(const Plot& plot, Segment line)
{
    constexpr float STRIPE = 0.9f;
    Mesh barrier = Fence(plot, line, 3.6f, Cone(0.3f, 1.05f, 5, 0.1f).Paint(VIDEO), {});
    // Rounded down, so no stripe is shorter than 0.9: a line of 10 gets 11 of about 0.91. Below
    // 0.9 there are none, and the division by stripes never runs.
    const int stripes = static_cast<int>(glm::distance(line.from, line.to) / STRIPE);
    const auto at = [&](int i) {
        return plot.OnFloor(glm::mix(line.from, line.to, static_cast<float>(i) / static_cast<float>(stripes)));
    };
    for (int i = 0; i < stripes; ++i)
        barrier += Rod(at(i), at(i + 1), 0.13f, 3).Paint(i % 2 == 0 ? REFUSAL : WHITE).At(0, 0.8f, 0);
    return barrier;
}

Mesh SurveyLine(const Plot& plot, Segment line)
{
    return Fence(plot, line, 3, Post(0.1f, 0.55f, 4).Gradient(WOOD, REFUSAL), {{0.28f, 0.035f, IVORY}});
}

} // namespace content::land
