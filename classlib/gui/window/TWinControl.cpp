/*
 * Joins a control object to a platform window and runs it from the window's messages. Handle
 * creates the window on demand, parents first; creatingControl lets StandardWndProc bind it on its
 * first message, and later messages find their object in the binding table. WndProc offers mouse
 * input to the windowless children, then picks a handler or falls back to DefaultHandler, where
 * the platform procedure runs. Windowless children live in controls_, windowed ones in
 * winControls_, and layout, painting and hit testing walk both. Steps that run user code often
 * watch a Survival, since such code may free the control.
 */
#include "classlib/gui/window/TWinControl.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TThemeServices.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

namespace cl {

namespace {

// Binds our windows to their objects inside the process, not by a window
// property: every message of every window asks for its object, and a
// property is a round trip to the window server on some platforms. An entry
// goes when its window is unbound, and with its object at the latest, so it
// never names a freed object.
class BindingTable {
public:
    // An older entry is overwritten, so a window number the system hands out again names its
    // newest control.
    void Add(HWND window, TWinControl* control) {
        std::lock_guard lock(mutex_);
        table_[window] = control;
    }
    // Erases the entry only while it still names this control. If the number has meanwhile been
    // bound to another control, a late call from the old one leaves the new binding alone.
    void Remove(HWND window, const TWinControl* control) noexcept {
        std::lock_guard lock(mutex_);
        if (auto it = table_.find(window); it != table_.end() && it->second == control) table_.erase(it);
    }
    TWinControl* Find(HWND window) const noexcept {
        std::lock_guard lock(mutex_);
        const auto it = table_.find(window);
        return it == table_.end() ? nullptr : it->second;
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<HWND, TWinControl*> table_;
};

BindingTable& Bindings() {
    static BindingTable* table = new BindingTable; // outlives every control freed at exit
    return *table;
}

// The object whose CreateWindowEx runs on this thread: the first message of
// the new window (which may come before WM_NCCREATE) binds the two.
thread_local TWinControl* creatingControl = nullptr;

// The value is compared as an address, so one template serves both child lists and the tab list. A
// value that is not in the list changes nothing.
template <class T>
void EraseValue(std::vector<T*>& list, const void* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The wheel messages lie within the platform's mouse range but carry screen coordinates, so they
// must not be hit-tested against children like the others.
bool IsMouseMessage(UINT msg) {
    return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL;
}

// A double click counts as a press: the platform sends it in place of the second button-down.
bool IsButtonDown(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT msg) {
    return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
}

// Child windows get identifiers of their own: the platform names an owner-drawn
// box it wants measured by nothing else. They start above the dialog command
// identifiers and never repeat within a run.
UINT NextChildWindowId() noexcept {
    static UINT next = 0x100;
    return next++;
}

} // namespace

TWinControl* FindControl(HWND window) noexcept {
    if (!window) return nullptr;
    // Only this process's windows are in the table; a window destroyed
    // without passing its last message through us, whose number came back
    // for another window, is no longer ours.
    TWinControl* control = Bindings().Find(window);
    return control && ::IsWindow(window) ? control : nullptr;
}

// Climbs from the window to the nearest one bound to a control, so a platform window inside a
// control, such as the edit field of a combo box, is answered by that control. GetParent gives the
// owner of an owned popup, so the climb can go on into the owner window.
TWinControl* FindOwnControl(HWND window) noexcept {
    for (HWND w = window; w; w = ::GetParent(w))
        if (TWinControl* c = FindControl(w)) return c;
    return nullptr;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    BeforeDestruction();
    // If a handle is still set here, its table entry must go now, or the next message would reach
    // a freed object.
    if (handle_) Bindings().Remove(handle_, this);
}

// The window goes first, while the child objects still exist, and GuardBoundary keeps an exception
// there from stopping the rest. The loop reads the lists afresh each round because freeing one
// child may take others with it.
void TWinControl::Teardown() {
    GuardBoundary([&] { DestroyHandle(); });
    while (!winControls_.empty() || !controls_.empty()) {
        TControl* child = !winControls_.empty() ? static_cast<TControl*>(winControls_.back()) : controls_.back();
        // Removing the child before freeing it is what makes the lists shorter and so ends the
        // loop.
        RemoveControl(child);
        FreeComponent(child);
    }
    TControl::Teardown();
}

// --- window

HWND TWinControl::Handle() {
    if (!handle_) {
        if (Parent()) Parent()->HandleNeeded();
        // Creating the parent's window creates its children's as well, often this one too. Without
        // the second test the control would get two windows.
        if (!handle_) {
            CreateWnd();
            // Child windows exist before CreateHandleDone runs, and alignment comes last so that
            // it sees them all. CreateChildHandles keeps the same order at each level.
            CreateChildHandles();
            CreateHandleDone();
            Realign();
        }
    }
    return handle_;
}

void TWinControl::CreateChildHandles() {
    // The loop walks a copy, so a change to winControls_ while windows are being created does not
    // upset it. Children that already have a window are passed over.
    for (TWinControl* child : std::vector<TWinControl*>(winControls_))
        if (!child->handle_) {
            child->CreateWnd();
            child->CreateChildHandles();
            child->CreateHandleDone();
            child->Realign();
        }
}

// Overrides call this first and then change what they need, as TPopupWindow does with the style
// and the parent.
void TWinControl::CreateParams(TCreateParams& p) {
    p.Caption = Text();
    p.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle().Contains(csAcceptsControls)) p.Style |= WS_CLIPCHILDREN;
    if (Visible()) p.Style |= WS_VISIBLE;
    if (!Enabled()) p.Style |= WS_DISABLED;
    if (tabStop_) p.Style |= WS_TABSTOP;
    p.X = Left();
    p.Y = Top();
    p.Width = Width();
    p.Height = Height();
    // Asking the parent for its Handle may create that window. The foreign parentWindow_ counts
    // only when there is no Parent.
    p.WndParent = Parent() ? Parent()->Handle() : parentWindow_;
    // The platform refuses a WS_CHILD window without a parent. CreateWnd also reads this style to
    // decide whether the window gets an identifier.
    if (!p.WndParent) p.Style &= ~WS_CHILD;
    p.WinClassName = ustring(ClassName());
    AddBiDiModeExStyle(p.ExStyle);
}

void TWinControl::AddBiDiModeExStyle(DWORD& exStyle) const {
    if (UseRightToLeftReading()) exStyle |= WS_EX_RTLREADING;
    if (UseRightToLeftScrollBar()) exStyle |= WS_EX_LEFTSCROLLBAR;
    if (UseRightToLeftAlignment()) exStyle |= WS_EX_RIGHT;
}

// Besides registering the class, this sets defWndProc_ and superclassed_ for the control, also
// when the class is already known. It therefore has to run before the window is created, since the
// first messages may already need the procedure.
void TWinControl::RegisterWindowClass(TCreateParams& p) {
    // One registration per class name; a superclass keeps its platform
    // procedure beside it.
    struct Registration {
        ustring superclass;
        // Kept because the registered class itself names StandardWndProc. DefaultHandler has to
        // call the procedure that stood there before, or it would come back to itself.
        WNDPROC base;
    };
    static std::map<ustring, Registration> registered;
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (auto it = registered.find(p.WinClassName); it != registered.end()) {
        // One name, one kind of window: a superclass needs a name of its own.
        Assert(it->second.superclass == p.SuperclassName, u"Window class registered for another base class");
        defWndProc_ = it->second.base;
        superclassed_ = defWndProc_ != ::DefWindowProcW;
        return;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    WNDPROC base = ::DefWindowProcW;
    if (!p.SuperclassName.empty()) {
        // Platform classes are found with a null instance, those registered by this program under
        // its own.
        if (!::GetClassInfoExW(nullptr, WideText(p.SuperclassName), &wc) &&
            !::GetClassInfoExW(instance, WideText(p.SuperclassName), &wc))
            RaiseLastOSError();
        wc.cbSize = sizeof(wc);
        // Has to be read before lpfnWndProc is replaced below.
        base = wc.lpfnWndProc;
    } else {
        wc.style = p.ClassStyle;
        wc.hCursor = p.ClassCursor ? p.ClassCursor : ::LoadCursorW(nullptr, IDC_ARROW);
    }
    wc.lpfnWndProc = StandardWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = WideText(p.WinClassName);
    if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) RaiseLastOSError();
    registered.emplace(p.WinClassName, Registration{p.SuperclassName, base});
    defWndProc_ = base;
    superclassed_ = base != ::DefWindowProcW;
}

void TWinControl::CreateWnd() {
    TCreateParams p;
    CreateParams(p);
    RegisterWindowClass(p);
    // The earlier value is saved because creation can nest: a handler running inside
    // CreateWindowExW may create the window of another control.
    TWinControl* previous = std::exchange(creatingControl, this);
    // For a child window this argument is its identifier, for any other window a menu. The first
    // child created gets 0x100, which is 256.
    const HMENU id = (p.Style & WS_CHILD) ? reinterpret_cast<HMENU>(UINT_PTR{NextChildWindowId()}) : nullptr;
    const HWND window = ::CreateWindowExW(p.ExStyle, WideText(p.WinClassName), WideText(p.Caption), p.Style, p.X, p.Y,
                                          p.Width, p.Height, p.WndParent, id, ::GetModuleHandleW(nullptr), nullptr);
    // Restored before the failure check, so that an exception does not leave creatingControl
    // pointing at this object.
    creatingControl = previous;
    if (!window) RaiseLastOSError();
    // As a rule StandardWndProc has bound the window during creation. This covers a window whose
    // first messages did not pass through there.
    if (handle_ != window) Bind(window);
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    // The platform may give the window other bounds than it was asked for, so the fields are read
    // back.
    UpdateBoundsFromWindow();
}

// The entry of an earlier window goes first, so the control is never found under two windows.
void TWinControl::Bind(HWND window) {
    if (handle_) Bindings().Remove(handle_, this);
    handle_ = window;
    Bindings().Add(window, this);
}

void TWinControl::Unbind() noexcept {
    if (!handle_) return;
    Bindings().Remove(handle_, this);
    // Theme data opened for the window dies with it.
    ThemeServices().ReleaseWindowThemes(handle_);
    // Cleared only after the table and the theme cache have used it as their key.
    handle_ = nullptr;
    // A later window starts outside, so that its first mouse move asks for a leave notice again.
    mouseInside_ = false;
}

LRESULT CALLBACK TWinControl::StandardWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FindControl(window);
    // An unknown window is taken for the one being created only while that control has no handle.
    // Once it is bound, messages of other unknown windows go to DefWindowProcW.
    if (!control && creatingControl && !creatingControl->handle_) {
        control = creatingControl;
        control->Bind(window);
    }
    if (!control) return ::DefWindowProcW(window, msg, wParam, lParam);
    // Before any handler: a control that draws themed parts on this message
    // opens fresh theme data.
    if (msg == WM_THEMECHANGED) ThemeServices().ReleaseWindowThemes(window);
    TMessage m{msg, wParam, lParam, 0};
    // An exception must not unwind through the platform's code that called us. If it happens in
    // WM_NCCREATE, FALSE makes CreateWindowExW fail, and CreateWnd then raises the error.
    if (!GuardBoundary([&] { control->WindowProc(m); }) && msg == WM_NCCREATE) m.Result = FALSE;
    // WM_NCDESTROY is the last message a window gets, so the binding is kept until its handler has
    // run.
    if (msg == WM_NCDESTROY && control->handle_ == window) control->Unbind();
    return m.Result;
}

// Goes through the virtual DestroyWnd, which TCustomControl extends to give back its canvas's DC
// first. csDestroyingHandle is set while that runs.
void TWinControl::DestroyHandle() {
    if (!handle_) return;
    IncludeControlState(csDestroyingHandle);
    DestroyWnd();
    ExcludeControlState(csDestroyingHandle);
}

void TWinControl::DestroyWnd() {
    const HWND window = handle_;
    if (!window) return;
    ::DestroyWindow(window);
    // WM_NCDESTROY has normally unbound the window by now. The saved copy is compared so that only
    // this window's binding is dropped.
    if (handle_ == window) Unbind();
}

// Makes styles take effect that are read only at creation, since the new window goes through
// CreateParams again. The windows of the children go and come back with it.
void TWinControl::RecreateWnd() {
    if (!handle_) return;
    // The focused window dies with this one; its control is kept to take the
    // focus back once the windows exist again.
    TWinControl* focused = FocusedSelfOrChild();
    DestroyHandle();
    HandleNeeded();
    // The focus returns only to a control that has a window again, is visible and enabled, and
    // does not have it already.
    if (focused && focused->HandleAllocated() && ::GetFocus() != focused->handle_ &&
        ::IsWindowVisible(focused->handle_) && ::IsWindowEnabled(focused->handle_))
        ::SetFocus(focused->handle_);
}

// Starts at the control nearest the focus window and climbs by Parent. The answer is null when the
// focus is somewhere else, even if in another control of ours.
TWinControl* TWinControl::FocusedSelfOrChild() const {
    TWinControl* focused = FindOwnControl(::GetFocus());
    for (TWinControl* c = focused; c; c = c->Parent())
        if (c == this) return focused;
    return nullptr;
}

// IsWindowVisible asks for visible ancestors too, so this can be false while Visible is true.
bool TWinControl::Showing() {
    if (!handle_) return false;
    return ::IsWindowVisible(handle_) != FALSE;
}

void TWinControl::SetParentWindow(HWND window) {
    if (window == parentWindow_) return;
    parentWindow_ = window;
    // With a Parent the foreign window is only remembered, because CreateParams prefers the
    // Parent.
    if (handle_ && !Parent()) RecreateWnd();
}

// --- children

void TWinControl::ScrollBy(int deltaX, int deltaY) {
    if (deltaX == 0 && deltaY == 0) return;
    // Alignment waits until every child has its new bounds; EnableAlign at the end then realigns
    // unless an outer hold is still in force.
    DisableAlign();
    // The windows move with the picture; the bounds follow without moving them twice.
    if (handle_)
        ::ScrollWindowEx(handle_, deltaX, deltaY, nullptr, nullptr, nullptr, nullptr,
                         SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    for (TControl* control : controls_) {
        control->SetBoundsFields(control->Left() + deltaX, control->Top() + deltaY, control->Width(),
                                 control->Height());
        // The distances are measured again, or the next ApplyAnchors would pull the child back to
        // where it was before the scroll.
        control->UpdateAnchorDistances();
    }
    for (TWinControl* win : winControls_) {
        if (win->handle_) {
            // The platform has already moved this window, so its place is read back. Adding the
            // delta as well would count the scroll twice.
            win->UpdateBoundsFromWindow();
        } else {
            win->SetBoundsFields(win->Left() + deltaX, win->Top() + deltaY, win->Width(), win->Height());
        }
        win->UpdateAnchorDistances();
    }
    if (!handle_) Invalidate();
    EnableAlign();
}

// Windowless children are numbered first, windowed ones after them: with two windowless and three
// windowed children, index 3 is winControls_[1].
TControl* TWinControl::Controls(int index) const {
    const int graphic = static_cast<int>(controls_.size());
    if (index < 0 || index >= ControlCount()) RaiseListIndexError(index);
    if (index < graphic) return controls_[static_cast<size_t>(index)];
    return winControls_[static_cast<size_t>(index - graphic)];
}

void TWinControl::InsertControl(TControl* control) {
    // The control has to be removed from its former parent first; nothing here takes it out of
    // another parent's lists.
    Assert(control != nullptr && control->parent_ == nullptr, u"Control already has a parent");
    control->parent_ = this;
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        winControls_.push_back(win);
        tabList_.push_back(win);
        // The child's window follows the parent's state: with a parent window it is moved there or
        // created, without one it is destroyed and comes back when the parent's window is created.
        if (handle_) {
            // The window joins its new parent now, in the same place.
            if (win->handle_) {
                ::SetParent(win->handle_, handle_);
                ::SetWindowPos(win->handle_, nullptr, win->Left(), win->Top(), 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            } else {
                win->HandleNeeded();
            }
        } else if (win->handle_) {
            win->DestroyHandle();
        }
    } else {
        controls_.push_back(control);
        control->Invalidate();
    }
    // The inherited properties are fetched once parent_ is set, and only those the control follows
    // its parent in.
    if (control->ParentFont()) control->ParentFontChanged();
    if (control->ParentColor()) control->ParentColorChanged();
    if (control->ParentShowHint()) control->showHint_ = ShowHint();
    // Measured before Realign, so that anchors start from the distances to this parent's edges.
    control->UpdateAnchorDistances();
    if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    RemoveControl(control, false);
}

void TWinControl::RemoveControl(TControl* control, bool keepWindow) {
    // A null control, or one that belongs elsewhere, is ignored, so a second removal does nothing.
    if (!control || control->parent_ != this) return;
    // Must come first: the mouse pointers may not name the child once its window or its place in
    // the list is gone.
    ControlGone(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        // The form keeps no focus in what leaves it.
        if (TCustomForm* form = GetParentForm(); form && form != win) form->ForgetControl(win);
        EraseValue(winControls_, win);
        EraseValue(tabList_, win);
        // With keepWindow the window lives on without its parent object, and InsertControl of the
        // next parent can move it over with SetParent.
        if (win->handle_ && !keepWindow) win->DestroyHandle();
    } else {
        // Asked for while parent_ is still set, since a windowless control is painted by its
        // parent.
        control->Invalidate();
        EraseValue(controls_, control);
    }
    control->parent_ = nullptr;
    if (control->Align() != alNone && !IsDestroying()) Realign();
}

// Clears the pointers by which RouteMouseToChild and TrackMouse learn, after a handler has run,
// that the child is gone. The capture is released only if this window holds it.
void TWinControl::ControlGone(TControl* control) noexcept {
    if (captureControl_ == control) {
        captureControl_ = nullptr;
        if (handle_ && ::GetCapture() == handle_) ::ReleaseCapture();
    }
    if (mouseControl_ == control) mouseControl_ = nullptr;
}

// A control contains itself here, so asking about this control gives true; null gives false.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

// Searches both lists from the back, where the topmost child stands, and windowed children first
// because they lie over the windowless ones. The child is asked in its own coordinates: position
// (50, 40) over a child at (30, 25) becomes (20, 15).
TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) {
    auto hit = [&](TControl* c) {
        return c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(pos) &&
               c->Perform(CM_HITTEST, 0, PointToLParam({pos.X - c->Left(), pos.Y - c->Top()})) != 0;
    };
    if (allowWinControls)
        for (auto it = winControls_.rbegin(); it != winControls_.rend(); ++it)
            if (hit(*it)) return *it;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (hit(*it)) return *it;
    return nullptr;
}

// Passes one and the same message from child to child until one sets a result other than 0. A
// result already set on entry would end it after the first child.
void TWinControl::Broadcast(TMessage& message) {
    for (int i = 0; i < ControlCount(); ++i) {
        Controls(i)->WindowProc(message);
        if (message.Result != 0) return;
    }
}

// Unlike Broadcast this reaches each child whatever the others answer. The count is read again
// each round, so a shrinking list does not run over its end.
void TWinControl::NotifyChildren(UINT msg) {
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->Perform(msg);
}

// The back of a list is the top of the z-order, which is why toFront appends. The tab order has a
// list of its own and stays as it is.
void TWinControl::SetChildOrder(TControl* control, bool toFront) {
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        EraseValue(winControls_, win);
        if (toFront)
            winControls_.push_back(win);
        else
            winControls_.insert(winControls_.begin(), win);
        if (win->handle_)
            ::SetWindowPos(win->handle_, toFront ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        EraseValue(controls_, control);
        if (toFront)
            controls_.push_back(control);
        else
            controls_.insert(controls_.begin(), control);
        control->Invalidate();
    }
    // List order decides between aligned children at the same position, so a new order may change
    // the layout.
    Realign();
}

// --- layout

void TWinControl::EnableAlign() {
    // Holds can nest, and only the call that brings the count to 0 realigns. A call without a
    // matching hold does nothing.
    if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Realign does nothing while the control is loading, so the layout put off until then is made
    // here.
    Realign();
}

void TWinControl::Realign() {
    if (alignDisabled_ > 0 || aligning_ || IsLoading() || IsDestroying()) return;
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    // Moving a child can lead back into Realign; the flag ends such a nested call at once. The
    // scope guard clears it even when a handler throws.
    aligning_ = true;
    const auto alignDone = MakeScopeGuard([this] { aligning_ = false; });
    AlignControls(nullptr, rect);
}

void TWinControl::AdjustClientRect(TRect&) {}

// Top and bottom children take the full width, left and right ones share the height that is left,
// and client children get the rest. In 200 x 100 with a top child 20 high and a left child 50
// wide, the left one gets 50 x 80 and the client area is 150 x 80. Anchors are worked out against
// the whole client area, not the adjusted one.
void TWinControl::AlignControls(TControl*, TRect& rect) {
    ApplyAnchors(ClientRect());
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) AlignByKind(align, rect);
}

