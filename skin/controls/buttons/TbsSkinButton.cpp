/*
 * Joins the windowed control, the shared button core and the glow frame into one push button.
 * Mouse, key and focus events go to the core's behaviour, which keeps the hover and press state,
 * while PaintState combines that state with the control's own flags for the draw methods. Glow
 * changes are posted to the button's own window and carried out in WndProc. The form's dialog
 * messages also arrive there, and the focus broadcast keeps active_, the flag that decides whether
 * Enter clicks this button. Where a call may end in the button's destruction, a cl::Survival guard
 * is tested before any member is used again.
 */
#include "skin/controls/buttons/TbsSkinButton.h"

#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/presses/PressFocus.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <windows.h>

namespace skincontrols {

TbsSkinButton::TbsSkinButton(cl::TComponent* owner)
    : TbsSkinCustomControl(owner), SkinButtonProperties(*this, {skinmodel::FaceOrder::PushButton, true, false, -1}) {
    SetSkinDataName(u"button");
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    IncludeControlStyle(cl::csSetCaption);
    // The behaviour and the group rules click; the class library must not.
    ExcludeControlStyle(cl::csClickEvents);
}

TbsSkinButton::~TbsSkinButton() {
    BeforeDestruction();
}

// --- properties

void TbsSkinButton::SetCheckedMode(bool value) {
    // Setting the same mode again must not touch the group: a checked button later given
    // GroupIndex 3 would otherwise fall back to -1.
    if (value == Core().Rules().CheckedMode()) return;
    Core().Rules().SetCheckedMode(value);
    if (value)
        SetGroupIndex(-1);
    else if (Core().Rules().GroupIndex() == -1)
        SetGroupIndex(0);
}

void TbsSkinButton::SetGroupIndex(int value) {
    Core().Rules().SetGroupIndex(value);
    // This works one way only: going back to index 0 leaves canFocused_ false until
    // SetCanFocused(true) is called.
    if (value != 0) SetCanFocused(false);
}

void TbsSkinButton::SetDown(bool value) {
    Core().StoreDown(value);
    Invalidate();
    // Comes last, so this button's own new state is already stored when its siblings change.
    if (Core().Rules().ReleasesGroup(value)) Core().ReleaseGroup();
}

void TbsSkinButton::SetDownState(bool value) {
    // Affects the look only: PaintState ORs it with the core's down state, so Down() and the group
    // stay as they were.
    downState_ = value;
    Invalidate();
}

void TbsSkinButton::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

void TbsSkinButton::SetDefault(bool value) {
    default_ = value;
    // Without a window there is nothing to work out yet; CreateHandleDone takes active_ from
    // default_ later.
    if (!HandleAllocated() || !canFocused_) return;
    // Every button of the form works out again which one Enter reaches.
    if (cl::TCustomForm* form = GetParentForm())
        form->Perform(cl::CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TbsSkinButton::SetUseSkinSize(bool value) {
    Core().StoreUseSkinSize(value);
    if (HandleAllocated()) ChangeSkinData();
}

void TbsSkinButton::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomControl::Notification(component, operation);
    Core().Notification(component, operation);
}

// --- state

bool TbsSkinButton::ShowsDefault() const {
    // With the focus in an edit field the default button is active and shows the default look;
    // once another push button has the focus, active_ is false and the look goes.
    return default_ && canFocused_ && active_ && !Focused();
}

nx::ControlState TbsSkinButton::PaintState() const {
    nx::ControlState state = ButtonPaintState(Core().Behaviour(), Core().Down() || downState_, ShowsDefault());
    state.Enabled = Enabled();
    state.Focused = state.Focused && canFocused_;
    return state;
}

void TbsSkinButton::ChangeSkinData() {
    // Fade and frames end while the old element is still bound; the core settles on the new one
    // only after the base class has changed it.
    Core().StopEffects();
    TbsSkinCustomControl::ChangeSkinData();
    Core().SettleAfterSkinChange();
    // BeforeChangeSkinData hid the glow, and a pointer resting on the button sends no new enter to
    // bring it back.
    if (Core().Behaviour().Hot()) PostToSelf(WM_SHOWGLOWLAYER);
}

void TbsSkinButton::BeforeChangeSkinData() {
    TbsSkinCustomControl::BeforeChangeSkinData();
    glow_.HideNow();
}

// --- glow frame

ButtonGlow::Placement TbsSkinButton::GlowPlacement() {
    ButtonGlow::Placement at;
    at.skin = SkinData();
    at.element = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    at.mode = Binding().Sizing().Mode();
    at.useSkinSize = Core().UseSkinSize();
    at.alwaysShow = alwaysShowGlow_;
    const cl::TCustomForm* form = GetParentForm();
    at.topMost = form != nullptr && form->FormStyle() == cl::fsStayOnTop;
    at.size = {Width(), Height()};
    at.screenOrigin = ClientOrigin();
    return at;
}

void TbsSkinButton::ShowLayer() {
    // Refreshes the element binding first, because GlowPlacement reads the element and its sizing
    // mode from it.
    GetSkinData();
    glow_.Show(GlowPlacement());
}

void TbsSkinButton::HideLayer() {
    GetSkinData();
    glow_.Hide(GlowPlacement());
}

void TbsSkinButton::PostToSelf(unsigned message) {
    // Posted, not sent, so the glow changes after the current message has been handled.
    if (HandleAllocated()) PostMessageW(Handle(), message, 0, 0);
}

// --- clicks

void TbsSkinButton::ButtonClick() {
    // Set before Click, so an OnClick handler can still replace the form's result.
    if (canFocused_)
        if (cl::TCustomForm* form = GetParentForm()) form->SetModalResult(modalResult_);
    Click();
}

// --- skin and painting

void TbsSkinButton::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    Core().ReadSkin();
}

bool TbsSkinButton::WantsRegion() const {
    return Core().UseSkinSize();
}

void TbsSkinButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    const nx::ControlState state = PaintState();
    ButtonFace::DefaultLook look = ButtonFace::DefaultLook::Plain;
    // Pressed outranks hot: a held button under the pointer has both states and gets the pressed
    // look.
    if (state.Pressed || state.Checked)
        look = ButtonFace::DefaultLook::Pressed;
    else if (state.Hot || state.Focused || state.Default)
        look = ButtonFace::DefaultLook::Hot;
    Core().DrawDefaultFace(target, look, Enabled() ? DefaultFont().Color() : cl::clBtnShadow);
}

