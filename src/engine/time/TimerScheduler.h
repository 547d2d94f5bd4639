#pragma once

#include "engine/time/Timer.h"

namespace engine {

struct detail::TimerState {
    Lifetime owner;
    std::function<void(Tick&)> action;
    Tick tick;
    /// Zero for a timer that fires once.
    Seconds period{};

    bool IsRunning() const { return !tick.stopped && owner.IsAlive(); }
    void Fire();
};

/// Holds the timers and fires those that are due.
class TimerScheduler {
public:
    enum Stream { Frame, LateFrame, Step, STREAM_COUNT };

    Timer Schedule(const Owner& owner, Seconds delay, Seconds period, TickAction action);
    Timer Join(Stream stream, const Owner& owner, TickAction action);

    void FireDue();
    void Fire(Stream stream);
    std::size_t RunningCount() const;
    void Clear();

private:
    using State = std::shared_ptr<detail::TimerState>;

    struct Entry {
        Seconds due;
        /// Timers that are due together fire in the order they were made.
        std::uint64_t order;
        State timer;

        bool operator<(const Entry& other) const { return std::tie(due, order) > std::tie(other.due, other.order); }
    };

    void Push(Entry entry);

    /// A heap with the earliest on top.
    std::vector<Entry> queue;
    std::vector<Entry> incoming;
    std::vector<State> streams[STREAM_COUNT];
    std::uint64_t nextOrder = 0;
};

} // namespace engine
