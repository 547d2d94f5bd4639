/*
 * Finds marks on the floor that lie on each other or that the camera cannot see. MarksOf gathers
 * them from the park, CheckMarks compares them in pairs, and SightChecker then tests each against
 * the constructions and the dressing of nearby plots. Sight is tested with rays from points on the
 * mark towards the camera, against triangles that ReadBuiltModels has loaded beforehand.
 * Constructions keep their triangles about their roots but dressing is in world space, so the rays
 * for the two start in different frames.
 */
#include "kit/Baker.h"
#include "kit/Glb.h"
#include "tables/checks/Checks.h"

namespace content::tables {
namespace {

/// What the keeper steps on, at the size at which the game paints it.
struct Mark {
    // Table and owner name the mark in a BadContent message, but they also decide which
    // constructions are excused from hiding it.
    std::string table;
    std::string owner;
    std::string what;
    glm::vec3 centre{};
    /// Half the width of its picture.
    float half = 0;
    // When false, the mark is a square along the map's axes, and `half` is half its side instead
    // of a radius.
    bool round = true;
    /// A construction's unlock mark goes as its other marks come, so the two may lie on each other.
    bool beforeBuilt = false;
    /// What lies about stands up from the floor; a mark is flat on it.
    float height = 0;

    std::string Place() const { return fmt::format("{} at ({}, {})", what, centre.x, centre.z); }
    std::string Name() const { return owner + " " + Place(); }
};

std::vector<Mark> MarksOf(const Park& park)
{
    constexpr float BOARD = Plot::BOARD_ZONE_RADIUS;
    constexpr float ZONE = Construction::ZONE_RADIUS;
    std::vector<Mark> marks;
    // The marks below leave their centre empty, for it is set here. Its height matters too:
    // Overlap and IsStoodOn use it to tell levels apart.
    const auto add = [&](Mark mark, Point place) {
        mark.centre = park.OnFloor(place);
        marks.push_back(std::move(mark));
    };
    for (const Plot& plot : park.plots) {
        // A board belongs to the neighbour on its side, not to the plot whose list it is in.
        // IsInTheWay relies on that owner.
        for (const auto& [side, board] : plot.priceBoards)
            add({GROUNDS, plot.cell.Neighbour(side).Id(), "price board", {}, BOARD, false}, board);
        if (plot.pen)
            add({GROUNDS, plot.Id(), "upgrade mark", {}, ZONE, false}, plot.pen->upgradeZone);
    }
    for (const Nest& nest : park.nests)
        add({NESTS, nest.Id(), "ring", {}, Nest::ZONE_RADIUS}, nest.zone);
    for (const DigSite& site : park.digSites)
        add({RELICS, site.id, "dig ring", {}, DigSite::RADIUS}, site.place);
    for (const Construction& construction : park.constructions) {
        // The starter wharf has no unlock mark. This is the only kind of mark that sets
        // `beforeBuilt`.
        if (!construction.IsStarterWharf())
            add({CONSTRUCTIONS, construction.id, "unlock mark", {}, ZONE, false, true}, construction.unlockZone);
        if (construction.interactionZone)
            add({CONSTRUCTIONS, construction.id, "ring", {}, construction.InteractionRadius()},
                *construction.interactionZone);
        if (construction.counter)
            add({CONSTRUCTIONS, construction.id, "check-in ring", {}, ZONE}, construction.counter->checkInZone);
    }
    // Any height above 0 also makes Samples take just the middle, so a lost item has no rim to be
    // hidden.
    constexpr float LOST_ITEM_HEIGHT = 0.6f;
    for (const Point spot : park.lostItemSpots)
        add({"Data/DropPropsTypeItems",
             "lost item",
             "spot",
             {},
             MarkSizes::PICKUP_REACH,
             true,
             false,
             LOST_ITEM_HEIGHT},
            spot);
    return marks;
}

/// Marks on two levels, as under and on a bridge, never meet.
constexpr float LEVEL_GAP = 1;

bool Overlap(const Mark& a, const Mark& b)
{
    // Marks that merely touch are apart.
    constexpr float TOUCH = 0.01f;
    if (std::abs(a.centre.y - b.centre.y) > LEVEL_GAP)
        return false;
    // From here on only the distance on the map counts, as the levels have been compared.
    const Point apart = glm::abs(OnMap(a.centre) - OnMap(b.centre));
    // Two marks of half 1 whose centres are 2 apart pass, because 2 is not below 1.99.
    const float reach = a.half + b.half - TOUCH;
    if (a.round && b.round)
        return glm::length(apart) < reach;
    // Squares along the axes meet only if they overlap on both axes.
    if (!a.round && !b.round)
        return apart.x < reach && apart.y < reach;
    const Mark& square = a.round ? b : a;
    const Mark& round = a.round ? a : b;
    // What remains of the distance beyond the square's sides is the gap to its nearest point. With
    // both halves 1 and the centres 1.5 apart on each axis, the gap is (0.5, 0.5), about 0.71
    // long, which is below 0.99, so they overlap.
    return glm::length(glm::max(apart - square.half, 0.0f)) < round.half - TOUCH;
}

/// A mark's picture and a rect on the map have ground in common.
bool Covers(const Mark& mark, const Rect& rect)
{
    constexpr float TOUCH = 0.01f;
    const Point centre = OnMap(mark.centre);
    if (!mark.round)
        return rect.Overlaps(Rect::Square(centre, mark.half - TOUCH));
    // Clamping finds the point of the rect nearest to the centre. A centre within the rect is its
    // own nearest point, at distance 0, and so is covered.
    return glm::distance(glm::clamp(centre, rect.min, rect.max), centre) < mark.half - TOUCH;
}

/// Places on the paint, or on what lies about, that must all be seen: the middle, and a ring well inside the rim.
std::vector<glm::vec3> Samples(const Mark& mark)
{
    constexpr float LIFT = 0.05f;
    constexpr float INSIDE = 0.7f;
    constexpr int AROUND = 8;
    // The lift keeps a ray from starting in the floor itself. A lost item is sampled at 0.6 + 0.05
    // = 0.65 above it.
    const glm::vec3 middle = mark.centre + glm::vec3{0, LIFT + mark.height, 0};
    if (mark.height > 0)
        return {middle};
    std::vector<glm::vec3> samples{middle};
    for (int i = 0; i < AROUND; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / AROUND;
        glm::vec2 way{std::cos(angle), std::sin(angle)};
        // Moves the point from the circle out to the square around it: at 45 degrees (0.71, 0.71)
        // becomes (1, 1), so the ring reaches towards the corners as well.
        if (!mark.round)
            way /= std::max(std::abs(way.x), std::abs(way.y));
        samples.push_back(middle + AtHeight(way * mark.half * INSIDE, 0));
    }
    return samples;
}

// Whether a ray from `from` along `way` meets the triangle, from either side. It solves for the
// place within the triangle, `u` and `v`, and for the distance along the ray, and gives up as soon
// as one is out of range.
bool Hits(const glm::vec3& from, const glm::vec3& way, const BuiltModels::Triangle& triangle)
{
    // Moeller and Trumbore.
    constexpr float EPSILON = 1e-6f;
    const glm::vec3 edge1 = triangle[1] - triangle[0];
    const glm::vec3 edge2 = triangle[2] - triangle[0];
    const glm::vec3 p = glm::cross(way, edge2);
    const float determinant = glm::dot(edge1, p);
    // The ray runs along the triangle's plane, or the triangle has no area; the divisions below
    // would be by almost nothing.
    if (std::abs(determinant) < EPSILON)
        return false;
    const glm::vec3 t = from - triangle[0];
    const float u = glm::dot(t, p) / determinant;
    if (u < 0 || u > 1)
        return false;
    const glm::vec3 q = glm::cross(t, edge1);
    const float v = glm::dot(way, q) / determinant;
    // The last term is the distance along the ray, so a triangle behind the start, or right at it,
    // hides nothing.
    return v >= 0 && u + v <= 1 && glm::dot(edge2, q) / determinant > EPSILON;
}

// Throws for a mark that is built over or hidden from the camera. It keeps references only, so the
// park and the models must outlive it.
class SightChecker {
public:
    SightChecker(const Park& park, const BuiltModels& models) : park(park), models(models) {}