void TWinControl::ApplyAnchors(const TRect& client) {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Align() != alNone || !c->Visible()) continue;
        const TAnchors a = c->Anchors();
        int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        // Both sides anchored stretch the child, the right side alone moves it. With a client
        // width of 300 and a right distance of 10, a child at 20 becomes 270 wide; anchored right
        // only and 80 wide, it moves to 210.
        if (a.Contains(akRight)) {
            if (a.Contains(akLeft))
                width = client.Right - c->anchorRight_ - left;
            else
                left = client.Right - c->anchorRight_ - width;
        }
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop))
                height = client.Bottom - c->anchorBottom_ - top;
            else
                top = client.Bottom - c->anchorBottom_ - height;
        }
        c->SetBounds(left, top, width, height);
    }
}

void TWinControl::AlignByKind(TAlign align, TRect& rect) {
    // The children are collected first, so that moving them does not disturb the walk over the
    // lists.
    std::vector<TControl*> list;
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Align() == align && Controls(i)->Visible()) list.push_back(Controls(i));
    // The child nearest its edge is placed first. For bottom and right the far side is negated:
    // bottoms of 300 and 260 give -300 and -260, so the one at 300 leads.
    auto key = [align](TControl* c) {
        switch (align) {
        case alBottom:
            return -(c->Top() + c->Height());
        case alLeft:
            return c->Left();
        case alRight:
            return -(c->Left() + c->Width());
        default:
            return c->Top();
        }
    };
    // A stable sort, so children at the same position keep their order in the child list.
    std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
    for (TControl* c : list) {
        int ml = 0, mt = 0, mr = 0, mb = 0;
        if (c->AlignWithMargins()) {
            ml = c->Margins().Left();
            mt = c->Margins().Top();
            mr = c->Margins().Right();
            mb = c->Margins().Bottom();
        }
        // When earlier children have used up the space, the size becomes 0 and not negative.
        const int fullWidth = std::max(rect.Width() - ml - mr, 0);
        const int fullHeight = std::max(rect.Height() - mt - mb, 0);
        switch (align) {
        case alTop:
            c->SetBounds(rect.Left + ml, rect.Top + mt, fullWidth, c->Height());
            // The height is read again after SetBounds, so the space taken is what the child
            // really has. A height of 20 with margins of 3 above and below moves the top down by
            // 26.
            rect.Top += c->Height() + mt + mb;
            break;
        case alBottom:
            c->SetBounds(rect.Left + ml, rect.Bottom - mb - c->Height(), fullWidth, c->Height());
            rect.Bottom -= c->Height() + mt + mb;
            break;
        case alLeft:
            c->SetBounds(rect.Left + ml, rect.Top + mt, c->Width(), fullHeight);
            rect.Left += c->Width() + ml + mr;
            break;
        case alRight:
            c->SetBounds(rect.Right - mr - c->Width(), rect.Top + mt, c->Width(), fullHeight);
            rect.Right -= c->Width() + ml + mr;
            break;
        case alClient:
            // The rectangle is not reduced here, so several client-aligned children all get the
            // same area.
            c->SetBounds(rect.Left + ml, rect.Top + mt, fullWidth, fullHeight);
            break;
        default:
            break;
        }
    }
}

