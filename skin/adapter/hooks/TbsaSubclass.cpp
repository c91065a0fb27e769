/*
 * Supplies what the subclass kinds share: the default message handling, and size, text and state
 * read from either a control or a raw window. Most queries ask the control first and fall back to
 * the raw window, while WindowHandle prefers the raw handle. Where the platform's handling has to
 * come first, Dispatch calls the previous procedure itself and sets Handled, so that the manager
 * does not call it a second time. After Detach the size and text queries answer zero or empty.
 */
#include "skin/adapter/hooks/TbsaSubclass.h"

#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/core/capture/CaptureMessages.h"

#include <array>

namespace skinadapter {

bool TbsaSubclass::HasClientEdge() {
    const HWND window = WindowHandle();
    return window && (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

TbsaSkinAdapter* TbsaSubclass::Adapter() const noexcept {
    return manager_ ? manager_->Adapter() : nullptr;
}

// HandleAllocated is asked before Handle, so a control whose window does not exist yet answers
// nullptr.
HWND TbsaSubclass::WindowHandle() const {
    if (handle_) return handle_;
    auto* windowed = dynamic_cast<cl::TWinControl*>(control_);
    return windowed && windowed->HandleAllocated() ? windowed->Handle() : nullptr;
}

// Does nothing outside a dispatch, when no previous procedure is set.
void TbsaSubclass::CallDefaultProc(cl::TMessage& message) const {
    if (previous_ && *previous_) (*previous_)(message);
}

bool TbsaSubclass::Orphan() const {
    return control_ && !dynamic_cast<cl::TWinControl*>(control_) && !control_->Parent();
}

void TbsaSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // This call may free the control and detach the object. The rest still holds: props_ is
        // the object's own, and RefreshControl finds neither window nor control and does nothing.
        CallDefaultProc(message);
        props_.WriteBool(u"focused", message.Msg == WM_SETFOCUS);
        RefreshControl();
        Handled = true;
        break;
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        // With the flag off, Handled stays false and the message goes on to the window.
        if (!IgnoreStyleChanged) break;
        message.Result = 0;
        Handled = true;
        break;
    case WM_UPDATEUISTATE:
        // The window never hears of keyboard-cue changes: its look is the skin's.
        message.Result = 0;
        Handled = true;
        break;
    case WM_SUBCLASSSKIN:
        InitSkin();
        Handled = true;
        break;
    case cl::CM_ENABLEDCHANGED:
    case cl::CM_TEXTCHANGED:
        // The control takes in its new text or state first, so the repaint shows it.
        CallDefaultProc(message);
        RefreshControl();
        Handled = true;
        break;
    case skincore::WM_PAINTSKINTODC:
        message.Result = skincore::PaintedSkinToDCReply;
        Handled = true;
        break;
    default:
        break;
    }
}

void TbsaSubclass::RefreshControl() {
    if (Orphan()) return;
    if (const HWND window = WindowHandle()) {
        ::SendMessageW(window, WM_NCPAINT, 0, 0);
        const RECT r{0, 0, ControlWidth(), ControlHeight()};
        ::InvalidateRect(window, &r, FALSE);
    } else if (control_) {
        control_->Invalidate();
    }
}

cl::TRect TbsaSubclass::GetBoundsRect() const {
    // An orphan answers an empty rectangle, and its width and height below are 0 to match.
    if (control_) return Orphan() ? cl::TRect{} : control_->BoundsRect();
    RECT r{};
    if (handle_) ::GetWindowRect(handle_, &r);
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

cl::TRect TbsaSubclass::GetClientBounds() const {
    // A control answers its full width and height, any frame included; only a raw window is asked
    // for its true client rectangle.
    if (control_) return cl::Rect(0, 0, control_->Width(), control_->Height());
    RECT r{};
    if (handle_) ::GetClientRect(handle_, &r);
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

// A window at screen point (100, 100) with a 2-pixel frame has its client origin at (102, 102),
// which gives the offset (2, 2).
cl::TPoint TbsaSubclass::GetClientOffset() const {
    const HWND window = WindowHandle();
    if (!window) return {};
    POINT client{0, 0};
    ::ClientToScreen(window, &client);
    RECT frame{};
    ::GetWindowRect(window, &frame);
    return {client.x - frame.left, client.y - frame.top};
}

int TbsaSubclass::ControlWidth() const {
    if (control_) return Orphan() ? 0 : control_->Width();
    // A client rectangle starts at 0, so its right edge is the width.
    return GetClientBounds().Right;
}

int TbsaSubclass::ControlHeight() const {
    if (control_) return Orphan() ? 0 : control_->Height();
    return GetClientBounds().Bottom;
}

bool TbsaSubclass::ControlEnabled() const {
    // A raw window always counts as enabled; its real state is not asked.
    return control_ ? control_->Enabled() : true;
}

cl::ustring TbsaSubclass::GetCaptionText() const {
    const HWND window = WindowHandle();
    if (!window) return ReadControlStrProp(u"Caption");
    std::array<wchar_t, 500> buffer{};
    const int length = ::GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
    // The length leaves out the closing null and is 0 on failure, which gives an empty string. The
    // cast relies on wchar_t being 16 bits wide, as it is on Windows.
    return cl::ustring(reinterpret_cast<const char16_t*>(buffer.data()), static_cast<std::size_t>(length));
}

cl::ustring TbsaSubclass::ReadControlStrProp(cl::ustring_view name) const {
    if (!control_) return {};
    // The string properties every control publishes; the caption is its text.
    if (name == u"Caption" || name == u"Text") return control_->Text();
    if (name == u"Hint") return control_->Hint();
    if (name == u"Name") return control_->Name();
    return {};
}

UINT TbsaSubclass::BiDiFlags(UINT flags) const {
    return control_ ? control_->DrawTextBiDiModeFlags(flags) : flags;
}

} // namespace skinadapter
