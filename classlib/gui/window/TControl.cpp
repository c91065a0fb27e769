/*
 * Gives controls their shared behaviour by turning messages into virtual calls and events, and
 * property changes into messages, repaints and layout requests. A message enters through Perform
 * or WindowProc, passes the installed hooks, is sorted by WndProc to a handler, and falls to
 * DefaultHandler if nothing takes it. Setters store the new value first and then send a CM_
 * message through the same path, so hooks and derived classes hear of the change. A windowless
 * control has no window of its own: it invalidates its rectangle in the parent's window and relies
 * on the parent for its screen position. Event handlers may free the control, so code that goes on
 * after such a call checks a Survival first.
 */
#include "classlib/gui/window/TControl.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/text/CaseFold.h"
#include "classlib/text/StrUtils.h"

namespace cl {

bool IsAccel(WORD key, ustring_view caption) {
    // The first single ampersand decides. In "R&&D &Open" the pair is skipped and 'O' is compared
    // with the key; a lone ampersand at the very end marks nothing. Writing the bound as i + 1
    // keeps an empty caption from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') { // "&&" is a literal ampersand
            ++i;
            continue;
        }
        return FoldUpper(caption[i + 1]) == FoldUpper(static_cast<char16_t>(key));
    }
    return false;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), margins_(std::make_unique<TMargins>()), constraints_(std::make_unique<TSizeConstraints>()),
      font_(std::make_unique<TFont>()) {
    // Margins count in the layout just while AlignWithMargins is on, so a change at other times
    // needs no realign.
    margins_->OnChange = [this] {
        if (alignWithMargins_) RequestAlign();
    };
    // Passing the present bounds through SetBounds again applies the new limits; if the size
    // already fits, SetBounds returns without further work.
    constraints_->OnChange = [this] { SetBounds(left_, top_, width_, height_); };
    font_->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    BeforeDestruction();
}

void TControl::Teardown() {
    if (Application) Application->ControlDestroying(this);
    // The form is told before the parent lets go, because it is found through the control's place
    // under that parent. A form is its own parent form and has nothing to forget about itself.
    if (auto* windowed = dynamic_cast<TWinControl*>(this))
        if (TCustomForm* form = GetParentForm(); form && form != this) form->ForgetControl(windowed);
    if (parent_) {
        TWinControl* parent = parent_;
        GuardBoundary([&] { parent->RemoveControl(this); });
    }
    TComponent::Teardown();
}

// --- messages

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Result starts at 0, so a message that nobody answers returns 0.
    TMessage m{msg, wParam, lParam, 0};
    WindowProc(m);
    return m.Result;
}

