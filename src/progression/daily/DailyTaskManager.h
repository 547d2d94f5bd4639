#pragma once

#include "engine/time/Timer.h"
#include "progression/daily/DailyTaskModel.h"

namespace KRGame {

/// Eight small goals that are renewed at local midnight. It exists once the park has a task board.
class DailyTaskManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view LATEST_TASK_MODEL = "KR.StorageKeys.DailyTaskManager.LATEST_TASK_MODEL";
    };

    using TaskSet = ZOKM::KRGame::Model::DailyTaskModel;
    using TaskType = DailyTask::TaskType;

    /// Whether any task is in that state.
    struct Status {
        bool unFinished = false;
        bool readyToGetRewards = false;
    };

    /// Counts one event, if the park has daily tasks yet.
    static void Report(TaskType type);

    static std::int64_t TargetForTask(TaskType type);
    static int WeightForTask(TaskType type);
    static DailyTask::RewardType RewardTypeForTask(TaskType type);
    static int RewardMinutesCoinsForTask(TaskType type);
    static int RewardDiamondsForTask(TaskType type);
    /// How long a task lasts on an ordinary day. Tasks are renewed at the next local midnight, which is 23 or 25
    /// hours away when the clocks change.
    static std::int64_t RefreshDeltaTime(TaskType type);

    void Awake();
    bool Save();

    /// Null until the park has had an income, by which the rewards are sized.
    const TaskSet* DailyTaskModel();
    void RefreshDailyTaskModel();
    void FinishedOnceTask(TaskType type);
    void ObtainTaskReward(TaskType type);
    Status CheckStatus();

    engine::Event<Status> onStateChange;

private:
    DailyTask* FindTask(TaskType type);

    std::optional<TaskSet> dailyTaskModel;
    std::string latestRefreshDayStr;
    bool hasRefreshedDailyTaskModel = false;
    engine::Timer timer;
};

} // namespace KRGame
