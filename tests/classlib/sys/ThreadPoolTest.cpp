#include "classlib/sys/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <memory_resource>
#include <new>
#include <stdexcept>
#include <system_error>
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

// Memory that is refused while refuse is set, as a machine out of memory
// refuses it.
class RefusingMemory : public std::pmr::memory_resource {
public:
    std::atomic<bool> refuse{false};

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (refuse) throw std::bad_alloc();
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

// Starts real threads and counts them; refuses to while refuse is set, as a
// machine that can start no more threads does.
struct CountedStarts {
    std::atomic<int> started{0};
    std::atomic<bool> refuse{false};

    cl::ThreadPool::ThreadStarter Starter() {
        return [this](std::function<void()> body) {
            if (refuse) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            std::thread(std::move(body)).detach();
        };
    }
};

void ExpectServes(cl::ThreadPool& pool) {
    std::atomic<bool> ran{false};
    auto work = pool.Start([&ran] { ran = true; });
    work->Wait();
    EXPECT_TRUE(ran);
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

// A worker the pool cannot store gets no thread: a thread started first would
// serve the worker freed as the store fails. Once memory is there again the
// pool serves as before. The pool has a thread then, so it lives on.
TEST(ThreadPool, AWorkerThatCannotBeStoredStartsNoThread) {
    static RefusingMemory& memory = *new RefusingMemory();
    static CountedStarts& starts = *new CountedStarts();
    static cl::ThreadPool& pool = *new cl::ThreadPool(starts.Starter(), &memory);
    memory.refuse = true;
    EXPECT_THROW((void)pool.Start([] {}), std::bad_alloc);
    EXPECT_EQ(starts.started, 0) << "a thread was started for a worker that was not kept";
    EXPECT_EQ(pool.Threads(), 0u);
    memory.refuse = false;
    ExpectServes(pool);
    EXPECT_EQ(starts.started, 1);
    EXPECT_EQ(pool.Threads(), 1u);
}

// No thread to be had: Start raises the system's error and keeps no worker
// without a thread; once threads can be started the pool serves again.
TEST(ThreadPool, AThreadThatCannotBeStartedLeavesNoWorkerBehind) {
    static CountedStarts& starts = *new CountedStarts();
    static cl::ThreadPool& pool = *new cl::ThreadPool(starts.Starter());
    starts.refuse = true;
    EXPECT_THROW((void)pool.Start([] {}), std::system_error);
    EXPECT_EQ(pool.Threads(), 0u);
    starts.refuse = false;
    ExpectServes(pool);
    ExpectServes(pool);
    EXPECT_EQ(starts.started, 1) << "the second work is served by the first thread";
    EXPECT_EQ(pool.Threads(), 1u);
}
