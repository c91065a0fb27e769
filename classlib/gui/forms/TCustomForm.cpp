/*
 * Turns form properties into a window and runs that window through showing, closing, modal use and
 * MDI. Messages enter at WndProc, which picks a handler; handlers that need the platform's own
 * behaviour call DefaultHandler, where the frame, child or plain procedure is chosen. Border,
 * style and icon settings are kept in fields, so they can be set before a window exists and
 * CreateParams and CreateHandleDone apply them later. The modal loop, Close and
 * HandleVisibleChanged talk to each other through modal_ and modalResult_. Event handlers can free
 * the form, so code that goes on after one checks a Survival or runs under a ReleaseHold.
 */
#include "classlib/gui/forms/TCustomForm.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseHold.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace cl {

namespace {

// Carries the one window to leave alone into the enumeration, and brings back the windows that
// ShowModal has to enable again.
struct DisabledWindows {
    HWND keep;
    std::vector<HWND> windows;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM data) {
    auto* list = reinterpret_cast<DisabledWindows*>(data);
    // Windows already disabled are not recorded, which keeps nested modal runs apart. If modal B
    // has disabled A and then opens modal C, C's run records only B; when C ends, B is enabled
    // again and A stays disabled until B ends.
    if (window != list->keep && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        list->windows.push_back(window);
        ::EnableWindow(window, FALSE);
    }
    // TRUE keeps the enumeration going; FALSE would stop it at this window.
    return TRUE;
}

int ShowCommand(TWindowState state) {
    switch (state) {
    case wsMinimized:
        return SW_SHOWMINIMIZED;
    case wsMaximized:
        return SW_SHOWMAXIMIZED;
    default:
        return SW_SHOWNORMAL;
    }
}

} // namespace

// Climbs to the topmost parent, so a control on a form embedded in another form yields the outer
// one. A form without a parent yields itself, and the result is null when the topmost control is
// not a form.
TCustomForm* GetParentForm(const TControl* control) {
    if (!control) return nullptr;
    const TControl* top = control;
    while (top->Parent()) top = top->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

// A null owner fails the cast as well and throws, so the returned reference always names a form.
TCustomForm& RequireFormOwner(TComponent* owner) {
    auto* form = dynamic_cast<TCustomForm*>(owner);
    if (!form) throw EInvalidCast(u"Invalid class typecast");
    return *form;
}

// The form starts hidden, so nothing appears while it is being built. It enters the screen's list
// here and leaves it in Teardown; Screen may be null when no application object exists.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>(this)) {
    IncludeControlStyle(csAcceptsControls);
    SetVisible(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    // Called from this destructor because virtual calls made later, from a base destructor, would
    // no longer reach the overrides of this class.
    BeforeDestruction();
}

// Takes the form out of everything that points to it before the base tears down the rest. When
// OnDestroy runs, the screen no longer lists the form and it is no longer the main form.
void TCustomForm::Teardown() {
    if (menu_) {
        // The menu leaves the frame first, while the main form and menu_ can still be looked up.
        // The refill handler captures this, so it must not outlive the form.
        if (formStyle_ == fsMDIChild) MergeIntoFrame(false);
        menu_->SetRefilledHandler(nullptr);
    }
    if (Screen) Screen->RemoveForm(this);
    if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
    // The guard keeps an exception from OnDestroy from skipping the teardown steps below.
    GuardBoundary([&] { CallOutLast(OnDestroy, this); });
    canvas_->FreeHandle();
    TWinControl::Teardown();
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    // OnCreate waits until the base has finished loading, so the handler finds the loaded controls
    // in place.
    DoCreate();
}

void TCustomForm::DoCreate() {
    if (created_) return;
    // Set before the event, so a second call, even one made from inside OnCreate, does not raise
    // it again.
    created_ = true;
    CallOutLast(OnCreate, this);
}

// --- window

void TCustomForm::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    // An embedded form keeps the child window parameters of the base; border, icons and owner
    // below matter only to a form without a parent.
    if (Parent()) return;
    // Assigned, not added: the base's child styles are dropped and the style is built up from
    // nothing.
    p.Style = WS_CLIPCHILDREN;
    p.ExStyle = 0;
    switch (borderStyle_) {
    case bsNone:
        p.Style |= WS_POPUP;
        break;
    case bsSingle:
    case bsToolWindow:
        p.Style |= WS_CAPTION | WS_BORDER;
        break;
    case bsSizeable:
    case bsSizeToolWin:
        p.Style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        p.Style |= WS_POPUP | WS_CAPTION;
        p.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    }
    if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) p.ExStyle |= WS_EX_TOOLWINDOW;
    if (borderStyle_ != bsNone) {
        if (borderIcons_.Contains(biSystemMenu)) p.Style |= WS_SYSMENU;
        // Only these two borders can carry minimize and maximize boxes; dialogs and tool windows
        // go without them whatever borderIcons_ holds.
        const bool canHaveBoxes = borderStyle_ == bsSingle || borderStyle_ == bsSizeable;
        if (canHaveBoxes && borderIcons_.Contains(biMinimize)) p.Style |= WS_MINIMIZEBOX;
        if (canHaveBoxes && borderIcons_.Contains(biMaximize)) p.Style |= WS_MAXIMIZEBOX;
        // Windows does not show the help button together with a minimize or maximize box, so those
        // win when both are asked for.
        if (borderIcons_.Contains(biHelp) && !(p.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)))
            p.ExStyle |= WS_EX_CONTEXTHELP;
    }
    if (formStyle_ == fsStayOnTop) p.ExStyle |= WS_EX_TOPMOST;
    if (!Enabled()) p.Style |= WS_DISABLED;
    if (formStyle_ == fsMDIChild) {
        TCustomForm* frame = MDIFrame();
        if (!frame) throw EInvalidFormOperation(u"Cannot create form. No MDI forms are currently active");
        // WS_POPUP and WS_CHILD exclude each other, and bsNone or bsDialog may have set the first.
        p.Style = (p.Style & ~DWORD{WS_POPUP}) | WS_CHILD | WS_CLIPSIBLINGS;
        p.ExStyle |= WS_EX_MDICHILD;
        p.WndParent = frame->ClientHandle();
        return;
    }
    p.WndParent = ParentWindow();
    // Without a parent window of its own, the form is owned by the main form's window, which keeps
    // it above the main form and hides it when that is minimized. The main form is skipped for
    // itself and while it has no window yet.
    if (!p.WndParent && Application && Application->MainForm() && Application->MainForm() != this &&
        Application->MainForm()->HandleAllocated())
        p.WndParent = Application->MainForm()->Handle();
}

