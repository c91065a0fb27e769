#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/FullBorderCaption.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/paint/SkinFormPainter.h"
#include "skin/forms/form/state/SkinFormWindowState.h"
#include "skin/forms/form/tray/SkinFormTray.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <windows.h>

namespace skinforms {

SkinFormCaptionMouse::SkinFormCaptionMouse(TbsBusinessSkinForm& owner, CaptionMouseForm form)
    : owner_(owner), form_(std::move(form)) {
    owner_.Buttons().OnObjectHint = [this](const std::u16string& hint) { ShowObjectHintText(hint); };
}

// The caption's parts first, then the layered border, then the frame.
void SkinFormCaptionMouse::SetHideCaptionButtons(bool value) {
    if (value == hideCaptionButtons_) return;
    hideCaptionButtons_ = value;
    form_.UpdateButtonStates();
    if (form_.Form() && form_.Form()->HandleAllocated()) form_.RepaintFrame();
}

void SkinFormCaptionMouse::HitTest(cl::TWMNCHitTest view) {
    const cl::TPoint at = WindowPointOf(view.Pos());
    LRESULT& result = view.Message.Result;
    if (form_.HasFrame() && owner_.States().OverStatusBarGrip(view.Pos()))
        result = HTBOTTOMRIGHT; // the status bar's grip sizes the form
    else if (QuickButtonsShow() && form_.QuickButtons().OverButton(at))
        result = HTOBJECT;
    else if (CaptionPartsShow() && owner_.Buttons().ObjectAt(at) >= 0)
        result = HTOBJECT;
    else if (owner_.LayerBorder().Visible() && owner_.LayerBorder().FullBorder())
        result = HTCLIENT; // the border sizes and moves the form
    else
        result = form_.HasFrame() ? HitTestAt(view.Pos()) : HTCLIENT; // nothing of a frameless form is frame
}

// The caption's buttons answer the mouse where the form draws its own frame;
// a full layered border carries them in its top strip instead.
bool SkinFormCaptionMouse::CaptionPartsShow() const {
    return form_.HasFrame() && !(owner_.LayerBorder().Visible() && owner_.LayerBorder().FullBorder());
}

// --- the mouse on the frame

void SkinFormCaptionMouse::NCMouseMove(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (QuickButtonsShow()) form_.QuickButtons().MouseMove(WindowPointOf(view.Pos()));
    if (form_.HasFrame() && !TrackHot(view.Pos())) return;
    if (owner_.Buttons().Hot() >= 0 || form_.QuickButtons().Hot() >= 0) TrackNCMouseLeave();
    if (owner_.Buttons().Hot() >= 0 && !Relay(OnMouseMoveEvent, owner_.Buttons().Hot(), WindowPointOf(view.Pos())))
        return;
    oldProc(view.Message);
}

// The platform tells when the pointer leaves the frame: a lit button would
// otherwise stay lit when the pointer leaves the window straight from it.
void SkinFormCaptionMouse::TrackNCMouseLeave() {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_NONCLIENT, form_.Form()->Handle(), 0};
    ::TrackMouseEvent(&track);
}

void SkinFormCaptionMouse::NCMouseLeave(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    constexpr cl::TPoint kNowhere{-32000, -32000};
    if (QuickButtonsShow()) form_.QuickButtons().MouseMove({-1, -1});
    if (form_.HasFrame() && owner_.Buttons().Pressed() < 0 && !TrackHot(kNowhere)) return;
    oldProc(message);
}

// A press on a quick button or a caption button is theirs; a press elsewhere
// ends a move or size loop, and a double click on the caption changes the
// form's state.
void SkinFormCaptionMouse::NCLeftButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (view.HitTest() == HTOBJECT && form_.HasFrame()) {
        if (QuickButtonsShow() && form_.QuickButtons().OverButton(WindowPointOf(view.Pos())))
            return form_.QuickButtons().PressAt(WindowPointOf(view.Pos()));
        // A second quick press is a press too, but on the system-menu button
        // it closes the form.
        const int over = owner_.Buttons().ObjectAt(WindowPointOf(view.Pos()));
        if (view.Message.Msg == WM_NCLBUTTONDBLCLK && ClosesOnDoubleClick(over)) return CloseOnDoubleClick();
        return PressCaptionButton(view.Pos());
    }
    const bool wasMinimized = owner_.States().StateNow() == skinframe::WindowState::Minimized;
    if (!form_.PassOn(view.Message, oldProc)) return;
    if (view.Message.Msg == WM_NCLBUTTONDOWN) owner_.States().SetSizeMove(false);
    if (view.Message.Msg != WM_NCLBUTTONDBLCLK || view.HitTest() != HTCAPTION || !form_.HasFrame()) return;
    // The platform's own double click on a minimized window restored it:
    // that was the whole of this double click.
    if (wasMinimized && owner_.States().StateNow() != skinframe::WindowState::Minimized) return;
    owner_.States().CaptionDoubleClick();
}

