#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "dinos/roster/DinoManager.h"
#include "economy/pickups/Pickup.h"
#include "economy/pickups/ThrowItemManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Room.h"
#include "playscreen/player/CharacterBody.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/ZoneChooser.h"
#include "progression/daily/DailyTaskManager.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/ParkingLotManager.h"
#include "visitors/tasks/NPCFollowPresenter.h"
#include "visitors/tasks/NPCTaskDialog.h"

using namespace engine;
using namespace KRGame;

namespace {

/// The zone around a visitor who waits with a task. It asks wherever the keeper is seen at the visitor, which the
/// camera's slant makes farther in front of it than behind or beside it, and farther still for a keeper in the saddle.
class NPCColliderPresenter : public Component {
public:
    /// Farther than a keeper in the saddle is seen at the visitor from.
    static constexpr float REACH = 7;

private:
    void OnTriggerStay(Collider& other) override
    {
        auto& visitor = *Self().GetInParent<NPCPresenter>();
        const auto* keeper = other.HasTag(Tags::Player) ? other.Self().Get<ZoneChooser>() : nullptr;
        if (keeper && !Hub().CharacterManager().IsDoingTask() &&
            std::ranges::count(NPCManager::Instance().NpcTaskEffectingNPCIDs(), visitor.NpcModel->ID) > 0 &&
            IsSeenAt(*keeper, visitor.Self().Position()))
            visitor.OnPlayerEnterTaskTrigger();
    }

    /// In front of the visitor, toward the camera, his figure as it is drawn now, on foot, in the saddle or in
    /// costume, covers its knees; behind it, its figure covers his; beside it, the two figures meet; and closer than
    /// that, always.
    static bool IsSeenAt(const ZoneChooser& keeper, Vec3 visitor)
    {
        constexpr float CLOSE = 1.6f + CharacterBody::CAPSULE_RADIUS;
        constexpr float KNEE = 0.8f;
        constexpr float VISITOR_HALF_WIDTH = 0.5f;
        constexpr float VISITOR_TOP = 2.5f;
        constexpr float BESIDE = 0.5f;
        const Vec3 feet = Hub().CharacterManager().CurrentCharacterTransform().Position();
        if (glm::distance(Vec2{feet.x, feet.z}, Vec2{visitor.x, visitor.z}) <= CLOSE)
            return true;
        const Camera* camera = Camera::Main();
        if (!camera)
            return false;
        const auto seen = [camera](const auto& points) {
            ui::Box box{Vec2(1e9f), Vec2(-1e9f)};
            for (const Vec3 point : points) {
                const Vec2 pixel(camera->WorldToScreen(point));
                box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
            }
            return box;
        };
        const auto contains = [](const ui::Box& box, Vec2 point) {
            return glm::all(glm::greaterThanEqual(point, box.min)) && glm::all(glm::lessThanEqual(point, box.max));
        };
        ui::Box him{Vec2(1e9f), Vec2(-1e9f)};
        for (const SeenFigure::Part& part : keeper.FigureAt(ZERO)) {
            const ui::Box box = seen(part);
            him = {glm::min(him.min, box.min), glm::max(him.max, box.max)};
        }
        const ui::Box it = seen(Bounds{visitor + Vec3(-VISITOR_HALF_WIDTH, 0, -VISITOR_HALF_WIDTH),
                                       visitor + Vec3(VISITOR_HALF_WIDTH, VISITOR_TOP, VISITOR_HALF_WIDTH)}
                                    .Corners());
        const auto knee = [camera](Vec3 at) { return Vec2(camera->WorldToScreen(at + Vec3(0, KNEE, 0))); };
        if (feet.z < visitor.z - BESIDE)
            return contains(him, knee(visitor));
        if (feet.z > visitor.z + BESIDE)
            return contains(it, knee(feet));
        return ui::Overlap(him, it);
    }
};

/// Canvas units: a bubble over the visitor's head, with room under it for its tail.
constexpr engine::Vec2 BUBBLE{76, 76};
constexpr float OVER_HEAD = 3.6f;

/// A bubble over the visitor's head that makes room for the keeper, the HUD and other signs, as the park's signs do.
ui::Image& AddSign(Object& visitor, const char* name, const char* icon)
{
    auto& face = kit::WorldCanvas(visitor, name, {0, OVER_HEAD, 0}, BUBBLE);
    kit::KeepFacing(face);
    auto& bubble = kit::Bubble(face, "Bubble", kit::Fill());
    return kit::Icon(bubble, "Icon", kit::Fill(12), icon);
}

} // namespace

void NPCPresenter::BuildTaskPieces()
{
    taskTrigger = Self().AddChild("TaskTrigger");
    MakePickupZone(*taskTrigger, NPCColliderPresenter::REACH);
    taskTrigger->Add<NPCColliderPresenter>();

    AddSign(Self(), "TaskMarker", "Question");
    taskParticle = Self().At("TaskMarker");
    LocalMoveTo(*taskParticle, Axis::Y, OVER_HEAD + 0.5f, 0.6s)
        .SetEase(Ease::InOutSine)
        .SetLoops(ENDLESS, LoopType::Yoyo);

    bubbleImage = AddSign(Self(), "TaskBubble", "");
    taskBubble = Self().At("TaskBubble");
    taskBubble->SetActive(false);
}

