// A window registered as an OLE drop target for as long as the object
// lives: RegisterDragDrop when made, RevokeDragDrop when it goes. The system
// keeps its own reference to the target while registered.
#pragma once

#include <windows.h>
#include <oleidl.h>

namespace cl {

class DropTargetRegistration {
public:
    // Raises EOleError when the window cannot be registered (OLE not
    // initialised on this thread, or the window already registered).
    DropTargetRegistration(HWND window, IDropTarget* target);
    DropTargetRegistration(const DropTargetRegistration&) = delete;
    DropTargetRegistration& operator=(const DropTargetRegistration&) = delete;
    ~DropTargetRegistration();

    HWND Window() const noexcept { return window_; }

private:
    HWND window_;
};

} // namespace cl