void TCustomForm::CreateHandleDone() {
    // The MDI client has to exist before the menu is shown, because ShowMenuInWindow hands the
    // menus to it.
    if (formStyle_ == fsMDIForm && !Parent()) CreateMDIClient();
    ShowMenuInWindow();
    if (icon_) ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    // CreateParams never sets WS_VISIBLE, so a visible form whose window is made anew has to be
    // shown here, in its remembered state.
    if (!Parent() && Visible()) ::ShowWindow(Handle(), ShowCommand(windowState_));
}

// With a window, the difference between outer and client size is measured: an outer width of 336
// with a client width of 320 gives 16. Without one, it is taken from the frame geometry for the
// current size.
TSize TCustomForm::NonClientSize() {
    if (HandleAllocated()) {
        RECT window;
        RECT client;
        ::GetWindowRect(Handle(), &window);
        ::GetClientRect(Handle(), &client);
        return {(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
    }
    const TFrameGeometry frame = FrameGeometry(Width(), Height());
    return {frame.NonClientWidth(), frame.NonClientHeight()};
}

TFrameInsets TCustomForm::SystemFrameInsets() {
    if (Parent()) return {};
    TCreateParams p;
    CreateParams(p);
    // An empty rectangle grows outwards by the frame, so left and top come back negative. A result
    // of {-8, -31, 8, 8} becomes insets of 8, 31, 8 and 8. The menu bar is not counted.
    RECT r{0, 0, 0, 0};
    ::AdjustWindowRectEx(&r, p.Style, FALSE, p.ExStyle);
    return {-r.left, -r.top, r.right, r.bottom};
}

void TCustomForm::SetClientSize(int width, int height) {
    const TSize nc = NonClientSize();
    SetBounds(Left(), Top(), width + nc.cx, height + nc.cy);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_) return;
    // Read while the old border still applies. The new border takes another amount of space, so a
    // form without a window gets its outer size recomputed to keep this client size.
    const TRect client = ClientRect();
    borderStyle_ = style;
    RecreateWnd();
    if (!HandleAllocated()) SetClientSize(client.Width(), client.Height());
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_) return;
    // The old style counts as well as the new one: leaving MDI needs another window just as
    // entering it does.
    const bool mdi = style == fsMDIForm || style == fsMDIChild || formStyle_ == fsMDIForm || formStyle_ == fsMDIChild;
    formStyle_ = style;
    // An MDI frame or child is another kind of window.
    if (mdi) {
        RecreateWnd();
        return;
    }
    // Staying on top is only a matter of z-order, so the existing window is kept. Without a
    // window, CreateParams picks the style up later.
    if (HandleAllocated())
        ::SetWindowPos(Handle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TCustomForm::WindowState() const {
    return windowState_;
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    // While the form is loading, hidden or without a window, the state is only remembered;
    // CreateHandleDone and HandleVisibleChanged use it when the window is shown.
    if (!IsLoading() && HandleAllocated() && Visible()) ::ShowWindow(Handle(), ShowCommand(state));
}

void TCustomForm::SetIcon(HICON icon) {
    icon_ = icon;
    if (HandleAllocated()) ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

// Runs its course once per form, so a form that was moved and hidden comes back where it was left.
// The flag is set before the position is looked at, so a form that is not centred at its first
// show is not centred at a later one either.
void TCustomForm::ApplyPosition() {
    if (positioned_ || Parent()) return;
    positioned_ = true;
    TRect area;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        area = Screen ? Screen->MonitorWorkAreaAt(TMouse::CursorPos())
                      : Rect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // An owner that is not a form falls back to the main form. With no other form to centre
        // on, the bounds stay as they are.
        TCustomForm* other = position_ == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
        if (!other && Application) other = Application->MainForm();
        if (!other || other == this) return;
        area = other->BoundsRect();
        break;
    }
    default:
        return;
    }
    // On an area from 0 to 1920, a form 320 wide gets left = 0 + (1920 - 320) / 2 = 800.
    int left = area.Left + (area.Width() - Width()) / 2;
    int top = area.Top + (area.Height() - Height()) / 2;
    if (Screen) {
        // Centred on another window, the form still stays on its monitor.
        const TRect work = Screen->MonitorWorkAreaAt({left + Width() / 2, top + Height() / 2});
        // The work area's left and top edges win over the right and bottom ones. A form 2000 wide
        // on a work area from 0 to 1920 gets min(left, -80) and then max(0, -80) = 0, so its
        // caption starts on the monitor.
        left = std::max(work.Left, std::min(left, work.Right - Width()));
        top = std::max(work.Top, std::min(top, work.Bottom - Height()));
    }
    SetBounds(left, top, Width(), Height());
}

// --- show, close, modal

void TCustomForm::Show() {
    // The show may pump (a skinned form fading in): a handler may free the form.
    const Survival form{this};
    SetVisible(true);
    if (!form || !HandleAllocated() || Parent()) return;
    // An MDI child is activated through the frame's client window; SetForegroundWindow is for
    // top-level windows.
    if (formStyle_ == fsMDIChild) {
        if (TCustomForm* frame = MDIFrame(); frame && frame->mdiClient_) frame->mdiClient_->Activate(Handle());
        return;
    }
    ::SetForegroundWindow(Handle());
}

void TCustomForm::DoShow() {
    CallOutLast(OnShow, this);
}

void TCustomForm::DoHide() {
    CallOutLast(OnHide, this);
}

bool TCustomForm::CloseQuery() {
    // Without an OnCloseQuery handler the form may close.
    bool canClose = true;
    CallOutLast(OnCloseQuery, this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    CallOutLast(OnClose, this, action);
}

void TCustomForm::Close() {
    // A modal form only records the answer. The loop in ShowModal sees it after the current
    // message and asks CloseQuery and OnClose through CloseModal, so they are not asked here too.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // For the main form every action except caNone ends the application, even caMinimize.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    case caFree:
        Release();
        break;
    default:
        break;
    }
}

// Decides whether a modal result stands. A refusal by OnCloseQuery, or caNone from OnClose, puts
// mrNone back and the loop goes on. Hiding is left to the end of ShowModal, and a Release asked
// for here waits for the hold taken there.
void TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone) modalResult_ = mrNone;
    if (action == caFree) Release();
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || modal_ || !Enabled()) throw EInvalidFormOperation(u"Cannot make a visible window modal");
    // Released already (by a handler that ran while it was prepared): it
    // never shows.
    if (Departing()) return mrCancel;
    Assert(Application != nullptr, u"Modal forms need the application object");
    // Ends a drag or an open menu while its window is still enabled; a window disabled with the
    // mouse captured could not finish it.
    if (::GetCapture()) ::SendMessageW(::GetCapture(), WM_CANCELMODE, 0, 0);
    ::ReleaseCapture();
    Application->CancelHint();
    // Remembered before other windows are disabled and this form is activated, so activation can
    // go back to it at the end.
    const HWND previousActive = ::GetActiveWindow();
    DisabledWindows disabled{Handle(), {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));
    modal_ = true;
    // Reset before Show, so an answer given in OnShow is kept and ends the loop after its first
    // message.
    modalResult_ = mrNone;
    auto finish = [&] {
        // Cleared before Hide, so HandleVisibleChanged does not take this hide for one made by a
        // handler.
        modal_ = false;
        // The other windows are enabled before this one hides. Otherwise Windows would find no
        // enabled window here to activate and could bring another program to the front. Windows
        // destroyed during the run are skipped.
        for (HWND w : disabled.windows)
            if (::IsWindow(w)) ::EnableWindow(w, TRUE);
        if (HandleAllocated()) Hide();
        if (previousActive && ::IsWindow(previousActive)) ::SetActiveWindow(previousActive);
    };
    {
        // Until the loop has ended, this form is not freed, whatever releases
        // it; a form on its way out ends its loop as cancelled.
        const ReleaseHold hold(this);
        // Declared after the hold and so run before it ends: the form still exists while finish
        // works on it. The guard also covers an exception from Show or the loop.
        const auto finishing = MakeScopeGuard(finish);
        Show();
        while (true) {
            Application->HandleMessage();
            // Checked before the result, so termination or release gives mrCancel even when a
            // handler has just set another answer, and OnCloseQuery cannot hold it up.
            if (Application->Terminated() || Departing()) {
                modalResult_ = mrCancel;
                break;
            }
            if (modalResult_ != mrNone) {
                CloseModal();
                if (modalResult_ != mrNone) break;
            }
        }
    }
    return modalResult_;
}

