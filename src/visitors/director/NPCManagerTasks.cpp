/*
 * Gives tasks to visitors on tour and keeps track of them until they close. PeriodDealNpcTask
 * picks a visitor, GiveTask has MakeTaskFor draw the destination and the rewards, and CloseTask
 * ends the task. Two lists with nearly the same name carry the state: npcTaskEffectingNPCIDs holds
 * visitors whose task is open, npcTaskEffectedNPCIDs those whose task has closed and who are
 * passed over for a new one. CloseTask takes an id from the first to the second, when a reward is
 * obtained or when RefreshTaskNPCs finds the visitor no longer active.
 */
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionManager.h"
#include "playscreen/player/CharacterManager.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"

using namespace KRGame;

namespace {

/// Both ends included.
int Draw(int min, int max)
{
    // Next leaves out its upper bound, hence the + 1: Draw(1, 3) gives 1, 2 or 3.
    return GameHelper::random().Next(min, max + 1);
}

constexpr int npcTaskMinLevel = 9;
// Both how many fitting visitors there must be before one gets a task, and the size of the pool
// that one is drawn from.
constexpr int npcTaskMinNpcActiveCount = 6;
constexpr int npcTaskMaxCountAtOnce = 2;
/// Seconds.
constexpr float npcTaskCoolDown = 80;
constexpr int npcTaskMaxRewardCountPerDay = 15;
constexpr std::size_t REMEMBERED_TASKS = 50;
/// A route's first shops and rides are too near to be led to.
constexpr std::size_t SKIPPED_STOPS = 2;

// Coins are given as seconds of the park's income.
constexpr int normalCoinMinSeconds = 30;
constexpr int normalCoinMaxSeconds = 60;
constexpr int normalMinDiamond = 1;
constexpr int normalMaxDiamond = 3;
constexpr double normalDiamondPercentage = 1.0;
constexpr int seniorCoinMinSeconds = 90;
constexpr int seniorCoinMaxSeconds = 180;
constexpr int seniorMinDiamond = 5;
constexpr int seniorMaxDiamond = 10;
constexpr double seniorFossilPercentage = 0.5;
constexpr auto seniorRewardFossilID = "fossil_npc_task";

bool MayBeLedTo(const std::string& id)
{
    const auto visited = Constructions().IsEnableForNpcToVisitCons();
    return Constructions().IsDisplaying(id) && std::ranges::any_of(visited, [&](const ConstructionItemModel* model) {
               return model->ConstructionID == id;
           });
}

/// Null when the route has no fitting stop.
std::shared_ptr<TaskModel> MakeTaskFor(const NPCModel& visitor)
{
    std::vector<DestinationModel> candidates;
    const auto stops = visitor.VisitReleasePurpose();
    // A route of two stops or fewer yields no candidate, and so no task.
    for (std::size_t i = SKIPPED_STOPS; i < stops.size(); ++i) {
        const std::string& id = stops[i].Destination.Name;
        if (!MayBeLedTo(id))
            continue;
        // ItemModel is dereferenced only after MayBeLedTo has found a construction with this id.
        // One without a trigger zone is passed over, since the task needs a position to lead to.
        if (const auto* zone = Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel(id)))
            candidates.push_back({id, zone->Position()});
    }
    if (candidates.empty())
        return nullptr;

    const double income = BuffManager::IncomeWithBoosts();
    auto task = std::make_shared<TaskModel>();
    task->Destination = candidates[GameHelper::random().Next(static_cast<int>(candidates.size()))];
    task->PurposeIconStr = task->Destination.Name;
    // Income counts as a per-minute figure here: at 120, a draw of 45 seconds gives 120 * 45 / 60
    // = 90 coins, and the senior draw below gives 180 to 360.
    task->NormalCoin = income * Draw(normalCoinMinSeconds, normalCoinMaxSeconds) / 60;
    task->NormalDiamond =
        GameHelper::random().NextDouble() <= normalDiamondPercentage ? Draw(normalMinDiamond, normalMaxDiamond) : 0;
    task->SeniorCoin = income * Draw(seniorCoinMinSeconds, seniorCoinMaxSeconds) / 60;
    task->SeniorDiamond = Draw(seniorMinDiamond, seniorMaxDiamond);
    // Until a first senior reward has been obtained the fossil is certain; after that it depends
    // on the draw.
    if (NPCManager::ObtainSeniorTaskRewardCount() == 0 || GameHelper::random().NextDouble() <= seniorFossilPercentage)
        task->SeniorFossilMetaID = seniorRewardFossilID;
    return task;
}

} // namespace

