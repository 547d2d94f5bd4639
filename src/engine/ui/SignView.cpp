/*
 * Turns what is painted in the world into boxes on the screen. PaintedBox walks an object and its
 * children, takes each graphic's local box into the world through Corners, projects it with the
 * View and merges the results with Union. An empty optional means nothing to see and passes
 * through the merging.
 */
#include "engine/ui/SignView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace engine::ui::signs {

std::array<Vec3, 4> Corners(const Object& object, const Box& box)
{
    return {object.TransformPoint({box.min, 0}), object.TransformPoint({box.max.x, box.min.y, 0}),
            object.TransformPoint({box.max, 0}), object.TransformPoint({box.min.x, box.max.y, 0})};
}

std::optional<Box> Union(const std::optional<Box>& a, const std::optional<Box>& b)
{
    // With one side empty the other is returned, so a merge can start from nothing.
    if (!a || !b)
        return a ? a : b;
    return Box{glm::min(a->min, b->min), glm::max(a->max, b->max)};
}

bool HasArea(const std::optional<Box>& box)
{
    return box && box->Size().x >= 1 && box->Size().y >= 1;
}

std::optional<Box> PaintedBox(const Object& object, const View& view, Vec3 offset, const Object* leftOut, float opacity)
{
    if (!object.IsActiveSelf() || &object == leftOut)
        return std::nullopt;
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25, and at 0 the children are skipped too.
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled())
        opacity *= group->Alpha();
    if (opacity <= 0)
        return std::nullopt;

    std::optional<Box> box;
    const auto* graphic = object.Get<Graphic>();
    if (const auto painted =
            graphic && graphic->IsEnabled() && graphic->Alpha() > 0 ? graphic->PaintedBox() : std::nullopt) {
        auto corners = Corners(object, *painted);
        for (Vec3& corner : corners)
            corner -= offset;
        box = view.Around(corners);
    }
    for (const Object* child : object.Children()) {
        if (!child->Get<FloatingSign>())
            box = Union(box, PaintedBox(*child, view, offset, leftOut, opacity));
    }
    return box;
}

bool IsShown(const Canvas& canvas)
{
    if (!canvas.IsActiveAndEnabled())
        return false;
    const Camera* camera = canvas.DrawCamera();
    // Only a canvas in camera mode depends on its camera being active.
    return canvas.DrawSpace() != CanvasMode::Camera || (camera && camera->IsActiveAndEnabled());
}

} // namespace engine::ui::signs
