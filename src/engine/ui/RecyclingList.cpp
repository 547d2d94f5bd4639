#include "engine/ui/RecyclingList.h"

namespace engine::ui {

void RecyclingList::SetDelegate(Delegate& value)
{
    delegate = &value;
    loaded = false;
}

void RecyclingList::ReloadData()
{
    MeasureRows();
    ScrollToStart();
    ShowRowsInSight();
}

void RecyclingList::ReloadInPlace()
{
    MeasureRows();
    SetScrollPosition(ScrollPosition());
    ShowRowsInSight();
}

void RecyclingList::JumpToDataIndex(int index)
{
    if (!loaded)
        MeasureRows();
    if (!rows.empty())
        SetScrollPosition(rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)].start);
    ShowRowsInSight();
}

std::vector<Object*> RecyclingList::VisibleCells() const
{
    std::map<int, Object*> byRow;
    for (const Cell& cell : cells) {
        if (cell.row && cell.object)
            byRow[*cell.row] = cell.object;
    }
    std::vector<Object*> visible;
    for (const auto& [row, object] : byRow)
        visible.push_back(object);
    return visible;
}

void RecyclingList::OnLateUpdate()
{
    if (!loaded)
        MeasureRows();
    ScrollView::OnLateUpdate();
    ShowRowsInSight();
}

Object& RecyclingList::TakeCell(std::string_view address)
{
    const auto spare =
        std::ranges::find_if(cells, [&](const Cell& cell) { return !cell.row && cell.address == address; });
    if (spare != cells.end())
        return spare->object->SetActive(true);
    Object& made = Instantiate(address, &Content().Self());
    cells.push_back({made, std::string(address), std::nullopt});
    return made;
}

void RecyclingList::MeasureRows()
{
    loaded = true;
    rows.clear();
    for (Cell& cell : cells)
        cell.row.reset();

    float end = 0;
    for (int index = 0, count = delegate ? delegate->GetNumberOfCells() : 0; index < count; ++index) {
        rows.push_back({index == 0 ? 0 : end + spacing, delegate->GetCellViewSize(index)});
        end = rows.back().start + rows.back().length;
    }
    GetDirection() == Direction::Vertical ? Content().SetHeight(end) : Content().SetWidth(end);
}

void RecyclingList::ShowRowsInSight()
{
    const float from = ScrollPosition();
    const float to = from + LengthOf(GetRect());
    const auto inSight = [&](int row) { return rows[row].start < to && rows[row].start + rows[row].length > from; };

    std::erase_if(cells, [](const Cell& cell) { return !cell.object; });
    for (Cell& cell : cells) {
        if (cell.row && !inSight(*cell.row))
            cell.row.reset();
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (inSight(row) && std::ranges::find(cells, std::optional(row), &Cell::row) == cells.end())
            ShowRow(row);
    }
    for (const Cell& cell : cells) {
        if (!cell.row)
            cell.object->SetActive(false);
    }
}

void RecyclingList::ShowRow(int index)
{
    const Span span = rows[index];
    Object& object = delegate->GetCellView(*this, index).Self();
    const auto cell = std::ranges::find_if(cells, [&](const Cell& known) { return known.object.Get() == &object; });
    if (cell == cells.end())
        throw Failure("a cell of " + Self().Path() + " did not come from its GetCellView");
    cell->row = index;

    Rect& rect = RectOf(object.SetName(fmt::format("Row{}", index))).SetPivot(Align::CENTER);
    const float middle = span.start + span.length / 2;
    if (GetDirection() == Direction::Vertical)
        rect.SetAnchors(Align::TOP_LEFT, Align::TOP_RIGHT)
            .SetSizeDelta({0, span.length})
            .SetAnchoredPosition({0, -middle});
    else
        rect.SetAnchors(Align::BOTTOM_LEFT, Align::TOP_LEFT)
            .SetSizeDelta({span.length, 0})
            .SetAnchoredPosition({middle, 0});
}

} // namespace engine::ui
