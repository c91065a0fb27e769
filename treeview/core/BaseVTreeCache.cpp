// The position cache: every 2000th visible node with the top of its row,
// built on the worker thread and searched by the node lookups. The build
// reads node links and stored heights only; state changes and anything that
// touches the window happen on the tree's own thread.
#include "treeview/core/TBaseVTree.h"

#include "treeview/core/VTWorkerThread.h"

#include <cstdint>

namespace tv {

namespace {

constexpr std::uint32_t CacheThreshold = 2000;

TVTreeStates StatesOf(std::uint32_t bits) {
    TVTreeStates states;
    if (bits & 1) states.Include(tsStopValidation);
    if (bits & 2) states.Include(tsUseCache);
    if (bits & 4) states.Include(tsValidating);
    if (bits & 8) states.Include(tsValidationNeeded);
    return states;
}

} // namespace

bool TBaseVTree::BuildPositionCache() {
    if (CacheBuildStopped()) return false;
    if (startIndex_ == 0) positionCache_.clear();
    if (visibleCount_ <= CacheThreshold) return false;
    const std::size_t count = (visibleCount_ + CacheThreshold - 1) / CacheThreshold;
    positionCache_.resize(count);
    if (startIndex_ > count) startIndex_ = static_cast<std::uint32_t>(count);
    std::size_t index = 0;
    PVNode node = nullptr;
    std::uint64_t top = 0;
    if (startIndex_ > 0 && positionCache_[startIndex_ - 1].Node != nullptr) {
        index = startIndex_ - 1;
        node = positionCache_[index].Node;
        top = positionCache_[index].AbsoluteTop;
    } else {
        node = GetFirstVisibleNoInit(nullptr, true);
    }
    PVNode first = node;
    PVNode last = nullptr;
    std::uint64_t lastTop = 0;
    std::uint32_t counter = 0;
    bool stopped = false;
    while (node != nullptr) {
        if (CacheBuildStopped()) {
            stopped = true;
            break;
        }
        if (counter % CacheThreshold == 0) positionCache_[index++] = {node, static_cast<std::uint32_t>(top)};
        last = node;
        lastTop = top;
        // Stored heights only: measuring would fire events on this thread.
        top += node->NodeHeight;
        ++counter;
        if (index == count) break;
        node = GetNextVisibleNoInit(node, true);
    }
    if (!stopped && index < count && last != nullptr) {
        // Fewer visible nodes than counted: the last entry marks the end.
        positionCache_.resize(index + 1);
        positionCache_[index] = {last, static_cast<std::uint32_t>(lastTop + last->NodeHeight)};
    }
    return !stopped && last != first;
}

PVNode TBaseVTree::FindCacheEntryForNode(PVNode node, std::uint32_t& top) const {
    std::int64_t low = 0;
    std::int64_t high = static_cast<std::int64_t>(positionCache_.size()) - 1;
    while (low <= high) {
        const std::int64_t middle = (low + high) / 2;
        if (ComparePositions(positionCache_[static_cast<std::size_t>(middle)].Node, node) > 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    if (low == 0) {
        top = 0;
        return nullptr;
    }
    const TCacheEntry& entry = positionCache_[static_cast<std::size_t>(low - 1)];
    top = entry.AbsoluteTop;
    return entry.Node;
}

PVNode TBaseVTree::FindCacheEntryForTop(std::uint32_t position, std::uint32_t& top) const {
    std::int64_t low = 0;
    std::int64_t high = static_cast<std::int64_t>(positionCache_.size()) - 1;
    while (low <= high) {
        const std::int64_t middle = (low + high) / 2;
        if (position < positionCache_[static_cast<std::size_t>(middle)].AbsoluteTop)
            high = middle - 1;
        else
            low = middle + 1;
    }
    if (low == 0) {
        top = 0;
        return nullptr;
    }
    const TCacheEntry& entry = positionCache_[static_cast<std::size_t>(low - 1)];
    top = entry.AbsoluteTop;
    return entry.Node;
}

void TBaseVTree::MarkCacheInvalid() {
    DoStateChange({tsValidationNeeded}, {tsUseCache});
}

void TBaseVTree::StopCacheValidation() {
    DoStateChange({tsStopValidation}, {tsUseCache});
    TWorkerThread* worker = TWorkerThread::Instance();
    if (worker == nullptr) return;
    const bool wasValidating = states_.Contains(tsValidating);
    // Returns only when the worker has let go of this tree, so the node links
    // may change afterwards.
    worker->RemoveTree(*this);
    if (wasValidating) DoStateChange({tsValidationNeeded});
}

void TBaseVTree::EndCacheWork() {
    if (cacheWorkEnded_) return;
    cacheWorkEnded_ = true;
    // Not the override: a derived class's may already be going.
    TBaseVTree::StopCacheValidation();
}

void TBaseVTree::QueueCacheValidation() {
    StopCacheValidation();
    if (cacheWorkEnded_) return;
    startIndex_ = 0;
    // The worker must not walk a child list a sort has taken apart; the sort
    // queues the tree itself once the list is whole.
    if (!states_.Contains(tsValidationNeeded) || sortingDepth_ > 0) return;
    // The worker hands a tree its states through the window's thread: a
    // tree without a window could not take the cache, and nothing would
    // order the worker's reads before the tree's next writes. The build
    // waits for the window (TreeWindowCreated).
    if (!HandleAllocated()) return;
    if (TWorkerThread* worker = TWorkerThread::Instance()) {
        worker->AddTree(*this);
        worker->Signal();
    }
}

void TBaseVTree::TreeStatesArrived(std::uint32_t enter, std::uint32_t leave) {
    const TVTreeStates entering = StatesOf(enter);
    DoStateChange(entering, StatesOf(leave));
    // With measured heights the range may differ from what the scroll bars show.
    if (entering.Contains(tsUseCache) && options_->MiscOptions().Contains(toVariableNodeHeight)) UpdateScrollBars(true);
}

} // namespace tv
