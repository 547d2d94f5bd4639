/*
 * Drives a visitor through its route with two timers. Twice a second one checks whether a walking
 * visitor has reached its stop, and then hands it to the gate, the exit or a line. Ten times a
 * second the other checks whether a visitor being served has reached the point it was sent to, and
 * runs the waiting callback. The status in the shared `NpcModel` decides which of the two acts, so
 * each change of status must come with the right movement. `RefreshModel` has to run first, since
 * the rest reads the model it sets.
 */
#include "visitors/actor/NPCPresenter.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/settings/SettingManager.h"
#include "economy/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ModelInstance.h"
#include "park/revenue/ConsFunctionManager.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCPhonePresenter.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/TicketGateManager.h"
#include "visitors/tasks/NPCFollowPresenter.h"

using namespace KRGame;
using Purpose = NPCModel::Purpose;
using Status = NPCModel::PurposeStatus;

namespace {

// Squared distances at which a visitor has arrived.
constexpr float CLOSE = 0.8f;
// Being squared, 20 means about 4.5 units, and 0.8 about 0.9 units.
constexpr float NEARBY = 20;
/// Below this level visitors leave without paying for the ship.
constexpr int WHARF_FARE_LEVEL = 6;

void DescribeVisitor(engine::AnimatorController& controller)
{
    controller.Loop("Idle");
    for (const char* gesture : {"Pay", "TakePicture", "Angry"})
        controller.Once(gesture);
    // The place in this list is the number that `PlayAnim` sends, so the order must follow
    // `AnimationState`: 5 is `Angry`, 7 is `run`. The empty name holds place 6 for `happy`, which
    // is an expression and has no body animation.
    controller.Select("state", {"Idle", "Walk", "GazeAround", "Pay", "TakePicture", "Angry", "", "Run"});
}

void BuildVisitor(engine::Object& root)
{
    root.SetTag(Tags::NPC).SetLayer(Layers::NPC);
    auto& visitor = root.Add<NPCPresenter>();
    visitor.Agent = root.Add<PlayRoom::NPC::NPCAI>();
    visitor.npcFollowPresenter = root.Add<PlayRoom::NPC::NPCFollowPresenter>();
    visitor.npcFollowPresenter->SetEnabled(false);
    visitor.NpcUIPresenter = root.AddChild("Overhead", {0, 3.2f, 0}).Add<NPCUIPresenter>();
    visitor.NpcDropMoneyPresenter = root.AddChild("Money", {0, 2.2f, 0}).Add<NPCDropMoneyPresenter>();
    visitor.npcPhonePresenter = root.AddChild("Phone", {0.3f, 1.7f, 0.85f}).Add<NPCPhonePresenter>();
    root.Add<engine::BlobShadow>(2.2f);

    auto& voice = root.AddChild("Voice").Add<engine::AudioSource>();
    voice.spatialBlend = 1;
    SettingManager::MuteWithSoundEffects(voice);
    visitor.AnimationAudioSource = voice;
    visitor.PayAudioClip = engine::LoadAudioClip("Audio/VisitorPay");
}

const engine::Template VISITOR(NPCPresenter::ADDRESS, BuildVisitor);

// Only nests, shops and rides can be absent. The check-in, leave and over stops count as present
// without a lookup.
bool IsInThePark(const NPCModel::PurposeModel& stop)
{
    auto& tour = NPCTourManager::Instance();
    const std::string& id = stop.Destination.Name;
    if (stop.Purpose == Purpose::Nest)
        return tour.FindSightseeingSpots(id);
    return stop.Purpose != Purpose::Construction || tour.FindShopQueue(id) || tour.FindEntertainmentQueue(id);
}

// Rides, the check-in and the end of the route must be reached closely. Nests, shops and the leave
// stop take over from further away.
float ArrivalThreshold(const NPCModel::PurposeModel& stop)
{
    const bool isRide = NPCTourManager::Instance().FindEntertainmentQueue(stop.Destination.Name);
    return isRide || stop.Purpose == Purpose::CheckIn || stop.Purpose == Purpose::Over ? CLOSE : NEARBY;
}

} // namespace

engine::Object& NPCPresenter::AddFigure(engine::Object& parent, const NPCMetaData& type)
{
    engine::Object& figure = engine::AddModel(parent.AddChild(type.ID), type.ModelAddress()).Self();
    figure.Add<engine::Animator>(DescribeVisitor);
    return figure;
}