// --- focus

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == activeControl_) return;
    // While loading, a form may name its active control before that control
    // has found its parent.
    Assert(!control || IsLoading() || (control != this && ContainsControl(control)), u"Control is not on this form");
    activeControl_ = control;
    // The focus moves at once only on the active form; otherwise HandleActivate sets it from
    // activeControl_ when the form is activated.
    if (control && active_ && HandleAllocated() && control->CanFocus()) ::SetFocus(control->Handle());
}

bool TCustomForm::SetFocusedControl(TWinControl* control) {
    TWinControl* previous = focusedControl_;
    focusedControl_ = control;
    // When the form itself takes the focus, activeControl_ keeps the last control, so the next
    // activation can return to it.
    if (control != this) activeControl_ = control;
    if (Screen) {
        Screen->SetActiveControl(control);
        Screen->SetActiveForm(this);
    }
    if (previous == control) return true;
    if (previous) previous->Perform(CM_EXIT);
    // A CM_EXIT handler may have moved the focus on. That nested call has then sent its own
    // CM_ENTER, and this control must not get one.
    if (control && focusedControl_ == control) control->Perform(CM_ENTER);
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
    return true;
}

void TCustomForm::FocusControl(TWinControl* control) {
    if (!control) return;
    if (HandleAllocated() && Visible() && control->CanFocus()) {
        ::SetFocus(control->Handle());
        return;
    }
    // A control that cannot take the focus now becomes the active control, to be focused when the
    // form is shown or activated.
    SetActiveControl(control);
}

