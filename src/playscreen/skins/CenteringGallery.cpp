/*
 * Keeps a row of cells in which the one under the middle of the view is enlarged, and walks once
 * the row has come to rest. Scroll changes lead to RefreshScale, which makes figures as cells come
 * into view. A drag only moves centreIndex along; its end, or the wheel, settles on a cell through
 * CentreCell.
 */
#include "playscreen/skins/CenteringGallery.h"

#include "core/helpers/GameHelper.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

/// Before the first cell and after the last, so that each can reach the middle.
constexpr float END_ROOM = 1000;
/// Seconds.
constexpr float SHORTEST_CLICK_GAP = 0.1f;

} // namespace

void CenteringGallery::OnStart()
{
    SetInertia(false);
    LoadCells();
    onValueChanged.Add(*this, [this](float) { RefreshScale(); });
    AfterFrames(*this, 2, [this] {
        isCellsLoaded = true;
        OnCellsLoaded();
    });
}

Object& CenteringGallery::AddCell(std::string_view address)
{
    ui::Rect& rect = ui::RectOf(Instantiate(address, &Content().Self()));
    // Cells of width 250 start at 1000, 1250, 1500 and so on, which holds only while they are all
    // equally wide.
    const float start = END_ROOM + rect.Width() * static_cast<float>(CellCount());
    rect.SetAnchor(ui::Align::LEFT).SetAnchoredPosition({start + rect.Width() / 2, 0});
    Content().SetWidth(start + rect.Width() + END_ROOM);
    cells.push_back({rect, {}});
    return rect.Self();
}

void CenteringGallery::DestroyAllCell()
{
    // centreIndex keeps its value, so the bounds checks in CentreCell and SetWalking are what keep
    // it from reaching into the empty list.
    DestroyChildren(Content().Self());
    cells.clear();
}

float CenteringGallery::DistanceToCentre(const Cell& cell)
{
    return std::abs(cell.rect->AnchoredPosition().x - (ScrollPosition() + GetRect().Width() / 2));
}

void CenteringGallery::RefreshScale()
{
    for (int index = 0; index < CellCount(); ++index) {
        const Cell& cell = cells[index];
        const float distance = DistanceToCentre(cell);
        const float halfWidth = cell.rect->Width() / 2;
        // Half the view plus half the cell is the distance at which the cell's edge touches the
        // edge of the view.
        if (distance <= GetRect().Width() / 2 + halfWidth)
            EnsureFigure(index);
        if (distance <= halfWidth)
            ClickFor(index);
        // With maxScale 1.5 and a width of 250, a distance of 0 gives 1.5, 62.5 gives 1.25, and
        // 125 or more gives 1. The child is scaled, not the cell, so the widths used for placing
        // stay as they are.
        cell.rect->Self().Child(0).SetLocalScale(1 + (maxScale - 1) * std::max(halfWidth - distance, 0.0f) / halfWidth);
    }
}

void CenteringGallery::ClickFor(int index)
{
    // The exchange comes first, so a cell passed too soon after the last click is still noted and
    // does not click late.
    if (std::exchange(latestSelected, index) == index || RunTime() - latestVibrationTime <= SHORTEST_CLICK_GAP)
        return;
    KRGame::GameHelper::PlayClickSoundAndVibration();
    latestVibrationTime = RunTime();
}

void CenteringGallery::EnsureFigure(int index)
{
    if (Cell& cell = cells[index]; !cell.figure)
        cell.figure = MakeFigure(index, cell.rect->Self().Child(0));
}

bool CenteringGallery::SetWalking(int index, bool walking)
{
    Object* figure = index < CellCount() ? static_cast<Object*>(cells[index].figure) : nullptr;
    Animator* animator = figure ? figure->GetInChildren<Animator>() : nullptr;
    if (animator)
        animator->SetFloat("Forward", walking ? 1 : 0);
    return animator;
}

void CenteringGallery::CentreCell(int index)
{
    if (index < 0 || index >= CellCount())
        return;
    // A cell that was never in sight has no figure yet, and SetWalking would fail on it.
    EnsureFigure(index);
    SetScrollPosition(cells[index].rect->AnchoredPosition().x - GetRect().Width() / 2);
    // The old figure stops before the new one starts, so centring the same cell again leaves it
    // walking. If the new cell has no animated figure, centreIndex stays and OnCellCentred is not
    // called.
    SetWalking(centreIndex, false);
    if (!SetWalking(index, true))
        return;
    centreIndex = index;
    OnCellCentred(index);
}

void CenteringGallery::OnBeginDrag(ui::Pointer& pointer)
{
    ScrollView::OnBeginDrag(pointer);
    SetWalking(centreIndex, false);
}

void CenteringGallery::OnDrag(ui::Pointer& pointer)
{
    ScrollView::OnDrag(pointer);
    const auto centred = std::ranges::find_if(
        cells, [this](const Cell& cell) { return DistanceToCentre(cell) <= cell.rect->Width() / 2; });
    // In the room before the first cell and after the last none matches, and the latest centred
    // cell is kept.
    if (centred != cells.end())
        centreIndex = static_cast<int>(centred - cells.begin());
}

void CenteringGallery::OnEndDrag(ui::Pointer& pointer)
{
    ScrollView::OnEndDrag(pointer);
    CentreCell(centreIndex);
}

void CenteringGallery::OnWheel(float notches)
{
    CentreCell(centreIndex + (notches < 0 ? 1 : -1));
}
