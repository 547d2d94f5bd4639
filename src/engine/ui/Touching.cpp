/*
 * Finds what a finger would meet by walking the object trees against the drawing order. A query
 * takes the canvases in the order of `ScreenCanvases`, turns the screen point into a world point
 * on each, and goes down from its root, dropping a whole subtree as soon as its top object turns
 * the touch away. The queries for controls and tapping build on that walk, and the path search
 * shares its order of children. No result is kept between calls, so an answer holds only until the
 * tree changes.
 */
#include "engine/ui/Touching.h"

#include "engine/base/Single.h"
#include "engine/data/Text.h"
#include "engine/devices/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"

namespace engine::ui {
namespace {

// The point is taken into the widget's own space, so a turned or scaled widget is tested against
// its plain box.
bool Covers(const Widget& widget, const Box& box, Vec3 worldPoint)
{
    return widget.IsEnabled() && box.Contains(widget.Self().InverseTransformPoint(worldPoint));
}

/// Whether a touch at that point can reach the object and what is below it.
bool Admits(const Object& object, Vec3 worldPoint)
{
    // An object scaled to zero has no inverse transform, so it is ruled out before `Covers` needs
    // one.
    if (!object.IsActiveSelf() || object.WorldScale().x == 0 || object.WorldScale().y == 0)
        return false;
    if (const auto* group = object.Get<CanvasGroup>(); group && !group->TakesTouches())
        return false;
    const auto* mask = object.Get<Mask>();
    // A disabled mask must be let through here, because `Covers` is false for a disabled widget
    // and would block everything below.
    return !mask || !mask->IsEnabled() || Covers(*mask, mask->GetRect().LocalBox(), worldPoint);
}

// `HitBelow` starts at a canvas's own object, so the groups, masks and inactive objects above a
// nested canvas are checked here instead.
bool AncestorsAdmit(const Object& object, Vec3 worldPoint)
{
    const Object* parent = object.Parent();
    return !parent || (Admits(*parent, worldPoint) && AncestorsAdmit(*parent, worldPoint));
}

/// The children that lie on the same canvas as the object, topmost first.
std::vector<Object*> ChildrenFromTop(const Object& object)
{
    // Later children are drawn over earlier ones, hence the reversed copy.
    std::vector<Object*> children(object.Children().rbegin(), object.Children().rend());
    std::erase_if(children, [](const Object* child) { return !child->IsActiveSelf() || child->Get<Canvas>(); });
    return children;
}

// Children come before the object's own widgets because they are painted over them. A widget that
// does not block is passed over, and the search goes on behind it.
Widget* HitBelow(const Object& object, Vec3 worldPoint)
{
    if (!Admits(object, worldPoint))
        return nullptr;
    for (const Object* child : ChildrenFromTop(object)) {
        if (Widget* hit = HitBelow(*child, worldPoint))
            return hit;
    }
    for (Widget* widget : object.GetAll<Widget>()) {
        if (widget->BlocksTouches() && Covers(*widget, widget->TouchBox(), worldPoint))
            return widget;
    }
    return nullptr;
}

/// On the canvases touched before `floor`, or on all of them.
Widget* TopmostAbove(Vec2 screenPoint, const Canvas* floor)
{
    // The floor is compared before it is searched, so neither it nor a canvas after it can give a
    // hit. A null floor matches no canvas.
    for (const Canvas* canvas : ScreenCanvases()) {
        if (canvas == floor)
            return nullptr;
        const Vec3 point = canvas->ToWorld(screenPoint);
        if (Widget* hit = AncestorsAdmit(canvas->Self(), point) ? HitBelow(canvas->Self(), point) : nullptr)
            return hit;
    }
    return nullptr;
}

bool IsNamed(const Object& object, const std::string& name)
{
    return object.Name() == name || object.Name() == name + "(Clone)";
}

// Needs at least one name. The last must be the object's own; the others are used up from the back
// while climbing. For "SettingDialog/Close" on Close below Panel below SettingDialog(Clone), Close
// takes the last name, Panel takes none and SettingDialog(Clone) takes the first, so nothing is
// left and it matches.
bool MatchesPath(const Object& object, std::span<const std::string> names)
{
    if (!IsNamed(object, names.back()))
        return false;
    for (const Object* above = &object; above && !names.empty(); above = above->Parent()) {
        if (IsNamed(*above, names.back()))
            names = names.first(names.size() - 1);
    }
    return names.empty();
}

// Adding the object after its children keeps the list topmost first.
void CollectMatches(Object& object, std::span<const std::string> names, std::vector<Object*>& found)
{
    for (Object* child : ChildrenFromTop(object))
        CollectMatches(*child, names, found);
    if (MatchesPath(object, names))
        found.push_back(&object);
}

} // namespace

Widget* WidgetAt(Vec2 screenPoint)
{
    return TopmostAbove(screenPoint, nullptr);
}

Widget* WidgetAbove(Vec2 screenPoint, const Canvas& floor)
{
    return TopmostAbove(screenPoint, &floor);
}

bool KeepsFingerAt(Vec2 screenPoint)
{
    const Widget* hit = WidgetAt(screenPoint);
    for (const Object* object = hit ? &hit->Self() : nullptr; object; object = object->Parent()) {
        if (const Widget* widget = object->Get<Widget>(); widget && widget->KeepsFingers())
            return true;
    }
    return false;
}

// Only the topmost hit counts: if the control found from there is disabled or not interactable,
// the search does not go on to one behind it.
Control* ControlAt(Vec2 screenPoint)
{
    const Widget* hit = WidgetAt(screenPoint);
    Control* control = hit ? hit->Self().GetInParent<Control>() : nullptr;
    return control && control->IsEnabled() && control->IsInteractable() ? control : nullptr;
}

std::optional<Vec2> ScreenPositionOf(const Object& object)
{
    const Canvas* canvas = object.GetInParent<Canvas>();
    if (!object.IsActive() || !canvas || canvas->DrawSpace() == CanvasMode::World)
        return std::nullopt;
    // An object without a rectangle is placed by its origin.
    const Rect* rect = object.Get<Rect>();
    return canvas->ToScreen(object.TransformPoint({rect ? rect->LocalBox().Center() : Vec2(0), 0}));
}

// A middle that is off the screen, or covered by a widget belonging to some other control, makes
// this false.
bool CanBeTapped(const Object& object)
{
    const auto position = ScreenPositionOf(object);
    if (!position || !Box{{}, ScreenSize()}.Contains(*position))
        return false;
    const Control* control = ControlAt(*position);
    return control && (control->Self().IsChildOf(object) || control == object.GetInParent<Control>());
}

std::vector<Object*> FindOnScreen(std::string_view path)
{
    const auto names = Split(path, '/');
    std::vector<Object*> found;
    for (const Canvas* canvas : ScreenCanvases())
        CollectMatches(canvas->Self(), names, found);
    return found;
}

void RouteTouches()
{
    Single<PointerRouter>().Route();
}

void UpdateCanvases()
{
    for (Canvas* canvas : ScreenCanvases())
        canvas->FitToScreen();
    UpdateLayout();
}

} // namespace engine::ui
