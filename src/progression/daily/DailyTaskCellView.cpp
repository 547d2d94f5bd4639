/*
 * Builds one row of the daily task list and fills it from a task. The template makes the widgets
 * once, and SetData then sets texts, progress, reward, background and button for the task that the
 * row shows. The list recycles its rows, so a row may have shown another task before.
 */
#include "progression/daily/DailyTaskCellView.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"

using namespace kit;
using KRGame::GameHelper;

namespace {

void BuildDailyTaskCell(engine::Object& root)
{
    // The title and the progress bar stop this far from the right edge, clear of the claim button,
    // which takes up 14 + 196 = 210.
    constexpr float BUTTON_ROOM = 226;
    auto& cell = root.Add<DailyTaskCellView>();
    cell.bgImage = Panel(root, "Tile", Fill());
    cell.title = Label(root, "Title", Fill({20, 8, BUTTON_ROOM, 56}), "", BODY.Sized(26).Left());
    cell.slider = ProgressBar(Group(root, "Foot", Fill({20, 0, BUTTON_ROOM, 0})), "Progress", BottomBand(20, 34));
    cell.sliderLabel = Label(cell.slider, "Count", Fill(), "", OUTLINED.Sized(22));
    cell.tick = Icon(root, "Tick", Right(76, 2, 68, 68), "Tick").Self();
    cell.button = Button(root, "ClaimButton", Right(14, 2, 196, 84), Tone::Confirm, "", "Coin");
    cell.rewardLabel = LabelOf(cell.button);
    cell.rewardIcon = IconOf(cell.button);
}

const engine::Template DAILY_TASK_CELL(DailyTaskCellView::ADDRESS, BuildDailyTaskCell);

} // namespace

void DailyTaskCellView::SetData(const DailyTask& task, engine::Action claim)
{
    const bool isReady = task.CurrentTaskStatus() == DailyTask::TaskStatus::ReadyToGetRewards;
    const bool isCrowning = task.CurrentTaskType == DailyTask::TaskType::CompletedTaskCount && !task.IsRewarded;
    title->SetText(task.GetDescription());
    SetSlider(task.CurrentCount, task.TargetCount);
    SetReward(task.CurrentRewardType, task.CurrentRewardCount);
    bgImage->SetSprite(SpriteOf(task.IsRewarded ? Surface::Muted : isCrowning ? Surface::Gold : Surface::Tile));
    if (isCrowning)
        bgImage->Shine();
    tick->SetActive(task.IsRewarded);

    button->Self().SetActive(!task.IsRewarded);
    SetTone(*button, isReady ? Tone::Confirm : Tone::Disabled);
    // A recycled row still holds the claim of the task it showed before, which would otherwise run
    // on this one's tap.
    button->onClick.Clear();
    // Without the claim the button still answers a tap, but only with the error sound.
    if (isReady)
        button->onClick.Add(*this, std::move(claim));
    button->onClick.Add(*this,
                        isReady ? GameHelper::PlayClickSoundAndVibration : GameHelper::PlayClickErrorSoundAndVibration);
}

void DailyTaskCellView::SetSlider(std::int64_t count, std::int64_t target)
{
    // Counts run on past the target, so 25 of 20 shows as 20/20 with a full bar. A target below 1
    // also fills the bar, which avoids a division by zero.
    count = std::min(count, target);
    slider->SetValue(target < 1 ? 1 : static_cast<float>(count) / static_cast<float>(target));
    sliderLabel->SetText(fmt::format("{0}/{1}", count, target));
}

void DailyTaskCellView::SetReward(DailyTask::RewardType rewardType, double amount)
{
    rewardIcon->SetSprite(IconSprite(rewardType == DailyTask::RewardType::Coin ? "Coin" : "Diamond"));
    rewardLabel->SetText(KRGame::KrHelper::DisplayCoin(amount));
}