    // Goes through the constructions first and the dressing second, so a mark that both hide is
    // reported for the construction.
    void Check(const Mark& mark) const
    {
        for (const Construction& construction : park.constructions) {
            if (IsInTheWay(construction, mark))
                throw BadContent(mark.table, mark.owner,
                                 fmt::format("has its {} {}", mark.Place(), WhyUnseen(construction, mark)));
        }
        const Cell cell = Cell::At(OnMap(mark.centre));
        // Dressing is looked up by cell, so only the mark's own plot and the eight around it are
        // tested.
        for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
            for (int column = cell.column - 1; column <= cell.column + 1; ++column) {
                const Cell near{row, column};
                if (IsHiddenByDressing(near, mark))
                    throw BadContent(mark.table, mark.owner,
                                     fmt::format("has its {} hidden from the camera by the dressing of {}",
                                                 mark.Place(), near.Id()));
            }
        }
    }

private:
    /// Whether the palms, lamps and shrubs of a plot hide the mark's middle or more than a quarter of its rim.
    bool IsHiddenByDressing(Cell cell, const Mark& mark) const
    {
        const auto found = models.dressing.find(cell);
        // Plots without dressing have no entry, and hide nothing.
        if (found == models.dressing.end())
            return false;
        // Shadows and petals lie flat on the floor, below the camera's view of the paint.
        constexpr float FLAT = 0.15f;
        const float pitch = glm::radians(MarkSizes::VIEW_PITCH);
        const Point centre = OnMap(mark.centre);
        std::vector<BuiltModels::Triangle> inTheWay;
        for (const BuiltModels::Triangle& triangle : found->second) {
            const glm::vec3 low = glm::min(glm::min(triangle[0], triangle[1]), triangle[2]);
            const glm::vec3 high = glm::max(glm::max(triangle[0], triangle[1]), triangle[2]);
            const float above = high.y - mark.centre.y;
            if (above < FLAT)
                continue;
            // The camera looks down from the side of lower z. At a pitch of 45 degrees, something
            // 3 high could hide floor up to 3 behind it.
            const float reach = above / std::tan(pitch);
            // Compares bounding boxes, which spares most triangles the ray tests. Only the side
            // towards the camera is widened by the reach, as the view does not lean along x.
            if (high.x > centre.x - mark.half && low.x < centre.x + mark.half && low.z < centre.y + mark.half &&
                high.z > centre.y - mark.half - reach)
                inTheWay.push_back(triangle);
        }
        if (inTheWay.empty())
            return false;
        // One direction serves all samples, as if the camera were very far away. It has length 1,
        // so Hits measures in the units of the map.
        const glm::vec3 toCamera{0, std::sin(pitch), -std::cos(pitch)};
        const auto hidden = [&](const glm::vec3& sample) {
            return std::ranges::any_of(
                inTheWay, [&](const BuiltModels::Triangle& triangle) { return Hits(sample, toCamera, triangle); });
        };
        const std::vector<glm::vec3> samples = Samples(mark);
        // Samples puts the middle first and the rim after it, and the count below depends on that
        // order.
        if (hidden(samples.front()))
            return true;
        const auto rim = std::ranges::count_if(samples.begin() + 1, samples.end(), hidden);
        // Of 8 points on the rim, 2 may be hidden but not 3. A mark with only a middle compares 0
        // with 0 and passes.
        return 4 * rim > static_cast<std::ptrdiff_t>(samples.size() - 1);
    }

