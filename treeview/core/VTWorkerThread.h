// The one background thread of the process that builds the position caches
// of trees. Every tree holds a reference from construction to destruction;
// the thread exists while one tree does. A tree queues itself; the thread
// takes the trees one at a time, and everything that touches a tree's states
// or window it asks of the tree's own thread through the control's
// synchronous state message. The thread never touches a window itself.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace tv {

class TBaseVTree;

class TWorkerThread {
public:
    // The tree constructor takes a reference, starting the thread when none runs.
    static void AcquireWorkerThread();
    // The tree destructor drops its reference; the last one ends the thread.
    static void ReleaseWorkerThread(TBaseVTree& tree);
    // The running thread, or nullptr.
    static TWorkerThread* Instance();

    TWorkerThread(const TWorkerThread&) = delete;
    TWorkerThread& operator=(const TWorkerThread&) = delete;
    ~TWorkerThread();

    TBaseVTree* CurrentTree() const { return currentTree_.load(std::memory_order_acquire); }
    // Queues the tree once; the caller signals the thread afterwards.
    void AddTree(TBaseVTree& tree);
    bool IsQueued(const TBaseVTree& tree);
    // Takes the tree off the queue and returns when the thread has let go of it.
    void RemoveTree(TBaseVTree& tree);
    void WaitUntilTreeReleased(TBaseVTree& tree);
    void Signal();

private:
    TWorkerThread();
    void Execute();
    void WaitForSignal();
    void Validate(TBaseVTree& tree);

    std::atomic<TBaseVTree*> currentTree_{nullptr};
    std::atomic<bool> terminated_{false};
    std::mutex queueLock_;
    std::deque<TBaseVTree*> waiters_;
    std::mutex eventLock_;
    std::condition_variable event_;
    bool signalled_ = false;
    std::thread thread_;
};

} // namespace tv