TRect TWinControl::ClientRect() {
    if (handle_) {
        RECT r;
        ::GetClientRect(handle_, &r);
        return FromRECT(r);
    }
    // Without a window the client area is worked out from the frame's insets and is never smaller
    // than 0 x 0.
    const TFrameGeometry frame = FrameGeometry(Width(), Height());
    return Rect(0, 0, std::max(Width() - frame.NonClientWidth(), 0), std::max(Height() - frame.NonClientHeight(), 0));
}

TFrameGeometry TWinControl::FrameGeometry(int width, int height) {
    return TFrameGeometry{width, height, SystemFrameInsets(), OwnFrameInsets()};
}

TFrameInsets TWinControl::SystemFrameInsets() {
    return {};
}

// The border counts on each side, the bevel only on the sides in bevelEdges_: a border of 3 with a
// 2-pixel bevel on the left gives 5 there and 3 elsewhere. Sizing, painting and FrameGeometry
// share these insets and must keep agreeing.
TFrameInsets TWinControl::OwnFrameInsets() const noexcept {
    const int bevel = BevelSize();
    return {borderWidth_ + (bevelEdges_.Contains(beLeft) ? bevel : 0),
            borderWidth_ + (bevelEdges_.Contains(beTop) ? bevel : 0),
            borderWidth_ + (bevelEdges_.Contains(beRight) ? bevel : 0),
            borderWidth_ + (bevelEdges_.Contains(beBottom) ? bevel : 0)};
}