void TbsSkinButton::DrawSkinImage(skincore::TbsBitmap& target) {
    Core().DrawFace(target, PaintState());
}

void TbsSkinButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    Core().DrawButtonImage(target, rect, down, mouseIn);
}

void TbsSkinButton::CreateHandleDone() {
    TbsSkinCustomControl::CreateHandleDone();
    // Holds until the first CM_FOCUSCHANGED tells where the focus really is.
    active_ = default_;
}

// --- input

void TbsSkinButton::VisibleChanging() {
    TbsSkinCustomControl::VisibleChanging();
    Core().VisibleChanging();
}

void TbsSkinButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    Core().Frames().Stop();
    const cl::Survival alive{this};
    Core().MouseDown(button, x, y);
    if (alive) TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinButton::MouseMove(cl::TShiftState shift, int x, int y) {
    Core().Behaviour().MouseMove(x, y);
    TbsSkinCustomControl::MouseMove(shift, x, y);
}

void TbsSkinButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (Core().MouseUp(button, x, y)) TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinButton::MouseEnter() {
    // A focused button already counts as hot in TowardsHot, so the pointer coming or going does
    // not replay its frames.
    if (CanAnimate() && !(Focused() && canFocused_)) Core().Frames().Start(true);
    Core().Behaviour().MouseEnter();
    PostToSelf(WM_SHOWGLOWLAYER);
}

void TbsSkinButton::MouseLeave() {
    if (CanAnimate() && !(Focused() && canFocused_)) Core().Frames().Start(false);
    Core().Behaviour().MouseLeave();
    PostToSelf(WM_HIDEGLOWLAYER);
}