namespace {

// Moves and releases outside the client area are left out, since a press is what cancels the
// states of the focused control.
bool IsNonClientPress(UINT msg) noexcept {
    switch (msg) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

// A step of a scroll bar of the window's own held by the mouse (an arrow, the
// track, the thumb): sent from the loop the platform runs inside the press.
bool IsOwnBarStep(const TMessage& m) noexcept {
    // The platform sends LParam 0 for a window's own scroll bar and the bar's handle for a
    // separate scroll bar control. SB_ENDSCROLL comes when the scrolling is over, so there is no
    // held bar left to let go of.
    return (m.Msg == WM_HSCROLL || m.Msg == WM_VSCROLL) && m.LParam == 0 && LOWORD(m.WParam) != SB_ENDSCROLL;
}

// A control its handler released, hid or disabled takes no more steps of the
// bar held on it: the platform's loop ends once the window lets the mouse go,
// rather than stepping until the user lets go of the button, and a free asked
// meanwhile waits for nothing but that loop's return.
void LetGoOfHeldBar(TControl& control) {
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    if (windowed == nullptr || !windowed->HandleAllocated() || !windowed->TakenFromUser()) return;
    // The capture is released just when this window has it; otherwise another window would lose
    // the mouse.
    if (::GetCapture() == windowed->Handle()) ::ReleaseCapture();
}

} // namespace

void TControl::WindowProc(TMessage& message) {
    // Whatever the message leads to, this control (and what owns or contains
    // it) stays until the message is done: a Release waits for that.
    const ReleaseHold hold(this);
    // A press on a scroll bar, a frame or another part outside the client is
    // a press too, before any hook answers it for a part of its own.
    if (IsNonClientPress(message.Msg)) SendCancelMode();
    if (!IsOwnBarStep(message)) {
        windowProc_.Call(message, [this](TMessage& m) { WndProc(m); });
        return;
    }
    // The handlers run by the step may destroy the control, so alive is tested before the control
    // is looked at again.
    const Survival alive{this};
    windowProc_.Call(message, [this](TMessage& m) { WndProc(m); });
    if (alive) LetGoOfHeldBar(*this);
}

WindowProcChain::Token TControl::InstallWindowProcHook(WindowProcHook hook) {
    return windowProc_.Install(std::move(hook));
}

void TControl::RemoveWindowProcHook(WindowProcChain::Token token) noexcept {
    windowProc_.Remove(token);
}

void TControl::WndProc(TMessage& m) {
    // WM_MOUSEWHEEL lies inside the platform's mouse range but is excepted here, so a disabled
    // windowless control does not swallow it. Windowed controls need no test of their own, since
    // the platform sends no mouse input to a disabled window.
    const bool mouseInput = (m.Msg >= WM_MOUSEFIRST && m.Msg <= WM_MOUSELAST && m.Msg != WM_MOUSEWHEEL);
    if (mouseInput && !IsWindowed() && !enabled_) return; // input to a disabled control goes nowhere
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
        HandleMouseDown(TWMMouse{m}, mbLeft, false);
        return;
    case WM_LBUTTONDBLCLK:
        HandleMouseDown(TWMMouse{m}, mbLeft, true);
        return;
    case WM_RBUTTONDOWN:
        HandleMouseDown(TWMMouse{m}, mbRight, false);
        return;
    case WM_RBUTTONDBLCLK:
        HandleMouseDown(TWMMouse{m}, mbRight, true);
        return;
    case WM_MBUTTONDOWN:
        HandleMouseDown(TWMMouse{m}, mbMiddle, false);
        return;
    case WM_MBUTTONDBLCLK:
        HandleMouseDown(TWMMouse{m}, mbMiddle, true);
        return;
    case WM_LBUTTONUP:
        HandleMouseUp(TWMMouse{m}, mbLeft);
        return;
    case WM_RBUTTONUP:
        HandleMouseUp(TWMMouse{m}, mbRight);
        return;
    case WM_MBUTTONUP:
        HandleMouseUp(TWMMouse{m}, mbMiddle);
        return;
    case WM_MOUSEMOVE:
        HandleMouseMove(TWMMouse{m});
        return;
    case WM_CONTEXTMENU:
        HandleContextMenu(m);
        return;
    case CM_MOUSEWHEEL:
        HandleMouseWheel(m);
        return;
    case CM_MOUSEENTER:
        HandleMouseEnterLeave(true);
        return;
    case CM_MOUSELEAVE:
        HandleMouseEnterLeave(false);
        return;
    case CM_ENABLEDCHANGED:
        EnabledChanged();
        return;
    // The message also goes on to DefaultHandler, so that a windowed control's window class can
    // react to the new theme.
    case WM_THEMECHANGED:
        ThemeChanged();
        DefaultHandler(m);
        return;
    case CM_PARENTFONTCHANGED:
        HandleParentFontChanged(m);
        return;
    case CM_PARENTCOLORCHANGED:
        HandleParentColorChanged(m);
        return;
    case CM_PARENTSHOWHINTCHANGED:
        HandleParentShowHintChanged(m);
        return;
    case CM_HITTEST:
        HandleHitTest(m);
        return;
    default:
        break;
    }
    DefaultHandler(m);
}

