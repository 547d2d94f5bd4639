#pragma once

#include "visitors/lines/INPCQueueTimer.h"

#include <deque>

class NPCPresenter;

/// A waiting line in front of a wicket.
class NPCQueue : public INPCQueueTimer {
public:
    using Behavior = std::function<void(NPCPresenter&)>;

    /// The first place is nearest the wicket. The line starts as long as it has places, or as `capacity`.
    NPCQueue(std::vector<engine::Vec3> positions, engine::Vec3 wicket, int capacity = std::numeric_limits<int>::max());

    const std::vector<engine::Vec3> Positions;
    const engine::Vec3 WicketPosition;
    /// The head first.
    std::deque<engine::Ref<NPCPresenter>> NPCS;
    /// Runs once for each visitor who reaches the first place.
    Behavior NPCBehavior;

    int MaxLength() const { return maxLength; }
    /// Never more than it has places. Nobody has to leave a line that is shortened.
    void SetMaxLength(int length) { maxLength = std::min(length, static_cast<int>(Positions.size())); }
    int CurrentLength() const { return static_cast<int>(NPCS.size()); }
    int RemainingCapacity() const { return maxLength - CurrentLength(); }
    bool IsFull() const { return RemainingCapacity() <= 0; }

    /// False when it is full.
    bool Enqueue(NPCPresenter& visitor);
    /// The others move up. Null when it is empty.
    NPCPresenter* Dequeue();
    /// Half of the time, someone in the line shows impatience.
    void MaybeGrumble();
    void UpdateQueue() override;

private:
    void MoveNpcToIndex(NPCPresenter& visitor, int index);

    int maxLength = 0;
    /// The head has not been reported yet.
    bool npcCloseToEnd = false;
};
