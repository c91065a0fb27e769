/*
 * Installs a hook through the platform's subclass chain, with the object's address as both the
 * subclass id and the reference data from which the procedure finds the object again. The object
 * must therefore stay at one address while attached.
 */
#include "classlib/gui/window/WindowSubclass.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/sys/SystemError.h"

#include <commctrl.h>

namespace cl {

WindowSubclass::WindowSubclass(HWND window, WindowProcHook hook) : window_(window), hook_(std::move(hook)) {
    if (!::SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this)))
        RaiseLastOSError();
}

WindowSubclass::~WindowSubclass() {
    Remove();
}

// Clearing the window makes a later call, such as the destructor's after an explicit removal, do
// nothing.
void WindowSubclass::Remove() noexcept {
    if (!window_) return;
    ::RemoveWindowSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this));
    window_ = nullptr;
}

LRESULT CALLBACK WindowSubclass::Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
    auto* self = reinterpret_cast<WindowSubclass*>(data);
    TMessage m{msg, wParam, lParam, 0};
    const TWndMethod next = [window](TMessage& inner) {
        inner.Result = ::DefSubclassProc(window, inner.Msg, inner.WParam, inner.LParam);
    };
    // If the guarded call fails, the rest of the chain answers the message as it arrived, without
    // changes the hook made to m.
    if (!GuardBoundary([&] { CallOutLast(self->hook_, m, next); }))
        m.Result = ::DefSubclassProc(window, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) self->Remove();
    return m.Result;
}

} // namespace cl
