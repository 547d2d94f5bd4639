/*
 * Walks the objects of a canvas and turns their widgets into triangles on a draw list. The painter
 * is copied on the way down, so what a widget sets in `Prepare` reaches its own object and those
 * below, but no sibling. Clips are the exception: they are pushed on the shared list, so each
 * `Enter` needs its `Leave` on the same painter. Quads are cut as polygons in the object's own
 * space before they are taken into the world.
 */
#include "engine/ui/Painter.h"

#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::ui {
namespace {

/// Room for shadows and outlines when deciding that a masked widget is out of sight.
constexpr float CULLING_MARGIN = 40;
/// A picture is made anew once it is shown this much larger than it is.
constexpr float MOST_MAGNIFICATION = 1.25f;
/// In the world, also once it is shown this much smaller.
constexpr float MOST_REDUCTION = 2;

using Polygon = std::vector<Vec2>;

// Keeps the part of a convex polygon on the side `inward` points to, the line itself included.
// Where an edge crosses, depths of 3 and -1 put the new corner at 3/4 of the way. The depths
// differ in sign there, so the divisor is not zero, and the length of `inward` cancels out.
// Nothing is left of a polygon wholly outside.
Polygon CutPolygon(const Polygon& polygon, Vec2 point, Vec2 inward)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - point, inward);
        const float toDepth = glm::dot(to - point, inward);
        if (fromDepth >= 0)
            kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

// A camera sees 2 * distance * tan(half its angle) units from top to bottom: at 60 degrees and 10
// units away about 11.5, so a screen 1080 high gives about 94 pixels a unit. Nearer than 1 unit
// counts as 1, which bounds the result.
float PixelsPerWorldUnit(Vec3 position)
{
    constexpr float WITHOUT_CAMERA = 20;
    const Camera* camera = Camera::Main();
    if (!camera)
        return WITHOUT_CAMERA;
    const float distance = std::max(glm::distance(position, camera->Self().Position()), 1.0f);
    return ScreenSize().y / (2 * distance * std::tan(glm::radians(camera->FieldOfView()) / 2));
}

// Everything below such an object is flattened to a line or a point, so the whole branch can be
// left out.
bool IsScaledAway(const Object& object)
{
    return object.LocalScale().x == 0 || object.LocalScale().y == 0;
}

} // namespace

Painter::Painter(const Canvas& canvas, DrawList& list)
    : canvas(&canvas.Root()), list(&list), inWorld(canvas.DrawSpace() == CanvasMode::World)
{}

// The objects above the canvas are entered too, without being painted, so that their tint, clips
// and scaling also hold for a nested canvas painted on its own.
void Painter::PaintCanvas(const Canvas& canvas, DrawList& list)
{
    Painter(canvas, list).PaintWithin(canvas.Self().Parent(), [&](const Painter& painter) {
        painter.PaintTree(canvas.Self());
    });
}

void Painter::PaintWithin(const Object* ancestor, const std::function<void(const Painter&)>& paint) const
{
    if (!ancestor)
        return paint(*this);
    // The recursion climbs to the topmost ancestor first, so they are entered from the outside in.
    // `paint` runs while all of them are still entered, and they are left in reverse.
    PaintWithin(ancestor->Parent(), [&](Painter painter) {
        painter.Enter(*ancestor);
        paint(painter);
        painter.Leave();
    });
}

void Painter::Enter(const Object& next)
{
    object = &next;
    // The copied count is the parent's; kept, it would make `Leave` pop the parent's clips as
    // well.
    clipsPushed = 0;
    for (Widget* widget : next.GetAll<Widget>()) {
        if (widget->IsEnabled())
            widget->Prepare(*this);
    }
}

void Painter::Leave() const
{
    for (int i = 0; i < clipsPushed; ++i)
        list->PopClip();
}

void Painter::PaintTree(const Object& next) const
{
    if (!next.IsActiveSelf() || IsScaledAway(next))
        return;
    Painter painter = *this;
    painter.Enter(next);
    // Even when nothing shows, `Leave` below must run, as `Prepare` may have pushed clips.
    if (painter.tint.a > 0) {
        painter.PaintComponents();
        for (const Object* child : next.Children()) {
            const Canvas* nested = child->Get<Canvas>();
            // A separate canvas is left to its own `PaintCanvas`, and a disabled one hides its
            // whole branch.
            if (!nested || (nested->IsEnabled() && !nested->IsSeparate()))
                painter.PaintTree(*child);
        }
    }
    painter.Leave();
}

