// A hidden top-level window whose messages go to one handler: the home of
// timers and of other messages that need a window but no control, and an
// owner window for shell calls. It hears application-wide broadcasts such as
// activation changes. The handler's exceptions stop at the window procedure.
// Owns its window.
#pragma once

#include "classlib/gui/window/Messages.h"

#include <windows.h>

#include <functional>

namespace cl {

class UtilityWindow {
public:
    // handler sees every message; what it leaves at Result 0 without calling
    // Default goes nowhere.
    using Handler = std::function<void(TMessage&)>;

    explicit UtilityWindow(Handler handler);
    UtilityWindow(const UtilityWindow&) = delete;
    UtilityWindow& operator=(const UtilityWindow&) = delete;
    ~UtilityWindow();

    HWND Handle() const noexcept { return window_; }
    // The platform's default handling of message, for the handler to call.
    void Default(TMessage& message) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND window_ = nullptr;
};

} // namespace cl