void NPCPresenter::Dress(const NPCMetaData& type)
{
    // The figure bears the id of its kind, so a pooled visitor that comes back as the same kind
    // keeps its figure and animator.
    if (npcObject && npcObject->Name() == type.ID)
        return;
    engine::DestroyImmediate(npcObject);
    npcObject = AddFigure(Self(), type).SetLocalPosition({0, 0.1f, 0});
    animator = npcObject->Get<engine::Animator>();
}

// The object may still carry the state of an earlier visit, so everything that visit could have
// left is reset before the first walk. The model comes first, because dressing and moving read it.
void NPCPresenter::RefreshModel(std::shared_ptr<NPCModel> model)
{
    NpcModel = std::move(model);
    npcFollowPresenter->SetEnabled(false);
    visitCount = visitedCount = 0;
    SetAgentEnable(true);
    Teleport(Self().Position());
    StopWaiting();
    if (taskBubble)
        taskBubble->SetActive(false);
    npcPhonePresenter->Self().SetActive(false);
    IsTaskNPC = isInterrupted = false;
    // A callback left from the earlier visit would otherwise run in this one.
    doSomethingFinishedCallBack = {};
    Dress(NpcModel->MetaData);

    timer1.Stop();
    timer2.Stop();
    timer1 = engine::Every(*this, 0.5s, [this] { RefreshMoveStatus(); });
    timer2 = engine::Every(*this, 0.5s, 0.1s, [this] { RefreshDoSomethingStatus(); });
    MoveToCurrentDestination();
}

// More than a getter: at the end of the route it reports the visit as complete and destroys the
// object. Callers must stop at once when they get null.
const NPCModel::PurposeModel* NPCPresenter::CurrentPurposeModel()
{
    const auto* stop = NpcModel->CurrentPurposeModel();
    if (!stop) {
        // Without this the move check could come here again and report the same visit twice.
        timer1.Stop();
        NPCManager::Instance().NPCMissionComplete(*NpcModel, nullptr);
        engine::Destroy(&Self());
    }
    return stop;
}

void NPCPresenter::MoveToCurrentDestination()
{
    const auto* stop = CurrentPurposeModel();
    // `Done` moves the route on by one stop, so the loop ends at the first stop that is present or
    // at the end of the route. Stops passed over are not counted in `visitCount`.
    for (; stop && !IsInThePark(*stop); stop = CurrentPurposeModel())
        NpcModel->ChangeStatus(Status::Done);
    if (!stop)
        return;
    ++visitCount;
    NpcModel->ChangeStatus(Status::Move);
    WalkTo(stop->Destination.Position);
}

void NPCPresenter::WalkTo(engine::Vec3 point)
{
    SetAgentIsStopped(false);
    SetAgentDestination(point);
    PlayAnim(AnimationState::Walk);
}

void NPCPresenter::RefreshMoveStatus()
{
    if (NpcModel->CurrentPurposeStatus != Status::Move || isInterrupted)
        return;
    const auto* stop = CurrentPurposeModel();
    if (!stop || engine::SqrDistance(Self().Position(), stop->Destination.Position) > ArrivalThreshold(*stop))
        return;
    SetAgentIsStopped(true);
    if (stop->Purpose == Purpose::Over)
        Depart();
    else
        DoSomething(*stop);
}

// The status changes before the hand-over, so the move check does not take the same arrival twice
// and the activity check can begin its work.
void NPCPresenter::DoSomething(const NPCModel::PurposeModel& stop)
{
    NpcModel->ChangeStatus(Status::DoSomething);
    if (stop.Purpose == Purpose::CheckIn)
        ConsFunctions().TicketGateManager().NPCGoToMostSuitableWicket(*this);
    else if (stop.Purpose == Purpose::Leave)
        TicketGateManager::OnNPCNeedExit(*this);
    else if (!TryJoinLine(stop.Destination.Name))
        GoToNextDestinationWithAngryAnim();
}

// Looks for the id among nests, then rides, then shops. False means that no line has that id or
// that the line did not take the visitor; either way it leaves angrily.
bool NPCPresenter::TryJoinLine(const std::string& id)
{
    auto& tour = NPCTourManager::Instance();
    if (auto* spots = tour.FindSightseeingSpots(id))
        return spots->NPCEnterSightseeingSpots(*this);
    if (auto* rideLine = tour.FindEntertainmentQueue(id))
        return rideLine->Enqueue(*this);
    auto* shopLine = tour.FindShopQueue(id);
    return shopLine && shopLine->Enqueue(*this);
}