TPoint TWinControl::ClientOrigin() {
    // Asking for the origin creates the window if there is none yet.
    POINT p{0, 0};
    ::ClientToScreen(Handle(), &p);
    return FromPOINT(p);
}

void TWinControl::BoundsChanged() {
    if (handle_) {
        ::SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // Moving the window brings WM_WINDOWPOSCHANGED and WM_SIZE, whose handlers realign and
        // call Resize. Without a window both are done here.
        return;
    }
    Realign();
    Resize();
}

void TWinControl::UpdateBoundsFromWindow() {
    if (!handle_) return;
    RECT r;
    ::GetWindowRect(handle_, &r);
    // The style is tested because GetParent also gives the owner of a popup, and a popup's
    // position is in screen coordinates. For a child, both corners are mapped into the parent's
    // client area.
    if (::GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CHILD) {
        if (const HWND parent = ::GetParent(handle_))
            ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    }
    SetBoundsFields(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// --- focus

void TWinControl::SetTabStop(bool value) {
    if (value == tabStop_) return;
    tabStop_ = value;
    if (handle_) {
        LONG_PTR style = ::GetWindowLongPtrW(handle_, GWL_STYLE);
        style = value ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP});
        ::SetWindowLongPtrW(handle_, GWL_STYLE, style);
    }
    Perform(CM_TABSTOPCHANGED);
}

// The position among the parent's windowed children, or -1 without a parent.
int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    // Taken out first, so the limit is the length of the list without this control: among four
    // children an order of 9 becomes 3, the last place, and a negative one becomes 0.
    EraseValue(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

// A hidden or disabled container anywhere up to and including the form rules the focus out. What
// the form itself stands in is not asked, and without a form only the control's own flags count.
bool TWinControl::CanFocus() {
    TCustomForm* form = GetParentForm();
    if (!form) return Visible() && Enabled();
    for (TWinControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
        if (c == form) break;
    }
    return true;
}

bool TWinControl::Focused() const {
    return handle_ && ::GetFocus() == handle_;
}

// The form is asked to move the focus. Only a form, or a control without one, sets it directly,
// and that creates the window if need be.
void TWinControl::SetFocus() {
    if (TCustomForm* form = GetParentForm(); form && form != this) {
        form->FocusControl(this);
        return;
    }
    ::SetFocus(Handle());
}

// Lists each control directly before its own descendants: a panel A holding A1, followed by B,
// gives A, A1, B.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) {
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop, bool checkParent) {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // For a control that is not in the list the start is chosen so that the first step lands on
    // the first entry going forward and on the last going backward.
    if (start == count) start = forward ? count - 1 : 0;
    int i = start;
    for (int step = 0; step < count; ++step) {
        i = forward ? (i + 1) % count : (i - 1 + count) % count;
        TWinControl* c = list[static_cast<size_t>(i)];
        // Once round without a match means there is no other candidate, and the current control is
        // not offered as its own successor.
        if (c == current) break;
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this)) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop, false)) next->SetFocus();
}

// --- frame

void TWinControl::SetBorderWidth(int value) {
    if (value == borderWidth_) return;
    borderWidth_ = std::max(value, 0);
    FrameChanged();
}

void TWinControl::SetBevelEdges(TBevelEdges edges) {
    bevelEdges_ = edges;
    FrameChanged();
}
void TWinControl::SetBevelInner(TBevelCut cut) {
    bevelInner_ = cut;
    FrameChanged();
}
void TWinControl::SetBevelOuter(TBevelCut cut) {
    bevelOuter_ = cut;
    FrameChanged();
}
void TWinControl::SetBevelKind(TBevelKind kind) {
    bevelKind_ = kind;
    FrameChanged();
}
void TWinControl::SetBevelWidth(int width) {
    bevelWidth_ = std::max(width, 1);
    FrameChanged();
}

// SWP_FRAMECHANGED makes the platform ask for the client area again, so HandleNCCalcSize applies
// the new insets while position and size stay. The children are realigned because the client area
// changes even though the bounds do not.
void TWinControl::FrameChanged() {
    if (handle_)
        ::SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Realign();
}

void TWinControl::SetCtl3D(bool value) {
    // An explicit value ends the tie to the parent, even when it equals the present one.
    parentCtl3D_ = false;
    if (value == ctl3D_) return;
    ctl3D_ = value;
    Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value) {
    parentCtl3D_ = value;
    if (value && Parent() && Parent()->Ctl3D() != ctl3D_) {
        ctl3D_ = Parent()->Ctl3D();
        Perform(CM_CTL3DCHANGED);
    }
}

// --- painting

void TWinControl::Invalidate() {
    // An opaque control covers its whole area itself, so erasing the background first would only
    // add flicker.
    if (handle_) ::InvalidateRect(handle_, nullptr, ControlStyle().Contains(csOpaque) ? FALSE : TRUE);
}

void TWinControl::Update() {
    if (handle_) ::UpdateWindow(handle_);
}

void TWinControl::Repaint() {
    if (handle_)
        ::RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The brush belongs to the control and is made again only when the colour changes. Callers must
// not delete it, nor keep it beyond the next colour change.
HBRUSH TWinControl::BackgroundBrush() {
    if (!brush_ || brushColor_ != Color()) {
        brush_.Reset(::CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(Color()))));
        brushColor_ = Color();
    }
    return brush_.Get();
}