    bool IsInTheWay(const Construction& construction, const Mark& mark) const
    {
        // Before it is built, a construction stands in the way of nothing.
        if (mark.beforeBuilt && mark.owner == construction.id)
            return false;
        // A board is excused from the constructions that need the very plot it belongs to.
        if (mark.table == GROUNDS && mark.what == "price board" &&
            std::ranges::any_of(construction.neededPlots, [&](Cell cell) { return cell.Id() == mark.owner; }))
            return false;
        float tallest = 0;
        // The tallest stage sets the reach, so that one rect does for all stages. A stage without
        // a baked model throws here.
        for (const std::string& model : Stages(construction))
            tallest = std::max(tallest, Shape(model, construction).top);
        // Farther off, nothing of it rises high enough to be seen in front of the mark.
        const float reach = tallest / std::tan(glm::radians(MarkSizes::VIEW_PITCH));
        const Rect near = Rect::Square(OnMap(mark.centre), mark.half).Grown(1);
        // Stretched only towards lower z, where the camera is. This rect and the grown footprint
        // rule out distant constructions before any ray is cast.
        const Rect shadow{{near.min.x, near.min.y - reach}, near.max};
        return shadow.Overlaps(construction.footprint.Grown(2)) &&
               (IsStoodOn(construction, mark) || IsHidden(construction, mark));
    }

    static bool IsStoodOn(const Construction& construction, const Mark& mark)
    {
        // Solid ground on another level, such as a bridge overhead, does not count as lying on the
        // mark.
        return std::ranges::any_of(construction.solids, [&](const Rect& solid) {
            return std::abs(construction.root.y - mark.centre.y) < LEVEL_GAP && Covers(mark, solid);
        });
    }

    /// Whether, at any of its stages, it hides the mark's middle or more than a quarter of its rim.
    bool IsHidden(const Construction& construction, const Mark& mark) const
    {
        const std::vector<glm::vec3> samples = Samples(mark);
        // Each stage is judged by itself: 2 rim points hidden at one stage and 2 others at the
        // next do not add up.
        return std::ranges::any_of(Stages(construction), [&](const std::string& model) {
            if (Hides(model, construction, samples.front()))
                return true;
            const auto rim = std::ranges::count_if(samples.begin() + 1, samples.end(), [&](const glm::vec3& sample) {
                return Hides(model, construction, sample);
            });
            return 4 * rim > static_cast<std::ptrdiff_t>(samples.size() - 1);
        });
    }

