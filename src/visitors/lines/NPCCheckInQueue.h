#pragma once

#include "visitors/lines/NPCQueue.h"

/// A ride's line: first to its wicket, then on to the ride. The first stage's capacity holds for both together.
class NPCCheckInQueue {
public:
    NPCCheckInQueue(std::vector<engine::Vec3> ridePlaces, std::vector<engine::Vec3> checkInPlaces, engine::Vec3 ride,
                    engine::Vec3 wicket)
        : BuildingQueue(std::move(ridePlaces), ride), CheckInQueue(std::move(checkInPlaces), wicket)
    {}

    NPCQueue BuildingQueue;
    NPCQueue CheckInQueue;
    /// For a visitor who reaches the wicket, and for one who reaches the ride.
    NPCQueue::Behavior& NPCCheckInBehavior = CheckInQueue.NPCBehavior;
    NPCQueue::Behavior& NPCBehavior = BuildingQueue.NPCBehavior;

    int MaxLength() const { return CheckInQueue.MaxLength(); }
    void SetMaxLength(int length) { CheckInQueue.SetMaxLength(length); }
    int CheckInQueueCurrentLength() const { return CheckInQueue.CurrentLength(); }
    int BuildingQueueCurrentLength() const { return BuildingQueue.CurrentLength(); }
    int CurrentLength() const { return CheckInQueueCurrentLength() + BuildingQueueCurrentLength(); }
    int RemainingCapacity() const { return MaxLength() - CurrentLength(); }
    bool IsFull() const { return RemainingCapacity() <= 0; }

    /// False when it is full.
    bool Enqueue(NPCPresenter& visitor) { return !IsFull() && CheckInQueue.Enqueue(visitor); }
    /// The visitor at the wicket has checked in.
    void MoveToBuildingQueue()
    {
        if (NPCPresenter* visitor = CheckInQueue.Dequeue())
            BuildingQueue.Enqueue(*visitor);
    }
    /// The next to board, or null.
    NPCPresenter* Dequeue() { return BuildingQueue.Dequeue(); }
};
