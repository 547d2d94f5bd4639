#pragma once

#include "visitors/lines/NPCQueue.h"

/// Where visitors stand to watch a nest. Each of its completed plots opens one more group of spots.
class NPCSightseeingSpots : public INPCQueueTimer {
public:
    using Groups = std::vector<std::vector<engine::Vec3>>;

    NPCSightseeingSpots(std::string nestID, engine::Vec3 towardPoint, const Groups& groups);

    const engine::Vec3 TowardPoint;
    /// Runs once for each visitor who reaches its spot.
    NPCQueue::Behavior NPCBehavior;

    int MaxCapacity() const;
    int CurrentNPCCount() const;
    int RemainingCapacity() const { return MaxCapacity() - CurrentNPCCount(); }
    bool IsFull() const { return RemainingCapacity() <= 0; }

    /// False when it is full.
    bool NPCEnterSightseeingSpots(NPCPresenter& visitor);
    /// False when the visitor holds no spot.
    bool NPCExitSightseeingSpots(NPCPresenter& visitor);
    void UpdateQueue() override;

private:
    struct NPCSightseeingSpot {
        engine::Vec3 Position;
        int group = 0;
        engine::Ref<NPCPresenter> NPC;
        bool IsArrive = false;
    };

    static constexpr int maxCapacity = 5;

    /// The spots that are open are the first so many.
    int AvailableSpotCount() const;

    std::string nestID;
    std::vector<NPCSightseeingSpot> spots;
};
