/*
 * Feeds the manager's bonus models to a recycling list and moves the touch gate as the list is
 * dragged. The models are fetched afresh for the count and for each cell, so the dialog keeps no
 * copy that could go stale.
 */
#include "park/management/ManagementCenterDialog.h"

#include "core/hub/GameCenter.h"
#include "park/management/AbilityCellView.h"
#include "park/management/ManagementCenterManager.h"

namespace {

std::vector<KRGame::ManagementCenterModel*> Bonuses()
{
    return KRGame::Hub().ManagementCenterManager().GetCurrentManagementModels();
}

} // namespace

void ManagementCenterDialog::OnCreate()
{
    BaseDialog::OnCreate();
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithDestroy(); });
    scroller->onDraggingChanged.Add(*this, [this](bool dragging) { SetDragging(dragging); });
}

void ManagementCenterDialog::OnDestroy()
{
    // The dialog may go in the middle of a drag; this raises the gate that the drag lowered.
    SetDragging(false);
    BaseDialog::OnDestroy();
}

void ManagementCenterDialog::SetDragging(bool value)
{
    // The exchange yields the old value, so a repeated report does nothing and each lowering is
    // matched by one raising.
    if (std::exchange(isDragging, value) == value)
        return;
    if (isDragging)
        LowerTouchGate();
    else
        RaiseTouchGate();
}

void ManagementCenterDialog::Show()
{
    if (isShowing)
        return;
    canvas->SetActive(false);
    ShowWithScale([this] { Refresh(); });
}

void ManagementCenterDialog::Refresh()
{
    if (isShowing)
        scroller->ReloadData();
}

void ManagementCenterDialog::Dismiss()
{
    DismissAfterLingering([this] { Release(); });
}

int ManagementCenterDialog::GetNumberOfCells()
{
    // Rounds up: 10 bonuses give (10 + 2) / 3 = 4 cells, and none give 0.
    return (static_cast<int>(Bonuses().size()) + AbilityCellView::ROWS - 1) / AbilityCellView::ROWS;
}

engine::Component& ManagementCenterDialog::GetCellView(engine::ui::RecyclingList& list, int index)
{
    const int first = index * AbilityCellView::ROWS;
    auto& cell = list.GetCellView<AbilityCellView>(CELL_TEMPLATE);
    cell.Self().SetName(fmt::format("FossilCell{}-{}", first, first + AbilityCellView::ROWS - 1));
    cell.cellIdentifier = fmt::format("FossilCell-{}", index);
    cell.SetData(Bonuses(), first);
    return cell;
}
