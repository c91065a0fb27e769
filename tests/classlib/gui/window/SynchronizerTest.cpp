// Calls handed from worker threads to the user-interface thread: they run
// there, in order, with the worker waiting; a cancelled synchronizer drops the
// calls still waiting and frees their workers; a call on the user-interface
// thread itself runs at once.
#include "classlib/gui/window/services/Synchronizer.h"

#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(Synchronizer, WorkerCallsRunOnTheUserInterfaceThreadInOrder) {
    wintest::App();
    cl::Synchronizer synchronizer;
    std::vector<int> order;
    std::vector<DWORD> threads;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            const bool ran = synchronizer.Synchronize([&, i] {
                order.push_back(i);
                threads.push_back(::GetCurrentThreadId());
            });
            EXPECT_TRUE(ran);
            // The worker waited: the call has run when Synchronize returns.
            EXPECT_EQ(order.size(), static_cast<std::size_t>(i + 1));
        }
        done = true;
    });
    EXPECT_TRUE(wintest::PumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (DWORD thread : threads) EXPECT_EQ(thread, ::GetCurrentThreadId());
}

TEST(Synchronizer, CancelDropsWaitingCallsAndFreesTheirWorker) {
    wintest::App();
    cl::Synchronizer synchronizer;
    std::atomic<int> answer{-1};
    bool called = false;
    wintest::App().ProcessMessages();
    std::thread worker([&] { answer = synchronizer.Synchronize([&] { called = true; }) ? 1 : 0; });
    // Until the worker has handed its call over; no message is handled
    // meanwhile, so the call is still waiting.
    EXPECT_TRUE(wintest::WaitUntilPosted());
    synchronizer.Cancel();
    worker.join();
    wintest::App().ProcessMessages();
    EXPECT_EQ(answer.load(), 0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(synchronizer.Synchronize([&] { called = true; }));
    EXPECT_FALSE(called);
}

TEST(Synchronizer, CallFromTheUserInterfaceThreadRunsAtOnce) {
    wintest::App();
    cl::Synchronizer synchronizer;
    bool called = false;
    EXPECT_TRUE(synchronizer.Synchronize([&] { called = true; }));
    EXPECT_TRUE(called);
}

} // namespace