void TCustomForm::ForgetControl(TWinControl* control) noexcept {
    // The control and whatever lies inside it: a form shown inside this one
    // takes its focused control along when it goes.
    if (control->ContainsControl(activeControl_)) activeControl_ = nullptr;
    if (control->ContainsControl(focusedControl_)) focusedControl_ = nullptr;
}

bool TCustomForm::IsShortCut(MSG& msg) {
    bool handled = false;
    // False means the handler freed the form. The message then counts as used up, and no member is
    // read any more.
    if (!CallOut(Survival{this}, OnShortCut, msg, handled)) return true;
    // An MDI child's menu is merged into the frame's, so the child does not ask its own.
    if (!handled && menu_ && formStyle_ != fsMDIChild)
        handled = menu_->IsShortCut(TMessage{msg.message, msg.wParam, msg.lParam, 0});
    return handled;
}

// --- messages

void TCustomForm::WndProc(TMessage& m) {
    // Every case returns, so a handler that still wants the base treatment has to call
    // TWinControl::WndProc or DefaultHandler itself.
    switch (m.Msg) {
    case WM_CLOSE:
        HandleClose(m);
        return;
    case WM_ACTIVATE:
        HandleActivate(m);
        return;
    case WM_GETMINMAXINFO:
        HandleGetMinMaxInfo(TWMGetMinMaxInfo{m});
        return;
    case WM_SHOWWINDOW:
        HandleShowWindow(m);
        return;
    case WM_SYSCOMMAND:
        HandleSysCommand(m);
        return;
    case WM_SIZE:
        HandleSize(m);
        return;
    case CM_VISIBLECHANGED:
        HandleVisibleChanged(m);
        return;
    case CM_DIALOGKEY:
        HandleDialogKey(m);
        return;
    case CM_RELEASE:
        HandleRelease(m);
        return;
    case WM_COMMAND:
        HandleCommand(m);
        return;
    case WM_MDIACTIVATE:
        HandleMDIActivate(m);
        return;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TCustomForm::DefaultHandler(TMessage& m) {
    // The library's own CM_ and CN_ messages mean nothing to the platform's MDI procedures, so
    // they stay with the base handler.
    const bool ours = (m.Msg >= CM_BASE && m.Msg < CM_BASE + 0x100) || (m.Msg >= CN_BASE && m.Msg < CN_BASE + 0x400);
    if (!HandleAllocated() || ours || Parent()) {
        TWinControl::DefaultHandler(m);
        return;
    }
    // The window's real style is checked too: SetFormStyle changes formStyle_ before the window is
    // made anew, and the old window still gets messages meanwhile.
    if (formStyle_ == fsMDIChild && (::GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD)) {
        m.Result = ::DefMDIChildProcW(Handle(), m.Msg, m.WParam, m.LParam);
        return;
    }
    // The frame places its client window itself, beside its aligned controls.
    if (mdiClient_ && m.Msg != WM_SIZE) {
        m.Result = ::DefFrameProcW(Handle(), mdiClient_->Handle(), m.Msg, m.WParam, m.LParam);
        return;
    }
    TWinControl::DefaultHandler(m);
}

void TCustomForm::HandleClose(TMessage& m) {
    Close();
    m.Result = 0;
}

void TCustomForm::HandleActivate(TMessage& m) {
    DefaultHandler(m);
    const bool wasActive = active_;
    // The low word tells activation from deactivation, by mouse or otherwise; the high word
    // carries the minimized flag and must not count.
    active_ = LOWORD(m.WParam) != WA_INACTIVE;
    if (active_) {
        if (Screen) Screen->SetActiveForm(this);
        if (activeControl_ && activeControl_->CanFocus() && activeControl_->HandleAllocated())
            ::SetFocus(activeControl_->Handle());
        CallOutLast(OnActivate, this);
    } else if (wasActive) {
        // A form its OnDeactivate hid is told again as the hide passes the
        // activation on: it lost it once.
        CallOutLast(OnDeactivate, this);
    }
}

void TCustomForm::HandleGetMinMaxInfo(TWMGetMinMaxInfo message) {
    DefaultHandler(message.Message);
    MINMAXINFO* info = message.MinMaxInfo();
    if (!info) return;
    TSizeConstraints& c = Constraints();
    // A constraint of 0 sets no limit and leaves the platform's value. With MinWidth 200 and
    // MaxWidth 0, only the lower limit changes.
    if (c.MinWidth() > 0) info->ptMinTrackSize.x = c.MinWidth();
    if (c.MinHeight() > 0) info->ptMinTrackSize.y = c.MinHeight();
    if (c.MaxWidth() > 0) info->ptMaxTrackSize.x = c.MaxWidth();
    if (c.MaxHeight() > 0) info->ptMaxTrackSize.y = c.MaxHeight();
}

void TCustomForm::HandleShowWindow(TMessage& m) {
    DefaultHandler(m);
}

void TCustomForm::HandleSysCommand(TMessage& m) {
    DefaultHandler(m);
    // Windows uses the low four bits of the command itself, so 0xF122 still has to match
    // SC_RESTORE, 0xF120. The default handling ran first, so OnRestore comes after the restore.
    if ((m.WParam & 0xFFF0) == SC_RESTORE && Application && Application->MainForm() == this)
        CallOutLast(Application->OnRestore, Application);
}

void TCustomForm::HandleSize(TMessage& m) {
    // Keeps windowState_ in step with what the user does to the window. Other size codes, sent
    // when another window is maximized or restored, leave it alone.
    if (m.WParam == SIZE_MINIMIZED)
        windowState_ = wsMinimized;
    else if (m.WParam == SIZE_MAXIMIZED)
        windowState_ = wsMaximized;
    else if (m.WParam == SIZE_RESTORED)
        windowState_ = wsNormal;
    TWinControl::WndProc(m);
}

void TCustomForm::HandleVisibleChanged(TMessage& m) {
    if (Parent()) {
        TWinControl::WndProc(m);
        return;
    }
    // OnShow and OnHide, and the show or hide itself where a skinned form fades
    // or plays an animation, may free the form: nothing of it is read after that.
    const Survival form{this};
    if (Visible()) {
        // The position is set before OnShow, so the handler sees the final bounds and may still
        // change them.
        ApplyPosition();
        DoShow();
        if (!form) return;
        // OnShow hid the form: that hide has run, and this show ends with it.
        if (!Visible()) return;
        const HWND window = Handle();
        ::ShowWindow(window, ShowCommand(windowState_));
        if (!form) return;
        // A handler inside the show (a fade's pump) hid the form after the
        // platform had begun to put the window up.
        if (!Visible()) {
            if (::IsWindowVisible(window)) ::ShowWindow(window, SW_HIDE);
            return;
        }
        ::UpdateWindow(window);
        if (!activeControl_) {
            if (TWinControl* first = FindNextControl(nullptr, true, true, false)) activeControl_ = first;
        }
        // When the window did not become the active one, the focus is left to HandleActivate.
        if (activeControl_ && activeControl_->CanFocus() && ::GetActiveWindow() == window)
            ::SetFocus(activeControl_->Handle());
    } else {
        // A modal form a handler hid can take no answer: its run ends as
        // cancelled, woken by a message should none be waiting.
        if (modal_ && modalResult_ == mrNone) {
            modalResult_ = mrCancel;
            if (HandleAllocated()) ::PostMessageW(Handle(), WM_NULL, 0, 0);
        }
        if (HandleAllocated()) ::ShowWindow(Handle(), SW_HIDE);
        if (!form) return;
        DoHide();
    }
}

void TCustomForm::HandleDialogKey(TMessage& m) {
    // GetKeyState is negative while a key is down. With Alt held, neither Tab nor the arrows
    // navigate, and the key goes to the controls by Broadcast.
    if (::GetKeyState(VK_MENU) >= 0) {
        const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
        switch (m.WParam) {
        case VK_TAB:
            if (!ctrl) {
                // Tab moves forward, Shift+Tab backward. Ctrl+Tab is not taken here and is
                // broadcast below.
                SelectNext(activeControl_, ::GetKeyState(VK_SHIFT) >= 0, true);
                m.Result = 1;
                return;
            }
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            if (activeControl_ && activeControl_->Parent()) {
                // Arrows move within the active control's own parent: Right and Down forward, Left
                // and Up backward.
                activeControl_->Parent()->SelectNext(activeControl_, m.WParam == VK_RIGHT || m.WParam == VK_DOWN,
                                                     false);
                m.Result = 1;
                return;
            }
            break;
        default:
            break;
        }
    }
    Broadcast(m);
}

void TCustomForm::HandleCommand(TMessage& m) {
    // A menu's command (no control window): this form's items, then those
    // merged in; the window menu's child entries go to the frame procedure.
    const bool fromMenu = m.LParam == 0 && HIWORD(m.WParam) == 0;
    if (fromMenu && menu_) {
        const int command = LOWORD(m.WParam);
        // The merged menu is asked only when the form's own items do not know the command.
        if (menu_->DispatchCommand(command) || (menu_->Merged() && menu_->Merged()->DispatchCommand(command))) {
            m.Result = 0;
            return;
        }
    }
    TWinControl::WndProc(m);
}

void TCustomForm::HandleMDIActivate(TMessage& m) {
    DefaultHandler(m);
    if (formStyle_ != fsMDIChild || !HandleAllocated()) return;
    // LParam is the child being activated, WParam the one losing activation. A child unmerges only
    // when no other follows it (LParam is 0); otherwise the next child's own merge replaces its
    // menu.
    if (reinterpret_cast<HWND>(m.LParam) == Handle())
        MergeIntoFrame(true);
    else if (reinterpret_cast<HWND>(m.WParam) == Handle() && m.LParam == 0)
        MergeIntoFrame(false);
}

// A CM_RELEASE posted to the form asks for what Release asks.
void TCustomForm::HandleRelease(TMessage&) {
    Release();
}

// --- menu and MDI

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == menu_) {
        // The menu is being destroyed, so the pointer must go before anything uses it. An MDI
        // child has no menu bar to clear.
        menu_ = nullptr;
        if (HandleAllocated() && formStyle_ != fsMDIChild) ::SetMenu(Handle(), nullptr);
    }
    if (component == windowMenu_) windowMenu_ = nullptr;
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    if (menu_) {
        menu_->SetRefilledHandler(nullptr);
        menu_->RemoveFreeNotification(this);
        // Has to run while menu_ still names the old menu, because MergeIntoFrame unmerges
        // whatever menu_ points to.
        if (formStyle_ == fsMDIChild) MergeIntoFrame(false);
    }
    menu_ = menu;
    if (menu_) menu_->FreeNotification(this);
    ShowMenuInWindow();
}

