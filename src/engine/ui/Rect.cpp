#include "engine/ui/Rect.h"

#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

Lifetime LifeOfParent(const Object& object)
{
    return object.Parent() ? object.Parent()->Life() : Lifetime();
}

} // namespace

Rect& Rect::SetAnchors(Vec2 min, Vec2 max)
{
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    return SetAnchoredPosition(position);
}

Rect& Rect::SetPivot(Vec2 value)
{
    const Vec2 position = AnchoredPosition();
    pivot = value;
    return SetAnchoredPosition(position);
}

Rect& Rect::Stretch(Insets margins)
{
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    sizeDelta = -margins.Total();
    return SetAnchoredPosition(Vec2(margins.left, margins.bottom) + sizeDelta * pivot);
}

Vec2 Rect::AnchoredPosition() const
{
    NoticeNewParent();
    // While the object has not been moved by other means, what was set reads back free of rounding.
    const Vec2 local = Self().LocalPosition();
    return local == anchorPoint + anchored ? anchored : local - anchorPoint;
}

Rect& Rect::SetAnchoredPosition(Vec2 value)
{
    Resolve(value);
    return *this;
}

Rect& Rect::SetSizeDelta(Vec2 value)
{
    const Vec2 position = AnchoredPosition();
    sizeDelta = value;
    return SetAnchoredPosition(position);
}

Rect& Rect::SetSize(Vec2 value)
{
    return SetSizeDelta(value - AnchorBox().Size());
}

Box Rect::LocalBox() const
{
    NoticeNewParent();
    return box;
}

Rect& Rect::SetFlexibility(float weight)
{
    flexibility = weight;
    InvalidateParentLayout();
    return *this;
}

Rect& Rect::SetIgnoresLayout(bool value)
{
    ignoresLayout = value;
    InvalidateParentLayout();
    return *this;
}

void Rect::OnEnable()
{
    InvalidateParentLayout();
}

void Rect::OnDisable()
{
    InvalidateParentLayout();
}

Box Rect::AnchorBox() const
{
    const Object* parent = Self().Parent();
    const Rect* above = parent ? parent->GetInParent<Rect>() : nullptr;
    const Box outer = above ? above->LocalBox() : Box();
    return {outer.At(anchorMin), outer.At(anchorMax)};
}

void Rect::NoticeNewParent() const
{
    if (resolvedUnder == LifeOfParent(Self()))
        return;
    const Vec2 local = Self().LocalPosition();
    Vec2 position = local;
    if (resolvedUnder)
        position = anchorMin == anchorMax ? local - AnchorBox().min : anchored;
    const_cast<Rect*>(this)->Resolve(position);
}

void Rect::Resolve(Vec2 anchoredPosition)
{
    resolvedUnder = LifeOfParent(Self());
    const Box anchors = AnchorBox();
    anchorPoint = anchors.At(pivot);
    anchored = anchoredPosition;
    const Vec3 position(anchorPoint + anchored, Self().LocalPosition().z);
    if (position != Self().LocalPosition())
        Self().SetLocalPosition(position);

    const Vec2 size = anchors.Size() + sizeDelta;
    const Box resolved{-pivot * size, (1.0f - pivot) * size};
    if (std::exchange(box, resolved) == resolved)
        return;
    ResolveBelow(Self());
    Layout::InvalidateOn(Self());
    InvalidateParentLayout();
}

void Rect::ResolveBelow(const Object& object)
{
    for (const Object* child : object.Children()) {
        if (Rect* rect = child->Get<Rect>())
            rect->Resolve(rect->AnchoredPosition());
        else
            ResolveBelow(*child);
    }
}

void Rect::InvalidateParentLayout() const
{
    if (const Object* parent = Self().Parent())
        Layout::InvalidateOn(*parent);
}

Rect& RectOf(Object& object)
{
    if (Rect* rect = object.Get<Rect>())
        return *rect;
    Rect& added = object.Add<Rect>();
    return added.SetAnchoredPosition(object.LocalPosition());
}

Rect& AddRect(Object& parent, std::string_view name)
{
    return RectOf(parent.AddChild(name));
}

Tween AnchoredMoveTo(Rect& rect, Vec2 position, Seconds duration)
{
    return TweenVector(
        rect, [&] { return Vec4(rect.AnchoredPosition(), 0, 0); }, [&](Vec4 v) { rect.SetAnchoredPosition(v); },
        Vec4(position, 0, 0), duration);
}

Tween AnchoredMoveTo(Rect& rect, Axis axis, float coordinate, Seconds duration)
{
    if (axis == Axis::Z)
        return LocalMoveTo(rect.Self(), axis, coordinate, duration);
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[static_cast<int>(axis)]; };
    const auto set = [&rect, axis](float v) { axis == Axis::X ? rect.SetAnchoredX(v) : rect.SetAnchoredY(v); };
    return TweenFloat(rect, get, set, coordinate, duration);
}

} // namespace engine::ui
