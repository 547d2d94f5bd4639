#pragma once

#include "engine/time/Task.h"

namespace engine {

/// Keeps the coroutines that are under way, and resumes those whose wait is over.
class TaskScheduler {
public:
    void Add(std::shared_ptr<detail::TaskState> task) { tasks.push_back(std::move(task)); }
    void Poll();
    /// Destroys every coroutine without resuming any.
    void Clear();

private:
    std::vector<std::shared_ptr<detail::TaskState>> tasks;
};

} // namespace engine