// Lets a platform class draw itself into the given DC; a class of our own draws nothing here and
// overrides this instead. The message goes straight to DefaultHandler, because WndProc would lead
// back into HandlePaint.
void TWinControl::PaintWindow(HDC dc) {
    if (!superclassed_) return;
    TMessage m{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
    DefaultHandler(m);
}

void TWinControl::PaintHandler(HDC dc) {
    {
        // Opaque windowless children paint every pixel of their own: keep the
        // parent's surface out of their rectangles.
        SavedDC saved(dc);
        for (TControl* c : controls_)
            if (c->Visible() && c->ControlStyle().Contains(csOpaque))
                ::ExcludeClipRect(dc, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height());
        PaintWindow(dc);
    }
    // The saved state has been restored by now. With the exclusions still in force the opaque
    // children could not draw in their own rectangles.
    PaintControls(dc, nullptr);
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
    auto it = first ? std::find(controls_.begin(), controls_.end(), first) : controls_.begin();
    // Paints from first upwards in z-order, or everything when first is null. The copy keeps the
    // loop going if a paint handler changes controls_; a first that is not a child gives an empty
    // list.
    const std::vector<TControl*> list(it, controls_.end());
    BorrowedCanvas canvas(dc);
    for (TControl* c : list) {
        if (!c->Visible()) continue;
        const RECT bounds = ToRECT(c->BoundsRect());
        if (!::RectVisible(dc, &bounds)) continue;
        // Each child gets a state of its own, so its origin and clip are undone before the next
        // child's bounds are tested.
        const CanvasState saved = canvas.Save();
        EnterControlSurface(canvas, *c);
        // Children learn for the length of their paint that they are drawn into a copy.
        const bool copy = ControlState().Contains(csPaintCopy);
        if (copy) c->IncludeControlState(csPaintCopy);
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        if (copy) c->ExcludeControlState(csPaintCopy);
    }
}

void TWinControl::PaintControlsNow(TControl* first) {
    if (!handle_) return;
    // Draws outside WM_PAINT, so the DC itself has to keep the drawing out of the child windows.
    const ClientDC dc = ClientDC::TryGet(handle_, DCX_CACHE | DCX_CLIPSIBLINGS | DCX_CLIPCHILDREN);
    if (!dc) return;
    PaintControls(dc.Handle(), first);
}

void TWinControl::HandlePaint(TMessage& m) {
    const HDC given = reinterpret_cast<HDC>(m.WParam);
    // paintingBuffered_ marks the inner paint that PaintBuffered sends with its own DC. Without it
    // that message would start another buffer, and so on without end.
    if (given && (!doubleBuffered_ || paintingBuffered_)) {
        if (superclassed_ && controls_.empty() && !ControlState().Contains(csCustomPaint)) {
            // A platform control asked to paint into a foreign DC takes the
            // print request, which it honours everywhere.
            ::CallWindowProcW(defWndProc_, handle_, WM_PRINTCLIENT, m.WParam, PRF_CLIENT);
            return;
        }
        PaintHandler(given);
        return;
    }
    if (given) {
        PaintBuffered(given);
        return;
    }
    if (!handle_) return;
    // A platform class with nothing of ours to add begins and ends the paint itself, so no paint
    // DC may be opened here beforehand.
    if (superclassed_ && controls_.empty() && !ControlState().Contains(csCustomPaint) && !doubleBuffered_) {
        DefaultHandler(m);
        return;
    }
    // Beginning the paint sends the frame's paint, whose handlers may free the
    // control (a skinned form's caption handlers, say).
    const Survival alive{this};
    const PaintDC paint(handle_);
    if (!alive) return;
    if (doubleBuffered_)
        PaintBuffered(paint.Handle());
    else
        PaintHandler(paint.Handle());
}

void TWinControl::PaintBuffered(HDC dc) {
    const TRect client = ClientRect();
    if (client.IsEmpty()) return;
    UniqueMemoryDC memory(::CreateCompatibleDC(dc));
    UniqueBitmap bitmap(::CreateCompatibleBitmap(dc, client.Width(), client.Height()));
    if (!memory || !bitmap) return;
    const ObjectSelection selection(memory.Get(), bitmap.Get());
    {
        const Survival alive{this};
        paintingBuffered_ = true;
        // The flag is cleared on each way out, exceptions included, but not on an object that a
        // handler has freed.
        const auto notBuffered = MakeScopeGuard([this, &alive] {
            if (alive) paintingBuffered_ = false;
        });
        // Background and content are sent as ordinary messages, so overridden handlers draw into
        // the bitmap just as they would on the screen. The result is copied only after both, and
        // not if the control is gone.
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
        if (!alive) return;
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
        if (!alive) return;
    }
    ::BitBlt(dc, 0, 0, client.Width(), client.Height(), memory.Get(), 0, 0, SRCCOPY);
}

void TWinControl::HandleEraseBackground(TMessage& m) {
    const HDC dc = reinterpret_cast<HDC>(m.WParam);
    if (!dc || (doubleBuffered_ && !paintingBuffered_)) {
        m.Result = 1; // the buffered paint erases into its bitmap
        return;
    }
    if (superclassed_) {
        DefaultHandler(m);
        return;
    }
    const RECT r = ToRECT(ClientRect());
    ::FillRect(dc, &r, BackgroundBrush());
    m.Result = 1;
}

// --- message handling

void TWinControl::WndProc(TMessage& m) {
    // Windowless children have the first claim on the mouse. A true answer may also mean that this
    // control has been freed, so nothing may be touched after it.
    if (IsMouseMessage(m.Msg) && RouteMouseToChild(TWMMouse{m})) return;
    if (superclassed_ && IsButtonOrMoveMessage(m.Msg)) {
        HandlePlatformMouse(m);
        return;
    }
    // The capture is taken before the press is handled and let go before the release is, so
    // handlers see the settled state.
    if (m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK) CaptureOnPress();
    if (m.Msg == WM_LBUTTONUP) ReleasePressCapture();
    switch (m.Msg) {
    case WM_PAINT:
        HandlePaint(m);
        return;
    case WM_PRINTCLIENT:
        if (superclassed_) break;
        PaintHandler(reinterpret_cast<HDC>(m.WParam));
        return;
    case WM_ERASEBKGND:
        HandleEraseBackground(m);
        return;
    case WM_SIZE:
        HandleSize(m);
        return;
    case WM_WINDOWPOSCHANGED:
        HandleWindowPosChanged(m);
        return;
    case WM_SETFOCUS:
        HandleSetFocus(m);
        return;
    case WM_KILLFOCUS:
        HandleKillFocus(m);
        return;
    case WM_THEMECHANGED:
        HandleThemeChanged(m);
        return;
    case WM_SETCURSOR:
        HandleSetCursor(m);
        return;
    case WM_COMMAND:
        // A command from a menu or an accelerator has no window in LParam and therefore goes to
        // the default handler.
        HandleReflect(m, reinterpret_cast<HWND>(m.LParam));
        return;
    case WM_NOTIFY:
        HandleReflect(m, m.LParam ? reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom : nullptr);
        return;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
        // For a menu item hwndItem holds a menu handle, not a window, so it must not be looked up
        // as a control.
        HandleReflect(m, item && item->CtlType != ODT_MENU ? item->hwndItem : nullptr);
        return;
    }
    case WM_MEASUREITEM:
        HandleMeasureItem(m);
        return;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        HandleReflect(m, reinterpret_cast<HWND>(m.LParam));
        return;
    // These arrive from the parent's HandleReflect, which adds CN_BASE to the platform's message
    // number.
    case CN_CTLCOLORMSGBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORDLG:
    case CN_CTLCOLORSCROLLBAR:
    case CN_CTLCOLORSTATIC:
        HandleCtlColor(m);
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        HandleKeyDown(TWMKey{m});
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        HandleKeyUp(TWMKey{m});
        return;
    case WM_CHAR:
        HandleChar(TWMKey{m});
        return;
    case WM_SYSCHAR:
        HandleSysChar(TWMKey{m});
        return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
        HandleCNKeyDown(m);
        return;
    case CN_CHAR:
        HandleCNChar(m);
        return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
        HandleDialogKey(m);
        return;
    case CM_ENTER:
        DoEnter();
        return;
    case CM_EXIT:
        DoExit();
        return;
    case CM_COLORCHANGED:
        HandleColorChanged(m);
        return;
    case CM_FONTCHANGED:
        HandleFontChanged(m);
        return;
    case CM_ENABLEDCHANGED:
        HandleEnabledChanged(m);
        return;
    case CM_VISIBLECHANGED:
        HandleVisibleChanged(m);
        return;
    case CM_SHOWHINTCHANGED:
        NotifyChildren(CM_PARENTSHOWHINTCHANGED);
        return;
    case CM_FOCUSCHANGED:
        Broadcast(m);
        return;
    case CM_CTL3DCHANGED:
        NotifyChildren(CM_PARENTCTL3DCHANGED);
        return;
    case CM_PARENTCTL3DCHANGED:
        if (parentCtl3D_ && Parent() && Parent()->Ctl3D() != ctl3D_) {
            ctl3D_ = Parent()->Ctl3D();
            Perform(CM_CTL3DCHANGED);
        }
        return;
    case CM_SYSCOLORCHANGE:
        NotifyChildren(CM_SYSCOLORCHANGE);
        return;
    case WM_SYSCOLORCHANGE:
        NotifyChildren(CM_SYSCOLORCHANGE);
        DefaultHandler(m);
        return;
    case WM_MOUSEWHEEL:
        HandleMouseWheel(m);
        return;
    case WM_MOUSELEAVE:
        HandleMouseLeave(m);
        return;
    case WM_CAPTURECHANGED:
        HandleCaptureChanged(m);
        return;
    case WM_CANCELMODE:
        HandleCancelMode(m);
        return;
    case WM_NCCALCSIZE:
        HandleNCCalcSize(TWMNCCalcSize{m});
        return;
    case WM_NCPAINT:
        HandleNCPaint(m);
        return;
    case WM_DESTROY:
        HandleDestroy(m);
        return;
    case WM_SETTEXT:
        // The platform takes the text first and it is then read back, so text_ holds what the
        // window really kept.
        DefaultHandler(m);
        if (handle_) {
            const int length = ::GetWindowTextLengthW(handle_);
            ustring text(static_cast<size_t>(length), u'\0');
            ::GetWindowTextW(handle_, WideBuffer(text), length + 1);
            TControl::text_ = std::move(text);
        }
        Perform(CM_TEXTCHANGED);
        return;
    case WM_CONTEXTMENU:
        if (m.WParam && reinterpret_cast<HWND>(m.WParam) != handle_) break;
        TControl::WndProc(m);
        return;
    case WM_RBUTTONUP:
        // The platform makes WM_CONTEXTMENU out of a right button-up it sees;
        // our own classes must let it see one after our events.
        {
            const Survival alive{this};
            TControl::WndProc(m);
            if (!alive) return;
        }
        if (handle_) DefaultHandler(m);
        return;
    default:
        break;
    }
    TControl::WndProc(m);
}

