/*
 * One shared manager holds a single event that its timer fires; each line adds its own UpdateQueue
 * to that event from the base constructor.
 */
#include "visitors/lines/INPCQueueTimer.h"

#include "engine/base/Single.h"

namespace {

class NPCQueueTimerManager : public engine::Owner {
public:
    NPCQueueTimerManager()
    {
        engine::Every(*this, 0s, 0.5s, [this] { npcQueues(); });
    }

    void AddQueue(INPCQueueTimer& queue)
    {
        npcQueues.Add(queue, [&queue] { queue.UpdateQueue(); });
    }

private:
    engine::Event<> npcQueues;
};

} // namespace

INPCQueueTimer::INPCQueueTimer()
{
    engine::Single<NPCQueueTimerManager>().AddQueue(*this);
}