    // Expects that IsInTheWay has held, so a mark that is not under solid ground must be a hidden
    // one.
    std::string WhyUnseen(const Construction& construction, const Mark& mark) const
    {
        if (IsStoodOn(construction, mark))
            return "under the solid ground of " + construction.id;
        return "hidden from the camera by " + construction.id;
    }

    static std::vector<std::string> Stages(const Construction& construction)
    {
        std::vector<std::string> stages;
        for (int stage = 1; stage <= Construction::STAGE_COUNT; ++stage) {
            // Stages may share a model, which then needs testing only once.
            if (std::ranges::count(stages, construction.Model(stage)) == 0)
                stages.push_back(construction.Model(stage));
        }
        return stages;
    }

    const BuiltModels::Shape& Shape(const std::string& model, const Construction& construction) const
    {
        const auto found = models.shapes.find(model);
        // A missing model must not pass for one that hides nothing.
        if (found == models.shapes.end())
            throw BadContent("Layout/Models", construction.id, "has no baked model " + model);
        return found->second;
    }

    bool Hides(const std::string& model, const Construction& construction, const glm::vec3& sample) const
    {
        const float pitch = glm::radians(MarkSizes::VIEW_PITCH);
        const glm::vec3 toCamera{0, std::sin(pitch), -std::cos(pitch)};
        // The triangles are about the root, so moving the one sample there saves moving all of
        // them.
        const glm::vec3 from = sample - construction.root;
        return std::ranges::any_of(Shape(model, construction).triangles, [&](const BuiltModels::Triangle& triangle) {
            return Hits(from, toCamera, triangle);
        });
    }

    const Park& park;
    const BuiltModels& models;
};

} // namespace

BuiltModels ReadBuiltModels(const Park& park, const std::filesystem::path& assets)
{
    BuiltModels models;
    for (const Construction& construction : park.constructions) {
        for (int stage = 1; stage <= Construction::STAGE_COUNT; ++stage) {
            const std::string name = construction.Model(stage);
            // Models are kept by name, so one that several stages or constructions share is read
            // once.
            if (models.shapes.contains(name))
                continue;
            auto& shape = models.shapes[name];
            const Mesh mesh = FromGlb(ReadFile(assets / ("Models/Constructions/" + name + ".glb"))).Flattened();
            for (const Triangle& triangle : mesh.triangles) {
                const auto& [a, b, c] = triangle.corners;
                shape.triangles.push_back({a.position, b.position, c.position});
                // The top starts at 0 and only grows, so it is never below the root.
                shape.top = std::max({shape.top, a.position.y, b.position.y, c.position.y});
            }
        }
    }
    for (const Plot& plot : park.plots) {
        if (plot.kind != PlotKind::Ground)
            continue;
        const Model model = FromGlb(ReadFile(assets / ("Models/Grounds/" + plot.Id() + ".glb")));
        for (const Node& node : model.children) {
            // The plot's other nodes, such as its floor, are no dressing and are left out.
            if (node.name != Plot::DRESSING_NODE)
                continue;
            auto& triangles = models.dressing[plot.cell];
            for (const Triangle& triangle : node.mesh.triangles) {
                const auto& [a, b, c] = triangle.corners;
                // The pivot takes the corners into world space, where IsHiddenByDressing compares
                // them with the marks.
                triangles.push_back({a.position + plot.Pivot(), b.position + plot.Pivot(), c.position + plot.Pivot()});
            }
        }
    }
    return models;
}

void CheckMarks(const Park& park, const BuiltModels& models)
{
    const std::vector<Mark> marks = MarksOf(park);
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
        // Stopping at `mark` compares each pair once, and no mark with itself.
        for (auto other = marks.begin(); other != mark; ++other) {
            // Excuses a construction's unlock mark and its own rings from each other, but not two
            // of its rings, nor the marks of different constructions.
            const bool oneGoesAsTheOtherComes = mark->owner == other->owner && mark->beforeBuilt != other->beforeBuilt;
            if (!oneGoesAsTheOtherComes && Overlap(*mark, *other))
                throw BadContent(mark->table, mark->owner,
                                 fmt::format("has its {} on the {}", mark->Place(), other->Name()));
        }
    }
    const SightChecker sight(park, models);
    for (const Mark& mark : marks)
        sight.Check(mark);
}

} // namespace content::tables
