/*
 * Keeps one process-wide table that pairs each frozen control with the window covering it.
 * Creating a freeze window enters the pair and asks both components to report their destruction;
 * from then on an explicit removal, the control's end or the window's own end takes the entry out.
 * The table owns the windows, so pointers handed to callers are borrowed and die with the entry.
 * Message handlers can change the table during creation, which is why the entry is complete before
 * messages are pumped.
 */
#include "skin/core/animation/win/FreezeList.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/core/animation/win/TseLockPopup.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace skincore {
namespace {

using LockPtr = std::unique_ptr<TseLockControl, cl::ComponentDeleter>;

// The window is owned here, so erasing an entry whose FreezeWindow has not been moved out or
// released destroys the window too.
struct TFreezeItem {
    cl::TControl* Control; // not owned
    LockPtr FreezeWindow;
};

// A component so that a frozen control's destruction reaches it and the entry
// goes with the control instead of dangling.
class TseFreezeList : public cl::TComponent {
    CL_CLASS(TseFreezeList, cl::TComponent)
public:
    std::vector<TFreezeItem> items;

    auto Find(const cl::TControl& control) {
        return std::find_if(items.begin(), items.end(), [&](const TFreezeItem& i) { return i.Control == &control; });
    }

    void Remove(cl::TControl& control) {
        const auto it = Find(control);
        if (it == items.end()) return;
        RemoveFreeNotification(&control);
        // The window moves into a local so that it is destroyed on return, after its entry has
        // gone. Anything its destruction sets off then finds the table consistent.
        LockPtr window = std::move(it->FreezeWindow);
        RemoveFreeNotification(window.get());
        items.erase(it);
    }

protected:
    // A frozen control that goes away takes its freeze window with it; a
    // freeze window freed by its parent is only forgotten.
    void Notification(cl::TComponent* component, cl::TOperation operation) override {
        cl::TComponent::Notification(component, operation);
        if (operation != cl::opRemove) return;
        for (auto it = items.begin(); it != items.end(); ++it) {
            // This window is already being destroyed by someone else, so ownership is released;
            // letting the entry delete it would free it twice.
            if (it->FreezeWindow.get() == component) {
                (void)it->FreezeWindow.release();
                items.erase(it);
                return;
            }
            if (it->Control == component) {
                // As in Remove, the entry goes first and the window dies on return. Leaving the
                // loop at once matters, because erase invalidates the iterator.
                LockPtr window = std::move(it->FreezeWindow);
                items.erase(it);
                return;
            }
        }
    }
};

TseFreezeList& List() {
    static TseFreezeList list;
    return list;
}

cl::TRect Moved(const cl::TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// rect is relative to the control, while a child window is placed in its parent's coordinates: for
// a control at (10, 30), a rect of (0, 0, 50, 20) becomes (10, 30, 60, 50). The window stays
// hidden until picture, parent and bounds are set.
LockPtr FreezeChild(cl::TControl& control, const cl::TRect& rect, TseBitmap* image) {
    LockPtr window(new TseLockControl(nullptr));
    window->SetVisible(false);
    window->SetFrozenImage(image);
    window->SetParentColor(false);
    window->SetParentFont(false);
    window->SetParent(control.Parent());
    window->SetBoundsRect(Moved(rect, control.Left(), control.Top()));
    window->BringToFront();
    window->SetVisible(true);
    return window;
}

LockPtr FreezeForm(cl::TControl& control, const cl::TRect& rect, TseBitmap* image, HRGN shape) {
    auto* popup = new TseLockPopup(nullptr);
    LockPtr window(popup);
    popup->SetVisible(false);
    popup->SetFrozenImage(image);
    popup->SetParentColor(false);
    popup->SetParentFont(false);
    const cl::TRect bounds = Moved(rect, control.Left(), control.Top());
    popup->SetBoundsRect(bounds);
    const HWND handle = popup->Handle();
    if (shape) {
        // The region is a copy, clipped to the control's size, because SetWindowRgn takes
        // ownership of what it gets; shape itself stays with the caller.
        const HRGN own = ::CreateRectRgn(0, 0, control.Width(), control.Height());
        ::CombineRgn(own, own, shape, RGN_AND);
        ::SetWindowRgn(handle, own, FALSE); // the window owns the region now
    }
    ::SetWindowPos(handle, HWND_TOPMOST, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                   SWP_NOOWNERZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    return window;
}

} // namespace

TseLockControl* CreateFreezeWindow(cl::TControl& control, const cl::TRect& rect, TseBitmap* image, HRGN shape,
                                   const std::function<void(TseLockControl*)>& made) {
    TseFreezeList& list = List();
    // A control has at most one entry; a second request gets nullptr and made is not called.
    if (list.Find(control) != list.items.end()) return nullptr;
    const bool child = control.Parent() != nullptr;
    LockPtr window = child ? FreezeChild(control, rect, image) : FreezeForm(control, rect, image, shape);
    TseLockControl* result = window.get();
    list.items.push_back({&control, std::move(window)});
    list.FreeNotification(&control);
    list.FreeNotification(result);
    if (made) made(result);
    if (!child) return result;
    // The window paints at once. A handler the pump runs may free the
    // control, its parent (and the window with it), its form or whoever
    // asked; the list, told of each, holds nothing of what went.
    const cl::Survival watch{&control, result};
    {
        const cl::LibraryPumpScope pump;
        if (cl::Application) cl::Application->ProcessMessages();
    }
    // Either one going during the pump makes watch false, and result may then dangle, so it must
    // not be returned.
    return watch ? result : nullptr;
}

void RemoveFreezeWindow(cl::TControl& control) {
    List().Remove(control);
}

// The lookup goes by the control's address and leaves ownership with the table.
TseLockControl* FreezeWindowOf(const cl::TControl& control) {
    TseFreezeList& list = List();
    const auto it = list.Find(control);
    return it == list.items.end() ? nullptr : it->FreezeWindow.get();
}

int FrozenControlCount() {
    return static_cast<int>(List().items.size());
}

} // namespace skincore