void TCustomForm::SetWindowMenu(TMenuItem* item) {
    if (item == windowMenu_) return;
    if (windowMenu_) windowMenu_->RemoveFreeNotification(this);
    windowMenu_ = item;
    if (windowMenu_) windowMenu_->FreeNotification(this);
    ShowMenuInWindow();
}

// Brings the window in line with menu_ and can be called at any time: it does nothing without a
// window. An MDI child has no bar of its own; its menu goes into the frame's, and only while it is
// the active child.
void TCustomForm::ShowMenuInWindow() {
    if (!HandleAllocated() || Parent()) return;
    if (formStyle_ == fsMDIChild) {
        if (menu_ && ActiveMDIChild() == this) MergeIntoFrame(true);
        return;
    }
    if (!menu_) {
        ::SetMenu(Handle(), nullptr);
        return;
    }
    // Runs whenever the menu has been refilled, possibly much later, so it checks for the window
    // again. It captures this, which is why SetMenu and Teardown take it back.
    menu_->SetRefilledHandler([this] {
        if (!HandleAllocated()) return;
        if (mdiClient_)
            mdiClient_->SetMenus(menu_->Handle(), WindowMenuPopup());
        else
            ::DrawMenuBar(Handle());
    });
    if (::GetMenu(Handle()) != menu_->Handle()) ::SetMenu(Handle(), menu_->Handle());
    if (mdiClient_) mdiClient_->SetMenus(menu_->Handle(), WindowMenuPopup());
}

