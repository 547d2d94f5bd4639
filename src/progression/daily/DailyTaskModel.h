#pragma once

#include "engine/data/Record.h"

namespace ZOKM::KRGame::Model {

/// The tasks of one day. Times are Unix milliseconds.
struct DailyTaskModel {
    struct SingleTaskModel {
        enum class TaskType {
            CompletedTaskCount,
            ParkAdoptNPCCount,
            CosplayCount,
            DinoInteraction,
            NPCRandomTask,
            PickUpRubbish,
            PickUpWallet,
            DoubleCoin
        };
        enum class RewardType { Coin, Diamond };
        enum class TaskStatus { UnFinished, ReadyToGetRewards, Rewarded };

        static constexpr std::array AllTaskTypes{TaskType::CompletedTaskCount, TaskType::ParkAdoptNPCCount,
                                                 TaskType::CosplayCount,       TaskType::DinoInteraction,
                                                 TaskType::NPCRandomTask,      TaskType::PickUpRubbish,
                                                 TaskType::PickUpWallet,       TaskType::DoubleCoin};

        TaskType CurrentTaskType{};
        /// It goes on past the target.
        std::int64_t CurrentCount = 0;
        std::int64_t TargetCount = 0;
        bool IsRewarded = false;
        /// Higher ones are listed first.
        int Weight = 0;
        RewardType CurrentRewardType{};
        double CurrentRewardCount = 0;
        std::int64_t GenTs = 0;
        std::int64_t RefreshTs = 0;

        TaskStatus CurrentTaskStatus() const;
        std::string GetDescription() const;
        void Describe(engine::Record& record);
    };

    engine::OrderedMap<SingleTaskModel::TaskType, SingleTaskModel> SingleTaskDict;
    /// The local midnights that begin and end its day.
    std::int64_t GenTs = 0;
    std::int64_t RefreshTs = 0;

    /// The task of claiming the others, then the ready, the unfinished and the claimed ones.
    std::vector<SingleTaskModel> InListOrder() const;
    void Describe(engine::Record& record)
    {
        record("tasks_dict", SingleTaskDict)("gen_time", GenTs)("refresh_time", RefreshTs);
    }
};

} // namespace ZOKM::KRGame::Model

using DailyTask = ZOKM::KRGame::Model::DailyTaskModel::SingleTaskModel;
