// A hook on the window procedure of any window, our own or a platform
// control's, through the platform's subclass chain: several hooks on one
// window come off in any order without breaking each other. The hook sees
// each message first and passes it on through next. Exceptions stop here.
// Owns its installation: the destructor (or the window's end) removes it.
#pragma once

#include "classlib/gui/window/WindowProcChain.h"

#include <windows.h>

namespace cl {

class WindowSubclass {
public:
    WindowSubclass(HWND window, WindowProcHook hook);
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;
    ~WindowSubclass();

    HWND Window() const noexcept { return window_; }
    // False once removed or once the window went away.
    bool Attached() const noexcept { return window_ != nullptr; }
    void Remove() noexcept;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);

    HWND window_;
    WindowProcHook hook_;
};

} // namespace cl
