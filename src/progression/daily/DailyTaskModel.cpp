/*
 * Works out a task's status, text and place in the list from its stored fields, and names those
 * fields for the saved record. The status is derived on each call, so a change of the count needs
 * no second update.
 */
#include "progression/daily/DailyTaskModel.h"

#include "core/localization/I18N.h"

namespace ZOKM::KRGame::Model {

DailyTask::TaskStatus DailyTask::CurrentTaskStatus() const
{
    // This comes first because a claimed task still has its count at the target and would
    // otherwise look ready again.
    if (IsRewarded)
        return TaskStatus::Rewarded;
    return CurrentCount >= TargetCount ? TaskStatus::ReadyToGetRewards : TaskStatus::UnFinished;
}

std::string DailyTask::GetDescription() const
{
    // The keys stand in the order of TaskType, whose value is the index. A value beyond them gives
    // an empty text.
    constexpr std::array KEYS{"complete_task_count",    "park_adopt_npc_count",    "cosplay_count",
                              "dino_interaction_count", "npc_random_task_count",   "pick_up_rubbish_count",
                              "pick_up_wallet_count",   "double_coin_buffer_count"};
    const auto index = static_cast<std::size_t>(CurrentTaskType);
    if (index >= KEYS.size())
        return {};
    return I18N::TextWithArgs(KEYS[index],
                              {CurrentTaskType == TaskType::CompletedTaskCount ? "7" : std::to_string(TargetCount)});
}

void DailyTask::Describe(engine::Record& record)
{
    record("current_task_type", CurrentTaskType)("current_count", CurrentCount)("target_count", TargetCount);
    record("is_rewarded", IsRewarded)("weight", Weight)("current_reward_type", CurrentRewardType);
    record("current_reward_count", CurrentRewardCount)("gen_time", GenTs)("refresh_time", RefreshTs);
}

std::vector<DailyTask> DailyTaskModel::InListOrder() const
{
    std::vector<DailyTask> tasks;
    for (const auto& [type, task] : SingleTaskDict)
        tasks.push_back(task);
    // False sorts before true, so a ready task of weight 1 comes before an unfinished one of
    // weight 7. The weight is negated to put higher ones first, and widened beforehand so that the
    // negation cannot overflow.
    std::ranges::stable_sort(tasks, {}, [](const DailyTask& task) {
        const bool isReady = task.CurrentTaskStatus() == DailyTask::TaskStatus::ReadyToGetRewards;
        return std::tuple(task.CurrentTaskType != DailyTask::TaskType::CompletedTaskCount, task.IsRewarded, !isReady,
                          -std::int64_t{task.Weight});
    });
    return tasks;
}

} // namespace ZOKM::KRGame::Model
