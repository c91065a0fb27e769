#include "treeview/core/VTWorkerThread.h"

#include "classlib/core/Exception.h"
#include "treeview/core/TBaseVTree.h"

#include <algorithm>
#include <memory>

namespace tv {

namespace {

// The thread and its reference count belong to the trees' thread; the lock
// keeps them sound should trees live on more than one.
std::mutex globalLock;
std::unique_ptr<TWorkerThread> worker;
std::uint32_t refCount = 0;

std::uint32_t StateBits(TVTreeStates states) {
    std::uint32_t bits = 0;
    if (states.Contains(tsStopValidation)) bits |= 1;
    if (states.Contains(tsUseCache)) bits |= 2;
    if (states.Contains(tsValidating)) bits |= 4;
    if (states.Contains(tsValidationNeeded)) bits |= 8;
    return bits;
}

} // namespace

TWorkerThread* TWorkerThread::Instance() {
    return worker.get();
}

void TWorkerThread::AcquireWorkerThread() {
    std::lock_guard lock(globalLock);
    if (!worker) worker.reset(new TWorkerThread());
    ++refCount;
}

void TWorkerThread::ReleaseWorkerThread(TBaseVTree& tree) {
    std::unique_ptr<TWorkerThread> ending;
    {
        std::lock_guard lock(globalLock);
        if (!worker) return;
        --refCount;
    }
    tree.StopCacheValidation();
    {
        std::lock_guard lock(globalLock);
        if (refCount == 0) ending = std::move(worker);
    }
    // Joining happens outside the lock: the thread may still be handing a
    // state message to a tree of this thread.
    ending.reset();
}

TWorkerThread::TWorkerThread() : thread_([this] { Execute(); }) {}

TWorkerThread::~TWorkerThread() {
    terminated_.store(true, std::memory_order_release);
    Signal();
    if (thread_.joinable()) thread_.join();
}

void TWorkerThread::AddTree(TBaseVTree& tree) {
    // A stop request of an earlier run must not cancel the new one.
    tree.DoStateChange({}, {tsStopValidation});
    std::lock_guard lock(queueLock_);
    if (std::find(waiters_.begin(), waiters_.end(), &tree) == waiters_.end()) waiters_.push_back(&tree);
}

bool TWorkerThread::IsQueued(const TBaseVTree& tree) {
    std::lock_guard lock(queueLock_);
    return std::find(waiters_.begin(), waiters_.end(), &tree) != waiters_.end();
}

void TWorkerThread::RemoveTree(TBaseVTree& tree) {
    {
        std::lock_guard lock(queueLock_);
        const auto found = std::find(waiters_.begin(), waiters_.end(), &tree);
        if (found != waiters_.end()) waiters_.erase(found);
    }
    WaitUntilTreeReleased(tree);
}

void TWorkerThread::WaitUntilTreeReleased(TBaseVTree& tree) {
    // The thread may be waiting for this thread to apply a state change.
    while (CurrentTree() == &tree) tree.DispatchTreeStates();
}

void TWorkerThread::Signal() {
    {
        std::lock_guard lock(eventLock_);
        signalled_ = true;
    }
    event_.notify_one();
}

void TWorkerThread::WaitForSignal() {
    std::unique_lock lock(eventLock_);
    event_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

void TWorkerThread::Execute() {
    for (;;) {
        WaitForSignal();
        if (terminated_.load(std::memory_order_acquire)) break;
        TBaseVTree* tree = nullptr;
        {
            std::lock_guard lock(queueLock_);
            if (!waiters_.empty()) {
                tree = waiters_.front();
                waiters_.pop_front();
                // The event resets itself: the loop must run again for the rest.
                if (!waiters_.empty()) Signal();
            }
            currentTree_.store(tree, std::memory_order_release);
        }
        if (tree != nullptr) Validate(*tree);
    }
}

void TWorkerThread::Validate(TBaseVTree& tree) {
    tree.SendTreeStates(StateBits({tsValidating}), StateBits({tsUseCache}));
    TVTreeStates enter;
    try {
        if (!tree.CacheBuildStopped() && tree.BuildPositionCache()) enter = {tsUseCache};
    } catch (...) {
        // A failed build leaves no cache; the tree keeps walking its nodes.
        tree.positionCache_.clear();
        enter = {};
    }
    TVTreeStates leave{tsStopValidation, tsValidating};
    if (enter.Contains(tsUseCache)) leave.Include(tsValidationNeeded);
    tree.SendTreeStates(StateBits(enter), StateBits(leave));
    currentTree_.store(nullptr, std::memory_order_release);
}

} // namespace tv