// The end of the line for messages nobody has used. For a class of our own defWndProc_ is
// DefWindowProcW, for a platform class the procedure it had before ours.
void TWinControl::DefaultHandler(TMessage& m) {
    if (!handle_) {
        TControl::DefaultHandler(m);
        return;
    }
    // Our own notifications mean nothing to a platform procedure (and may mean
    // something else to it): they end here.
    const bool ours = (m.Msg >= CM_BASE && m.Msg < CM_BASE + 0x100) || (m.Msg >= CN_BASE && m.Msg < CN_BASE + 0x400);
    if (ours) {
        // 0 reads as not handled to senders such as HandleReflect's caller or the dialog-key
        // search.
        m.Result = 0;
        return;
    }
    m.Result = ::CallWindowProcW(defWndProc_, handle_, m.Msg, m.WParam, m.LParam);
}

bool TWinControl::IsButtonOrMoveMessage(UINT msg) noexcept {
    return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL;
}

// A platform class acts on mouse input itself (it selects, presses, places the
// caret, tracks a drag) before our events see it; its answer stands.
void TWinControl::HandlePlatformMouse(TMessage& m) {
    // The platform's click notification runs OnClick inside DefaultHandler.
    const Survival alive{this};
    if (handle_) DefaultHandler(m);
    if (!alive) return;
    // A handler run inside the class's own press (its click or step notice)
    // that took the control from the user leaves no press behind: the class
    // takes the mouse after its notice.
    if (handle_ && TakenFromUser()) LetGoOfInput();
    // TControl::WndProc may write its own result, so the platform's is kept aside and put back.
    const LRESULT result = m.Result;
    TControl::WndProc(m);
    m.Result = result;
}

bool TWinControl::RouteMouseToChild(TWMMouse message) {
    TMessage& m = message.Message;
    const TPoint pos = message.Pos();
    const Survival alive{this};
    // An enter or leave handler may free this window or the control under the
    // mouse: the target is found once they are done.
    if (m.Msg == WM_MOUSEMOVE) {
        TrackMouse(captureControl_ ? captureControl_ : ControlAtPos(pos, false));
        if (!alive) return true;
    }
    TControl* target = captureControl_ ? captureControl_ : ControlAtPos(pos, false);
    if (!target) return false;
    // A windowless control cannot hold the capture, so this window takes it and captureControl_
    // remembers for whom.
    if (IsButtonDown(m.Msg) && target->ControlStyle().Contains(csCaptureMouse) && !captureControl_) {
        captureControl_ = target;
        if (handle_) ::SetCapture(handle_);
    }
    // While a child holds the mouse these can be negative: position (10, 10) with the target at
    // (30, 25) becomes (-20, -15).
    const LPARAM local = PointToLParam({pos.X - target->Left(), pos.Y - target->Top()});
    const WPARAM keys = message.Keys();
    m.Result = target->Perform(m.Msg, keys, local);
    // The handler may have freed the target: ControlGone has cleared the
    // pointer then, and nothing below touches target. It may have freed this
    // window with it (the form the target stands on).
    if (!alive) return true;
    constexpr WPARAM AnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
    // The capture lasts until the last button is up. Releasing the left one while the right is
    // still down leaves MK_RBUTTON in keys, and the child keeps the mouse.
    if (IsButtonUp(m.Msg) && captureControl_ && (keys & AnyButton) == 0) {
        captureControl_ = nullptr;
        if (handle_ && ::GetCapture() == handle_) ::ReleaseCapture();
    }
    return true;
}

// A control of our own classes that asks for the mouse holds it from a left
// press to the release, so that the release reaches it wherever it happens.
// Platform classes capture for themselves where they track a press; the
// other buttons start modes (panning, context menus) that outlive the press.
void TWinControl::CaptureOnPress() {
    // If the window already holds the capture, pressCapture_ stays unset, so ReleasePressCapture
    // does not give up a capture this method did not take.
    if (!handle_ || !ControlStyle().Contains(csCaptureMouse) || ::GetCapture() == handle_) return;
    ::SetCapture(handle_);
    pressCapture_ = true;
}

// Released before the release is handled: a click may open a modal window,
// which must not find the mouse held.
void TWinControl::ReleasePressCapture() {
    // The flag has to be cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once.
    // HandleCaptureChanged would otherwise see it set, treat the press as broken off and drop the
    // click.
    if (!std::exchange(pressCapture_, false)) return;
    if (handle_ && ::GetCapture() == handle_) ::ReleaseCapture();
}

// Losing the mouse between press and release (cancel mode, another window
// taking it) ends the press: a later release here is no click.
void TWinControl::HandleCaptureChanged(TMessage& m) {
    // LParam names the window that gets the mouse; when it is this one, nothing has been lost.
    if (reinterpret_cast<HWND>(m.LParam) != handle_) {
        captureControl_ = nullptr;
        if (std::exchange(pressCapture_, false)) {
            ExcludeControlState(csLButtonDown);
            ExcludeControlState(csClicked);
        }
    }
    DefaultHandler(m);
}

void TWinControl::HandleCancelMode(TMessage& m) {
    // Only a capture taken here is released. One that a platform class took for itself is left to
    // its own procedure.
    if (handle_ && ::GetCapture() == handle_ && (pressCapture_ || captureControl_)) ::ReleaseCapture();
    DefaultHandler(m);
}

void TWinControl::TrackMouse(TControl* hovered) {
    const Survival alive{this};
    if (!mouseInside_ && handle_) {
        // The platform's leave notice comes once per request, so it is asked for again only after
        // HandleMouseLeave has cleared the flag.
        mouseInside_ = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, handle_, 0};
        ::TrackMouseEvent(&track);
        Perform(CM_MOUSEENTER);
        if (!alive) return;
    }
    if (hovered == mouseControl_) return;
    // The pointer changes before any handler runs, so a mouse move nested in one already finds the
    // new state.
    TControl* old = std::exchange(mouseControl_, hovered);
    if (old) old->Perform(CM_MOUSELEAVE);
    // The leave handler may have freed the new control, which clears mouseControl_, or moved the
    // mouse on. Only a control that is still current is told it was entered.
    if (alive && hovered && mouseControl_ == hovered) hovered->Perform(CM_MOUSEENTER);
}