void Painter::PaintComponents() const
{
    // Skips this object alone; its children are tested for themselves, since they may reach into
    // the window.
    if (const Rect* rect = object->Get<Rect>(); rect && IsOutsideWindow(rect->LocalBox()))
        return;
    for (const auto& component : object->Components()) {
        if (!component->IsEnabled())
            continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            // A copy for each widget, so that the cuts one makes while painting do not reach the
            // next component or the children.
            Painter own = *this;
            widget->Paint(own);
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && !inWorld) {
            list->AddRenderer(*renderer, tint.a);
        }
    }
}

bool Painter::IsOutsideWindow(const Box& box) const
{
    if (!window)
        return false;
    const Vec2 a = window->object->InverseTransformPoint(object->TransformPoint({box.min, 0}));
    const Vec2 b = window->object->InverseTransformPoint(object->TransformPoint({box.max, 0}));
    const Box seen = window->box.Grown(Vec2(CULLING_MARGIN));
    // Taking the smaller and larger corner first makes this hold for mirrored objects too. A
    // window from 0 to 100 counts as -40 to 140, so a box from 130 to 200 is still painted.
    return glm::any(glm::lessThan(glm::max(a, b), seen.min)) || glm::any(glm::greaterThan(glm::min(a, b), seen.max));
}

void Painter::ScaleAbout(Vec2 center, Vec2 scale)
{
    const Mat4 frame =
        glm::translate(Mat4(1), object->TransformPoint({center, 0})) * glm::mat4_cast(object->Rotation());
    // Goes into a frame at the centre, turned like the object, scales there and comes back: with a
    // factor of 2 about 10, 13 becomes 16. Standing on the right, it applies before the scaling
    // taken over from ancestors. The object's own transform stays untouched, so `PictureScale`
    // does not see it.
    warp = warp * glm::scale(frame, Vec3(scale, 1)) * glm::inverse(frame);
}

void Painter::ClipTo(const Box& box)
{
    list->PushClip(object->TransformPoint({box.min, 0}), object->TransformPoint({box.max, 0}));
    window = {object, box};
    // Belongs in `Prepare`: `Paint` works on a copy, whose count `Leave` never sees.
    ++clipsPushed;
}

void Painter::Quad(const SpritePtr& sprite, const Box& box, const Box& uv, Color color) const
{
    color = color.WithAlpha(Clamp01(color.a)) * tint;
    // An empty box must end here, because the texture coordinates are divided by its size.
    if (color.a <= 0 || box.Size().x <= 0 || box.Size().y <= 0)
        return;
    Polygon polygon{box.min, box.At({0, 1}), box.max, box.At({1, 0})};
    for (const Line& cut : cuts)
        polygon = CutPolygon(polygon, cut.point, cut.inward);

    const Mat4 toWorld = warp * object->LocalToWorld();
    const auto vertex = [&](Vec2 point) {
        // Taken from the place within the uncut box, so a cut crops the picture: 50 units into a
        // box 200 wide is always a quarter of `uv`.
        const Vec2 texel = uv.At((point - box.min) / box.Size());
        return FlatVertex{toWorld * Vec4(point, 0, 1), {texel.x, 1 - texel.y}, color};
    };
    // A fan from the first corner, which works because cutting keeps the polygon convex. Fewer
    // than three corners give no triangle.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        list->AddTriangles(sprite, std::array{vertex(polygon[0]), vertex(polygon[i - 1]), vertex(polygon[i])});
}

float Painter::PictureScale(float current) const
{
    const float scale = std::abs(object->WorldScale().y);
    if (inWorld) {
        const float shown = scale * PixelsPerWorldUnit(object->Position());
        // The spare size keeps a moving camera from asking for a new picture all the time: shown
        // at 40, it is made at 50, which then serves from just above 25 up to 50.
        return shown <= current && shown * MOST_REDUCTION > current ? current : shown * MOST_MAGNIFICATION;
    }
    // Popping and pulsing leave the picture alone: it is made for the size at which the widget rests.
    const float magnification = scale / canvas->Self().WorldScale().y;
    // Whole steps only: 1.2 stays at 1, while 1.3 goes to 2 and 2.4 to 3.
    return CanvasScale() * (magnification > MOST_MAGNIFICATION ? std::ceil(magnification) : 1);
}

Vec2 Painter::SnappedToPixel(Vec2 point) const
{
    if (inWorld)
        return point;
    const Vec2 pixel = canvas->ToScreen(object->TransformPoint({point, 0}));
    // The bias keeps a point that lies half-way from flickering between two pixels as the camera moves.
    constexpr float BIAS = 0.07f;
    // The shift is found in pixels and turned back into units: at 2 pixels a unit, a point at
    // pixel 10.3 moves by -0.3 pixels, or -0.15 units.
    return point + (glm::round(pixel + BIAS) - pixel) / CanvasScale();
}

} // namespace engine::ui
