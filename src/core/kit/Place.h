#pragma once

#include "engine/ui/Ui.h"

namespace kit {

namespace ui = engine::ui;
using engine::Vec2;

/// What a piece is added to: an object, a component on one, or a `Ref` to either.
struct Parent {
    Parent(engine::Object& object) : object(object) {}
    Parent(const engine::Component& component) : object(component.Self()) {}
    template <class T>
    Parent(const engine::Ref<T>& ref) : Parent(*ref)
    {}

    engine::Object& object;
};

/// Where a piece lies in its parent, in canvas units. The pivot is its middle, so that it scales and turns in place.
struct Place {
    Vec2 anchorMin = ui::Align::CENTER;
    Vec2 anchorMax = ui::Align::CENTER;
    Vec2 position{};
    Vec2 sizeDelta{};
    float flexibility = 0;
};

/// From the parent's middle to the piece's, with y up.
Place At(float x, float y, float width, float height);

// Against an edge or a corner. An offset across an edge is the gap between that edge and the piece, counted inward; an
// offset along it is from its middle, right or up.
Place Top(float x, float gap, float width, float height);
Place Bottom(float x, float gap, float width, float height);
Place Left(float gap, float y, float width, float height);
Place Right(float gap, float y, float width, float height);
Place TopLeft(float gapX, float gapY, float width, float height);
Place TopRight(float gapX, float gapY, float width, float height);
Place BottomLeft(float gapX, float gapY, float width, float height);
Place BottomRight(float gapX, float gapY, float width, float height);

/// The whole parent less margins: one for all sides, {horizontal, vertical} or {left, top, right, bottom}.
Place Fill(ui::Insets margins = {});
/// As wide as the parent less `margin` on each side, `gap` from its top or bottom.
Place TopBand(float gap, float height, float margin = 0);
Place BottomBand(float gap, float height, float margin = 0);

/// In the middle, or wherever a row, column or grid puts it.
Place Sized(float width, float height);
/// In a column, which gives it its width.
Place Tall(float height);
/// In a row or column: takes a share of the length that is left. `height` matters in a row only.
Place Flexible(float height = 0, float weight = 1);

ui::Rect& Put(Parent object, const Place& place);
/// An empty child, to hold other pieces.
ui::Rect& Group(Parent parent, std::string_view name, const Place& place = Fill());

} // namespace kit
