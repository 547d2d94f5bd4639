#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace engine::ui {

/// An upright rectangle, with y up.
struct Box {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Box&) const = default;
};

struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    Insets(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Inside(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }

    float left;
    float top;
    float right;
    float bottom;
};

/// Gives an object of the interface its extent, and ties it to the nearest `Rect` above it. The object's local position
/// is that of the pivot, so it and the anchored position are two views of one thing, and either can be set or tweened.
class Rect final : public EngineComponent {
public:
    /// Shares of the parent's box. Where the two differ, the rectangle stretches with the parent.
    Rect& SetAnchors(Vec2 min, Vec2 max);
    Rect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Rect& SetPivot(Vec2 value);
    /// Fills the parent.
    Rect& Stretch(Insets margins = {});

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    Rect& SetAnchoredPosition(Vec2 value);
    Rect& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    Rect& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    Rect& SetSizeDelta(Vec2 value);
    Vec2 Size() const { return LocalBox().Size(); }
    Rect& SetSize(Vec2 value);
    float Width() const { return Size().x; }
    Rect& SetWidth(float value) { return SetSize({value, Height()}); }
    float Height() const { return Size().y; }
    Rect& SetHeight(float value) { return SetSize({Width(), value}); }
    /// In the object's own space, whose origin is the pivot.
    Box LocalBox() const;

    /// Its weight when a row or column shares out the space that is left. With 0 it keeps its own size.
    float Flexibility() const { return flexibility; }
    Rect& SetFlexibility(float weight);
    bool IgnoresLayout() const { return ignoresLayout; }
    Rect& SetIgnoresLayout(bool value);

private:
    void OnEnable() override;
    void OnDisable() override;

    void NoticeNewParent() const;
    void Resolve(Vec2 anchoredPosition);
    Box AnchorBox() const;
    void InvalidateParentLayout() const;
    static void ResolveBelow(const Object& object);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    float flexibility = 0;
    bool ignoresLayout = false;

    /// The parent for which `anchorPoint` and `box` were worked out.
    std::optional<Lifetime> resolvedUnder;
    Vec2 anchorPoint{};
    Vec2 anchored{};
    Box box;
};

/// The object's `Rect`, added when it has none.
Rect& RectOf(Object& object);
/// A new child of 100 by 100 in the middle of `parent`.
Rect& AddRect(Object& parent, std::string_view name);

Tween AnchoredMoveTo(Rect& rect, Vec2 position, Seconds duration);
Tween AnchoredMoveTo(Rect& rect, Axis axis, float coordinate, Seconds duration);

} // namespace engine::ui