void TControl::DefaultHandler(TMessage& m) {
    switch (m.Msg) {
    case WM_GETTEXTLENGTH:
        m.Result = static_cast<LRESULT>(text_.size());
        return;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<wchar_t*>(m.LParam);
        const size_t room = static_cast<size_t>(m.WParam);
        if (!buffer || room == 0) return;
        // One place is kept for the closing zero. With room for 5 and the text "Caption", 4
        // characters and the zero are written and the result is 4.
        const size_t n = std::min(room - 1, text_.size());
        std::copy_n(text_.data(), n, buffer);
        buffer[n] = 0;
        m.Result = static_cast<LRESULT>(n);
        return;
    }
    case WM_SETTEXT:
        // A null pointer means empty text. This writes text_ directly, without SetText's test for
        // equal text, so CM_TEXTCHANGED is sent even when the text stays the same.
        text_ = m.LParam ? ustring(reinterpret_cast<const char16_t*>(m.LParam)) : ustring();
        Perform(CM_TEXTCHANGED);
        m.Result = TRUE;
        return;
    default:
        m.Result = 0;
    }
}

void TControl::HandleMouseDown(TWMMouse message, TMouseButton button, bool doubleClick) {
    if (Application) Application->CancelHint();
    SendCancelMode();
    TShiftState shift = KeysToShiftState(message.Keys());
    if (doubleClick) shift.Include(ssDouble);
    const TPoint p = message.Pos();
    // Two flags track a left press: csLButtonDown for a control that captures the mouse, csClicked
    // for one that turns a press and release into a click. HandleMouseUp clears both.
    if (button == mbLeft && controlStyle_.Contains(csCaptureMouse)) controlState_.Include(csLButtonDown);
    const Survival alive{this};
    if (doubleClick && button == mbLeft && controlStyle_.Contains(csDoubleClicks)) DblClick();
    // The double-click handler may have freed the control; neither its state nor MouseDown may be
    // touched then.
    if (!alive) return;
    // This is set for the second press of a double click too, so its release can give a Click
    // after the DblClick.
    if (button == mbLeft && controlStyle_.Contains(csClickEvents)) controlState_.Include(csClicked);
    MouseDown(button, shift, p.X, p.Y);
}

// Every press ends the pressed, hot and dropped states of the focused
// control, which learns who was pressed.
void TControl::SendCancelMode() {
    // Nothing is sent when the pressed control is itself the active one, so a press does not
    // cancel its own states.
    if (TCustomForm* form = GetParentForm(); form && form->ActiveControl() && form->ActiveControl() != this)
        form->ActiveControl()->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(this));
}

void TControl::HandleMouseUp(TWMMouse message, TMouseButton button) {
    const TPoint p = message.Pos();
    if (button == mbLeft) {
        const bool clicked = controlState_.Contains(csClicked);
        // The flags are cleared before Click runs, so a handler that asks for the state, or starts
        // its own message loop, finds the press already over. The old value is kept in clicked for
        // the test below.
        controlState_.Exclude(csLButtonDown).Exclude(csClicked);
        const Survival alive{this};
        // A release outside the control is no click. With a width of 80, x = 79 clicks and x = 80
        // does not; coordinates can be negative when the mouse was dragged off to the left. Click
        // comes before MouseUp.
        if (clicked && p.X >= 0 && p.Y >= 0 && p.X < width_ && p.Y < height_) Click();
        if (!alive) return;
    }
    MouseUp(button, KeysToShiftState(message.Keys()), p.X, p.Y);
}

void TControl::HandleMouseMove(TWMMouse message) {
    if (Application) Application->HintMouseMessage(this, message.Message);
    const TPoint p = message.Pos();
    MouseMove(KeysToShiftState(message.Keys()), p.X, p.Y);
}

void TControl::HandleMouseWheel(TMessage& m) {
    const TCMMouseWheel wheel{m};
    m.Result = DoMouseWheel(wheel.ShiftState(), wheel.WheelDelta(), wheel.Pos()) ? 1 : 0;
    // An unused wheel message climbs from parent to parent until one reports it handled or there
    // is no parent left.
    if (!m.Result && parent_) m.Result = parent_->Perform(CM_MOUSEWHEEL, m.WParam, m.LParam);
}

