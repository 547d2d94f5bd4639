#pragma once

#include "visitors/actor/NPCAI.h"
#include "visitors/actor/NPCModel.h"

class NPCDropMoneyPresenter;
class NPCPhonePresenter;
class NPCUIPresenter;

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class SpriteRenderer;
namespace ui {
class Image;
} // namespace ui
} // namespace engine

namespace PlayRoom::NPC {
class NPCFollowPresenter;
}

/// A visitor in the park. It walks to each stop of its route and joins its line; whoever owns the stop serves it, marks
/// the stop done, and sends it on. Its object is pooled.
class NPCPresenter : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/NPC/NPCPlayer";

    /// The body's animations, and the expressions over its head.
    enum class AnimationState {
        Idle,
        Walk,
        GazeAround,
        Pay,
        TakePicture,
        Angry,
        happy,
        run,
        xd,
        laughCry,
        thumbnsUp,
        thumbnsDown,
        mad,
        sleep,
    };

    std::shared_ptr<KRGame::NPCModel> NpcModel;
    engine::Ref<PlayRoom::NPC::NPCAI> Agent;
    engine::Ref<NPCUIPresenter> NpcUIPresenter;
    engine::Ref<NPCDropMoneyPresenter> NpcDropMoneyPresenter;
    engine::Ref<NPCPhonePresenter> npcPhonePresenter;
    engine::Ref<PlayRoom::NPC::NPCFollowPresenter> npcFollowPresenter;
    engine::Ref<engine::AudioSource> AnimationAudioSource;
    std::shared_ptr<const engine::AudioClip> PayAudioClip;
    /// Stops that it set out for, and those at which it was served.
    int visitCount = 0;
    int visitedCount = 0;
    /// From the offer of a task until it walks on.
    bool IsTaskNPC = false;

    /// Gives `parent` a child that is the figure of that kind of visitor, with its animator.
    static engine::Object& AddFigure(engine::Object& parent, const KRGame::NPCMetaData& type);

    /// Starts a new visit.
    void RefreshModel(std::shared_ptr<KRGame::NPCModel> model);
    /// Passes over stops that are not in the park yet.
    void MoveToCurrentDestination();
    /// At the end of its route this is null, and the visitor is taken out of the park.
    const KRGame::NPCModel::PurposeModel* CurrentPurposeModel();

    void SetAgentMaxSpeed(float speed) { Agent->NormalMaxSpeed = speed; }
    void SetAgentDestination(engine::Vec3 point) { Agent->SetDestination(point); }
    void SetAgentIsStopped(bool stopped) { Agent->isStopped = stopped; }
    void SetAgentEnable(bool enable) { Agent->SetEnabled(enable); }
    void Teleport(engine::Vec3 point) { Agent->Teleport(point); }
    engine::Vec3 CurrentAgentDestination() const { return Agent->Destination(); }
    void WalkTo(engine::Vec3 point);
    /// `callback` runs once it is at `point`, while it is being served.
    void SetDoSomethingFinishedMoving(engine::Vec3 point, std::function<void(NPCPresenter&)> callback);
    /// Holds it where it is.
    void SetIsInterrupted(bool interrupted);

    void PlayAnim(AnimationState state);
    void PlayPaySound();
    void DisableAnimationAudioSource();
    void PlayLeaveGateExpression();
    /// After being served, one in ten shows its joy.
    void MaybeCheer();

    // A task, in order.
    /// False unless it is walking.
    bool PrepareWaitingTasks();
    /// Takes the id of the visitor who is being escorted, if any is.
    void RefreshTaskActive(const std::optional<std::string>& escortedID);
    void OnPlayerEnterTaskTrigger();
    void OnArriveDestination();
    /// One who waits to be shown that species gives up when none of it is left in a pen.
    void OnDinoRemoveFromNest(const std::string& speciesPath);

private:
    void OnDestroy() override { isDestroying = true; }
    void Dress(const KRGame::NPCMetaData& type);
    void RefreshMoveStatus();
    void RefreshDoSomethingStatus();
    void DoSomething(const KRGame::NPCModel::PurposeModel& stop);
    bool TryJoinLine(const std::string& id);
    void Depart();
    void GoToNextDestinationWithAngryAnim();
    void ShowAnger();

    void BuildTaskPieces();
    void SetTaskOffered(bool offered);
    void StopWaiting();
    void AcceptTask();
    void RefuseTask();

    engine::Ref<engine::Object> npcObject;
    engine::Ref<engine::Animator> animator;
    /// The move check and the activity check.
    engine::Timer timer1;
    engine::Timer timer2;
    engine::Vec3 doSomethingJudgePosition = engine::ZERO;
    std::function<void(NPCPresenter&)> doSomethingFinishedCallBack;
    bool isInterrupted = false;
    /// From then on it plays nothing.
    bool isDestroying = false;

    // Made for its first task.
    engine::Ref<engine::Object> taskTrigger;
    engine::Ref<engine::Object> taskParticle;
    engine::Ref<engine::Object> taskBubble;
    engine::Ref<engine::ui::Image> bubbleImage;
    /// The gazing around, and its return to idling.
    engine::Timer taskAnim;
    engine::Timer taskAnim1;
};
