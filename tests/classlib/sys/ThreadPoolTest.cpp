#include "classlib/sys/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Works = std::vector<std::shared_ptr<cl::ThreadPool::Work>>;

void WaitAll(const Works& works) {
    for (const auto& work : works) work->Wait();
}

// Each piece waits until all have started: queued behind each other they
// would never end, so each has had a thread of its own at once.
Works StartWaitingForEachOther(int count, std::atomic<int>& started) {
    Works works;
    for (int i = 0; i < count; ++i)
        works.push_back(cl::ThreadPool::Shared().Start([&started, count] {
            ++started;
            while (started < count) std::this_thread::yield();
        }));
    return works;
}

} // namespace

TEST(ThreadPool, WorkRunsOnAnotherThreadAndWaitReturnsOnceItHasReturned) {
    std::atomic<bool> ran{false};
    std::thread::id where;
    auto work = cl::ThreadPool::Shared().Start([&] {
        // Work that takes a while, not a wait: Wait has to outlast it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        where = std::this_thread::get_id();
        ran = true;
    });
    work->Wait();
    EXPECT_TRUE(ran);
    EXPECT_NE(where, std::this_thread::get_id());
    EXPECT_EQ(work->Failure(), nullptr);
}

TEST(ThreadPool, WhatTheWorkRaisesIsKeptForTheStarter) {
    auto work = cl::ThreadPool::Shared().Start([] { throw std::runtime_error("part failed"); });
    work->Wait();
    ASSERT_NE(work->Failure(), nullptr);
    EXPECT_THROW(std::rethrow_exception(work->Failure()), std::runtime_error);
    // The thread that raised serves again.
    std::atomic<int> started{0};
    WaitAll(StartWaitingForEachOther(1, started));
    EXPECT_EQ(started, 1);
}

TEST(ThreadPool, PiecesThatWaitForEachOtherEachHaveAThreadAndTheThreadsServeAgain) {
    std::atomic<int> started{0};
    WaitAll(StartWaitingForEachOther(6, started));
    EXPECT_EQ(started, 6);
    const std::size_t threads = cl::ThreadPool::Shared().Threads();
    EXPECT_GE(threads, 6u);
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> again{0};
        WaitAll(StartWaitingForEachOther(6, again));
        EXPECT_EQ(again, 6);
    }
    EXPECT_EQ(cl::ThreadPool::Shared().Threads(), threads);
}
