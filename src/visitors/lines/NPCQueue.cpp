/*
 * Walks visitors to numbered places and reports the head once it has arrived. Enqueue and Dequeue
 * only send visitors walking; arrival is noticed later, in UpdateQueue. The two halves meet in
 * npcCloseToEnd, which MoveNpcToIndex sets for each new head and UpdateQueue clears on reporting
 * it.
 */
#include "visitors/lines/NPCQueue.h"

#include "core/helpers/GameHelper.h"
#include "visitors/actor/NPCUIPresenter.h"

using Anim = NPCPresenter::AnimationState;

NPCQueue::NPCQueue(std::vector<engine::Vec3> positions, engine::Vec3 wicket, int capacity)
    : Positions(std::move(positions)), WicketPosition(wicket)
{
    SetMaxLength(capacity);
}

bool NPCQueue::Enqueue(NPCPresenter& visitor)
{
    if (IsFull())
        return false;
    NPCS.emplace_back(visitor);
    // The index stays within Positions, because maxLength never exceeds the number of places.
    MoveNpcToIndex(visitor, CurrentLength() - 1);
    return true;
}

NPCPresenter* NPCQueue::Dequeue()
{
    if (NPCS.empty())
        return nullptr;
    NPCPresenter* head = NPCS.front();
    NPCS.pop_front();
    // Whoever moves up to place 0 also sets npcCloseToEnd again, so the new head gets its own
    // report.
    for (int index = 0; index < CurrentLength(); ++index)
        MoveNpcToIndex(*NPCS[index], index);
    return head;
}

void NPCQueue::MoveNpcToIndex(NPCPresenter& visitor, int index)
{
    visitor.WalkTo(Positions[index]);
    if (index == 0)
        npcCloseToEnd = true;
}

void NPCQueue::MaybeGrumble()
{
    constexpr Anim GRUMBLES[] = {Anim::Angry, Anim::mad, Anim::sleep};
    auto& random = KRGame::GameHelper::random();
    if (NPCS.empty() || random.Next(2) != 0)
        return;
    NPCPresenter& visitor = *NPCS[random.Next(CurrentLength())];
    visitor.NpcUIPresenter->ShowExpression(GRUMBLES[random.Next(std::size(GRUMBLES))]);
}

void NPCQueue::UpdateQueue()
{
    std::erase_if(NPCS, [](const auto& visitor) { return !visitor; });
    for (int index = 0; index < CurrentLength(); ++index) {
        NPCPresenter& visitor = *NPCS[index];
        if (!visitor.Agent->ReachedDestination())
            continue;
        engine::TurnToFace(visitor.Self(), index == 0 ? WicketPosition : Positions[index - 1], 0.5s, true);
        // What the head does after it has arrived is up to whoever serves it.
        if (index > 0 || npcCloseToEnd)
            visitor.PlayAnim(Anim::Idle);
    }
    if (npcCloseToEnd && !NPCS.empty() && NPCS.front()->Agent->ReachedDestination()) {
        // Cleared before the call, because NPCBehavior may dequeue the head, which sets the flag
        // for the next one; clearing it afterwards would lose that report.
        npcCloseToEnd = false;
        if (NPCBehavior)
            NPCBehavior(*NPCS.front());
    }
}