void TControl::HandleContextMenu(TMessage& m) {
    TPoint p = PointFromLParam(m.LParam);
    // The platform sends -1 for a menu asked for by keyboard, which carries no mouse position, so
    // the control's top-left client corner is used instead.
    const bool fromKeyboard = (m.LParam == -1);
    if (fromKeyboard) p = ClientToScreen({0, 0});
    bool handled = false;
    const Survival alive{this};
    // The handler gets client coordinates, while p stays in screen coordinates for Popup below.
    DoContextPopup(ScreenToClient(p), handled);
    // When the control is gone, just the message is written, which belongs to the caller; the
    // members below must not be read.
    if (!alive || handled) {
        m.Result = 1;
        return;
    }
    if (popupMenu_ && popupMenu_->AutoPopup()) {
        // The menu is told which control it serves before it opens, so that its handlers can ask
        // for it.
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(p.X, p.Y);
        m.Result = 1;
        return;
    }
    DefaultHandler(m);
}

void TControl::HandleMouseEnterLeave(bool enter) {
    if (enter)
        MouseEnter();
    else
        MouseLeave();
    CallOutLast(enter ? OnMouseEnter : OnMouseLeave, this);
}

void TControl::HandleParentFontChanged(TMessage&) {
    ParentFontChanged();
}
void TControl::HandleParentColorChanged(TMessage&) {
    ParentColorChanged();
}

void TControl::HandleParentShowHintChanged(TMessage&) {
    // A control given a ShowHint of its own keeps it, because SetShowHint clears parentShowHint_.
    if (parentShowHint_ && parent_) showHint_ = parent_->ShowHint();
}