void NPCPresenter::SetTaskOffered(bool offered)
{
    if (!taskTrigger)
        return;
    taskTrigger->SetActive(offered);
    taskParticle->SetActive(offered);
}

bool NPCPresenter::PrepareWaitingTasks()
{
    if (NpcModel->CurrentPurposeStatus != NPCModel::PurposeStatus::Move)
        return false;
    NpcModel->ChangeStatus(NPCModel::PurposeStatus::Task);
    IsTaskNPC = true;
    SetAgentIsStopped(true);
    PlayAnim(AnimationState::Idle);
    taskAnim = Every(*this, 0s, 1s, [this, nextGaze = std::int64_t{0}](Tick& tick) mutable {
        if (tick.index < nextGaze)
            return;
        nextGaze = tick.index + GameHelper::random().Next(6, 15);
        PlayAnim(AnimationState::GazeAround);
        taskAnim1 = After(*this, 3.9s, [this] { PlayAnim(AnimationState::Idle); });
    });
    if (!taskTrigger)
        BuildTaskPieces();
    SetTaskOffered(true);
    return true;
}

void NPCPresenter::RefreshTaskActive(const std::optional<std::string>& escortedID)
{
    SetTaskOffered(!escortedID && taskAnim.IsRunning());
    if (escortedID == NpcModel->ID) {
        if (auto icon = NpcModel->taskModel->Icon())
            bubbleImage->SetSprite(std::move(icon));
        taskBubble->SetActive(true);
    }
}

void NPCPresenter::OnPlayerEnterTaskTrigger()
{
    const auto ask = [this] {
        Dialogs()
            .GetNPCTaskDialog()
            .SetType(*NpcModel->taskModel)
            .SetConfirmButtonListener([this] { AcceptTask(); })
            .SetCloseButtonListener([this] { RefuseTask(); })
            .Show();
    };
    if (!CloseUpDialog::CloseInOn(Self().Position(), WhileAlive(*this, ask), MaskOf(Layers::Player)))
        return;
    LocalRotateTo(Self(), {0, 180, 0}, 1s);
    Dialogs().SetMainUIActive(false);
    taskParticle->SetActive(false);
}

void NPCPresenter::StopWaiting()
{
    SetTaskOffered(false);
    taskAnim.Stop();
    taskAnim1.Stop();
}

void NPCPresenter::AcceptTask()
{
    SetAgentEnable(false);
    npcFollowPresenter->SetEnabled(true);
    StopWaiting();
    Hub().CharacterManager().DoTaskWithNPC(this);
    NPCManager::Instance().OnDestinationShow(*NpcModel->taskModel);
}

void NPCPresenter::RefuseTask()
{
    StopWaiting();
    ShowAnger();
    After(*this, 2s, [this] {
        IsTaskNPC = false;
        NpcModel->ForceChangeToLeaveStatus();
        NPCManager::Instance().NPCHasGivenUpTask(*NpcModel);
        MoveToCurrentDestination();
    });
}

void NPCPresenter::OnDinoRemoveFromNest(const std::string& speciesPath)
{
    const TaskModel& task = *NpcModel->taskModel;
    // The dinosaur that was taken away is still owned while this is told, and may stay owned in the backpack: what
    // counts is whether one of its kind is still to be seen in a nest.
    const auto isOfSpecies = [&](const DinoModel& dino) {
        return dino.HaveNest() && dino.metadata->path == speciesPath;
    };
    if (task.Purpose == TaskModel::TaskPurpose::FindDino && task.PurposeIconStr == speciesPath &&
        taskAnim.IsRunning() && Hub().DinoManager().Select(isOfSpecies).empty())
        RefuseTask();
}

void NPCPresenter::OnArriveDestination()
{
    auto& director = NPCManager::Instance();
    director.OnPlayerArriveDestination();
    NPCManager::NpcTaskRewardCountNeedAdd();
    DailyTaskManager::Report(DailyTaskManager::TaskType::NPCRandomTask);
    NpcUIPresenter->ShowExpression(AnimationState::happy);
    director.NPCFinishedTask(*NpcModel);
    npcFollowPresenter->SetEnabled(false);
    taskBubble->SetActive(false);
    PlayAnim(AnimationState::Pay);

    After(*this, 0.5s, [this] {
        PlaySound("NPCThrowReward");
        ThrowItemManager::Instance().ThrowRewardBox(NpcModel, Self().Position());
        timer1.Stop();
        timer2.Stop();
        // It never walks back to its ship, which would otherwise keep its berth for good.
        ParkingLotManager::Instance().SingleShipExit(NpcModel->ID, [] {});
        NPCManager::Instance().NPCMissionComplete(*NpcModel, &Self());
    });
}
