#include "core/dialogs/DialogManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"
#include "progression/daily/TaskBoardPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/rewards/TaskRewardDialog.h"
#include "progression/tutorial/GuideManager.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"

namespace playtest {
namespace {

void ShowHud(Photographer& camera)
{
    camera.Shoot("hud-first-start");
    FullPark(camera.play);
    AddDino("dino_1");
    PutAvatar(0, 50);
    camera.Shoot("hud-signposts", 3s);
    camera.hands.Tap("MapButton");
    camera.Shoot("minimap");
}

void ShowGoals(Photographer& camera)
{
    SetLevel(camera.play, 7);
    camera.hands.Tap("MainTaskButton");
    camera.Shoot("mission-open");
    FullPark(camera.play);
    camera.hands.Tap("MainTaskButton");
    camera.Shoot("mission-done");
    camera.hands.Tap("MainTaskDialog/CloseButton");
    camera.hands.Tap("DailyTaskButton");
    camera.Shoot("daily-tasks");
    // The claimed task goes to the end of the list.
    camera.hands.Tap("Row1/ClaimButton");
    const engine::Vec2 size = engine::ScreenSize();
    camera.hands.Drag(size * engine::Vec2(0.5f, 0.1f), size * engine::Vec2(0.5f, 0.5f));
    camera.Shoot("daily-tasks-claimed", 1s);
    camera.hands.Tap("DailyTaskDialog/CloseButton");

    const engine::Vec3 board = engine::FindComponent<TaskBoardPresenter>()->Self().Position();
    // Below the board, and below where he would be drawn over its mark.
    PutAvatar(board.x, board.z - 8);
    camera.Shoot("task-board", 1s);
}

void ShowTaskReward(Photographer& camera)
{
    FullPark(camera.play);
    auto& director = NPCManager::Instance();
    const auto offerReward = [&] {
        for (const auto& [id, visitor] : director.ActiveNPCPresenters) {
            if (visitor && director.GiveTask(*visitor)) {
                Dialogs().GetTaskRewardDialog().SetInfo(visitor->NpcModel).Show();
                return true;
            }
        }
        return false;
    };
    if (!camera.play.WaitUntil(offerReward, 120s))
        throw Broken("no visitor takes a task");
    camera.Shoot("task-reward", 3s);
    camera.hands.Tap("SeniorButton");
    camera.Shoot("task-reward-opened", AFTER_VIDEO + 13s);
}

/// From far away: the research centre with a fossil to bring, a pen for a new dinosaur, and the arrow to that pen.
void ShowTheWay(Photographer& camera)
{
    FullPark(camera.play);
    AddFossils(1);
    AddDino("dino_1");
    PutAvatar(71.12f, 53.34f);
    camera.Shoot("signposts-at-edges", 2s);
    ArrowNavigationHelper::GuideToNest("nest_1");
    camera.Shoot("arrow-to-a-pen", 1s);
}

/// The cheapest thing to buy, behind a player past the tutorial.
void ShowCheapest(Photographer& camera)
{
    SetLevel(camera.play, KRGame::GuideManager::beginnerLevel);
    OpenPlots(camera.play, {"Ground_2_0"});
    camera.play.Wait(22s);
    PutAvatar(0, 42);
    camera.Shoot("signpost-cheapest", 1s);
}

const Exhibit HUD("progression-hud", ShowHud);
const Exhibit CHEAPEST("progression-cheapest", ShowCheapest);
const Exhibit WAY("progression-way", ShowTheWay);
const Exhibit GOALS("progression-goals", ShowGoals);
const Exhibit TASK_REWARD("progression-task-reward", ShowTaskReward);

} // namespace
} // namespace playtest
