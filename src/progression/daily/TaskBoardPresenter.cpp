/*
 * Opens the daily tasks while the player stands in the board's zone and shows on a sign whether
 * there is something to do. The zone's trigger drives the dialog, while the sign follows the
 * manager's onStateChange.
 */
#include "progression/daily/TaskBoardPresenter.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "park/ground/ZoneMark.h"
#include "progression/daily/DailyTaskDialog.h"
#include "progression/daily/DailyTaskManager.h"

using KRGame::Hub;

namespace {

void BuildTaskBoardZone(engine::Object& root)
{
    using namespace kit;
    AddMarkedZone(root, {.picture = "Enter"});
    // The first test keeps this question from asking for a dialog that is not loaded.
    root.Require<MarkedZone>().OnlyOpens(
        [] { return Dialogs().DailyTaskDialogLoaded() && Dialogs().GetDailyTaskDialog().IsShowing(); });

    auto& board = root.Add<TaskBoardPresenter>();
    auto& bubble = Bubble(WorldCanvas(root, "Sign", {0, 5.5f, 2.5f}, {90, 90}), "Bubble", Fill());
    // The sign stays hidden until FollowTasks knows the status.
    board.canvas = root.At("Sign").SetActive(false);
    board.tick = Icon(bubble, "Tick", Fill(14), "Tick").Self();
    board.exclamation = Icon(bubble, "Exclamation", Fill(14), "Exclamation").Self();
}

const engine::Template TASK_BOARD_ZONE(TaskBoardPresenter::ADDRESS, BuildTaskBoardZone);

} // namespace

void TaskBoardPresenter::OnStart()
{
    // The manager may come into being after the board, in which case the sign waits for its event.
    if (Hub().DailyTaskManager())
        FollowTasks();
    else
        Hub().onDailyTaskManagerAwaked.Add(*this, [this] { FollowTasks(); });
}

void TaskBoardPresenter::FollowTasks()
{
    const auto apply = [this](KRGame::DailyTaskManager::Status status) {
        // A ready reward wins over unfinished tasks. With neither, as when all are claimed or no
        // set exists yet, the whole sign is hidden.
        canvas->SetActive(status.readyToGetRewards || status.unFinished);
        tick->SetActive(status.readyToGetRewards);
        exclamation->SetActive(!status.readyToGetRewards);
    };
    auto& tasks = *Hub().DailyTaskManager();
    // The event reports only later changes, so the present status is applied once by hand.
    apply(tasks.CheckStatus());
    tasks.onStateChange.Add(*this, apply);
}

void TaskBoardPresenter::OnTriggerEnter(engine::Collider& other)
{
    if (other.HasTag(Tags::Player))
        Dialogs().GetDailyTaskDialog().Show();
}

void TaskBoardPresenter::OnTriggerExit(engine::Collider& other)
{
    if (other.HasTag(Tags::Player) && Dialogs().DailyTaskDialogLoaded())
        Dialogs().GetDailyTaskDialog().Dismiss();
}
