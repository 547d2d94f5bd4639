/*
 * Runs the escort of one visitor at a time, from DoTaskWithNPC to FinishedTask. The end comes from
 * the marker's arrival callback, from CheckTaskStatus or from the button that completes the task
 * at once, and all three meet in FinishedTask.
 */
#include "core/Tags.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "playscreen/player/CharacterManager.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/tasks/DestinationPresenter.h"

namespace KRGame {

void CharacterManager::SetDestination(DestinationPresenter* marker)
{
    destination = marker;
}

void CharacterManager::TryFindDestination()
{
    // Searches only while no marker is held, and hides the marker when it is first found.
    if (const engine::Object* marker = destination ? nullptr : engine::FindWithTag(Tags::Destination)) {
        destination = marker->Require<DestinationPresenter>();
        destination->HideDestination();
    }
}

std::optional<std::string> CharacterManager::CurrentTaskNPCID() const
{
    if (!IsDoingTask())
        return std::nullopt;
    return currentTaskFollowingNPCPresenter->NpcModel->ID;
}

std::optional<engine::Vec3> CharacterManager::TaskDestination() const
{
    const auto task = IsDoingTask() ? currentTaskFollowingNPCPresenter->NpcModel->taskModel : nullptr;
    // Empty both without an escort and when the visitor has no task model, so callers need only
    // this one check.
    return task ? std::optional(task->Destination.Position) : std::nullopt;
}

void CharacterManager::DoTaskWithNPC(NPCPresenter* visitor)
{
    if (!visitor || IsDoingTask())
        return;
    currentTaskFollowingNPCPresenter = visitor;
    if (UIPanelPresenter* hud = UIPanelPresenter::Find())
        hud->ShowCompleteTasksImmediatelyButton([this] { CompleteTaskImmediately(); });
    if (const auto goal = TaskDestination(); goal && destination) {
        destination->ShowDestination(*goal);
        destination->OnPlayerArrive = [this] { FinishedTask(); };
    }
    NPCManager::Instance().RefreshTaskNPCs();
}

void CharacterManager::CompleteTaskImmediately()
{
    // Must come before FinishedTask, which drops the visitor that the goal is read from.
    if (const auto goal = TaskDestination()) {
        CurrentCharacterObjTransform().SetPosition(*goal);
        currentTaskFollowingNPCPresenter->Teleport(*goal);
    }
    if (destination)
        destination->HideDestination();
    FinishedTask();
}

void CharacterManager::CheckTaskStatus()
{
    // Zeroes the height, so only level distance counts: an offset of (0.6, 4, 0.6) gives 0.72,
    // which is under 1 and finishes the escort.
    constexpr engine::Vec3 LEVEL{1, 0, 1};
    if (const auto goal = TaskDestination();
        goal && engine::SqrDistance(*goal * LEVEL, CurrentCharacterTransform().Position() * LEVEL) < 1)
        FinishedTask();
}

void CharacterManager::FinishedTask()
{
    // The visitor is told of the arrival once; a repeated call finds no escort and only refreshes
    // the visitors.
    if (IsDoingTask()) {
        currentTaskFollowingNPCPresenter->OnArriveDestination();
        currentTaskFollowingNPCPresenter = nullptr;
        if (UIPanelPresenter* hud = UIPanelPresenter::Find())
            hud->HideCompleteTasksImmediatelyButton();
    }
    NPCManager::Instance().RefreshTaskNPCs();
}

} // namespace KRGame