// A right click on the caption opens the system menu; the platform's own
// handling of the press would track its system menu.
void SkinFormCaptionMouse::NCRightButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (view.HitTest() != HTCAPTION || !form_.HasFrame()) return oldProc(view.Message);
    if (view.Message.Msg == WM_NCRBUTTONUP && !owner_.Menus().DisableSystemMenu()) owner_.PopupSysMenu(view.Pos());
}

// The client's mouse while a quick button or a caption button is held: the
// form sees the message first, the press ends after it.
void SkinFormCaptionMouse::ClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc) {
    if (QuickButtonsShow() && form_.QuickButtons().ClientMouse(view, oldProc)) return;
    // A button held when the frame went (the form put into another window)
    // is held no more.
    if (!form_.HasFrame() && owner_.Buttons().Pressed() >= 0) DropPress();
    if (!form_.HasFrame() || owner_.Buttons().Pressed() < 0) return oldProc(view.Message);
    if (!form_.PassOn(view.Message, oldProc)) return;
    POINT p{view.XPos(), view.YPos()};
    ::ClientToScreen(form_.Form()->Handle(), &p);
    if (!TrackHot({p.x, p.y})) return;
    if (view.Message.Msg == WM_LBUTTONUP) ReleaseCaptionButton();
}

bool SkinFormCaptionMouse::CaptionTakesInput() const {
    cl::TCustomForm* form = form_.Form();
    return form && form_.HasFrame() && form->Visible() && form->Enabled() && ::IsWindowEnabled(form->Handle());
}

void SkinFormCaptionMouse::DropPress() {
    owner_.Buttons().SetPressed(-1);
    owner_.Buttons().SetHot(-1);
    if (cl::TCustomForm* form = form_.Form(); form && form->HandleAllocated() && ::GetCapture() == form->Handle())
        ::ReleaseCapture();
    if (form_.HasFrame()) owner_.Painter().PaintFrameNow();
}

void SkinFormCaptionMouse::PressCaptionButton(cl::TPoint screenPoint) {
    if (!TrackHot(screenPoint)) return;
    owner_.Buttons().SetPressed(owner_.Buttons().Hot());
    if (!Relay(OnMouseDownEvent, owner_.Buttons().Pressed(), WindowPointOf(screenPoint))) return;
    // The handler put the form into another window, hid or disabled it: no
    // release will come to the caption, so nothing is held.
    if (!CaptionTakesInput()) return DropPress();
    RECT window{};
    ::GetWindowRect(form_.Form()->Handle(), &window);
    if (DropMenu(owner_.Buttons().Pressed(), {window.left, window.top})) return;
    ::SetCapture(form_.Form()->Handle());
    owner_.Painter().PaintFrameNow();
}

namespace {

// The system-menu button: a standard button or an animated one in button
// style whose command is the system menu.
bool IsSystemMenuButton(const skinframe::CaptionObject& o) noexcept {
    return skinframe::TraitsOf(o.Kind).Command && skinframe::ActsAsButton(o) &&
           o.Command == skinframe::StdCommand::SysMenu;
}

} // namespace

bool SkinFormCaptionMouse::DropMenu(int index, cl::TPoint origin) {
    return PopupLinkedMenu(index, origin) || PopupSystemMenu(index, origin);
}

bool SkinFormCaptionMouse::DropsMenu(int index) const noexcept {
    const skinframe::CaptionObject* o = ObjectOf(index);
    return o && (owner_.Buttons().LinkedMenuOf(index).Menu || IsSystemMenuButton(*o));
}

