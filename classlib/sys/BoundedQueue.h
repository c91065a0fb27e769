// A queue of at most a fixed number of items that threads hand work over
// through: a push waits for room, a pop for an item. Closing it lets the items
// in it still be taken and then tells every taker there are no more;
// cancelling it, as when the work has failed, drops what it holds and wakes
// every thread waiting on it at once. Its lock and conditions are the house's
// own (classlib/sys/Mutex.h), the system's slim ones on Windows.
#pragma once

#include "classlib/sys/Mutex.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace cl {

template <class T>
class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}
    BoundedQueue(const BoundedQueue&) = delete;
    BoundedQueue& operator=(const BoundedQueue&) = delete;

    // Waits for room and adds item; false, and the item not taken, once the
    // queue is closed or cancelled.
    bool Push(T item) {
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            room_.wait(lock, [this] { return ended() || items_.size() < capacity_; });
            --waiting_;
            if (ended()) return false;
            items_.push_back(std::move(item));
        }
        filled_.notify_one();
        return true;
    }

    // Adds item when there is room now; false otherwise, and once the queue
    // is closed or cancelled.
    bool TryPush(T item) {
        {
            std::lock_guard lock(mutex_);
            if (ended() || items_.size() >= capacity_) return false;
            items_.push_back(std::move(item));
        }
        filled_.notify_one();
        return true;
    }

    // Waits for the next item; nothing once the queue is closed and empty, or
    // cancelled.
    std::optional<T> Pop() {
        std::optional<T> item;
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            filled_.wait(lock, [this] { return cancelled_ || closed_ || !items_.empty(); });
            --waiting_;
            if (cancelled_ || items_.empty()) return std::nullopt;
            item.emplace(std::move(items_.front()));
            items_.pop_front();
        }
        room_.notify_one();
        return item;
    }

    // No more items come: pushes fail, pops take what is left and then nothing.
    void Close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        WakeAll();
    }

    // Ends the queue at once: what it holds is dropped, pushes and pops fail,
    // and every thread waiting on it wakes.
    void Cancel() {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            items_.clear();
        }
        WakeAll();
    }

    // The threads waiting in Push or Pop now, for tests.
    std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    bool ended() const { return closed_ || cancelled_; }
    void WakeAll() {
        room_.notify_all();
        filled_.notify_all();
    }

    const std::size_t capacity_;
    Mutex mutex_;
    ConditionVariable room_;
    ConditionVariable filled_;
    std::deque<T> items_;
    std::size_t waiting_ = 0;
    bool closed_ = false;
    bool cancelled_ = false;
};

} // namespace cl