void TbsSkinButton::FocusChanged(bool focused) {
    // Plays the same frames as hovering, forwards on gaining the focus and backwards on losing it,
    // but not while SetDownState holds the pressed look.
    if (CanAnimate() && canFocused_ && !downState_) Core().Frames().Start(focused);
    Core().Behaviour().FocusChanged(focused);
}

void TbsSkinButton::EnabledChanged() {
    Core().EnabledChanged();
}

void TbsSkinButton::KeyDown(WORD& key, cl::TShiftState shift) {
    if (key == VK_SPACE && canFocused_) {
        Core().Frames().Stop();
        const cl::Survival alive{this};
        Core().Behaviour().KeyDown(key);
        if (!alive) return;
    }
    TbsSkinCustomControl::KeyDown(key, shift);
}

void TbsSkinButton::KeyUp(WORD& key, cl::TShiftState shift) {
    // The base class gets key by reference and a key handler may zero it; the behaviour must still
    // learn which key came up, or a press begun with Space would not end.
    const WORD released = key;
    const cl::Survival alive{this};
    TbsSkinCustomControl::KeyUp(key, shift);
    if (alive && canFocused_) Core().Behaviour().KeyUp(released);
}

void TbsSkinButton::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A refused focus change swallows the press, so neither the behaviour nor the base class
        // sees it.
        if (canFocused_ && PressFocusRefused(*this, m.Msg)) return;
        break;
    case cl::CM_DIALOGKEY:
        HandleDialogKey(m);
        if (m.Result != 0) return;
        break;
    case cl::CM_DIALOGCHAR:
        HandleDialogChar(m);
        if (m.Result != 0) return;
        break;
    case cl::CM_FOCUSCHANGED:
        HandleFocusChanged(m);
        break;
    case cl::CM_TEXTCHANGED:
        Invalidate();
        break;
    case WM_SHOWGLOWLAYER:
        ShowLayer();
        return;
    case WM_HIDEGLOWLAYER:
        HideLayer();
        return;
    case cl::CM_ACTIONCHANGE:
        if (m.WParam == static_cast<WPARAM>(cl::apImageIndex)) Core().ActionImageChanged();
        return;
    default:
        break;
    }
    TbsSkinCustomControl::WndProc(m);
}

void TbsSkinButton::HandleDialogKey(cl::TMessage& m) {
    const cl::TShiftState shift = cl::KeyDataToShiftState(m.LParam);
    const bool noShift = !shift.Contains(cl::ssShift) && !shift.Contains(cl::ssCtrl) && !shift.Contains(cl::ssAlt);
    const bool acting = Core().Behaviour().Acting();
    // Enter needs active_ but ignores Shift, Ctrl and Alt; Escape needs no focus on the button,
    // only Cancel, a focusable state and none of those keys.
    const bool enter = m.WParam == VK_RETURN && active_ && acting;
    const bool escape = m.WParam == VK_ESCAPE && cancel_ && canFocused_ && CanFocus() && noShift && acting;
    m.Result = 0;
    if (enter || escape) {
        ButtonClick();
        m.Result = 1;
    }
}

void TbsSkinButton::HandleDialogChar(cl::TMessage& m) {
    m.Result = 0;
    if (cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) && canFocused_ && CanFocus()) {
        // With the caption "&Save", the character S first moves the focus here, so the control
        // being left handles its exit before the click runs.
        SetFocus();
        ButtonClick();
        m.Result = 1;
    }
}

void TbsSkinButton::HandleFocusChanged(cl::TMessage& m) {
    auto* focused = reinterpret_cast<cl::TWinControl*>(m.LParam);
    // If OK is the default and Cancel gets the focus, OK turns inactive and Cancel active; when
    // the focus moves on to an edit field, or to nothing, each button returns to its default_
    // flag.
    if (dynamic_cast<TbsSkinButton*>(focused))
        active_ = focused == this;
    else
        active_ = default_;
    Invalidate();
}

} // namespace skincontrols
