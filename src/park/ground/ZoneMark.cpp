#include "park/ground/ZoneMark.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FloatingSign.h"

#include <numeric>

namespace {

using engine::Vec2;
using engine::Vec3;

/// Clears the streets and whatever else is painted on the floor.
constexpr float LIFT = 0.07f;
/// Above the keeper's head, wherever he stands.
constexpr float ZONE_HEIGHT = 4;

/// The zone stands over its paint, and is as wide.
void Fit(engine::CapsuleCollider& zone, float paint, const engine::Object* mark)
{
    zone.SetRadius(paint);
    zone.SetHeight(std::max(ZONE_HEIGHT, 2 * paint));
    zone.SetCenter({0, ZONE_HEIGHT / 2, 0});
    zone.SetDirection(engine::CapsuleCollider::Axis::Y);
    zone.SetFootprint({.halfSize = Vec2(paint), .paint = mark});
}

void Fit(engine::BoxCollider& zone, float paint, const engine::Object* mark)
{
    zone.SetSize({2 * paint, ZONE_HEIGHT, 2 * paint});
    zone.SetCenter({0, ZONE_HEIGHT / 2, 0});
    zone.SetFootprint({.halfSize = Vec2(paint), .round = false, .paint = mark});
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 along = b - a;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - a, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, a + along * t);
}

/// Whether the outline meets the disc or the rectangle about the origin.
bool Meets(const std::vector<Vec2>& hull, const engine::Collider::Footprint& footprint)
{
    if (hull.size() < 3)
        return false;
    if (footprint.round) {
        bool inside = true;
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec2 a = hull[i];
            const Vec2 b = hull[(i + 1) % hull.size()];
            inside = inside && (b.x - a.x) * -a.y - (b.y - a.y) * -a.x >= 0;
            nearest = std::min(nearest, DistanceToSegment(Vec2(0), a, b));
        }
        return inside || nearest <= footprint.halfSize.x;
    }
    // Separated along an axis of the rectangle, or along one of the outline's sides, or not at all.
    const auto separates = [&](Vec2 axis) {
        float low = std::numeric_limits<float>::infinity();
        float high = -low;
        for (const Vec2 point : hull) {
            low = std::min(low, glm::dot(point, axis));
            high = std::max(high, glm::dot(point, axis));
        }
        const float reach = std::abs(axis.x) * footprint.halfSize.x + std::abs(axis.y) * footprint.halfSize.y;
        return low > reach || high < -reach;
    };
    if (separates({1, 0}) || separates({0, 1}))
        return false;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 side = hull[(i + 1) % hull.size()] - hull[i];
        if (separates({-side.y, side.x}))
            return false;
    }
    return true;
}

} // namespace

std::vector<Vec2> Hull(std::vector<Vec2> points)
{
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

bool HullsMeet(std::span<const Vec2> a, std::span<const Vec2> b)
{
    if (a.empty() || b.empty())
        return false;
    // Apart only where some edge of either has the other wholly on its outer side.
    const auto separates = [](std::span<const Vec2> edges, std::span<const Vec2> other) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Vec2 from = edges[i];
            const Vec2 along = edges[(i + 1) % edges.size()] - from;
            if (std::ranges::all_of(
                    other, [&](Vec2 point) { return along.x * (point.y - from.y) - along.y * (point.x - from.x) < 0; }))
                return true;
        }
        return false;
    };
    return !separates(a, b) && !separates(b, a);
}

engine::SpriteRenderer& PaintZoneMark(engine::Object& holder, const ZoneMark& mark)
{
    auto& object = holder.AddChild("Mark", engine::UP * LIFT).SetLayer(Layers::GroundMark);
    auto& sprite = object.Add<engine::SpriteRenderer>(engine::LoadSprite(fmt::format("UI/Zones/{}", mark.picture)),
                                                      Vec2(mark.width), engine::Facing::Ground);
    sprite.SetTint(mark.color);
    // Where the player is to stand is never hidden under a sign, whosever.
    object.Add<engine::ui::GroundMark>();
    return sprite;
}

