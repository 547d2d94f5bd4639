/*
 * A timer ticks every half second and drives one ride through a loop of four states, while its
 * visitors pass through two lines and four lists. Visitors at the check-in line pay in TakeFare
 * and LetThrough moves the line on; those at the building line reach OnNpcEnter, which seats them
 * or lists them as waiting. Advance turns the seated into riders and later into leavers, and
 * MoveVisitors lets those out, only during Preparing. Model, line and presenter are looked up by
 * the ride's id at each use, not kept.
 */
#include "park/rides/BaseEntertainmentManager.h"

#include "core/hub/GameCenter.h"
#include "engine/math/Random.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "park/revenue/CounterService.h"
#include "park/rides/BaseEntertainmentPresenter.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/lines/NPCCheckInQueue.h"
#include "visitors/lines/NPCTourManager.h"

namespace KRGame {
namespace {

/// Seconds.
constexpr float BASE_WAIT_FOR_RIDERS = 30;

/// Null when the list is empty, or that visitor is gone.
NPCPresenter* TakeFirst(std::deque<engine::Ref<NPCPresenter>>& visitors)
{
    if (visitors.empty())
        return nullptr;
    NPCPresenter* first = visitors.front();
    visitors.pop_front();
    return first;
}

/// Any visitor of either stage is as likely to.
void MaybeGrumble(NPCCheckInQueue& line)
{
    // With 10 in the whole line and 4 of them at the building, a draw of 0 to 3 picks the building
    // line and 4 to 9 the check-in line.
    const bool atTheRide = engine::SharedRandom().Next(line.CurrentLength()) < line.BuildingQueueCurrentLength();
    (atTheRide ? line.BuildingQueue : line.CheckInQueue).MaybeGrumble();
}

} // namespace

void BaseEntertainmentManager::Awake()
{
    // Awake may follow an earlier one, and two timers would advance the ride twice as often.
    timer.Stop();
    timer = engine::Every(*this, NPCExitInterval, [this] { Tick(); });
}

ConstructionItemModel& BaseEntertainmentManager::Model() const
{
    return Constructions().ConstructionItemModels().at(ride.ID);
}

NPCCheckInQueue& BaseEntertainmentManager::Line() const
{
    return *NPCTourManager::Instance().InitEntertainmentQueue(ride.ID);
}

float BaseEntertainmentManager::MinPreparingDeltaTime() const
{
    return Model()
        .ImpactOnTime(ConstructionItemModel::AbilityImpactType::MaxRunningInterval)
        .AppliedTo(BASE_WAIT_FOR_RIDERS);
}

float BaseEntertainmentManager::PlayAnimationSpeed() const
{
    const float stayTime = Model().StayTime();
    // An animation of 18.2 seconds and a stay of 36.4 give speed 0.5. A stay of zero or less would
    // divide badly, so it gives the normal speed.
    return stayTime > 0 ? ride.PlayAnimationNormalTotalTime / stayTime : 1;
}

void BaseEntertainmentManager::Tick()
{
    if (!Constructions().IsDisplaying(ride.ID))
        return;
    // The line gets its handlers on the first tick that finds the ride on display, and only once.
    if (!std::exchange(isQueueInitialized, true))
        InitializeQueue();
    // Advance does the work of a change itself and returns the new state; here the change is only
    // recorded, so that the next state counts its time from this tick.
    if (const EntertainmentStatus next = Advance(); next != currentEntertainmentStatus) {
        currentEntertainmentStatus = next;
        latestChangeStatusTime = engine::GameTime();
    }
    if (currentEntertainmentStatus == EntertainmentStatus::Preparing)
        MoveVisitors();
}

void BaseEntertainmentManager::InitializeQueue()
{
    // The handler below keeps its own copy of the counter, since this one ends with the function.
    // The handlers all hold this manager, which must therefore outlive their use.
    const CounterService counter{&Model(), [this] { MaybeGrumble(Line()); },
                                 [this](NPCPresenter& visitor, bool inPerson) { TakeFare(visitor, inPerson); }};
    Line().CheckInQueue.NPCBehavior = [counter](NPCPresenter& visitor) { counter.Receive(visitor); };
    Line().BuildingQueue.NPCBehavior = [this](NPCPresenter& visitor) { OnNpcEnter(visitor); };
    Model().RefreshQueue();
}

BaseEntertainmentManager::EntertainmentStatus BaseEntertainmentManager::Advance()
{
    using enum EntertainmentStatus;
    const float elapsed = engine::GameTime() - latestChangeStatusTime;
    switch (currentEntertainmentStatus) {
    case Preparing: return IsReadyToStart() ? PlayingPreparing : Preparing;
    case PlayingPreparing:
        if (elapsed <= ride.PlayingBeforeTime)
            break;
        // The exchange empties the seats for the next round. It has to come before StartPlaying,
        // which goes through the riding list.
        playingNPCPresenters = std::exchange(prepareToPlayNPCPresenters, {});
        StartPlaying();
        return Playing;
    case Playing:
        // The stay time is asked for on each tick, so a change during a run counts at once, while
        // the animation keeps the speed it started with.
        if (elapsed <= Model().StayTime())
            break;
        EndPlaying();
        return PlayingFinished;
    case PlayingFinished:
        // Otherwise the next round would measure its wait from the first rider of this one, and
        // could start with a single visitor seated.
        preparingFirstPersonEnteredTime.reset();
        if (elapsed <= ride.PlayingAfterTime)
            break;
        // Appended, not assigned: riders of an earlier run may still be in the list if the next
        // run began before they were all let out.
        std::ranges::move(std::exchange(playingNPCPresenters, {}), std::back_inserter(prepareToExitNPCPresenters));
        return Preparing;
    }
    return currentEntertainmentStatus;
}

bool BaseEntertainmentManager::IsReadyToStart()
{
    if (prepareToPlayNPCPresenters.empty())
        return false;
    // The wait starts at the first tick that finds someone seated, not at the moment he sat down.
    // A full ride does not wait at all.
    if (!preparingFirstPersonEnteredTime)
        preparingFirstPersonEnteredTime = engine::GameTime();
    return IsFull() || engine::GameTime() - *preparingFirstPersonEnteredTime > MinPreparingDeltaTime();
}

bool BaseEntertainmentManager::IsFull() const
{
    // Not a test for equality, so the ride still counts as full if its capacity drops below the
    // number already seated.
    return std::ssize(prepareToPlayNPCPresenters) >= Model().NPCCapacity();
}

void BaseEntertainmentManager::StartPlaying()
{
    for (NPCPresenter* rider : playingNPCPresenters) {
        if (rider)
            rider->Self().SetActive(false);
    }
    // Without a presenter the run goes on by its times alone, unseen.
    if (auto* presenter = Constructions().ObjManager().BaseEntertainmentPresenterForConstructionID(ride.ID))
        presenter->StartPlaying(PlayAnimationSpeed());
}

void BaseEntertainmentManager::EndPlaying() const
{
    if (auto* presenter = Constructions().ObjManager().BaseEntertainmentPresenterForConstructionID(ride.ID))
        presenter->EndPlaying();
}

void BaseEntertainmentManager::MoveVisitors()
{
    // At most one visitor enters and one leaves per tick, so six leavers take about 3 seconds. An
    // entry whose visitor is gone uses up its turn.
    if (NPCPresenter* waiting = TakeFirst(prepareToEnterNPCPresenters))
        OnNpcEnter(*waiting);
    if (NPCPresenter* rider = TakeFirst(prepareToExitNPCPresenters))
        OnNPCNeedExit(*rider);
}

void BaseEntertainmentManager::TakeFare(NPCPresenter& visitor, bool inPerson)
{
    visitor.PlayPaySound();
    // The fare is booked in the burst's callback, and he is let through only PAYING_TIME after
    // that, so the steps stay in the order pay, count, walk on.
    visitor.NpcDropMoneyPresenter->PlayOnce(CounterService::BURST_DELAY, [this, &visitor, inPerson] {
        ConsFunctions().OnNPCPayForConsID(ride.ID, *visitor.NpcModel, inPerson);
        if (OnNpcPaid)
            OnNpcPaid();
        Hub().MainMissionsManager().CountServedVisitor(ride.ID);
        engine::After(visitor, CounterService::PAYING_TIME, [this, &visitor] { LetThrough(visitor); });
    });
}

void BaseEntertainmentManager::LetThrough(NPCPresenter& visitor) const
{
    visitor.DisableAnimationAudioSource();
    Line().MoveToBuildingQueue();
    Model().OnNpcCheckInFinish();
    ++visitor.visitedCount;
    visitor.MaybeCheer();
}

void BaseEntertainmentManager::OnNpcEnter(NPCPresenter& visitor)
{
    visitor.PlayAnim(NPCPresenter::AnimationState::Idle);
    // A visitor who cannot be seated is not taken out of the line: Dequeue runs only when
    // MoveVisitors offers him a seat again and he gets it.
    if (currentEntertainmentStatus != EntertainmentStatus::Preparing || IsFull()) {
        prepareToEnterNPCPresenters.emplace_back(visitor);
        return;
    }
    prepareToPlayNPCPresenters.emplace_back(visitor);
    visitor.Self().SetActive(false);
    Line().Dequeue();
}

void BaseEntertainmentManager::OnNPCNeedExit(NPCPresenter& visitor) const
{
    // He is moved while still hidden, so that he appears at the exit and not where he vanished.
    visitor.Self().SetPosition(ride.ExitPosition).SetActive(true);
    visitor.NpcModel->ChangeStatus(NPCModel::PurposeStatus::Done);
    visitor.MoveToCurrentDestination();
}

} // namespace KRGame
