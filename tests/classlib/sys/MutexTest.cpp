#include "classlib/sys/Mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Two threads hand a turn back and forth many times; a lost wake-up hangs it
// and a wake without the turn is caught by the predicate.
TEST(Mutex, TwoThreadsHandATurnBackAndForth) {
    cl::Mutex mutex;
    cl::ConditionVariable turned;
    int turn = 0;
    int handed = 0;
    constexpr int kRounds = 2000;
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i) {
            std::unique_lock lock(mutex);
            turned.wait(lock, [&] { return turn == 1; });
            ++handed;
            turn = 0;
            turned.notify_all();
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        std::unique_lock lock(mutex);
        turn = 1;
        turned.notify_all();
        turned.wait(lock, [&] { return turn == 0; });
    }
    other.join();
    EXPECT_EQ(handed, kRounds);
}

// Many threads add under the lock; none of their additions is lost.
TEST(Mutex, AdditionsUnderTheLockAreNotLost) {
    cl::Mutex mutex;
    long total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                std::lock_guard lock(mutex);
                ++total;
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(total, 4 * 20000);
}

TEST(Mutex, TryLockFailsWhileAnotherThreadHoldsIt) {
    cl::Mutex mutex;
    std::unique_lock held(mutex);
    bool taken = true;
    std::thread([&] { taken = mutex.try_lock(); }).join();
    EXPECT_FALSE(taken);
    held.unlock();
    std::thread([&] {
        taken = mutex.try_lock();
        if (taken) mutex.unlock();
    }).join();
    EXPECT_TRUE(taken);
}

// notify_all wakes every waiter, each of which holds the lock again on waking.
TEST(Mutex, NotifyAllWakesEveryWaiter) {
    cl::Mutex mutex;
    cl::ConditionVariable go;
    bool open = false;
    int waiting = 0;
    std::atomic<int> woken{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 5; ++t)
        threads.emplace_back([&] {
            std::unique_lock lock(mutex);
            ++waiting;
            go.notify_all();
            go.wait(lock, [&] { return open; });
            ++woken;
        });
    {
        std::unique_lock lock(mutex);
        go.wait(lock, [&] { return waiting == 5; });
        open = true;
    }
    go.notify_all();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(woken, 5);
}

} // namespace