void NPCManager::PeriodDealNpcTask()
{
    if (Hub().levelManager().Level() < npcTaskMinLevel || engine::RunTime() - npcTaskLatestGenTime < npcTaskCoolDown)
        return;
    // The limit shrinks near the daily cap: after 14 rewards it is min(2, 1) = 1 open task, and
    // after 15 it is 0, so the next test returns even when no task is open.
    const int limit = std::min(npcTaskMaxCountAtOnce, npcTaskMaxRewardCountPerDay - NpcTaskRewardCountToday());
    if (std::ssize(npcTaskEffectingNPCIDs) >= limit)
        return;
    // At most one id is forgotten per pass, the oldest first; that visitor can then be chosen
    // again.
    if (npcTaskEffectedNPCIDs.size() > REMEMBERED_TASKS)
        npcTaskEffectedNPCIDs.pop_front();

    std::vector<NPCPresenter*> eligible;
    for (const auto& [id, visitor] : ActiveNPCPresenters) {
        const NPCModel& model = *visitor->NpcModel;
        if (model.CurrentPurposeStatus == NPCModel::PurposeStatus::Move && model.IsOnTour() && !model.taskModel &&
            model.level == NPCModel::Level::normal && std::ranges::count(npcTaskEffectedNPCIDs, id) == 0)
            eligible.push_back(visitor);
        // The search ends at the sixth fitting visitor, so the choice falls among the first six in
        // map order. With five or fewer, nobody gets a task.
        if (std::ssize(eligible) == npcTaskMinNpcActiveCount) {
            GiveTask(*eligible[GameHelper::random().Next(npcTaskMinNpcActiveCount)]);
            return;
        }
    }
}

// Draws the task before preparing the visitor, so nobody is prepared for a task that cannot be
// made. On failure neither the lists nor the cool-down time change, and the next periodic call may
// try again at once.
bool NPCManager::GiveTask(NPCPresenter& visitor)
{
    const auto task = MakeTaskFor(*visitor.NpcModel);
    if (!task || !visitor.PrepareWaitingTasks())
        return false;
    visitor.NpcModel->taskModel = task;
    npcTaskEffectingNPCIDs.push_back(visitor.NpcModel->ID);
    npcTaskLatestGenTime = engine::RunTime();
    visitor.RefreshTaskActive(Hub().CharacterManager().CurrentTaskNPCID());
    return true;
}

void NPCManager::RefreshTaskNPCs()
{
    // CloseTask erases from npcTaskEffectingNPCIDs during this loop, so the loop must not walk
    // that list directly.
    for (const std::string& id : IDs(npcTaskEffectingNPCIDs)) {
        if (const auto visitor = ActiveNPCPresenters.ValueOr(id))
            visitor->RefreshTaskActive(Hub().CharacterManager().CurrentTaskNPCID());
        else
            CloseTask(id);
    }
}

void NPCManager::OnDinoRemoveFromNest(const std::string& speciesPath)
{
    for (const std::string& id : IDs(npcTaskEffectingNPCIDs)) {
        if (const auto visitor = ActiveNPCPresenters.ValueOr(id))
            visitor->OnDinoRemoveFromNest(speciesPath);
    }
}

void NPCManager::CloseTask(const std::string& id)
{
    // Closing the same task twice must not take up two places in the remembered list.
    if (std::ranges::count(npcTaskEffectedNPCIDs, id) == 0)
        npcTaskEffectedNPCIDs.push_back(id);
    std::erase(npcTaskEffectingNPCIDs, id);
}

// Does not raise the day's count; that takes a separate call to NpcTaskRewardCountNeedAdd.
void NPCManager::ObtainedTaskReward(const NPCModel& npcModel, bool isSenior)
{
    CloseTask(npcModel.ID);
    if (isSenior)
        GameHelper::SetPlayerPrefForInt(Keys::SENIOR_TASK_OBTAIN_REWARD_COUNT, ObtainSeniorTaskRewardCount() + 1);
}

int NPCManager::NpcTaskRewardCountToday()
{
    return GameHelper::TodayTotalCountForKey(Keys::NPC_TASK_REWARD_COUNT_TODAY);
}

void NPCManager::NpcTaskRewardCountNeedAdd()
{
    GameHelper::TodayNeedAddCountForKey(Keys::NPC_TASK_REWARD_COUNT_TODAY);
}

int NPCManager::ObtainSeniorTaskRewardCount()
{
    return GameHelper::GetPlayerPrefForInt(Keys::SENIOR_TASK_OBTAIN_REWARD_COUNT);
}
