/*
 * Builds rows, columns, grids and scrolling lists by adding a layout component to a fresh group.
 * Grid is a Column with lanes, and ScrollList in the header uses LineUpContent to lay out its
 * content.
 */
#include "core/kit/Groups.h"

namespace kit {

ui::LayoutGroup& Row(Parent parent, std::string_view name, const Place& place, float spacing)
{
    return Group(parent, name, place).Self().Add<ui::LayoutGroup>(ui::Direction::Horizontal, spacing);
}

ui::LayoutGroup& Column(Parent parent, std::string_view name, const Place& place, float spacing)
{
    auto& column = Group(parent, name, place).Self().Add<ui::LayoutGroup>(ui::Direction::Vertical, spacing);
    return column.SetAlignment(ui::Align::TOP).SetStretchesChildren(true);
}

ui::LayoutGroup& Grid(Parent parent, std::string_view name, const Place& place, int columns, float spacing)
{
    // Starting from Column brings the top alignment and the stretching, which makes the cells
    // equally wide.
    return Column(parent, name, place, spacing).SetLanes(columns);
}

void detail::LineUpContent(ui::ScrollView& view, float spacing)
{
    auto& line = view.Content().Self().Add<ui::LayoutGroup>(view.GetDirection(), spacing);
    // Fitting the content lets it grow with its children, which gives the view something to
    // scroll.
    line.SetStretchesChildren(true).SetFitsContent(true);
}

ui::LayoutGroup& LayoutOf(ui::ScrollView& list)
{
    // Requires the layout that LineUpContent put on the content.
    return list.Content().Self().Require<ui::LayoutGroup>();
}

ui::RecyclingList& RecyclingList(Parent parent, std::string_view name, const Place& place,
                                 ui::RecyclingList::Delegate& delegate, float spacing)
{
    auto& list = Group(parent, name, place).Self().Add<ui::RecyclingList>();
    list.Content();
    list.SetSpacing(spacing);
    // The delegate is set last, when the spacing is already in place.
    list.SetDelegate(delegate);
    return list;
}

} // namespace kit
