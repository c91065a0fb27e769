// The object that stands beside one hooked control or raw window: the skin
// manager hands it each message of the window before the window's own
// procedure, and it draws the window's skinned look from the adapter's skin.
// A handler that sets Handled keeps the message from the previous procedure.
// Owned by its manager; each kind of subclass derives from this one.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "skin/adapter/model/faces/SubclassProps.h"

#include <windows.h>

#include <memory>

namespace cl {
class TCanvas;
class TControl;
} // namespace cl

namespace skinadapter {

class TbsaSkinAdapter;
class TbsaSkinManager;

// Posted to a window right after its subclass object is made.
constexpr UINT WM_SUBCLASSSKIN = 3619;

class TbsaSubclass : public std::enable_shared_from_this<TbsaSubclass> {
public:
    TbsaSubclass() = default;
    TbsaSubclass(const TbsaSubclass&) = delete;
    TbsaSubclass& operator=(const TbsaSubclass&) = delete;
    virtual ~TbsaSubclass() = default;

    virtual bool HasClientEdge();
    // Binds the object to a control (not owned) or a raw window.
    virtual void AttachControl(cl::TControl* control) { control_ = control; }
    virtual void SetHandle(HWND window) { handle_ = window; }
    // Runs when the posted WM_SUBCLASSSKIN arrives.
    virtual void InitSkin() {}
    virtual void Paint(cl::TCanvas& canvas) = 0;
    // Runs for each message while the adapter has no skin.
    virtual void Unskin() {}
    virtual void BeforeSkinChange() {}
    virtual void SkinChange() { RefreshControl(); }
    // The message table; a kind handles its messages and leaves the rest here.
    virtual void Dispatch(cl::TMessage& message);

    void SetManager(TbsaSkinManager* manager) noexcept { manager_ = manager; }
    // Cuts the object loose from its control, window and manager: a dropped
    // object whose message is still under way (its control freed by a
    // handler the platform's call ran) goes on touching none of them.
    void Detach() noexcept {
        control_ = nullptr;
        handle_ = nullptr;
        manager_ = nullptr;
    }
    TbsaSkinManager* Manager() const noexcept { return manager_; }
    // The manager's adapter, whose settings the kinds read; nullptr without manager.
    TbsaSkinAdapter* Adapter() const noexcept;
    cl::TControl* Control() const noexcept { return control_; }
    HWND Handle() const noexcept { return handle_; }
    // The raw window, else the control's window when it has one; 0 otherwise.
    HWND WindowHandle() const;

    // One message's way to the window's previous procedure, set by the
    // manager around each dispatch.
    void BeginMessage(const cl::TWndMethod* previous) noexcept { previous_ = previous; }
    const cl::TWndMethod* CurrentPrevious() const noexcept { return previous_; }
    void CallDefaultProc(cl::TMessage& message) const;
    bool Handled = false;
    bool HotTrack = false;
    // While set the window's style-change messages are swallowed, so that a
    // style changed for a moment (to steer the platform's sizing) goes unseen.
    bool IgnoreStyleChanged = false;

    SubclassProps& Props() noexcept { return props_; }
    bool IsFocused() const { return props_.ReadBool(u"focused"); }
    bool IsMouseInControl() const { return props_.ReadBool(u"mouseincontrol"); }

    // Repaints the frame and the client.
    void RefreshControl();
    // The control's bounds in its parent, or a raw window's screen rectangle.
    cl::TRect GetBoundsRect() const;
    cl::TRect GetClientBounds() const;
    // The client area's offset inside the window rectangle.
    cl::TPoint GetClientOffset() const;
    int ControlWidth() const;
    int ControlHeight() const;
    bool ControlEnabled() const;
    // The window's text, at most 499 characters; a windowless control's caption.
    cl::ustring GetCaptionText() const;
    // The control's string property of that name (names compared exactly):
    // "Caption" and "Text" its text, "Hint", "Name"; empty for any other name
    // and without a control.
    cl::ustring ReadControlStrProp(cl::ustring_view name) const;
    // DrawText flags for the control's reading order; a raw window's unchanged.
    UINT BiDiFlags(UINT flags) const;
    // A windowless control that has no parent: nothing to draw on.
    bool Orphan() const;

private:
    HWND handle_ = nullptr;
    cl::TControl* control_ = nullptr; // not owned
    TbsaSkinManager* manager_ = nullptr; // not owned
    const cl::TWndMethod* previous_ = nullptr; // not owned: valid during one message
    SubclassProps props_;
};

} // namespace skinadapter