void TControl::HandleHitTest(TMessage& m) {
    // The whole rectangle counts as part of the control; one with another shape answers this
    // message differently in an override.
    m.Result = HTCLIENT;
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    CallOutLast(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    CallOutLast(OnMouseMove, this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    CallOutLast(OnMouseUp, this, button, shift, x, y);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    bool handled = false;
    // A handler that freed the control has used the wheel up.
    if (!CallOut(Survival{this}, OnMouseWheel, this, shift, wheelDelta, mousePos, handled)) return true;
    // The direction events are a second chance, tried when OnMouseWheel left the step unhandled. A
    // delta of -120 goes to OnMouseWheelDown, and 120 to OnMouseWheelUp.
    if (!handled) CallOutLast(wheelDelta < 0 ? OnMouseWheelDown : OnMouseWheelUp, this, shift, mousePos, handled);
    return handled;
}

void TControl::Resize() {
    CallOutLast(OnResize, this);
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
    CallOutLast(OnContextPopup, this, mousePos, handled);
}

void TControl::Click() {
    CallOutLast(OnClick, this);
}

void TControl::DblClick() {
    CallOutLast(OnDblClick, this);
}

// --- geometry

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    Assert(parent != this, u"A control cannot be its own parent");
    // A window that moves to a parent with a window keeps its own: a handler
    // may move the control from inside its platform class's message, which
    // goes on with that window.
    if (parent_) parent_->RemoveControl(this, IsWindowed() && parent && parent->HandleAllocated());
    // The new parent takes the control in after the old one has let it go, so it is never listed
    // in both. A null parent just takes the control out.
    if (parent) parent->InsertControl(this);
}

void TControl::SetBoundsFields(int left, int top, int width, int height) noexcept {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Clamping comes before the comparison, so a refused size counts as no change. If the limits
    // turn 30 into 50 and the control is already 50 wide, SetWidth(30) ends at the test below.
    width = constraints_->ClampWidth(width);
    height = constraints_->ClampHeight(height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    // Invalidate works from the stored bounds, so it is called on both sides of the store: once
    // for the area left behind, once for the new one.
    if (!IsWindowed()) Invalidate();
    SetBoundsFields(left, top, width, height);
    if (!IsWindowed()) Invalidate();
    BoundsChanged();
    // The distances are taken from the new bounds before the parent lays out its children again,
    // so the layout does not work from the old position.
    UpdateAnchorDistances();
    RequestAlign();
    if (resized && !IsWindowed()) Resize();
}

void TControl::BoundsChanged() {}

void TControl::UpdateAnchorDistances() {
    // While the parent is aligning, the bounds are a result of the layout; measuring them then
    // would overwrite the distances that the layout is meant to keep.
    if (!parent_ || parent_->IsAligning()) return;
    const TRect client = parent_->ClientRect();
    // In a parent whose client area ends at 300, a control at Left 200 with Width 80 keeps a
    // distance of 20.
    anchorRight_ = client.Right - (left_ + width_);
    anchorBottom_ = client.Bottom - (top_ + height_);
}

TRect TControl::ClientRect() {
    return Rect(0, 0, width_, height_);
}

void TControl::SetClientSize(int width, int height) {
    const TRect client = ClientRect();
    // The difference between outer and client size is kept. A control 100 wide with a client width
    // of 96 that is asked for 200 becomes 204 wide.
    SetBounds(left_, top_, width_ - client.Width() + width, height_ - client.Height() + height);
}

TPoint TControl::ClientOrigin() {
    // The position is built on the parent's origin, so ClientToScreen and ScreenToClient need a
    // parent here too.
    Assert(parent_ != nullptr, u"Control has no parent window");
    const TPoint p = parent_->ClientOrigin();
    return {p.X + left_, p.Y + top_};
}

// --- layout

void TControl::RequestAlign() {
    if (parent_) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
    anchors_ = anchors;
    // No realign is asked for: the control stays where it is, and its present distances become the
    // ones to keep.
    UpdateAnchorDistances();
}

void TControl::SetAlignWithMargins(bool value) {
    if (value == alignWithMargins_) return;
    alignWithMargins_ = value;
    RequestAlign();
}

void TControl::SetAutoSize(bool value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    if (value) AdjustSize();
}

// The base class has no content to measure, so AutoSize changes nothing until a derived class
// overrides this.
bool TControl::CanAutoSize(int&, int&) {
    return false;
}

void TControl::AdjustSize() {
    // While the control is being loaded its properties are still arriving, so a size worked out
    // now could rest on half of them.
    if (!autoSize_ || IsLoading()) return;
    int w = width_;
    int h = height_;
    if (CanAutoSize(w, h)) SetBounds(left_, top_, w, h);
}

// --- state

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    VisibleChanging();
    // Invalidate does nothing for a hidden control. This call therefore covers hiding, while
    // visible_ is still true, and the one at the end covers showing.
    if (!IsWindowed()) Invalidate();
    visible_ = visible;
    // A windowless control hidden mid-press (a splitter mid-drag) takes no
    // more of the mouse its parent held for it.
    if (!visible && parent_ && !IsWindowed()) parent_->ControlGone(this);
    // A form's show or hide may pump messages (a fade, an animation), and a
    // handler there may free this control.
    const Survival self{this};
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
    if (!self) return;
    if (!IsWindowed()) Invalidate();
    RequestAlign();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // As with hiding, the parent drops what it holds for a windowless control, so a press under
    // way does not go on in a disabled one.
    if (!enabled && parent_ && !IsWindowed()) parent_->ControlGone(this);
    Perform(CM_ENABLEDCHANGED);
    if (!IsWindowed()) Invalidate();
}

bool TControl::Showing() {
    // The answer climbs the parent chain, and one hidden parent is enough to make it false. A
    // control without a parent is not showing by this rule.
    return visible_ && parent_ && parent_->Showing();
}

void TControl::SetText(ustring text) {
    if (text == text_) return;
    text_ = std::move(text);
    TextChanged();
}

void TControl::TakeNameAsCaption(const ustring& oldName) {
    // Only a caption that still equals the old name follows a rename: "Button1" becomes the new
    // name, while a caption set to "OK" stays.
    if (controlStyle_.Contains(csSetCaption) && !IsLoading() && text_ == oldName) SetText(Name());
}

void TControl::TextChanged() {
    Perform(CM_TEXTCHANGED);
    if (!IsWindowed()) Invalidate();
}

ustring TControl::GetTextProperty(ustring_view name) {
    // Caption and Text are two names for the same string. A name not known here gives an empty
    // string, the same answer as an empty property.
    if (SameText(name, u"Caption") || SameText(name, u"Text")) return text_;
    if (SameText(name, u"Hint")) return hint_;
    if (SameText(name, u"Name")) return Name();
    return {};
}

void TControl::SetShowHint(bool value) {
    // Setting a value cuts the link to the parent even when the value itself does not change, so
    // this comes before the comparison.
    parentShowHint_ = false;
    if (value == showHint_) return;
    showHint_ = value;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
    parentShowHint_ = value;
    if (value && parent_) showHint_ = parent_->ShowHint();
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenuBase* menu) {
    // The notification moves from the old menu to the new one. It is what lets Notification clear
    // popupMenu_ when the menu is freed first; without it the pointer would dangle.
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetColor(TColor color) {
    // An equal colour is still a change while the control follows its parent, because setting it
    // explicitly ends that.
    if (color == color_ && !parentColor_) return;
    color_ = color;
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
    if (value == parentColor_) return;
    parentColor_ = value;
    // The change goes through the message path, so hooks and overrides see it just as when the
    // parent announces a new colour.
    if (value && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::ParentColorChanged() {
    if (!parentColor_ || !parent_) return;
    color_ = parent_->Color();
    Perform(CM_COLORCHANGED);
    // A handler of CM_COLORCHANGED may call SetColor, which clears the flag; it is set again so
    // that the control keeps following its parent.
    parentColor_ = true;
}

void TControl::SetParentFont(bool value) {
    if (value == parentFont_) return;
    parentFont_ = value;
    if (value && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_) return;
    // Assign reports back through the font's OnChange to FontChanged. The flag tells it that the
    // change came from the parent; without it the control would stop following at the first change
    // it took over.
    updatingFontFromParent_ = true;
    font_->Assign(parent_->Font());
    updatingFontFromParent_ = false;
}

void TControl::FontChanged() {
    // A font changed by anyone but the parent becomes the control's own, and later changes of the
    // parent's font pass it by.
    if (!updatingFontFromParent_) parentFont_ = false;
    Perform(CM_FONTCHANGED);
    if (!IsWindowed()) Invalidate();
}

void TControl::SetBiDiMode(TBiDiMode mode) {
    // As with ShowHint, an explicit mode ends the link to the parent, even when it equals the
    // present one.
    parentBiDiMode_ = false;
    if (mode == biDiMode_) return;
    biDiMode_ = mode;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool value) {
    parentBiDiMode_ = value;
    if (value && parent_) biDiMode_ = parent_->BiDiMode();
}

// --- painting

void TControl::Invalidate() {
    if (!visible_ || !parent_ || !parent_->HandleAllocated()) return;
    // The control draws on its parent's window, so its bounds are invalidated there. An opaque
    // control fills its whole rectangle and asks for no background erase, which would just add
    // flicker.
    const RECT r = ToRECT(BoundsRect());
    ::InvalidateRect(parent_->Handle(), &r, controlStyle_.Contains(csOpaque) ? FALSE : TRUE);
}

void TControl::Update() {
    if (parent_) parent_->Update();
}

void TControl::Repaint() {
    if (!visible_ || !parent_ || !parent_->HandleAllocated()) return;
    // An opaque control needs nothing painted beneath it, so the parent can paint it directly.
    // Others need the background first and go through an invalid area and the parent's update.
    if (controlStyle_.Contains(csOpaque)) {
        parent_->PaintControlsNow(this);
        return;
    }
    Invalidate();
    parent_->Update();
}

void TControl::BringToFront() {
    if (parent_) parent_->SetChildOrder(this, true);
}

void TControl::SendToBack() {
    if (parent_) parent_->SetChildOrder(this, false);
}

TCustomForm* TControl::GetParentForm() const {
    // The cl:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    return cl::GetParentForm(this);
}

const TComponent* TControl::Container() const noexcept {
    return parent_;
}

bool TControl::Departing() const noexcept {
    // The parent asks its own parent in turn, so one departing container anywhere above is enough.
    return TComponent::Departing() || (parent_ != nullptr && parent_->Departing());
}

} // namespace cl