bool SkinFormCaptionMouse::ClosesOnDoubleClick(int index) const noexcept {
    const skinframe::CaptionObject* o = ObjectOf(index);
    return o && skinframe::TraitsOf(o->Kind).Command && o->Command == skinframe::StdCommand::SysMenu;
}

// The first press of the double click dropped the system menu: it goes with
// the form.
void SkinFormCaptionMouse::CloseOnDoubleClick() {
    owner_.Menus().CloseOpenMenu();
    ::PostMessageW(form_.Form()->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The pressed object's linked menu drops beside it.
bool SkinFormCaptionMouse::PopupLinkedMenu(int index, cl::TPoint origin) {
    const CaptionButtons::LinkedMenu link = owner_.Buttons().LinkedMenuOf(index);
    if (!link.Menu) return false;
    owner_.Painter().PaintFrameNow();
    TbsSkinPopupMenu& menu = *link.Menu;
    if (!menu.Host()) menu.SetHost(&owner_.Menus().Host());
    const cl::TRect& r = owner_.Buttons().Objects()[static_cast<std::size_t>(index)].ObjectRect;
    menu.PopupFromRect(cl::OffsetRect(r, origin.X, origin.Y), link.PopupUp);
    HoldUntilClosed(index, &menu.Host()->Engine());
    return true;
}

// The system menu drops below its button on the press, not on the release.
bool SkinFormCaptionMouse::PopupSystemMenu(int index, cl::TPoint origin) {
    const skinframe::CaptionObject* o = ObjectOf(index);
    if (!o || !IsSystemMenuButton(*o)) return false;
    owner_.Painter().PaintFrameNow();
    SkinMenuHost* host =
        owner_.Menus().PopupSysMenuRect(cl::OffsetRect(o->ObjectRect, origin.X, origin.Y), form_.SystemMenuStateNow(),
                                        owner_.SkinData(), owner_.MenuSkin());
    HoldUntilClosed(index, host ? &host->Engine() : nullptr);
    return true;
}

// The pressed object shows down until its menu closes; an animated one then
// plays back down.
void SkinFormCaptionMouse::HoldUntilClosed(int index, TbsSkinMenu* engine) {
    auto released = [this] {
        owner_.Buttons().MenuClosed();
        owner_.Buttons().SetPressed(-1);
        owner_.Buttons().SetHot(-1);
        if (owner_.Buttons().ObjectsAnimating()) owner_.Painter().StartAnimateTimer();
        if (form_.HasFrame() || owner_.FullBorderInUse()) owner_.Painter().PaintFrameNow();
    };
    if (!engine || !engine->Visible()) return released();
    owner_.Buttons().SetMenuOpen(index);
    engine->OnMenuClose = [owner = cl::Survival{&owner_}, released,
                           previous = std::move(engine->OnMenuClose)](cl::TObject* sender) {
        if (cl::CallOut(owner, previous, sender)) released();
    };
}

void SkinFormCaptionMouse::LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp) {
    if (menu) menu->FreeNotification(&owner_);
    owner_.Buttons().LinkMenu(idName, menu, popupUp);
}

cl::TPoint SkinFormCaptionMouse::ObjectsOrigin() const {
    if (FullBorderCaption* band = form_.Band(); owner_.FullBorderInUse() && band) return band->BandOrigin();
    RECT r{};
    ::GetWindowRect(form_.Form()->Handle(), &r);
    return {r.left, r.top};
}

void SkinFormCaptionMouse::UserObjectDraw(const std::u16string& idName) {
    if (!form_.HasFrame() || !form_.Form()->HandleAllocated()) return;
    const cl::WindowDC dc(form_.Form()->Handle());
    owner_.Buttons().DrawUserObject(idName, dc.Handle());
}

int SkinFormCaptionMouse::GetIndex(const std::u16string& idName) const noexcept {
    return owner_.Buttons().GetIndex(idName);
}

void SkinFormCaptionMouse::SetEnabled(const std::u16string& idName, bool value) noexcept {
    owner_.Buttons().SetEnabled(idName, value);
}

void SkinFormCaptionMouse::SetUseDefaultObjectHint(bool value) {
    useDefaultObjectHint_ = value;
    UpdateHints();
}

void SkinFormCaptionMouse::UpdateHints() {
    if (!useDefaultObjectHint_ || !owner_.SkinData()) return;
    const skincore::TbsResourceStrData* strings = owner_.SkinData()->ResourceStrData();
    owner_.Buttons().UpdateHints([strings](const skinframe::ObjectHintText& text) {
        return strings ? strings->GetResStr(text.Name) : cl::ustring(text.Text);
    });
}

void SkinFormCaptionMouse::ShowObjectHintText(const std::u16string& hint) {
    skincontrols::TbsSkinHint* skinHint = owner_.SkinHint();
    if (!showObjectHint_ || !skinHint) return;
    if (hint.empty())
        skinHint->HideHint();
    else
        skinHint->ActivateHint2(hint);
}

void SkinFormCaptionMouse::ReleaseCaptionButton() {
    const int pressed = owner_.Buttons().Pressed();
    const bool released = owner_.Buttons().Hot() == pressed;
    owner_.Buttons().SetPressed(-1);
    ::ReleaseCapture();
    owner_.Painter().PaintFrameNow();
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // The handler may free the form or the component: then no command runs.
    if (!Relay(OnMouseUpEvent, pressed, WindowPointOf({cursor.x, cursor.y}))) return;
    if (released) RunButton(pressed);
}

cl::TPoint SkinFormCaptionMouse::WindowPointOf(cl::TPoint screenPoint) const {
    RECT r{};
    ::GetWindowRect(form_.Form()->Handle(), &r);
    return {screenPoint.X - r.left, screenPoint.Y - r.top};
}

bool SkinFormCaptionMouse::TrackHot(cl::TPoint screenPoint) {
    const bool lights = owner_.FormActive() && !owner_.Layers().PreviewMode();
    int over = lights ? owner_.Buttons().ObjectAt(WindowPointOf(screenPoint)) : -1;
    // While a button is held only that one lights up.
    if (owner_.Buttons().Pressed() >= 0 && over != owner_.Buttons().Pressed()) over = -1;
    const int was = owner_.Buttons().Hot();
    if (!owner_.Buttons().SetHot(over)) return true;
    // A copy of each name: a handler may change the skin and with it the objects.
    const cl::Survival watch = Watch();
    if (const skinframe::CaptionObject* left = ObjectOf(was);
        left && !cl::CallOut(watch, OnMouseLeaveEvent, std::u16string(left->IDName)))
        return false;
    if (const skinframe::CaptionObject* entered = ObjectOf(over);
        entered && !cl::CallOut(watch, OnMouseEnterEvent, std::u16string(entered->IDName)))
        return false;
    owner_.Painter().PaintFrameNow();
    if (owner_.Buttons().Morphing()) owner_.Painter().StartMorphTimer();
    if (owner_.Buttons().ObjectsAnimating()) owner_.Painter().StartAnimateTimer();
    return true;
}

void SkinFormCaptionMouse::FormDeactivated() {
    if (owner_.Buttons().Hot() < 0 || !form_.Form() || !form_.Form()->HandleAllocated()) return;
    static_cast<void>(TrackHot({-32000, -32000}));
}

// A button only asks for its command: the form is never closed or freed
// inside its own window procedure.
void SkinFormCaptionMouse::RunButton(int index) {
    owner_.Buttons().HideGlows();
    HWND window = form_.Form()->Handle();
    switch (owner_.Buttons().Objects()[static_cast<std::size_t>(index)].Command) {
    case skinframe::StdCommand::Close:
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case skinframe::StdCommand::Minimize:
        if (!owner_.States().RunCommand(SC_MINIMIZE)) owner_.SetWindowState(cl::wsMinimized);
        break;
    case skinframe::StdCommand::Maximize:
        // On a minimized form the button shows the restore picture.
        if (owner_.States().StateNow() == skinframe::WindowState::Minimized)
            owner_.States().Unminimize();
        else
            owner_.SetWindowState(owner_.WindowState() == cl::wsMaximized ? cl::wsNormal : cl::wsMaximized);
        break;
    case skinframe::StdCommand::RollUp:
        owner_.SetRollUpState(!owner_.RollUpState());
        break;
    case skinframe::StdCommand::MinimizeToTray:
        owner_.Tray().MinimizeToTray();
        break;
    default: // the system menu dropped on the press
        break;
    }
}

// The quick buttons take the mouse where the form draws its own caption.
bool SkinFormCaptionMouse::QuickButtonsShow() const {
    return CaptionPartsShow() && owner_.SkinSupport() && form_.QuickButtons().InUse();
}

int SkinFormCaptionMouse::HitTestAt(cl::TPoint screenPoint) {
    const skinframe::FrameGeometry frame = owner_.Frame();
    RECT r{};
    ::GetWindowRect(form_.Form()->Handle(), &r);
    const skinframe::HitContext context = HitContextOf(frame);
    return static_cast<int>(skinframe::FrameHitTest(frame, context, screenPoint, cl::FromRECT(r)));
}

skinframe::HitContext SkinFormCaptionMouse::HitContextOf(const skinframe::FrameGeometry& frame) {
    HWND window = form_.Form()->Handle();
    skinframe::HitContext context;
    skinframe::HitState& state = context.State;
    state.Maximized = owner_.WindowState() == cl::wsMaximized;
    state.Minimized = ::IsIconic(window) != FALSE || owner_.WindowState() == cl::wsMinimized;
    state.Sizeable = owner_.States().Sizeable();
    // Rolled up and then maximized, the form shows whole and its client is one.
    state.RolledUp = owner_.States().ShownRolledUp();
    state.ObjectActive = owner_.Buttons().Hot() >= 0;
    state.SizeMove = owner_.States().SizeMove();
    if (frame.Look == skinframe::FrameLook::Default) {
        context.DefaultCaption = owner_.Buttons().LayoutDefault(frame);
        return context;
    }
    owner_.Buttons().Layout(form_.SkinFrame(), frame);
    for (const skinframe::CaptionObject& o : owner_.Buttons().Objects())
        if (!skinframe::IsTitle(o) && o.Visible) context.ObjectRects.push_back(o.ObjectRect);
    if (const skinframe::CaptionObject* title = owner_.Buttons().Title().Object())
        context.CaptionObjectRect = title->ObjectRect;
    context.BorderW = form_.SkinFrame().BorderW;
    context.QuickButtonsWidth = form_.QuickButtons().Width();
    context.Mask = owner_.Painter().MaskStripsAt(frame);
    return context;
}

const skinframe::CaptionObject* SkinFormCaptionMouse::ObjectOf(int index) const noexcept {
    const auto& objects = owner_.Buttons().Objects();
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    return &objects[static_cast<std::size_t>(index)];
}

// What the code after an object's event goes on to touch: this component and
// its form.
cl::Survival SkinFormCaptionMouse::Watch() const {
    return cl::Survival{&owner_, form_.Form()};
}

// The object's name and rectangle go to the handler as copies: a handler may
// change the skin, and the objects with it.
bool SkinFormCaptionMouse::Relay(const TObjectMouseEvent& event, int index, cl::TPoint windowPoint) const {
    const skinframe::CaptionObject* object = ObjectOf(index);
    if (!object) return true;
    const std::u16string name = object->IDName;
    const cl::TRect rect = object->ObjectRect;
    return cl::CallOut(Watch(), event, name, windowPoint.X, windowPoint.Y, rect);
}

// The frame's buttons answer the left button alone.
bool SkinFormCaptionMouse::Relay(const TObjectButtonEvent& event, int index, cl::TPoint windowPoint) const {
    const skinframe::CaptionObject* object = ObjectOf(index);
    if (!object) return true;
    const std::u16string name = object->IDName;
    const cl::TRect rect = object->ObjectRect;
    return cl::CallOut(Watch(), event, name, windowPoint.X, windowPoint.Y, rect, cl::TMouseButton::mbLeft);
}

// The caption and its objects count as client for the cursor; the platform
// picks the form's own cursor there.
void SkinFormCaptionMouse::SetCursor(cl::TWMSetCursor view, const cl::TWndMethod& oldProc) {
    const int code = view.HitTest();
    const bool sizing = code >= HTLEFT && code <= HTBOTTOMRIGHT;
    if (useFormCursor_ && form_.HasFrame() && view.CursorWindow() == form_.Form()->Handle() && code != HTCLIENT &&
        !sizing && code > 0)
        view.SetHitTest(HTCLIENT);
    oldProc(view.Message);
}

} // namespace skinforms
