/*
 * Shows the day's tasks in a recycling list under a countdown to their renewal. Refresh copies the
 * sorted tasks from the manager, and the list then builds its rows from that copy. A claim goes to
 * the manager and comes back through Refresh, so the rows show the new state.
 */
#include "progression/daily/DailyTaskDialog.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "progression/daily/DailyTaskCellView.h"
#include "progression/daily/DailyTaskManager.h"

using KRGame::Hub;

namespace {

void BuildDailyTaskDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<DailyTaskDialog>();
    auto& body = SheetFrame(root, Key("daily_tasks"), 720).AttachTo(dialog);
    dialog.countDownLabel = Amount(body, "CountDown", TopBand(-6, 44), "Clock").label;
    dialog.scroller = RecyclingList(body, "List", Fill({0, 48, 0, 0}), dialog, 10);
}

const engine::Template DAILY_TASK_DIALOG("DailyTaskDialog", BuildDailyTaskDialog);

} // namespace

void DailyTaskDialog::OnCreate()
{
    BaseDialog::OnCreate();
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithDestroy(); });
    HoldTouchGateWhileDragged(*scroller);
}

void DailyTaskDialog::Show()
{
    if (!isShowing && Hub().DailyTaskManager())
        ShowWithScale([this] { Refresh(); });
}

void DailyTaskDialog::Refresh()
{
    // A dialog that is not showing, or a park with no tasks to list yet, leaves the rows and the
    // countdown as they are.
    auto* manager = isShowing ? Hub().DailyTaskManager() : nullptr;
    const auto* tasks = manager ? manager->DailyTaskModel() : nullptr;
    if (!tasks)
        return;
    countDown.Stop();
    countDown = engine::Every(*this, 0s, 1s, [this, manager, due = tasks->RefreshTs] {
        countDownLabel->SetText(engine::ClockText(std::chrono::milliseconds(due - engine::UnixMs())));
        // Left open over midnight, it goes on to the new day's tasks.
        if (manager->DailyTaskModel()->RefreshTs != due)
            Refresh();
    });
    // The copy has to be in place before the reload, since GetNumberOfCells and GetCellView read
    // it.
    taskModels = tasks->InListOrder();
    scroller->ReloadData();
}

void DailyTaskDialog::Dismiss()
{
    countDown.Stop();
    DismissAfterLingering([this] { Release(); });
}

float DailyTaskDialog::GetCellViewSize(int /*index*/)
{
    return DailyTaskCellView::HEIGHT;
}

engine::Component& DailyTaskDialog::GetCellView(engine::ui::RecyclingList& list, int index)
{
    auto& cell = list.GetCellView<DailyTaskCellView>(DailyTaskCellView::ADDRESS);
    // The claim holds the task's type and not its index, because a claim changes the order of the
    // list.
    cell.SetData(taskModels.at(index), [this, type = taskModels.at(index).CurrentTaskType] {
        Hub().DailyTaskManager()->ObtainTaskReward(type);
        Refresh();
    });
    return cell;
}
