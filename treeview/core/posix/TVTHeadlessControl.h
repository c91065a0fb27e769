// The tree's control base where there is no window system: the same bounds,
// invalidation, scroll-bar, timer and state-message services as the windowed
// base, kept in memory. A test "creates the window" to make the tree behave
// as with a handle; scroll bars then hold what the tree set, and the worker's
// state messages wait in a queue until the owning thread dispatches them.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "treeview/core/VTControlTypes.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace tv {

struct TVTHeaderFont;

class TVTHeadlessControl {
public:
    TVTHeadlessControl() = default;
    virtual ~TVTHeadlessControl() = default;
    TVTHeadlessControl(const TVTHeadlessControl&) = delete;
    TVTHeadlessControl& operator=(const TVTHeadlessControl&) = delete;

    // --- bounds and window
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    int ClientWidth() const noexcept { return width_; }
    int ClientHeight() const noexcept { return height_; }
    void SetBounds(int left, int top, int width, int height);
    bool HandleAllocated() const noexcept { return handle_.load(std::memory_order_acquire); }
    // Brings the control to the state a created window would be in.
    void HandleNeeded();
    void DestroyTreeWindow();
    void RecreateTreeWindow();

    // --- loading: the bracket around reading the control's stored properties
    void BeginLoading() noexcept { loading_ = true; }
    bool IsLoading() const noexcept { return loading_; }
    // Closes the loading bracket; overrides call this first.
    virtual void Loaded() { loading_ = false; }
    // No reading order but left to right without a window system.
    bool UseRightToLeftReading() const noexcept { return false; }
    bool UseRightToLeftAlignment() const noexcept { return false; }

    // --- painting
    virtual void Invalidate() { ++invalidations_; }
    // Paints what is invalid at once: nothing to paint without a window.
    void Update() {}
    void InvalidateClientRect(const cl::TRect& rect, bool erase);
    void RedrawNow(const cl::TRect& rect) { InvalidateClientRect(rect, true); }
    void RedrawTreeFrame() {}
    void TreeFrameChanged() {}
    cl::TPoint TreeClientOffset() const { return {}; }
    // The stand-in's scroll bars take no room.
    cl::TRect TreeVerticalScrollBarRect() const { return {}; }
    int Invalidations() const noexcept { return invalidations_; }
    void SuspendTreeDrawing() { drawingSuspended_ = true; }
    void ResumeTreeDrawing() { drawingSuspended_ = false; }
    bool DrawingSuspended() const noexcept { return drawingSuspended_; }

    // --- scroll bars and scrolling
    void SetTreeScrollBar(TVTScrollBar bar, const TVTScrollBarInfo& info, bool redraw);
    void ShowTreeScrollBar(TVTScrollBar bar, bool show);
    TVTScrollBarInfo TreeScrollBarInfo(TVTScrollBar bar) const { return bars_[Index(bar)]; }
    bool TreeScrollBarVisible(TVTScrollBar bar) const { return visible_[Index(bar)]; }
    void ScrollTreeClient(int dx, int dy, const cl::TRect* clip);
    int VerticalScrollBarWidth() const noexcept { return 16; }
    int HorizontalScrollBarHeight() const noexcept { return 16; }
    // Moves a thumb as a user drag would before the tracking message arrives.
    void SetTrackPosition(TVTScrollBar bar, int pos) { bars_[Index(bar)].TrackPos = pos; }

    // --- themes: none without a window system
    bool ThemesActive() const noexcept { return false; }
    void UseExplorerTheme(bool = true) {}
    void SetTabStop(bool) {}

    // --- timers
    void SetTreeWindowTimer(int id, std::uint32_t interval) { timers_[id] = interval; }
    void KillTreeWindowTimer(int id) { timers_.erase(id); }
    bool TreeTimerRunning(int id) const { return timers_.count(id) != 0; }

    // No accessibility clients without a window system.
    void NotifyAccessible(TVTAccessibleEvent) {}

    // --- the worker's state messages
    // Any thread: hands the change to the owning thread and waits until it is
    // applied (or the window is gone).
    void SendTreeStates(std::uint32_t enter, std::uint32_t leave);
    // The owning thread: applies the changes waiting for this control.
    void DispatchTreeStates();

protected:
    // --- what the window asks of the tree
    virtual TVTWindowStyle TreeWindowStyle() { return {}; }
    virtual void TreeWindowCreating(bool) {}
    // The window's creation ended by an error: the creating state goes
    // without an event.
    virtual void TreeWindowCreationFailed() {}
    virtual void TreeWindowCreated() {}
    virtual void TreeWindowResized() {}
    virtual void TreeWindowDestroying() {}
    virtual void TreeScrolled(TVTScrollBar, int) {}
    virtual void TreeStatesArrived(std::uint32_t, std::uint32_t) {}
    virtual void TreeTimerFired(int) {}
    virtual void TreeThemeChanged() {}
    // The control's colour, font or reading order changed; the font comes as
    // the header takes it.
    virtual void TreeColorChanged() {}
    virtual void TreeFontChanged(const TVTHeaderFont&) {}
    virtual void TreeBiDiModeChanged() {}
    virtual int TreeHeaderHeight() { return 0; }
    virtual bool TreePointInHeader(cl::TPoint) { return false; }
    virtual bool TreeWantsTabs() { return false; }
    virtual void* TreeNextItem(int, void*) { return nullptr; }
    virtual bool TreeItemRect(void*, bool, cl::TRect&) { return false; }
    virtual bool TreeItemFacts(void*, TVTItemFacts&) { return false; }

private:
    struct PendingStates {
        std::uint32_t Enter;
        std::uint32_t Leave;
        std::uint64_t Ticket;
    };

    static std::size_t Index(TVTScrollBar bar) { return bar == TVTScrollBar::sbVertical ? 1 : 0; }

    int width_ = 0;
    int height_ = 0;
    bool loading_ = false;
    std::atomic<bool> handle_{false};
    int invalidations_ = 0;
    bool drawingSuspended_ = false;
    std::array<TVTScrollBarInfo, 2> bars_{};
    std::array<bool, 2> visible_{};
    std::map<int, std::uint32_t> timers_;
    std::mutex stateLock_;
    std::condition_variable stateDone_;
    std::deque<PendingStates> pending_;
    std::uint64_t nextTicket_ = 0;
    std::uint64_t doneTicket_ = 0;
};

} // namespace tv
