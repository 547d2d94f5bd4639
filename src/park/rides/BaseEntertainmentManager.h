#pragma once

#include "engine/base/Ref.h"
#include "engine/time/Timer.h"
#include "park/constructions/ConstructionItemModel.h"

class NPCCheckInQueue;
class NPCPresenter;

namespace KRGame {

/// Runs one ride: takes the fares, fills the seats, plays, and lets the riders out. Riders are hidden, not seated.
class BaseEntertainmentManager : public engine::Owner {
public:
    enum class EntertainmentStatus { Preparing, PlayingPreparing, Playing, PlayingFinished };

    /// What sets one ride apart. Positions are in the world, and times in seconds.
    struct Ride {
        std::string ID;
        engine::Vec3 EntranceStartPosition{};
        engine::Vec3 EntranceEndPosition{};
        engine::Vec3 ExitPosition{};
        /// The pauses before and after a run.
        float PlayingBeforeTime = 1;
        float PlayingAfterTime = 1;
        /// The length of its animation at speed 1.
        float PlayAnimationNormalTotalTime = 30;
    };

    static constexpr engine::Seconds NPCExitInterval = 0.5s;

    explicit BaseEntertainmentManager(Ride ride) : ride(std::move(ride)) {}

    /// After each rider's payment.
    engine::Action OnNpcPaid;

    void Awake();
    void RebornNeeded() { timer.Stop(); }

    const Ride& GetRide() const { return ride; }
    EntertainmentStatus CurrentStatus() const { return currentEntertainmentStatus; }
    int RiderCount() const { return static_cast<int>(playingNPCPresenters.size()); }
    /// The longest wait for more riders.
    float MinPreparingDeltaTime() const;
    /// Stretches one run of the animation over the stay time.
    float PlayAnimationSpeed() const;

private:
    using Visitors = std::deque<engine::Ref<NPCPresenter>>;

    ConstructionItemModel& Model() const;
    NPCCheckInQueue& Line() const;
    void Tick();
    void InitializeQueue();
    EntertainmentStatus Advance();
    bool IsReadyToStart();
    bool IsFull() const;
    void StartPlaying();
    void EndPlaying() const;
    void MoveVisitors();
    void TakeFare(NPCPresenter& visitor, bool inPerson);
    void LetThrough(NPCPresenter& visitor) const;
    void OnNpcEnter(NPCPresenter& visitor);
    void OnNPCNeedExit(NPCPresenter& visitor) const;

    Ride ride;
    EntertainmentStatus currentEntertainmentStatus = EntertainmentStatus::Preparing;
    // Game times.
    float latestChangeStatusTime = 0;
    std::optional<float> preparingFirstPersonEnteredTime;
    /// Waiting for a seat; seated; riding; waiting to be let out.
    Visitors prepareToEnterNPCPresenters;
    Visitors prepareToPlayNPCPresenters;
    Visitors playingNPCPresenters;
    Visitors prepareToExitNPCPresenters;
    bool isQueueInitialized = false;
    engine::Timer timer;
};

} // namespace KRGame
