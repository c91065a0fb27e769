/*
 * Moves a form between its normal, minimized, maximized and rolled-up states by setting its bounds
 * here, with the platform or the application used for some cases. Commands and caption
 * double-clicks lead to SetState or SetRollUp; SetState records the state and calls DoMinimize,
 * DoMaximize or DoRestore, which share oldBounds_, the place to return to. A state asked for
 * before the first show waits in pending_ for FirstShow. When the application minimizes the main
 * form, state_ keeps its earlier value, so the window itself is asked too. Other methods hold size
 * and position within the limits from SizeLimitsNow.
 */
#include "skin/forms/form/state/SkinFormWindowState.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "skin/controls/bars/TbsSkinStatusBar.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/tray/SkinFormTray.h"
#include "skin/forms/menus/model/SystemMenuItems.h"

#include <algorithm>
#include <vector>

namespace skinforms {

skinframe::WindowState SkinFormWindowState::StateNow() const {
    cl::TCustomForm& form = *form_.Form();
    // Both tests are needed: a form minimized here is an ordinary small window that is not iconic,
    // while one minimized by the application or the platform is iconic though state_ says
    // otherwise.
    if (state_ == cl::wsMinimized || (form.HandleAllocated() && ::IsIconic(form.Handle())))
        return skinframe::WindowState::Minimized;
    if (state_ == cl::wsMaximized) return skinframe::WindowState::Maximized;
    return skinframe::WindowState::Normal;
}

skinframe::RestoreStateInput SkinFormWindowState::RestoreStateNow() const {
    const skinframe::WindowState state = StateNow();
    skinframe::RestoreStateInput input;
    input.Maximized = state == skinframe::WindowState::Maximized;
    input.Minimized = state == skinframe::WindowState::Minimized;
    input.RolledUp = rollUp_.RolledUp();
    input.MainForm = form_.IsMainForm();
    return input;
}

skinframe::SizeLimits SkinFormWindowState::SizeLimitsNow() const {
    cl::TCustomForm& form = *form_.Form();
    const cl::TSizeConstraints& own = form.Constraints();
    skinframe::SizeLimits limits;
    limits.MinWidth = own.MinWidth();
    limits.MinHeight = own.MinHeight();
    limits.MaxWidth = own.MaxWidth();
    limits.MaxHeight = own.MaxHeight();
    limits.Border = BorderOfStyle(form.BorderStyle());
    limits.Skin = form_.SkinFrame();
    // SetState changes state_ before it calls DoMinimize, so the limits read there already
    // describe the minimized form.
    limits.Minimized = state_ == cl::wsMinimized || (form.HandleAllocated() && ::IsIconic(form.Handle()));
    limits.RolledUp = ShownRolledUp();
    limits.LayeredFullBorder = owner_.FullBorderInUse();
    // The monitor is found through the window, so without a handle MonitorArea keeps its default.
    if (form.HandleAllocated()) {
        // The area is the work area, or the whole monitor when forms maximize over the full
        // screen.
        const cl::TRect area = cl::MonitorAreaOf(form.Handle(), !maximizeOnFullScreen_);
        limits.MonitorArea = {area.Width(), area.Height()};
    }
    return limits;
}

// An MDI child takes the commands too: the platform would maximize it behind
// its component's back, and knows nothing of rolling up.
bool SkinFormWindowState::RunCommand(UINT command) {
    // True means the command was dealt with here; false leaves it to the caller.
    if (!form_.HasFrame() && !owner_.IsMaximizedMDIChild()) return false;
    HWND window = form_.Form()->Handle();
    switch (command) {
    case SC_MINIMIZE:
        // A tray set to take the minimize command goes first, and SetState is then not called from
        // here.
        if (owner_.Tray().TakesMinimize()) {
            owner_.Tray().MinimizeToTray();
            return true;
        }
        SetState(cl::wsMinimized);
        return true;
    case SC_MAXIMIZE:
        // The window leaves its icon first, so the maximize works on a real window and SetState
        // does not take the main form for one still minimized by the application.
        if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
        SetState(cl::wsMaximized);
        return true;
    case SC_RESTORE:
        // A form rolled up in the normal state, or while maximized, rolls down first.
        if (!::IsIconic(window) &&
            (rollUp_.RolledUpWhileMaximized() || (rollUp_.RolledUp() && state_ == cl::wsNormal))) {
            SetRollUp(false);
            return true;
        }
        // The main form keeps its earlier state in state_, so it has to go through Unminimize;
        // setting the normal state would lose a maximized one.
        if (::IsIconic(window) && form_.IsMainForm()) {
            Unminimize();
            return true;
        }
        // Another iconic window was minimized by the platform, and so the platform restores it.
        if (::IsIconic(window) || state_ == cl::wsNormal) return false;
        SetState(cl::wsNormal);
        return true;
    case kSysCommandRollUp:
        SetRollUp(true);
        return true;
    case kSysCommandMinimizeToTray:
        owner_.Tray().MinimizeToTray();
        return true;
    default:
        return false;
    }
}

void SkinFormWindowState::SetState(cl::TWindowState value) {
    cl::TCustomForm& form = *form_.Form();
    // A window that is already visible counts as shown even if FirstShow has not run, so the state
    // is applied at once.
    if (form.HandleAllocated() && ::IsWindowVisible(form.Handle())) shown_ = true;
    if (!shown_) {
        // Applied when the form first shows.
        pending_ = value;
        return;
    }
    // The standard frame keeps the platform's states.
    if (!owner_.SkinnableForm() || (!owner_.SkinSupport() && form.BorderStyle() == cl::bsNone)) {
        form.SetWindowState(value);
        return;
    }
    // The main form the application minimized comes back first: every state
    // but minimized is reached from its place, never from the icon's.
    if (value != cl::wsMinimized && MinimizedByApplication()) {
        cl::Application->Restore();
        // The application brought the window back in the state it had, so there are no bounds to
        // set. A maximized main form that was minimized ends here, with a repaint and the event.
        if (value == state_) {
            form_.RepaintFrame();
            cl::CallOutLast(OnRestore, &owner_);
            return;
        }
    }
    if (value == state_) return;
    const cl::TWindowState previous = state_;
    // The application (or, with MinimizeDefault, the platform) minimizes the
    // form; its state here stays.
    if (value != cl::wsMinimized || (!form_.IsMainForm() && !minimizeDefault_)) state_ = value;
    switch (value) {
    case cl::wsNormal:
        // A form rolled up while maximized is rolled down on the way back, whereas one rolled up
        // before it was maximized stays rolled up. This runs before DoRestore, which clears the
        // roll-up's maximized mark.
        if (previous == cl::wsMaximized && rollUp_.RolledUp() && !rollUpBeforeMaximize_) SetRollUp(false);
        rollUpBeforeMaximize_ = false;
        DoRestore();
        break;
    case cl::wsMinimized:
        DoMinimize();
        break;
    case cl::wsMaximized:
        // Noted before maximizing, so the way back can tell an earlier roll-up from one made while
        // maximized.
        rollUpBeforeMaximize_ = rollUp_.RolledUp();
        DoMaximize();
        break;
    }
}

bool SkinFormWindowState::MinimizedByApplication() const {
    cl::TCustomForm& form = *form_.Form();
    // Needs the iconic test as well, since state_ does not show that the application minimized the
    // form.
    return form_.IsMainForm() && form.HandleAllocated() && ::IsIconic(form.Handle());
}

// The main form goes back to the state it had before the application
// minimized it; any other form to the normal state.
void SkinFormWindowState::Unminimize() {
    // For a main form that was maximized this passes wsMaximized, the value state_ kept. SetState
    // then has the application restore it and leaves the bounds alone.
    SetState(MinimizedByApplication() ? state_ : cl::wsNormal);
}

void SkinFormWindowState::DoMinimize() {
    cl::TCustomForm& form = *form_.Form();
    if (form_.IsMainForm()) {
        cl::Application->Minimize();
    } else if (minimizeDefault_) {
        ::ShowWindow(form.Handle(), SW_MINIMIZE);
    } else {
        // Kept if already set: going from normal to maximized to minimized still remembers the
        // normal bounds, not the maximized ones.
        if (!oldBounds_) oldBounds_ = form.BoundsRect();
        const skinframe::SizeLimits limits = SizeLimitsNow();
        cl::TPoint at = MinimizedPosition();
        // A full layered border collapses round the caption outside the window:
        // the caption band and the frame below it sit on the bottom row.
        const TbsFormLayerBorder& border = owner_.LayerBorder();
        // For a slot at (0, 1010) with a minimum height of 30, left and bottom borders of 8 and a
        // RollUpFormHeight of 1, the window goes to (8, 1031). Its one row ends at 1032 and the
        // border at 1040, which is the slot's own bottom.
        if (border.Visible() && border.FullBorder())
            at = {at.X + border.Sizes().Border.Left,
                  at.Y - border.Sizes().Border.Bottom - border.Data().RollUpFormHeight + limits.GetMinHeight()};
        form.SetBounds(at.X, at.Y, limits.GetMinWidth(), limits.GetMinHeight());
        if (form_.IsMDIChild()) MDIChildMinimized();
    }
    cl::CallOutLast(OnMinimize, &owner_);
}

cl::TPoint SkinFormWindowState::MinimizedPosition() const {
    if (form_.IsMDIChild()) return MDIChildMinimizedPosition();
    cl::TCustomForm* form = form_.Form();
    const skinframe::SizeLimits limits = SizeLimitsNow();
    const cl::TRect work = cl::MonitorAreaOf(form->Handle(), true);
    std::vector<cl::TPoint> taken;
    for (int i = 0; cl::Screen && i < cl::Screen->FormCount(); ++i) {
        cl::TCustomForm* other = cl::Screen->Forms(i);
        // The main form is passed over because the application minimizes it, so it takes up no
        // slot here. Hidden forms do not block one either.
        if (other == form || (cl::Application && other == cl::Application->MainForm()) || !other->Visible()) continue;
        const TbsBusinessSkinForm* skinned = GetSkinFormComponent(other);
        // Just forms with a skin component that says minimized count, and their top-left corners
        // mark the slots in use.
        if (skinned && skinned->WindowState() == cl::wsMinimized) taken.push_back({other->Left(), other->Top()});
    }
    return skinframe::MinimizedPosition(work, {limits.GetMinWidth(), limits.GetMinHeight()}, taken);
}

void SkinFormWindowState::DoMaximize() {
    cl::TCustomForm& form = *form_.Form();
    // Saved before the bounds change, and not overwritten when the form comes from the minimized
    // state.
    if (!oldBounds_) oldBounds_ = form.BoundsRect();
    if (form_.IsMDIChild()) {
        DoMaximizeMDIChild();
        return;
    }
    const cl::TRect area = MaximizedArea();
    form.SetBounds(area.Left, area.Top, area.Width(), area.Height());
    form_.RepaintFrame();
    // A maximized form cannot be dragged larger, so the grip goes; DoRestore brings it back.
    if (statusBar_ && statusBar_->SizeGrip()) statusBar_->SetShowGrip(false);
    cl::CallOutLast(OnMaximize, &owner_);
}

void SkinFormWindowState::TakeOverPlatformMaximize() {
    cl::TCustomForm& form = *form_.Form();
    // Acts when the platform itself has maximized the window. MDI children are left out.
    if (!form_.HasFrame() || form_.IsMDIChild() || !::IsZoomed(form.Handle())) return;
    ::ShowWindow(form.Handle(), SW_RESTORE);
    // With the platform's maximize undone, the state is put back to normal, or SetState would see
    // no change and return. The bounds it then saves are the restored ones, unless some were saved
    // before.
    state_ = cl::wsNormal;
    SetState(cl::wsMaximized);
}

void SkinFormWindowState::DoRestore() {
    cl::TCustomForm& form = *form_.Form();
    rollUp_.ClearMaximized();
    // The application has to bring an iconic main form back before its bounds are set.
    if (form_.IsMainForm() && ::IsIconic(form.Handle())) cl::Application->Restore();
    if (oldBounds_) {
        const cl::TRect r = *oldBounds_;
        // Cleared before SetBounds, so the next minimize or maximize saves a fresh place. Without
        // saved bounds the form stays where it is.
        oldBounds_.reset();
        form.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    form_.RepaintFrame();
    if (form_.IsMDIChild()) MDIChildRestored();
    if (statusBar_) statusBar_->SetShowGrip(true);
    cl::CallOutLast(OnRestore, &owner_);
}

void SkinFormWindowState::CaptionDoubleClick() {
    skinframe::CaptionState s;
    s.Sizeable = Sizeable();
    s.State = StateNow();
    s.RolledUp = rollUp_.RolledUp();
    s.RolledUpWhileMaximized = rollUp_.RolledUpWhileMaximized();
    s.MaximizeIcon = owner_.BorderIcons().Maximize;
    switch (skinframe::CaptionDoubleClick(s)) {
    case skinframe::DoubleClickAction::Restore:
        // A minimized main form must return to the state it had, which Unminimize looks up; the
        // plain normal state would drop a maximized one.
        if (s.State == skinframe::WindowState::Minimized)
            Unminimize();
        else
            SetState(cl::wsNormal);
        break;
    case skinframe::DoubleClickAction::Maximize:
        SetState(cl::wsMaximized);
        break;
    case skinframe::DoubleClickAction::ToggleRollUp:
        SetRollUp(!rollUp_.RolledUp());
        break;
    }
}

void SkinFormWindowState::SetRollUp(bool value) {
    cl::TCustomForm& form = *form_.Form();
    if (!form.HandleAllocated() || value == rollUp_.RolledUp()) return;
    skinframe::RollUpContext context;
    context.RollUpIcon = owner_.BorderIcons().RollUp;
    context.State = StateNow();
    context.Height = form.Height();
    context.LayeredFullBorderShown = owner_.FullBorderInUse() && owner_.LayerBorder().Visible();
    skinframe::SizeLimits limits = SizeLimitsNow();
    // The form is not rolled up yet when it is about to be, so the flag is set by hand to get the
    // collapsed height.
    limits.RolledUp = true;
    context.MinHeight = limits.GetMinHeight();
    std::vector<skinframe::HeightStep> steps;
    // Set decides whether the change is allowed and lists the height changes to make; when it
    // refuses, nothing is resized and no event is raised.
    if (!rollUp_.Set(value, context, steps)) return;
    for (const skinframe::HeightStep& step : steps) {
        if (step.What == skinframe::HeightStep::Kind::ClientHeight)
            form.SetClientHeight(step.Value);
        else if (!value && clientHeight_ > 0)
            form.SetClientHeight(clientHeight_); // rolled down to the client height asked for
        else
            form.SetHeight(step.Value);
    }
    form_.RepaintFrame();
    cl::CallOutLast(OnChangeRollUpState, &owner_);
}

// The work area of the form's monitor, or the whole monitor with
// MaximizeOnFullScreen.
cl::TRect SkinFormWindowState::MaximizedArea() const {
    HWND window = form_.Form()->Handle();
    MONITORINFO primary{};
    primary.cbSize = sizeof(primary);
    ::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    const cl::TRect area = skinframe::MaximizedBounds(
        cl::MonitorAreaOf(window, true), cl::MonitorAreaOf(window, false),
        {primary.rcMonitor.left, primary.rcMonitor.top, primary.rcMonitor.right, primary.rcMonitor.bottom},
        maximizeOnFullScreen_);
    // A full layered border lies outside the window and carries its caption:
    // the window leaves it room on the screen.
    if (!owner_.FullBorderInUse()) return area;
    const skinframe::BorderSizes& border = owner_.LayerBorder().Sizes().Border;
    // With an area of 1920 by 1040 at the origin and borders of 8, 30, 8 and 8 (left, top, right,
    // bottom), the window spans (8, 30) to (1912, 1032) and the border fills the rest.
    return {area.Left + border.Left, area.Top + border.Top, area.Right - border.Right, area.Bottom - border.Bottom};
}

int SkinFormWindowState::RealHeight() const {
    // The height the form has, or will have again once it is rolled down.
    return rollUp_.RolledUp() ? rollUp_.OldHeight() : form_.Form()->Height();
}

bool SkinFormWindowState::Sizeable() const {
    return skinframe::IsSizeable(BorderOfStyle(form_.Form()->BorderStyle()), alwaysResize_);
}

void SkinFormWindowState::SetStatusBar(skincontrols::TbsSkinStatusBar* value) {
    if (statusBar_ == value) return;
    // The old bar is released before the new one is registered, so the owner is notified about the
    // freeing of the current bar alone.
    if (statusBar_) statusBar_->RemoveFreeNotification(&owner_);
    statusBar_ = value;
    if (statusBar_) statusBar_->FreeNotification(&owner_);
}

bool SkinFormWindowState::OverStatusBarGrip(cl::TPoint screenPoint) const {
    if (!statusBar_ || !statusBar_->GripShown() || !statusBar_->HandleAllocated() || !statusBar_->Showing())
        return false;
    // The grip works just where dragging it could resize the form: in the normal state, not rolled
    // up and with a sizeable border.
    if (state_ != cl::wsNormal || rollUp_.RolledUp() || !Sizeable()) return false;
    return statusBar_->Grip().Hit(statusBar_->ScreenToClient(screenPoint));
}

void SkinFormWindowState::FirstShow() {
    if (shown_) return;
    // Set first, since SetState would otherwise put the waiting state back into pending_.
    shown_ = true;
    cl::TCustomForm& form = *form_.Form();
    if (positionInMonitor_ != TbsPositionInMonitor::bspDefault && form.Parent() == nullptr) {
        const cl::TRect area =
            cl::MonitorAreaOf(form.Handle(), positionInMonitor_ == TbsPositionInMonitor::bspDesktopCenter);
        // The form is centred before the waiting state is applied, so a form that starts maximized
        // or minimized later returns to the centred place.
        form.SetBounds(area.Left + area.Width() / 2 - form.Width() / 2,
                       area.Top + area.Height() / 2 - form.Height() / 2, form.Width(), form.Height());
    }
    if (pending_) {
        const cl::TWindowState state = *pending_;
        // The waiting state is copied and cleared before SetState, so it is applied once.
        pending_.reset();
        SetState(state);
    }
}

void SkinFormWindowState::DisplayChanged() {
    cl::TCustomForm& form = *form_.Form();
    if (form.BorderStyle() == cl::bsNone || !form.HandleAllocated()) return;
    const skinframe::SizeLimits limits = SizeLimitsNow();
    // A form that still fits the changed screen is left alone.
    if (form.Width() > limits.GetMaxWidth() || form.Height() > limits.GetMaxHeight()) NudgeWidth();
}

void SkinFormWindowState::NudgeWidth() {
    cl::TCustomForm& form = *form_.Form();
    const int width = form.Width();
    // One pixel narrower, unless that would go below the minimum: with a minimum of 200, a width
    // of 300 goes to 299 and back, but a width of 200 goes to 201 and back.
    const int step = width - 1 < SizeLimitsNow().GetMinWidth() ? 1 : -1;
    // Two real size changes make the form go through its resizing although its width ends where it
    // began.
    form.SetWidth(width + step);
    form.SetWidth(width);
}

void SkinFormWindowState::RestoreClientSize() {
    cl::TCustomForm& form = *form_.Form();
    // Setting the client height of a rolled-up form would open it while it still counts as rolled
    // up. SetRollUp applies clientHeight_ itself when the form rolls down.
    if (rollUp_.RolledUp() || !form.HandleAllocated()) return;
    // Zero or less means that no size was asked for in this direction.
    if (clientWidth_ > 0) form.SetClientWidth(clientWidth_);
    if (clientHeight_ > 0) form.SetClientHeight(clientHeight_);
}

void SkinFormWindowState::KeepWithinSizeLimits() {
    cl::TCustomForm& form = *form_.Form();
    const skinframe::SizeLimits limits = SizeLimitsNow();
    const bool minimized = StateNow() == skinframe::WindowState::Minimized;
    const bool collapsed = minimized || ShownRolledUp();
    int width = form.Width();
    int height = form.Height();
    // A minimized form takes exactly the minimum width, while any other form is merely widened up
    // to it. The upper limits are not applied here.
    width = minimized ? limits.GetMinWidth() : std::max(width, limits.GetMinWidth());
    height = collapsed ? limits.GetMinHeight() : std::max(height, limits.GetMinHeight());
    if (minimized && ::IsIconic(form.Handle())) return; // the platform holds the main form's place
    // A minimized form lies on its area's bottom row: a caption of another
    // height (a new skin's, or none) keeps its bottom edge there.
    const int top = minimized ? form.Top() + form.Height() - height : form.Top();
    if (width != form.Width() || height != form.Height()) form.SetBounds(form.Left(), top, width, height);
}

// Changes dragRect in place to the rectangle the form should move to, in screen coordinates.
void SkinFormWindowState::MoveWithinLimits(RECT& dragRect) {
    cl::TCustomForm& form = *form_.Form();
    HWND window = form.Handle();
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    // A maximized window stays where it is.
    if (state_ == cl::wsMaximized && form.Parent() == nullptr) {
        dragRect = bounds;
        return;
    }
    if (!magnetic_) return;
    // The size comes from the window and not from dragRect, so a move cannot change it.
    const int w = bounds.right - bounds.left;
    const int h = bounds.bottom - bounds.top;
    // An MDI child snaps to the edges of the frame's client window, any other
    // form to its work area; the rectangle moved is on the screen.
    cl::TRect work = cl::MonitorAreaOf(window, true);
    if (form.FormStyle() == cl::fsMDIChild) {
        RECT client{};
        HWND parent = ::GetParent(window);
        ::GetClientRect(parent, &client);
        ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
        work = cl::Rect(client.left, client.top, client.right, client.bottom);
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    int x = dragRect.left;
    int y = dragRect.top;
    // A layered border that takes the mouse snaps with the form.
    const TbsFormLayerBorder& border = owner_.LayerBorder();
    // Without a visible border that has a rectangle of its own, a null border is passed and the
    // window's own edges do the snapping.
    const bool bordered = owner_.LayerBorderInUse() && border.Visible() && !border.Data().BorderRect.IsEmpty();
    snap_.Position(x, y, w, h, work, {cursor.x, cursor.y}, bordered ? &border.Sizes().Border : nullptr);
    // Position may have changed x and y; the rectangle is rebuilt from them with the window's
    // size.
    dragRect = {x, y, x + w, y + h};
}

} // namespace skinforms
