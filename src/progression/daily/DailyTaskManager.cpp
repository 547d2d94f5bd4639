/*
 * Keeps the day's tasks, counts events towards them, pays their rewards and tells listeners how
 * they stand. RefreshDailyTaskModel builds the set and carries over tasks that have not expired.
 * It runs from the timer on a new day, from a visitor event until it has once succeeded, and from
 * DailyTaskModel while there is no set. Listeners get the result of CheckStatus through
 * onStateChange.
 */
#include "progression/daily/DailyTaskManager.h"

#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "core/storage/SavedState.h"
#include "dinos/nests/NestManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "services/analytics/Tracker.h"
#include "visitors/director/NPCManager.h"

namespace KRGame {
namespace {

using TaskType = DailyTask::TaskType;
using TaskStatus = DailyTask::TaskStatus;

// TermsOf fills this by position, so the order of the fields matters: {3, 6, 2} is a target of 3,
// a weight of 6 and two minutes of income, without diamonds. A type that the switch does not list
// gets these defaults, which carry no reward.
struct Terms {
    int target = 2;
    int weight = 0;
    int minutesOfIncome = 0;
    int diamonds = 0;
};

Terms TermsOf(TaskType type)
{
    constexpr int MINUTES_OF_VISITORS = 10;
    switch (type) {
    case TaskType::CompletedTaskCount: return {7, 99999, 0, 20};
    // The target follows the visitor rate at the moment the task is made: 3 a minute gives 30. The
    // task stores its own target, so a later change of the rate does not move it.
    case TaskType::ParkAdoptNPCCount: return {NPCManager::Instance().genNPCCountPerMin * MINUTES_OF_VISITORS, 7, 2};
    case TaskType::CosplayCount: return {3, 6, 2};
    case TaskType::DinoInteraction: return {5, 5, 3};
    case TaskType::NPCRandomTask: return {5, 4, 3};
    case TaskType::PickUpRubbish: return {20, 3, 2};
    case TaskType::PickUpWallet: return {2, 1, 5};
    case TaskType::DoubleCoin: return {2, 2, 5};
    }
    return {};
}

std::string Today()
{
    const engine::DateTime now = engine::LocalTime();
    return fmt::format("{}/{}/{}", now.year, now.month, now.day);
}

DailyTask MakeTask(TaskType type, double income, const DailyTaskManager::TaskSet& day)
{
    using Manager = DailyTaskManager;
    DailyTask task{.CurrentTaskType = type,
                   .TargetCount = Manager::TargetForTask(type),
                   .Weight = Manager::WeightForTask(type),
                   .CurrentRewardType = Manager::RewardTypeForTask(type),
                   .GenTs = day.GenTs,
                   .RefreshTs = day.RefreshTs};
    // Each type has either diamonds or minutes of income, so one term is zero. At an income of 50
    // a minute CosplayCount pays 50 * 2 = 100 coins, and CompletedTaskCount pays 20 diamonds at
    // any income.
    task.CurrentRewardCount = Manager::RewardDiamondsForTask(type) + income * Manager::RewardMinutesCoinsForTask(type);
    // That boost runs for good, so there is nothing left to do for it.
    if (type == TaskType::DoubleCoin)
        task.CurrentCount = task.TargetCount;
    return task;
}

void Pay(const DailyTask& task)
{
    // The avatar only plays the animation. Without one the reward is still credited.
    PlayerPresenter* avatar = Hub().PlayerPresenter();
    if (task.CurrentRewardType == DailyTask::RewardType::Diamond) {
        Hub().diamondManager().IncreaseDiamond(task.CurrentRewardCount);
        if (avatar)
            avatar->PlayCollectDiamondAnimation(task.CurrentRewardCount);
    } else {
        Hub().coinManage().IncreaseCoin(task.CurrentRewardCount);
        if (avatar)
            avatar->PlayCollectCoinAnimation(task.CurrentRewardCount);
    }
}

} // namespace

void DailyTaskManager::Report(TaskType type)
{
    if (DailyTaskManager* manager = Hub().DailyTaskManager())
        manager->FinishedOnceTask(type);
}

std::int64_t DailyTaskManager::TargetForTask(TaskType type)
{
    return TermsOf(type).target;
}

int DailyTaskManager::WeightForTask(TaskType type)
{
    return TermsOf(type).weight;
}

DailyTask::RewardType DailyTaskManager::RewardTypeForTask(TaskType type)
{
    return TermsOf(type).diamonds > 0 ? DailyTask::RewardType::Diamond : DailyTask::RewardType::Coin;
}

int DailyTaskManager::RewardMinutesCoinsForTask(TaskType type)
{
    return TermsOf(type).minutesOfIncome;
}

int DailyTaskManager::RewardDiamondsForTask(TaskType type)
{
    return TermsOf(type).diamonds;
}

std::int64_t DailyTaskManager::RefreshDeltaTime(TaskType /*type*/)
{
    return std::chrono::milliseconds(24h).count();
}

void DailyTaskManager::Awake()
{
    dailyTaskModel = SavedState::Load<TaskSet>(Keys::LATEST_TASK_MODEL, SavedState::Plain);
    // This can be the middle of the hub's wake-up, with the income not yet known: the first refresh waits for the
    // timer.
    Bus().AddObserver(*this, EventName::RefreshGenNPCInfoChanged, [this] {
        // The flag is set once a refresh has found an income. Until then each of these events
        // tries again.
        if (!hasRefreshedDailyTaskModel)
            RefreshDailyTaskModel();
    });
    timer.Stop();
    timer = engine::Every(*this, 0s, 5s, [this] {
        // The stored day starts out empty, so the first tick refreshes too. Later ticks do so only
        // when the local date has changed.
        if (std::exchange(latestRefreshDayStr, Today()) != Today())
            RefreshDailyTaskModel();
    });
}

bool DailyTaskManager::Save()
{
    if (dailyTaskModel)
        SavedState::Save(Keys::LATEST_TASK_MODEL, *dailyTaskModel, SavedState::Plain);
    return dailyTaskModel.has_value();
}

const DailyTaskManager::TaskSet* DailyTaskManager::DailyTaskModel()
{
    if (!dailyTaskModel)
        RefreshDailyTaskModel();
    return dailyTaskModel ? &*dailyTaskModel : nullptr;
}

void DailyTaskManager::RefreshDailyTaskModel()
{
    const double income =
        ConsFunctions().CreateCoinsPerMinWithAllowance(true) + Hub().NestManager().CreateBasicCoinsPerMin();
    // Coin rewards are fixed when a task is made, so without an income they would stay at zero for
    // the day.
    if (income == 0)
        return;
    hasRefreshedDailyTaskModel = true;
    latestRefreshDayStr = Today();

    TaskSet today{.GenTs = engine::UnixMsOf(engine::LocalTime().Midnight()), .RefreshTs = engine::NextLocalMidnight()};
    bool renewed = false;
    for (const TaskType type : DailyTask::AllTaskTypes) {
        const DailyTask* old = FindTask(type);
        // A kept task brings its count, reward and claimed state along, so a restart at noon loses
        // no progress. A type that the stored set lacks gets a new task.
        const bool keep = old && old->RefreshTs > engine::UnixMs();
        today.SingleTaskDict[type] = keep ? *old : MakeTask(type, income, today);
        renewed = renewed || !keep;
    }
    // While the stored day runs, its times stand and only the tasks are exchanged. For a set that
    // ends on Tuesday at 00:00, Monday's GenTs lies before that end, but Tuesday's equals it, so
    // the whole set is replaced. An open dialog notices the new day by the changed RefreshTs.
    if (dailyTaskModel && today.GenTs < dailyTaskModel->RefreshTs)
        dailyTaskModel->SingleTaskDict = std::move(today.SingleTaskDict);
    else
        dailyTaskModel = std::move(today);
    // The set must be stored by now: CheckStatus asks DailyTaskModel, which would start another
    // refresh if there were none.
    if (renewed)
        onStateChange(CheckStatus());
}

DailyTask* DailyTaskManager::FindTask(TaskType type)
{
    return dailyTaskModel ? dailyTaskModel->SingleTaskDict.Find(type) : nullptr;
}

void DailyTaskManager::FinishedOnceTask(TaskType type)
{
    DailyTask* task = FindTask(type);
    if (!task)
        return;
    const char* eventName = type == TaskType::CompletedTaskCount ? "daily_tasks_clear" : "daily_tasks_1_done";
    Tracker::SendEventAnalytics(eventName);
    // Events for a claimed task reach the first tracker call only. They neither count nor go to
    // the other two.
    if (task->IsRewarded)
        return;
    if (++task->CurrentCount >= task->TargetCount)
        onStateChange(CheckStatus());
    Tracker::SendAttribution(eventName);
    Tracker::SendSocial(eventName);
}

void DailyTaskManager::ObtainTaskReward(TaskType type)
{
    DailyTask* task = FindTask(type);
    if (!task || task->CurrentTaskStatus() != TaskStatus::ReadyToGetRewards)
        return;
    // Set ahead of the payment, so that another call for this task stops at the check above.
    task->IsRewarded = true;
    PlaySound("ShowReward");
    Pay(*task);
    // Counted afresh from the claimed tasks: the third claim gives 3 of 7, and the seventh makes
    // this task ready.
    if (DailyTask* all = FindTask(TaskType::CompletedTaskCount))
        all->CurrentCount = std::ranges::count_if(dailyTaskModel->SingleTaskDict,
                                                  [](const auto& entry) { return entry.second.IsRewarded; });
    onStateChange(CheckStatus());
}

DailyTaskManager::Status DailyTaskManager::CheckStatus()
{
    const TaskSet* tasks = DailyTaskModel();
    const auto any = [tasks](TaskStatus status) {
        return tasks && std::ranges::any_of(tasks->SingleTaskDict, [=](const auto& entry) {
                   return entry.second.CurrentTaskStatus() == status;
               });
    };
    return {any(TaskStatus::UnFinished), any(TaskStatus::ReadyToGetRewards)};
}

} // namespace KRGame