engine::SpriteRenderer& AddMarkedZone(engine::Object& zone, const ZoneMark& mark, engine::Object* markHolder)
{
    // A zone whose mark is hidden shows nowhere to stand, and must not keep the keeper from a mark that shows.
    engine::SpriteRenderer& paint = PaintZoneMark(markHolder ? *markHolder : zone, mark);
    // The picture leaves a clear rim around what it paints.
    const float painted = mark.width / 2 * (paint.GetSprite() ? paint.GetSprite()->PaintedShare() : 1);
    if (mark.outline == ZoneMark::Outline::Round) {
        auto& round = zone.Add<engine::CapsuleCollider>();
        Fit(round, painted, &paint.Self());
        round.SetTrigger();
    } else {
        auto& square = zone.Add<engine::BoxCollider>();
        Fit(square, painted, &paint.Self());
        square.SetTrigger();
    }
    zone.Add<MarkedZone>();
    return paint;
}

void WidenMarkedZone(engine::Object& zone, engine::SpriteRenderer& mark, float factor)
{
    mark.SetSize(mark.Size() * factor);
    if (auto* round = zone.Get<engine::CapsuleCollider>(); round && round->GetFootprint())
        Fit(*round, round->GetFootprint()->halfSize.x * factor, round->GetFootprint()->paint);
    else if (auto* square = zone.Get<engine::BoxCollider>(); square && square->GetFootprint())
        Fit(*square, square->GetFootprint()->halfSize.x * factor, square->GetFootprint()->paint);
}

bool IsDrawnOver(const engine::Collider& zone, const SeenFigure& figure, float margin)
{
    if (!zone.GetFootprint())
        return false;
    engine::Collider::Footprint footprint = *zone.GetFootprint();
    footprint.halfSize += margin;
    const engine::Object& self = zone.Self();
    const float floor = footprint.paint ? footprint.paint->Position().y : self.Position().y;
    const Vec3 eye = figure.eye;
    // Where the eye sees each point on the floor of the paint. The parts seen nearest the zone are looked at first:
    // where he is drawn over it, one of them is the likeliest to show it.
    struct Seen {
        std::size_t first;
        std::size_t count;
        float away;
    };
    std::vector<Vec3> onFloor;
    std::vector<Seen> order;
    onFloor.reserve(std::transform_reduce(figure.parts.begin(), figure.parts.end(), std::size_t{0}, std::plus{},
                                          [](const SeenFigure::Part& part) { return part.size(); }));
    order.reserve(figure.parts.size());
    const Vec3 middle = self.Position();
    for (const SeenFigure::Part& part : figure.parts) {
        // A part as high as the eye is not seen on the floor; one without points is nowhere.
        if (part.empty() || std::ranges::any_of(part, [&](Vec3 point) { return eye.y - point.y <= 0; }))
            continue;
        Vec2 low(std::numeric_limits<float>::infinity());
        Vec2 high(-std::numeric_limits<float>::infinity());
        const std::size_t first = onFloor.size();
        for (const Vec3 point : part) {
            const Vec3 there = eye + (point - eye) * ((eye.y - floor) / std::max(eye.y - point.y, 1e-3f));
            onFloor.push_back(there);
            low = glm::min(low, Vec2(there.x, there.z));
            high = glm::max(high, Vec2(there.x, there.z));
        }
        const Vec2 centre(middle.x, middle.z);
        const float away = glm::distance(glm::clamp(centre, low, high), centre);
        order.push_back({first, part.size(), std::isnan(away) ? std::numeric_limits<float>::infinity() : away});
    }
    std::ranges::stable_sort(order, {}, &Seen::away);
    std::vector<Vec3> local;
    std::vector<Vec2> seen;
    for (const Seen& part : order) {
        // In the zone's own space.
        local.assign(onFloor.begin() + static_cast<std::ptrdiff_t>(part.first),
                     onFloor.begin() + static_cast<std::ptrdiff_t>(part.first + part.count));
        self.InverseTransformPoints(local);
        seen.resize(part.count);
        for (std::size_t i = 0; i < part.count; ++i)
            seen[i] = {local[i].x, local[i].z};
        if (Meets(Hull(seen), footprint))
            return true;
    }
    return false;
}