HMENU TCustomForm::WindowMenuPopup() {
    if (!menu_ || !windowMenu_) return nullptr;
    // Counts only shown items, because GetSubMenu goes by position in the real bar. With File, a
    // hidden Edit and Window, the window menu is at position 1. An item that is not on the bar
    // gives null.
    int position = 0;
    for (TMenuItem* item : menu_->ShownItems()) {
        if (!item->Shown()) continue;
        if (item == windowMenu_) return ::GetSubMenu(menu_->Handle(), position);
        ++position;
    }
    return nullptr;
}

// Unmerges only when this form's menu is still the merged one, so a child that leaves late does
// not pull out the menu of the child that followed it.
void TCustomForm::MergeIntoFrame(bool merge) {
    TCustomForm* frame = MDIFrame();
    if (!frame || !frame->menu_) return;
    // An active child without a menu shows the frame's own.
    if (merge)
        frame->menu_->Merge(menu_);
    else if (!merge && frame->menu_->Merged() == menu_)
        frame->menu_->UnMerge(menu_);
}

// The frame is always the main form, and only while its client window exists. The frame itself
// gets null here.
TCustomForm* TCustomForm::MDIFrame() const {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this || main->formStyle_ != fsMDIForm || !main->mdiClient_) return nullptr;
    return main;
}

