/*
 * Keeps in memory what a window would hold and reports creation, resizing and destruction through
 * the tree's virtual methods. A state change travels from a sending thread through the pending
 * queue to the owning thread. Numbered tickets tell the sender when its change is done: it sleeps
 * until a dispatch or the window's destruction reaches its ticket. One lock guards queue and
 * tickets.
 */
#include "treeview/core/posix/TVTHeadlessControl.h"

#include <algorithm>

namespace tv {

void TVTHeadlessControl::SetBounds(int, int, int width, int height) {
    const bool changed = width != width_ || height != height_;
    width_ = width;
    height_ = height;
    if (changed && HandleAllocated()) TreeWindowResized();
}

void TVTHeadlessControl::HandleNeeded() {
    if (HandleAllocated()) return;
    TreeWindowCreating(true);
    handle_.store(true, std::memory_order_release);
    TreeWindowCreating(false);
    TreeWindowCreated();
}

void TVTHeadlessControl::DestroyTreeWindow() {
    if (!HandleAllocated()) return;
    TreeWindowDestroying();
    {
        // Clearing the handle under the lock leaves no gap: a sender either sees it gone or has
        // its ticket released here.
        std::lock_guard lock(stateLock_);
        handle_.store(false, std::memory_order_release);
        doneTicket_ = nextTicket_;
        pending_.clear();
    }
    stateDone_.notify_all();
}

void TVTHeadlessControl::RecreateTreeWindow() {
    if (!HandleAllocated()) return;
    DestroyTreeWindow();
    HandleNeeded();
}

void TVTHeadlessControl::InvalidateClientRect(const cl::TRect&, bool) {
    ++invalidations_;
}

void TVTHeadlessControl::SetTreeScrollBar(TVTScrollBar bar, const TVTScrollBarInfo& info, bool) {
    // The platform keeps the position within the range less one page.
    TVTScrollBarInfo stored = info;
    // With Min 0, Max 99 and Page 10 the highest position is 90, so 95 is stored as 90; a page
    // larger than the range yields Min.
    const std::int32_t highest = std::max(info.Min, info.Max - std::max(info.Page - 1, 0));
    stored.Pos = std::clamp(info.Pos, info.Min, highest);
    stored.TrackPos = stored.Pos;
    bars_[Index(bar)] = stored;
}

void TVTHeadlessControl::ShowTreeScrollBar(TVTScrollBar bar, bool show) {
    visible_[Index(bar)] = show;
}

void TVTHeadlessControl::ScrollTreeClient(int, int, const cl::TRect*) {
    ++invalidations_;
}

// Not for the owning thread, which would wait for its own dispatch.
void TVTHeadlessControl::SendTreeStates(std::uint32_t enter, std::uint32_t leave) {
    std::unique_lock lock(stateLock_);
    if (!handle_.load(std::memory_order_acquire)) return;
    const std::uint64_t ticket = ++nextTicket_;
    pending_.push_back({enter, leave, ticket});
    stateDone_.wait(lock, [&] { return doneTicket_ >= ticket; });
}

void TVTHeadlessControl::DispatchTreeStates() {
    std::deque<PendingStates> batch;
    {
        std::lock_guard lock(stateLock_);
        batch.swap(pending_);
    }
    if (batch.empty()) return;
    // The senders are released also when applying a change raises.
    struct Release {
        TVTHeadlessControl& control;
        std::uint64_t ticket;
        ~Release() {
            {
                std::lock_guard lock(control.stateLock_);
                // Destroying the window during the batch may already have advanced the count,
                // which must not fall back.
                control.doneTicket_ = std::max(control.doneTicket_, ticket);
            }
            control.stateDone_.notify_all();
        }
    } release{*this, batch.back().Ticket};
    for (const PendingStates& states : batch) TreeStatesArrived(states.Enter, states.Leave);
}

} // namespace tv