// One leave notice serves every tracker of the window: a platform class that
// tracks the mouse for its own hot look needs it as much as our events do.
void TWinControl::HandleMouseLeave(TMessage& m) {
    mouseInside_ = false;
    const Survival alive{this};
    if (TControl* old = std::exchange(mouseControl_, nullptr)) old->Perform(CM_MOUSELEAVE);
    if (!alive) return;
    Perform(CM_MOUSELEAVE);
    m.Result = 0;
    if (alive && superclassed_ && handle_) DefaultHandler(m);
}

// Bounds, then layout, then Resize: whatever Resize runs finds the children in their new places.
void TWinControl::HandleSize(TMessage& m) {
    DefaultHandler(m);
    UpdateBoundsFromWindow();
    Realign();
    Resize();
}

void TWinControl::HandleWindowPosChanged(TMessage& m) {
    // The fields are updated first because the platform's default handling sends WM_SIZE and
    // WM_MOVE from within.
    UpdateBoundsFromWindow();
    DefaultHandler(m);
}

void TWinControl::HandleSetFocus(TMessage& m) {
    if (TCustomForm* form = GetParentForm(); form && form != this) form->SetFocusedControl(this);
    DefaultHandler(m);
    FocusChanged(true);
}

void TWinControl::HandleKillFocus(TMessage& m) {
    DefaultHandler(m);
    FocusChanged(false);
}

// The platform tells windows only: the windowless children hear it from here.
void TWinControl::HandleThemeChanged(TMessage& m) {
    TControl::WndProc(m);
    for (TControl* child : std::vector<TControl*>(controls_)) child->Perform(WM_THEMECHANGED);
}

void TWinControl::HandleSetCursor(TMessage& m) {
    // A child's message passed up to its parent names the child's window here, and places on the
    // frame have other hit codes. Both are left to the platform, which has its own cursors for the
    // frame.
    if (reinterpret_cast<HWND>(m.WParam) == handle_ && LOWORD(m.LParam) == HTCLIENT && Screen) {
        TCursor cursor = Screen->Cursor();
        // A cursor set for the whole screen wins. Only crDefault asks the child under the mouse,
        // or this control if there is none.
        if (cursor == crDefault) {
            POINT p;
            ::GetCursorPos(&p);
            ::ScreenToClient(handle_, &p);
            TControl* child = ControlAtPos(FromPOINT(p), false);
            cursor = child ? child->Cursor() : Cursor();
        }
        if (cursor != crDefault) {
            ::SetCursor(Screen->Cursors(cursor));
            m.Result = TRUE;
            return;
        }
    }
    DefaultHandler(m);
}

// A measuring request names its box by identifier alone, and may come while
// the box is still being created (the edit field of an owner-drawn combo box).
void TWinControl::HandleMeasureItem(TMessage& m) {
    const TWMMeasureItem request{m};
    const MEASUREITEMSTRUCT* item = request.MeasureItemStruct();
    // A menu item has no control identifier to look for. For a box, the search relies on
    // NextChildWindowId giving each child a number of its own.
    if (item && item->CtlType != ODT_MENU)
        for (TWinControl* child : winControls_)
            if (child->handle_ && ::GetDlgCtrlID(child->handle_) == static_cast<int>(item->CtlID)) {
                m.Result = child->Perform(CN_MEASUREITEM, m.WParam, m.LParam);
                return;
            }
    DefaultHandler(m);
}

// Sends a notification the platform addressed to the parent back to the control it is about:
// WM_COMMAND arrives there as CN_BASE + WM_COMMAND. Windows that are not ours, and this window
// itself, go to the default handler.
void TWinControl::HandleReflect(TMessage& m, HWND child) {
    TWinControl* target = child && child != handle_ ? FindControl(child) : nullptr;
    if (target) {
        m.Result = target->Perform(CN_BASE + m.Msg, m.WParam, m.LParam);
        return;
    }
    DefaultHandler(m);
}

void TWinControl::HandleCtlColor(TMessage& m) {
    const HDC dc = reinterpret_cast<HDC>(m.WParam);
    ::SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font().Color())));
    ::SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(Color())));
    // The platform does not delete a brush returned here, so the cached one can be given.
    m.Result = reinterpret_cast<LRESULT>(BackgroundBrush());
}

void TWinControl::HandleKeyDown(TWMKey message) {
    WORD key = message.CharCode();
    // True means the key is used up or the control may be gone, so nothing of it is touched after
    // that.
    if (DoKeyDown(key, message.ShiftState())) return;
    // The handler may have changed the key through its reference; the platform then acts on the
    // new one.
    message.SetCharCode(key);
    DefaultHandler(message.Message);
}

void TWinControl::HandleKeyUp(TWMKey message) {
    WORD key = message.CharCode();
    if (DoKeyUp(key, message.ShiftState())) return;
    message.SetCharCode(key);
    DefaultHandler(message.Message);
}

void TWinControl::HandleChar(TWMKey message) {
    char16_t key = static_cast<char16_t>(message.CharCode());
    if (DoKeyPress(key)) return;
    message.SetCharCode(static_cast<WORD>(key));
    DefaultHandler(message.Message);
}

void TWinControl::HandleSysChar(TWMKey message) {
    // Alt + letter: the accelerators of the form's controls answer first.
    TCustomForm* form = GetParentForm();
    if (form && form->Perform(CM_DIALOGCHAR, message.CharCode(), message.KeyData()) != 0) return;
    DefaultHandler(message.Message);
}

// Includes windows nested in a platform class, such as the edit field inside a combo box.
bool TWinControl::FocusWithin() const {
    const HWND focus = ::GetFocus();
    return handle_ && focus && (focus == handle_ || ::IsChild(handle_, focus));
}

// A control its handler freed, released, hid, disabled or took the focus from
// (moving it to another form takes it) has used the key up: the platform's
// class must not act on it, pressing a button that is no longer there.
bool TWinControl::KeyTakenAway(const Survival& alive, bool hadFocus) const {
    // alive has to be tested first, since the other checks read the control. Losing the focus
    // counts only if the control had it before the handler ran.
    return !alive || TakenFromUser() || (hadFocus && !FocusWithin());
}

// Whether a handler took the control from the user: on its way out, disabled,
// or hidden, itself or a container. Read from the controls' own flags, never
// from the window: a skinning hook runs the class's own step with the window's
// drawing, and so its visible style, turned off for the moment.
bool TWinControl::TakenFromUser() const noexcept {
    if (Departing() || !Enabled()) return true;
    for (const TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible()) return true;
    return false;
}

// The focus is noted before the event so that KeyTakenAway can compare. A handler swallows the key
// by setting it to 0.
bool TWinControl::DoKeyDown(WORD& key, TShiftState shift) {
    const Survival alive{this};
    const bool hadFocus = FocusWithin();
    KeyDown(key, shift);
    return KeyTakenAway(alive, hadFocus) || key == 0;
}

bool TWinControl::DoKeyPress(char16_t& key) {
    const Survival alive{this};
    const bool hadFocus = FocusWithin();
    KeyPress(key);
    return KeyTakenAway(alive, hadFocus) || key == 0;
}

bool TWinControl::DoKeyUp(WORD& key, TShiftState shift) {
    const Survival alive{this};
    const bool hadFocus = FocusWithin();
    KeyUp(key, shift);
    return KeyTakenAway(alive, hadFocus) || key == 0;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
    // Nothing may follow the event here, as its handler may free the control; DoKeyDown checks for
    // that.
    CallOutLast(OnKeyDown, this, key, shift);
}

void TWinControl::KeyPress(char16_t& key) {
    CallOutLast(OnKeyPress, this, key);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    CallOutLast(OnKeyUp, this, key, shift);
}

