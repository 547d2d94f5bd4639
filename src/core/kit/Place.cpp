/*
 * Turns gaps and sizes into anchors, a position and a size relative to the parent. Edge and corner
 * places go through `Against`, and the bands and `Tall` then widen such a place to the parent's
 * width. `Put` applies the result to an object, and `Group` does so for a new child.
 */
#include "core/kit/Place.h"

namespace kit {
namespace {

// On an axis where the anchor is 0 or 1, `inward` is 1 or -1 and the offset is a gap to the
// piece's near edge; at 0.5 it is 0 and the offset is used as it stands. TopRight(10, 20, 100, 50)
// gives the position (-60, -45).
Place Against(Vec2 anchor, Vec2 offset, Vec2 size)
{
    const Vec2 inward = 1.0f - 2.0f * anchor;
    const Vec2 alongEdge = 1.0f - glm::abs(inward);
    return {anchor, anchor, inward * (offset + size / 2.0f) + alongEdge * offset, size};
}

// With the anchors at both sides, the size is a difference from the parent's width: a margin of 20
// gives -40. The callers pass an x of 0, which keeps the margins equal.
Place Widened(Place place, float margin)
{
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    place.sizeDelta.x = -2 * margin;
    return place;
}

} // namespace

Place At(float x, float y, float width, float height)
{
    return Against(ui::Align::CENTER, {x, y}, {width, height});
}

Place Top(float x, float gap, float width, float height)
{
    return Against(ui::Align::TOP, {x, gap}, {width, height});
}

Place Bottom(float x, float gap, float width, float height)
{
    return Against(ui::Align::BOTTOM, {x, gap}, {width, height});
}

Place Left(float gap, float y, float width, float height)
{
    return Against(ui::Align::LEFT, {gap, y}, {width, height});
}

Place Right(float gap, float y, float width, float height)
{
    return Against(ui::Align::RIGHT, {gap, y}, {width, height});
}

Place TopLeft(float gapX, float gapY, float width, float height)
{
    return Against(ui::Align::TOP_LEFT, {gapX, gapY}, {width, height});
}

Place TopRight(float gapX, float gapY, float width, float height)
{
    return Against(ui::Align::TOP_RIGHT, {gapX, gapY}, {width, height});
}

Place BottomLeft(float gapX, float gapY, float width, float height)
{
    return Against(ui::Align::BOTTOM_LEFT, {gapX, gapY}, {width, height});
}

Place BottomRight(float gapX, float gapY, float width, float height)
{
    return Against(ui::Align::BOTTOM_RIGHT, {gapX, gapY}, {width, height});
}

// Unequal margins move the middle by half their difference: 10 left and 30 right shift it by -10
// and take 40 off the width.
Place Fill(ui::Insets margins)
{
    const Vec2 shift(margins.left - margins.right, margins.bottom - margins.top);
    return {Vec2(0), Vec2(1), shift / 2.0f, -margins.Total()};
}

Place TopBand(float gap, float height, float margin)
{
    return Widened(Top(0, gap, 0, height), margin);
}

Place BottomBand(float gap, float height, float margin)
{
    return Widened(Bottom(0, gap, 0, height), margin);
}

Place Sized(float width, float height)
{
    return At(0, 0, width, height);
}

Place Tall(float height)
{
    return Widened(Sized(0, height), 0);
}

Place Flexible(float height, float weight)
{
    return {.sizeDelta = {0, height}, .flexibility = weight};
}

// Leaves the pivot and the ignoring of layout alone, so those are set separately on the returned
// rect.
ui::Rect& Put(Parent object, const Place& place)
{
    return ui::RectOf(object.object)
        .SetAnchors(place.anchorMin, place.anchorMax)
        .SetSizeDelta(place.sizeDelta)
        .SetAnchoredPosition(place.position)
        .SetFlexibility(place.flexibility);
}

ui::Rect& Group(Parent parent, std::string_view name, const Place& place)
{
    return Put(parent.object.AddChild(name), place);
}

} // namespace kit
