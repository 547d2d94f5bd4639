#pragma once

/// A line or a group of viewing spots. All are updated together, twice a second, in the order they were made.
class INPCQueueTimer : public engine::Owner {
public:
    INPCQueueTimer(const INPCQueueTimer&) = delete;
    INPCQueueTimer& operator=(const INPCQueueTimer&) = delete;
    virtual ~INPCQueueTimer() = default;

    virtual void UpdateQueue() = 0;

protected:
    INPCQueueTimer();
};
