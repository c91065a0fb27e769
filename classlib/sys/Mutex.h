// A lock, and a condition threads wait on under it, for work handed between
// threads many times a second. On Windows they are the system's slim lock and
// condition variable: the thread library's own wait on a semaphore, and under
// Wine each wait on a semaphore is a round trip to its server (a hand-over and
// back took 230 microseconds so, 40 with these). Used as std::mutex and
// std::condition_variable are, with std::unique_lock and std::lock_guard.
#pragma once

#include <mutex>

#ifndef _WIN32
#include <condition_variable>
#endif

namespace cl {

class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    bool try_lock();
    void unlock();

private:
    friend class ConditionVariable;
#ifdef _WIN32
    // The system's lock: one pointer, all zero when free.
    void* native_ = nullptr;
#else
    std::mutex native_;
#endif
};

class ConditionVariable {
public:
    ConditionVariable() = default;
    ConditionVariable(const ConditionVariable&) = delete;
    ConditionVariable& operator=(const ConditionVariable&) = delete;

    // Releases the lock while waiting and holds it again on waking, which may
    // happen without a notification.
    void wait(std::unique_lock<Mutex>& lock);
    template <class Ready>
    void wait(std::unique_lock<Mutex>& lock, Ready ready) {
        while (!ready()) wait(lock);
    }
    void notify_one() noexcept;
    void notify_all() noexcept;

private:
#ifdef _WIN32
    void* native_ = nullptr;
#else
    std::condition_variable native_;
#endif
};

} // namespace cl