void TWinControl::HandleCNKeyDown(TMessage& m) {
    // Result non-zero: the key was used up on the way (a dialog key the
    // control does not claim); zero lets the loop dispatch it to the control.
    m.Result = 1;
    // The control and whatever passes CM_CHILDKEY on get the key before it is looked at as a
    // dialog key.
    if (Perform(CM_CHILDKEY, m.WParam, reinterpret_cast<LPARAM>(this)) != 0) return;
    LRESULT mask = 0;
    switch (m.WParam) {
    case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        mask = DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    // The form gets the key only if it is a dialog key, the control does not ask for it by
    // CM_WANTSPECIALKEY, and its dialog code lacks the matching flag. Tab in a control that
    // answers DLGC_WANTTAB therefore skips the form, ends with 0 and is dispatched to the control.
    if (mask != 0 && Perform(CM_WANTSPECIALKEY, m.WParam, m.LParam) == 0 && (Perform(WM_GETDLGCODE) & mask) == 0) {
        TCustomForm* form = GetParentForm();
        if (form && form->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0) return;
    }
    m.Result = 0;
}

void TWinControl::HandleCNChar(TMessage& m) {
    m.Result = 1;
    // A control that wants characters keeps them; for any other the form may first take the
    // character as an accelerator.
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) {
        TCustomForm* form = GetParentForm();
        if (form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0) return;
    }
    m.Result = 0;
}

void TWinControl::HandleDialogKey(TMessage& m) {
    // Each windowed child passes the message on to its own children in turn, so it travels down
    // the tree until someone answers.
    Broadcast(m);
}

void TWinControl::DoEnter() {
    CallOutLast(OnEnter, this);
}

void TWinControl::DoExit() {
    CallOutLast(OnExit, this);
}

void TWinControl::HandleColorChanged(TMessage&) {
    brush_.Reset();
    Invalidate();
    NotifyChildren(CM_PARENTCOLORCHANGED);
}

void TWinControl::HandleFontChanged(TMessage&) {
    if (handle_) ::SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
    NotifyChildren(CM_PARENTFONTCHANGED);
    Invalidate();
}

void TWinControl::ParentFontChanged() {
    TControl::ParentFontChanged();
}

void TWinControl::HandleEnabledChanged(TMessage&) {
    // The press and the focus are given up while the window is still enabled; EnabledChanged runs
    // after the window has its new state.
    if (handle_ && !Enabled()) LetGoOfInput();
    if (handle_) ::EnableWindow(handle_, Enabled() ? TRUE : FALSE);
    EnabledChanged();
}

void TWinControl::HandleVisibleChanged(TMessage&) {
    if (!handle_) {
        // Without a parent window nothing is created yet: this window then comes with the
        // parent's, through CreateChildHandles.
        if (Visible() && Parent() && Parent()->HandleAllocated()) HandleNeeded();
        if (!handle_) return;
    }
    if (!Visible()) LetGoOfInput();
    ::ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
}

// What is hidden takes no more input: a press held inside it (a button pushed
// by the mouse or the space bar) ends without a click, and the focus leaves it
// for its form, so that keys no longer reach it.
void TWinControl::LetGoOfInput() {
    // Releasing the capture leads to HandleCaptureChanged, which drops the clicked state and so
    // ends the press without a click.
    if (const HWND capture = ::GetCapture(); capture && (capture == handle_ || ::IsChild(handle_, capture)))
        ::ReleaseCapture();
    if (!FocusWithin()) return;
    TCustomForm* form = GetParentForm();
    // A form cannot hand the focus to itself, and a form without a window is not made to create
    // one for this.
    if (form && form != this && form->HandleAllocated()) ::SetFocus(form->Handle());
}

void TWinControl::HandleMouseWheel(TMessage& m) {
    // The amount is signed and has to be read as a short: a high word of 0xFF88 means -120, not
    // 65416.
    const int delta = static_cast<short>(HIWORD(m.WParam));
    const TShiftState shift = KeysToShiftState(LOWORD(m.WParam));
    // The key flags in the low word are replaced by our shift state, so handlers of CM_MOUSEWHEEL
    // read a different layout from those of WM_MOUSEWHEEL.
    const WPARAM packed = MAKEWPARAM(static_cast<WORD>(shift.Bits()), static_cast<WORD>(delta));
    if (Perform(CM_MOUSEWHEEL, packed, m.LParam) != 0) {
        m.Result = 0;
        return;
    }
    DefaultHandler(m);
}

// The inner and the outer edge each take the full bevel width: 2 with both edges set gives 4. The
// kind bkNone gives 0 whatever the edges are.
int TWinControl::BevelSize() const noexcept {
    if (bevelKind_ == bkNone) return 0;
    int size = 0;
    if (bevelInner_ != bvNone) size += bevelWidth_;
    if (bevelOuter_ != bvNone) size += bevelWidth_;
    return size;
}

void TWinControl::HandleNCCalcSize(TWMNCCalcSize message) {
    DefaultHandler(message.Message);
    RECT* rect = message.ProposedRect();
    if (!rect) return;
    // The platform sized its own border; the control's frame goes inside it.
    *rect = ToRECT(Deflate(FromRECT(*rect), OwnFrameInsets()));
}

void TWinControl::HandleNCPaint(TMessage& m) {
    DefaultHandler(m);
    const int bevel = BevelSize();
    if ((borderWidth_ == 0 && bevel == 0) || !handle_) return;
    // The frame sits inside whatever the window class drew as its border.
    RECT window;
    ::GetWindowRect(handle_, &window);
    RECT client;
    ::GetClientRect(handle_, &client);
    ::MapWindowPoints(handle_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const WindowDC windowDC = WindowDC::TryGet(handle_);
    if (!windowDC) return;
    const HDC dc = windowDC.Handle();
    ::OffsetRect(&client, -window.left, -window.top);
    // The reverse of the deflation in HandleNCCalcSize: a client area from (10, 10) to (110, 60)
    // with insets of 3 gives (7, 7) to (113, 63). With the client area excluded from the clip, the
    // fill reaches only the frame.
    RECT outer = ToRECT(Inflate(FromRECT(client), OwnFrameInsets()));
    ::ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    ::FillRect(dc, &outer, BackgroundBrush());
    if (bevel > 0) {
        UINT edge = 0;
        if (bevelInner_ == bvRaised) edge |= BDR_RAISEDINNER;
        if (bevelInner_ == bvLowered) edge |= BDR_SUNKENINNER;
        if (bevelOuter_ == bvRaised) edge |= BDR_RAISEDOUTER;
        if (bevelOuter_ == bvLowered) edge |= BDR_SUNKENOUTER;
        UINT sides = 0;
        if (bevelEdges_.Contains(beLeft)) sides |= BF_LEFT;
        if (bevelEdges_.Contains(beTop)) sides |= BF_TOP;
        if (bevelEdges_.Contains(beRight)) sides |= BF_RIGHT;
        if (bevelEdges_.Contains(beBottom)) sides |= BF_BOTTOM;
        if (bevelKind_ == bkFlat) sides |= BF_FLAT;
        if (bevelKind_ == bkSoft) sides |= BF_SOFT;
        ::DrawEdge(dc, &outer, edge, sides);
    }
}

void TWinControl::HandleDestroy(TMessage& m) {
    // A platform class may hold text the user typed that the object has not seen. It is saved
    // before the window goes, and CreateParams gives it to the next one as its caption.
    if (handle_ && superclassed_) {
        const int length = ::GetWindowTextLengthW(handle_);
        ustring text(static_cast<size_t>(length), u'\0');
        ::GetWindowTextW(handle_, WideBuffer(text), length + 1);
        TControl::text_ = std::move(text);
    }
    // No mouse state may outlive the window, or a new window would begin in the middle of a press.
    captureControl_ = nullptr;
    mouseControl_ = nullptr;
    pressCapture_ = false;
    DefaultHandler(m);
}

void TWinControl::TextChanged() {
    if (handle_) {
        ::SetWindowTextW(handle_, WideText(Text()));
        // Setting the window's text brings WM_SETTEXT, whose handler sends CM_TEXTCHANGED. Sending
        // it here too would announce the change twice.
        return;
    }
    Perform(CM_TEXTCHANGED);
}

} // namespace cl
