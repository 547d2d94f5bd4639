#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

/// A queue for handing items from one thread to another: a reader waits while it is empty.
template <class T>
class BlockingQueue {
public:
    void Enqueue(T item)
    {
        {
            const std::scoped_lock lock(mutex);
            items.push_back(std::move(item));
        }
        present.notify_one();
    }

    /// Waits for an item.
    T Dequeue()
    {
        std::unique_lock lock(mutex);
        present.wait(lock, [this] { return !items.empty(); });
        T item = std::move(items.front());
        items.pop_front();
        return item;
    }

    std::size_t Count() const
    {
        const std::scoped_lock lock(mutex);
        return items.size();
    }

private:
    mutable std::mutex mutex;
    std::condition_variable present;
    std::deque<T> items;
};
