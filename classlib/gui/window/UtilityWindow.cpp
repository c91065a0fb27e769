/*
 * Creates a zero-size popup window of a class registered on first use and routes its messages to
 * one handler through the object pointer kept in the window's user data. The pointer is stored
 * only after creation and cleared before destruction, so messages sent during either step get the
 * platform's default handling and do not reach the handler.
 */
#include "classlib/gui/window/UtilityWindow.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/sys/SystemError.h"

namespace cl {

namespace {
const wchar_t* ClassName() {
    return L"ZyrUtilityWindow";
}

void RegisterOnce(WNDPROC procedure) {
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = ClassName();
    // A class already registered under this name is accepted, and the flag is set only on success,
    // so a failed attempt is repeated by the next window.
    if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) RaiseLastOSError();
    registered = true;
}
} // namespace

UtilityWindow::UtilityWindow(Handler handler) : handler_(std::move(handler)) {
    RegisterOnce(Procedure);
    window_ = ::CreateWindowExW(0, ClassName(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    if (!window_) RaiseLastOSError();
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

UtilityWindow::~UtilityWindow() {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
}

void UtilityWindow::Default(TMessage& m) const {
    m.Result = ::DefWindowProcW(window_, m.Msg, m.WParam, m.LParam);
}

LRESULT CALLBACK UtilityWindow::Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<UtilityWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->handler_) return ::DefWindowProcW(window, msg, wParam, lParam);
    TMessage m{msg, wParam, lParam, 0};
    GuardBoundary([&] { self->handler_(m); });
    return m.Result;
}

} // namespace cl
