// One hook of the skin adapter on one window: on a class-library control it
// stands in the control's window-procedure chain (through the chain's link,
// which takes it off when the control goes), on a raw window in the platform's
// subclass chain. Every message goes through the handler inside the exception
// boundary; a handler that throws is reported and the message still reaches
// the previous procedure. Owned by its hook collection.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "classlib/gui/window/WindowSubclass.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace cl {
class TControl;
} // namespace cl

namespace skinadapter {

// The message and the window's previous procedure.
using HookHandler = std::function<void(cl::TMessage& message, const cl::TWndMethod& previous)>;
// A raw window's hook came off because the window is being destroyed.
using UnhookHandler = std::function<void(HWND window)>;

class TbsaHook {
public:
    TbsaHook(cl::TControl* control, HookHandler handler);
    TbsaHook(HWND window, HookHandler handler, UnhookHandler onUnhook);
    TbsaHook(const TbsaHook&) = delete;
    TbsaHook& operator=(const TbsaHook&) = delete;
    ~TbsaHook();

    // The hooked control (kept as the hook's identity after it went) or raw window.
    cl::TControl* Control() const noexcept { return control_; }
    HWND Window() const noexcept { return window_; }
    bool Active() const noexcept { return active_; }
    // Takes the hook off. A raw window whose procedure someone replaced after
    // us keeps that procedure: the hook then stays in the chain, passing
    // everything on, until the window goes. True when it came off at once.
    bool Unhook() noexcept;
    // True while the platform still runs this hook's raw-window entry.
    bool Parked() const noexcept { return subclass_ && subclass_->Attached(); }

private:
    void Entry(cl::TMessage& message, const cl::TWndMethod& next);

    HookHandler handler_;
    UnhookHandler onUnhook_;
    bool active_ = true;
    cl::TControl* control_ = nullptr; // not owned
    HWND window_ = nullptr;
    LONG_PTR procedureAfterHook_ = 0;
    cl::WindowProcLink link_;
    std::unique_ptr<cl::WindowSubclass> subclass_;
    cl::LifeMark life_;
};

} // namespace skinadapter