void TCustomForm::CreateMDIClient() {
    mdiClient_ = std::make_unique<TMDIClient>(Handle());
    TRect rect = ClientRect();
    // The new client window has no place yet; aligning puts it into the space the aligned controls
    // leave.
    AlignControls(nullptr, rect);
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
    TWinControl::AlignControls(control, rect);
    if (mdiClient_) mdiClient_->Place(rect);
}

void TCustomForm::DestroyWnd() {
    // The client goes before the frame window that contains it, and DefaultHandler stops using the
    // frame procedure from here on.
    mdiClient_.reset();
    TWinControl::DestroyWnd();
}

int TCustomForm::MDIChildCount() const {
    return mdiClient_ ? static_cast<int>(mdiClient_->ChildWindows().size()) : 0;
}

std::vector<TCustomForm*> TCustomForm::MDIChildList() const {
    std::vector<TCustomForm*> children;
    if (!mdiClient_) return children;
    // Client children that are not forms are skipped, so the list can be shorter than
    // MDIChildCount.
    for (HWND window : mdiClient_->ChildWindows())
        if (auto* child = dynamic_cast<TCustomForm*>(FindControl(window))) children.push_back(child);
    return children;
}

// Goes through the screen's forms and picks those whose window sits in this client, so the result
// follows the screen's order. Without a client window or a screen, it falls back to the client's
// own list.
std::vector<TCustomForm*> TCustomForm::MDIChildForms() const {
    const HWND client = ClientHandle();
    if (!client || !Screen) return MDIChildList();
    std::vector<TCustomForm*> children;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        if (form == this || !form->HandleAllocated()) continue;
        const HWND window = form->Handle();
        if (::GetParent(window) == client && (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_MDICHILD))
            children.push_back(form);
    }
    return children;
}

