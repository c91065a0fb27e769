// The tree's control base on Windows: a custom control of the class library
// whose window messages become the tree's portable hooks, and which offers the
// tree the platform services it needs (scroll bars, scrolling, timers,
// invalidation, the worker's synchronous state message) and the image lists
// the application lends it. It knows nothing of nodes; the tree above it
// answers the hooks.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/gui/graphics/ImageListReference.h"
#include "classlib/gui/window/TCustomControl.h"
#include "treeview/core/VTControlTypes.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>

struct IAccessible;

namespace tv {

struct TVTHeaderFont;

class TVTWindowControl : public cl::TCustomControl {
    CL_CLASS(TVTWindowControl, cl::TCustomControl)
public:
    explicit TVTWindowControl(cl::TComponent* owner = nullptr);
    ~TVTWindowControl() override;

    void WndProc(cl::TMessage& message) override;

    void DestroyTreeWindow();
    void RecreateTreeWindow() { RecreateWnd(); }

    // --- painting
    void InvalidateClientRect(const cl::TRect& rect, bool erase);
    void RedrawNow(const cl::TRect& rect);
    void RedrawTreeFrame();
    // Asks the platform to measure the non-client area again.
    void TreeFrameChanged();
    // Left and top: where the client area starts inside the window.
    cl::TPoint TreeClientOffset();
    // Where the vertical scroll bar shows, in window coordinates; empty when
    // it does not.
    cl::TRect TreeVerticalScrollBarRect();
    // Drawing is suspended while the tree updates; resuming only follows a
    // suspension, so that a hidden window is never shown by it.
    void SuspendTreeDrawing();
    void ResumeTreeDrawing();

    // --- scroll bars and scrolling
    void SetTreeScrollBar(TVTScrollBar bar, const TVTScrollBarInfo& info, bool redraw);
    void ShowTreeScrollBar(TVTScrollBar bar, bool show);
    TVTScrollBarInfo TreeScrollBarInfo(TVTScrollBar bar);
    bool TreeScrollBarVisible(TVTScrollBar bar);
    void ScrollTreeClient(int dx, int dy, const cl::TRect* clip);
    int VerticalScrollBarWidth() const { return ::GetSystemMetrics(SM_CXVSCROLL); }
    int HorizontalScrollBarHeight() const { return ::GetSystemMetrics(SM_CYHSCROLL); }

    // --- themes
    bool ThemesActive() const;
    // The explorer look of the system's controls for the window, or (false)
    // the default look again.
    void UseExplorerTheme(bool use = true);

    // --- timers
    void SetTreeWindowTimer(int id, std::uint32_t interval);
    void KillTreeWindowTimer(int id);

    // --- the worker's state messages
    // Any thread: sends the change to the window and waits until it is applied.
    void SendTreeStates(std::uint32_t enter, std::uint32_t leave);
    // The window's thread: handles the state messages waiting for this window.
    void DispatchTreeStates();

    // --- image lists set by the application (not owned); a freed list is
    // forgotten, and a change repaints unless loading or being destroyed
    cl::TCustomImageList* Images() const noexcept { return images_.Get(); }
    void SetImages(cl::TCustomImageList* value) { images_.Set(value); }
    cl::TCustomImageList* StateImages() const noexcept { return stateImages_.Get(); }
    void SetStateImages(cl::TCustomImageList* value) { stateImages_.Set(value); }
    cl::TCustomImageList* CustomCheckImages() const noexcept { return customCheckImages_.Get(); }
    void SetCustomCheckImages(cl::TCustomImageList* value) { customCheckImages_.Set(value); }

    // The accessibility objects made for this window (none until asked).
    IAccessible* Accessible() const noexcept { return accessible_.Get(); }
    IAccessible* AccessibleItem() const noexcept { return accessibleItem_.Get(); }
    // Tells the clients of the window's accessibility object, while there is
    // one, what changed on its client object.
    void NotifyAccessible(TVTAccessibleEvent event);

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void CreateWnd() override;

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
    // Whether a point in window coordinates lies on the visible header.
    virtual bool TreePointInHeader(cl::TPoint) { return false; }
    virtual bool TreeWantsTabs() { return false; }
    virtual void* TreeNextItem(int, void*) { return nullptr; }
    virtual bool TreeItemRect(void*, bool, cl::TRect&) { return false; }
    virtual bool TreeItemFacts(void*, TVTItemFacts&) { return false; }

private:
    void HandleScrollBar(cl::TMessage& message);
    void HandleFontChanged(cl::TMessage& message);
    void HandleNcCalcSize(cl::TMessage& message);
    void HandleNcHitTest(cl::TMessage& message);
    void HandleGetObject(cl::TMessage& message);
    void HandleGetItem(cl::TMessage& message);
    void HandleGetItemRect(cl::TMessage& message);
    void ReleaseAccessibility() noexcept;
    void ImagesChanged();
    // A tree that follows its parent's reading order takes it when its window
    // is made; true when it changed.
    bool AdoptParentBiDiMode();
    // The window's extended styles follow a reading order changed while it
    // exists.
    void ApplyBiDiModeStyles();

    // The window the worker sends to, apart from the class library's handle
    // so that the worker reads it without a race.
    std::atomic<HWND> stateWindow_{nullptr};
    bool drawingSuspended_ = false;
    // One bit per timer id set and not killed since: the tree stops its
    // change timers on every node it adds, and a kill of a timer that is not
    // running is a round trip to the window system all the same.
    std::uint32_t runningTimers_ = 0;
    cl::ImageListReference images_{*this};
    cl::ImageListReference stateImages_{*this};
    cl::ImageListReference customCheckImages_{*this};
    cl::ComRef<IAccessible> accessible_;
    cl::ComRef<IAccessible> accessibleItem_;
};

} // namespace tv
