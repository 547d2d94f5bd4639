#pragma once

#include "core/kit/Place.h"

// Things that arrange their children. Inactive children leave no gap.
namespace kit {

inline constexpr float GAP = 16;

/// Side by side and centred. Place its children with `Sized` or `Flexible`.
ui::LayoutGroup& Row(Parent parent, std::string_view name, const Place& place, float spacing = GAP);
/// From the top down, each as wide as the column. Place its children with `Tall` or `Flexible`; put one that is to be
/// narrower into a `Row`.
ui::LayoutGroup& Column(Parent parent, std::string_view name, const Place& place, float spacing = GAP);
/// Lines of `columns` cells of equal width, from the top down. Place its children with `Tall`.
ui::LayoutGroup& Grid(Parent parent, std::string_view name, const Place& place, int columns, float spacing = GAP);

namespace detail {

void LineUpContent(ui::ScrollView& view, float spacing);

} // namespace detail

/// A scroll view whose `Content()` is a column, or a row, that grows with its children.
template <std::derived_from<ui::ScrollView> T = ui::ScrollView>
T& ScrollList(Parent parent, std::string_view name, const Place& place, float spacing = GAP,
              ui::Direction direction = ui::Direction::Vertical)
{
    T& view = Group(parent, name, place).Self().Add<T>(direction);
    detail::LineUpContent(view, spacing);
    return view;
}

/// The column or row of a `ScrollList`, for its spacing, padding and lanes.
ui::LayoutGroup& LayoutOf(ui::ScrollView& list);

/// A vertical list of many rows, which asks `delegate` for those in sight.
ui::RecyclingList& RecyclingList(Parent parent, std::string_view name, const Place& place,
                                 ui::RecyclingList::Delegate& delegate, float spacing = 0);

} // namespace kit