// The index counts windows, as MDIChildCount does, so a window that is not a form gives null.
// Without a client window every index is out of bounds.
TCustomForm* TCustomForm::MDIChildren(int index) const {
    const std::vector<HWND> windows = mdiClient_ ? mdiClient_->ChildWindows() : std::vector<HWND>{};
    if (index < 0 || static_cast<std::size_t>(index) >= windows.size()) throw EListError(u"List index out of bounds");
    return dynamic_cast<TCustomForm*>(FindControl(windows[static_cast<std::size_t>(index)]));
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    // A child passes the question to its frame, which answers from its client window, so every
    // child gets the same answer.
    if (formStyle_ == fsMDIChild) {
        TCustomForm* frame = MDIFrame();
        return frame ? frame->ActiveMDIChild() : nullptr;
    }
    if (!mdiClient_) return nullptr;
    const HWND active = mdiClient_->ActiveChild();
    return active ? dynamic_cast<TCustomForm*>(FindControl(active)) : nullptr;
}

void TCustomForm::Tile() {
    if (mdiClient_) mdiClient_->Tile(tileMode_);
}

void TCustomForm::Cascade() {
    if (mdiClient_) mdiClient_->Cascade();
}

void TCustomForm::ArrangeIcons() {
    if (mdiClient_) mdiClient_->ArrangeIcons();
}

void TCustomForm::Next() {
    // The argument asks for the backward direction. Like the other arranging calls, this does
    // nothing on a form without a client window.
    if (mdiClient_) mdiClient_->Next(false);
}

void TCustomForm::Previous() {
    if (mdiClient_) mdiClient_->Next(true);
}

} // namespace cl