void NPCPresenter::Depart()
{
    // The visitor has arrived for the last time, so neither check may start anything more while it
    // waits for the ship.
    timer1.Stop();
    timer2.Stop();
    // At level 5 it just idles; from level 6 on it pays.
    const bool pays = Hub().levelManager().Level() >= WHARF_FARE_LEVEL;
    PlayAnim(pays ? AnimationState::Pay : AnimationState::Idle);
    if (pays) {
        // The callback holds the model itself rather than the presenter, so the payment still has
        // its payer if this object goes first.
        NpcDropMoneyPresenter->PlayOnce(
            0.5s, [payer = NpcModel] { ConsFunctions().WharfManager().DealNpcPaid(*payer, payer->WharfTag); });
    }
    const auto board = [this] { NPCManager::Instance().NPCMissionComplete(*NpcModel, &Self()); };
    // `board` uses this presenter, so it is bound to the presenter's life.
    NPCManager::NPCLeaveWithShip(*NpcModel, engine::WhileAlive(*this, board));
}

void NPCPresenter::ShowAnger()
{
    PlayAnim(AnimationState::Angry);
    NpcUIPresenter->ShowExpression(AnimationState::Angry);
}

void NPCPresenter::GoToNextDestinationWithAngryAnim()
{
    ShowAnger();
    // During these two seconds the status stays `DoSomething`, which keeps the move check from
    // acting. `Done` then makes the next stop current.
    engine::After(*this, 2s, [this] {
        NpcModel->ChangeStatus(Status::Done);
        MoveToCurrentDestination();
    });
}

// Only one point and callback are kept, so a second call replaces the first. This does not start
// the walk; the caller has to do that.
void NPCPresenter::SetDoSomethingFinishedMoving(engine::Vec3 point, std::function<void(NPCPresenter&)> callback)
{
    doSomethingJudgePosition = point;
    doSomethingFinishedCallBack = std::move(callback);
}

void NPCPresenter::RefreshDoSomethingStatus()
{
    if (!doSomethingFinishedCallBack || NpcModel->CurrentPurposeStatus != Status::DoSomething ||
        engine::SqrDistance(Self().Position(), doSomethingJudgePosition) > CLOSE)
        return;
    SetAgentIsStopped(true);
    // The callback is taken out before it runs, so that it can set the next point and callback
    // itself. Clearing afterwards would wipe those out.
    std::exchange(doSomethingFinishedCallBack, {})(*this);
}

void NPCPresenter::SetIsInterrupted(bool interrupted)
{
    // Letting go of a visitor with a task only clears the flag: its agent and animation stay as
    // the task has set them.
    if (!Self().IsActive() || (!interrupted && IsTaskNPC)) {
        isInterrupted = false;
        return;
    }
    // The animation is changed only when the state does, so repeated calls don't restart it.
    if (interrupted != isInterrupted)
        PlayAnim(interrupted ? AnimationState::Idle : AnimationState::Walk);
    SetAgentIsStopped(interrupted);
    isInterrupted = interrupted;
}

void NPCPresenter::PlayAnim(AnimationState state)
{
    if (isDestroying || !animator || !Self().IsActive())
        return;
    animator->SetInteger("state", static_cast<int>(state));
    // The walk is played in proportion to the top speed: at 7 it runs at 3, and other animations
    // run at 1. The speed is read only here, so a later `SetAgentMaxSpeed` shows from the next
    // call on.
    animator->speed = state == AnimationState::Walk ? Agent->NormalMaxSpeed * 3 / 7 : 1;
}

void NPCPresenter::PlayPaySound()
{
    if (!AnimationAudioSource || !PayAudioClip)
        return;
    // `DisableAnimationAudioSource` may have switched the object off, and the sound needs it on.
    AnimationAudioSource->Self().SetActive(true);
    AnimationAudioSource->PlayOneShot(PayAudioClip);
}

void NPCPresenter::DisableAnimationAudioSource()
{
    AnimationAudioSource->Self().SetActive(false);
}

void NPCPresenter::PlayLeaveGateExpression()
{
    if (GameHelper::random().Next(10) != 0)
        return;
    // Two of the stops set out for are left out, and 60% of the rest must have served it. With 8
    // stops that is 6 * 0.6 = 3.6, so 4 are enough and 3 are not. With 2 or fewer it is content
    // even if unserved.
    const bool content = (visitCount - 2) * 0.6 <= visitedCount;
    NpcUIPresenter->ShowExpression(content ? AnimationState::thumbnsUp : AnimationState::thumbnsDown);
}

void NPCPresenter::MaybeCheer()
{
    // The second roll picks evenly, so each face comes up once in 20 calls.
    if (GameHelper::random().Next(10) == 0)
        NpcUIPresenter->ShowExpression(GameHelper::random().Next(2) == 0 ? AnimationState::happy : AnimationState::xd);
}
