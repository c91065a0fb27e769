#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/SkinFormMessages.h"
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

SkinFormCaptionMouse::SkinFormCaptionMouse(TbsBusinessSkinForm& owner) : owner_(owner) {
    owner_.buttons_.OnObjectHint = [this](const std::u16string& hint) { ShowObjectHintText(hint); };
}

// The caption's parts first, then the layered border, then the frame.
void SkinFormCaptionMouse::SetHideCaptionButtons(bool value) {
    if (value == hideCaptionButtons_) return;
    hideCaptionButtons_ = value;
    owner_.UpdateButtonStates();
    if (owner_.form_ && owner_.form_->HandleAllocated()) owner_.RepaintFrame();
}

void SkinFormCaptionMouse::HitTest(cl::TWMNCHitTest view) {
    const cl::TPoint at = WindowPointOf(view.Pos());
    LRESULT& result = view.Message.Result;
    if (owner_.HasFrame() && owner_.state_->OnStatusBarGrip(view.Pos()))
        result = HTBOTTOMRIGHT; // the status bar's grip sizes the form
    else if (QuickButtonsShow() && owner_.quickCaption_->OnButton(at))
        result = HTOBJECT;
    else if (CaptionPartsShow() && owner_.buttons_.ObjectAt(at) >= 0)
        result = HTOBJECT;
    else if (owner_.layerBorder_->Visible() && owner_.layerBorder_->FullBorder())
        result = HTCLIENT; // the border sizes and moves the form
    else
        result = owner_.HasFrame() ? HitTestAt(view.Pos()) : HTCLIENT; // nothing of a frameless form is frame
}

// The caption's buttons answer the mouse where the form draws its own frame;
// a full layered border carries them in its top strip instead.
bool SkinFormCaptionMouse::CaptionPartsShow() const {
    return owner_.HasFrame() && !(owner_.layerBorder_->Visible() && owner_.layerBorder_->FullBorder());
}

// --- the mouse on the frame

void SkinFormCaptionMouse::NCMouseMove(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (QuickButtonsShow()) owner_.quickCaption_->MouseMove(WindowPointOf(view.Pos()));
    if (owner_.HasFrame()) TrackHot(view.Pos());
    if (owner_.buttons_.Hot() >= 0 || owner_.quickCaption_->Hot() >= 0) TrackNCMouseLeave();
    if (owner_.buttons_.Hot() >= 0) Relay(OnMouseMoveEvent, owner_.buttons_.Hot(), WindowPointOf(view.Pos()));
    oldProc(view.Message);
}

// The platform tells when the pointer leaves the frame: a lit button would
// otherwise stay lit when the pointer leaves the window straight from it.
void SkinFormCaptionMouse::TrackNCMouseLeave() {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_NONCLIENT, owner_.form_->Handle(), 0};
    ::TrackMouseEvent(&track);
}

void SkinFormCaptionMouse::NCMouseLeave(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    constexpr cl::TPoint kNowhere{-32000, -32000};
    if (QuickButtonsShow()) owner_.quickCaption_->MouseMove({-1, -1});
    if (owner_.HasFrame() && owner_.buttons_.Pressed() < 0) TrackHot(kNowhere);
    oldProc(message);
}

// A press on a quick button or a caption button is theirs; a press elsewhere
// ends a move or size loop, and a double click on the caption changes the
// form's state.
void SkinFormCaptionMouse::NCLeftButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (view.HitTest() == HTOBJECT && owner_.HasFrame()) {
        if (QuickButtonsShow() && owner_.quickCaption_->OnButton(WindowPointOf(view.Pos())))
            return owner_.quickCaption_->PressAt(WindowPointOf(view.Pos()));
        // A second quick press is a press too, but on the system-menu button
        // it closes the form.
        const int over = owner_.buttons_.ObjectAt(WindowPointOf(view.Pos()));
        if (view.Message.Msg == WM_NCLBUTTONDBLCLK && ClosesOnDoubleClick(over)) return CloseOnDoubleClick();
        return PressCaptionButton(view.Pos());
    }
    const bool wasMinimized = owner_.state_->StateNow() == skinframe::WindowState::Minimized;
    if (!owner_.messages_->PassOn(view.Message, oldProc)) return;
    if (view.Message.Msg == WM_NCLBUTTONDOWN) owner_.state_->SetSizeMove(false);
    if (view.Message.Msg != WM_NCLBUTTONDBLCLK || view.HitTest() != HTCAPTION || !owner_.HasFrame()) return;
    // The platform's own double click on a minimized window restored it:
    // that was the whole of this double click.
    if (wasMinimized && owner_.state_->StateNow() != skinframe::WindowState::Minimized) return;
    owner_.state_->CaptionDoubleClick();
}

// A right click on the caption opens the system menu; the platform's own
// handling of the press would track its system menu.
void SkinFormCaptionMouse::NCRightButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (view.HitTest() != HTCAPTION || !owner_.HasFrame()) return oldProc(view.Message);
    if (view.Message.Msg == WM_NCRBUTTONUP && !owner_.menus_->DisableSystemMenu()) owner_.PopupSysMenu(view.Pos());
}

// The client's mouse while a quick button or a caption button is held: the
// form sees the message first, the press ends after it.
void SkinFormCaptionMouse::ClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc) {
    if (QuickButtonsShow() && owner_.quickCaption_->ClientMouse(view, oldProc)) return;
    if (!owner_.HasFrame() || owner_.buttons_.Pressed() < 0) return oldProc(view.Message);
    if (!owner_.messages_->PassOn(view.Message, oldProc)) return;
    POINT p{view.XPos(), view.YPos()};
    ::ClientToScreen(owner_.form_->Handle(), &p);
    TrackHot({p.x, p.y});
    if (view.Message.Msg == WM_LBUTTONUP) ReleaseCaptionButton();
}

void SkinFormCaptionMouse::PressCaptionButton(cl::TPoint screenPoint) {
    TrackHot(screenPoint);
    owner_.buttons_.SetPressed(owner_.buttons_.Hot());
    const std::shared_ptr<bool> alive = owner_.alive_;
    Relay(OnMouseDownEvent, owner_.buttons_.Pressed(), WindowPointOf(screenPoint));
    RECT window{};
    ::GetWindowRect(owner_.form_->Handle(), &window);
    if (!*alive || DropMenu(owner_.buttons_.Pressed(), {window.left, window.top})) return;
    ::SetCapture(owner_.form_->Handle());
    owner_.PaintFrameNow();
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
    return o && (owner_.buttons_.LinkedMenuOf(index).Menu || IsSystemMenuButton(*o));
}

bool SkinFormCaptionMouse::ClosesOnDoubleClick(int index) const noexcept {
    const skinframe::CaptionObject* o = ObjectOf(index);
    return o && skinframe::TraitsOf(o->Kind).Command && o->Command == skinframe::StdCommand::SysMenu;
}

// The first press of the double click dropped the system menu: it goes with
// the form.
void SkinFormCaptionMouse::CloseOnDoubleClick() {
    owner_.menus_->CloseOpenMenu();
    ::PostMessageW(owner_.form_->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The pressed object's linked menu drops beside it.
bool SkinFormCaptionMouse::PopupLinkedMenu(int index, cl::TPoint origin) {
    const CaptionButtons::LinkedMenu link = owner_.buttons_.LinkedMenuOf(index);
    if (!link.Menu) return false;
    owner_.PaintFrameNow();
    TbsSkinPopupMenu& menu = *link.Menu;
    if (!menu.Host()) menu.SetHost(&owner_.menus_->Host());
    const cl::TRect& r = owner_.buttons_.Objects()[static_cast<std::size_t>(index)].ObjectRect;
    menu.PopupFromRect(cl::OffsetRect(r, origin.X, origin.Y), link.PopupUp);
    HoldUntilClosed(&menu.Host()->Engine());
    return true;
}

// The system menu drops below its button on the press, not on the release.
bool SkinFormCaptionMouse::PopupSystemMenu(int index, cl::TPoint origin) {
    const skinframe::CaptionObject* o = ObjectOf(index);
    if (!o || !IsSystemMenuButton(*o)) return false;
    owner_.PaintFrameNow();
    SkinMenuHost* host =
        owner_.menus_->PopupSysMenuRect(cl::OffsetRect(o->ObjectRect, origin.X, origin.Y), owner_.SystemMenuStateNow(),
                                        owner_.skinData_, owner_.MenuSkin());
    HoldUntilClosed(host ? &host->Engine() : nullptr);
    return true;
}

// The pressed object shows down until its menu closes.
void SkinFormCaptionMouse::HoldUntilClosed(TbsSkinMenu* engine) {
    TbsBusinessSkinForm& form = owner_;
    auto released = [&form] {
        form.buttons_.SetPressed(-1);
        form.buttons_.SetHot(-1);
        if (form.HasFrame() || form.FullBorderInUse()) form.PaintFrameNow();
    };
    if (!engine || !engine->Visible()) return released();
    engine->OnMenuClose = [alive = owner_.alive_, released,
                           previous = std::move(engine->OnMenuClose)](cl::TObject* sender) {
        if (previous) previous(sender);
        if (*alive) released();
    };
}

void SkinFormCaptionMouse::LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp) {
    if (menu) menu->FreeNotification(&owner_);
    owner_.buttons_.LinkMenu(idName, menu, popupUp);
}

cl::TPoint SkinFormCaptionMouse::ObjectsOrigin() const {
    if (owner_.FullBorderInUse() && owner_.fullBorderCaption_) return owner_.fullBorderCaption_->BandOrigin();
    RECT r{};
    ::GetWindowRect(owner_.form_->Handle(), &r);
    return {r.left, r.top};
}

void SkinFormCaptionMouse::UserObjectDraw(const std::u16string& idName) {
    if (!owner_.HasFrame() || !owner_.form_->HandleAllocated()) return;
    const cl::WindowDC dc(owner_.form_->Handle());
    owner_.buttons_.DrawUserObject(idName, dc.Handle());
}

int SkinFormCaptionMouse::GetIndex(const std::u16string& idName) const noexcept {
    return owner_.buttons_.GetIndex(idName);
}

void SkinFormCaptionMouse::SetEnabled(const std::u16string& idName, bool value) noexcept {
    owner_.buttons_.SetEnabled(idName, value);
}

void SkinFormCaptionMouse::SetUseDefaultObjectHint(bool value) {
    useDefaultObjectHint_ = value;
    UpdateHints();
}

void SkinFormCaptionMouse::UpdateHints() {
    if (!useDefaultObjectHint_ || !owner_.skinData_) return;
    const skincore::TbsResourceStrData* strings = owner_.skinData_->ResourceStrData();
    owner_.buttons_.UpdateHints([strings](const skinframe::ObjectHintText& text) {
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
    const int pressed = owner_.buttons_.Pressed();
    const bool released = owner_.buttons_.Hot() == pressed;
    owner_.buttons_.SetPressed(-1);
    ::ReleaseCapture();
    owner_.PaintFrameNow();
    POINT cursor{};
    ::GetCursorPos(&cursor);
    Relay(OnMouseUpEvent, pressed, WindowPointOf({cursor.x, cursor.y}));
    if (released) RunButton(pressed);
}

cl::TPoint SkinFormCaptionMouse::WindowPointOf(cl::TPoint screenPoint) const {
    RECT r{};
    ::GetWindowRect(owner_.form_->Handle(), &r);
    return {screenPoint.X - r.left, screenPoint.Y - r.top};
}

void SkinFormCaptionMouse::TrackHot(cl::TPoint screenPoint) {
    const bool lights = owner_.formActive_ && !owner_.layers_->PreviewMode();
    int over = lights ? owner_.buttons_.ObjectAt(WindowPointOf(screenPoint)) : -1;
    // While a button is held only that one lights up.
    if (owner_.buttons_.Pressed() >= 0 && over != owner_.buttons_.Pressed()) over = -1;
    const int was = owner_.buttons_.Hot();
    if (!owner_.buttons_.SetHot(over)) return;
    const auto& objects = owner_.buttons_.Objects();
    if (was >= 0 && OnMouseLeaveEvent) OnMouseLeaveEvent(objects[static_cast<std::size_t>(was)].IDName);
    if (over >= 0 && OnMouseEnterEvent) OnMouseEnterEvent(objects[static_cast<std::size_t>(over)].IDName);
    owner_.PaintFrameNow();
    if (owner_.buttons_.Morphing()) owner_.painter_->StartMorphTimer();
    if (owner_.buttons_.ObjectsAnimating()) owner_.painter_->StartAnimateTimer();
}

void SkinFormCaptionMouse::FormDeactivated() {
    if (owner_.buttons_.Hot() < 0 || !owner_.form_ || !owner_.form_->HandleAllocated()) return;
    TrackHot({-32000, -32000});
}

// A button only asks for its command: the form is never closed or freed
// inside its own window procedure.
void SkinFormCaptionMouse::RunButton(int index) {
    owner_.buttons_.HideGlows();
    HWND window = owner_.form_->Handle();
    switch (owner_.buttons_.Objects()[static_cast<std::size_t>(index)].Command) {
    case skinframe::StdCommand::Close:
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case skinframe::StdCommand::Minimize:
        if (!owner_.state_->RunCommand(SC_MINIMIZE)) owner_.SetWindowState(cl::wsMinimized);
        break;
    case skinframe::StdCommand::Maximize:
        // On a minimized form the button shows the restore picture.
        if (owner_.state_->StateNow() == skinframe::WindowState::Minimized)
            owner_.state_->Unminimize();
        else
            owner_.SetWindowState(owner_.WindowState() == cl::wsMaximized ? cl::wsNormal : cl::wsMaximized);
        break;
    case skinframe::StdCommand::RollUp:
        owner_.SetRollUpState(!owner_.RollUpState());
        break;
    case skinframe::StdCommand::MinimizeToTray:
        owner_.tray_->MinimizeToTray();
        break;
    default: // the system menu dropped on the press
        break;
    }
}

// The quick buttons take the mouse where the form draws its own caption.
bool SkinFormCaptionMouse::QuickButtonsShow() const {
    return CaptionPartsShow() && owner_.skinSupport_ && owner_.quickCaption_->InUse();
}

int SkinFormCaptionMouse::HitTestAt(cl::TPoint screenPoint) {
    const skinframe::FrameGeometry frame = owner_.Frame();
    RECT r{};
    ::GetWindowRect(owner_.form_->Handle(), &r);
    const skinframe::HitContext context = HitContextOf(frame);
    return static_cast<int>(skinframe::FrameHitTest(frame, context, screenPoint, cl::FromRECT(r)));
}

skinframe::HitContext SkinFormCaptionMouse::HitContextOf(const skinframe::FrameGeometry& frame) {
    HWND window = owner_.form_->Handle();
    skinframe::HitContext context;
    skinframe::HitState& state = context.State;
    state.Maximized = owner_.WindowState() == cl::wsMaximized;
    state.Minimized = ::IsIconic(window) != FALSE || owner_.WindowState() == cl::wsMinimized;
    state.Sizeable = owner_.state_->Sizeable();
    state.RolledUp = owner_.state_->RolledUp();
    state.ObjectActive = owner_.buttons_.Hot() >= 0;
    state.SizeMove = owner_.state_->SizeMove();
    if (frame.Look == skinframe::FrameLook::Default) {
        context.DefaultCaption = owner_.buttons_.LayoutDefault(frame);
        return context;
    }
    owner_.buttons_.Layout(owner_.skinFrame_, frame);
    for (const skinframe::CaptionObject& o : owner_.buttons_.Objects())
        if (!skinframe::IsTitle(o) && o.Visible) context.ObjectRects.push_back(o.ObjectRect);
    if (const skinframe::CaptionObject* title = owner_.buttons_.Title().Object())
        context.CaptionObjectRect = title->ObjectRect;
    context.BorderW = owner_.skinFrame_.BorderW;
    context.QuickButtonsWidth = owner_.quickCaption_->Width();
    context.Mask = owner_.painter_->MaskStripsAt(frame);
    return context;
}

const skinframe::CaptionObject* SkinFormCaptionMouse::ObjectOf(int index) const noexcept {
    const auto& objects = owner_.buttons_.Objects();
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    return &objects[static_cast<std::size_t>(index)];
}

void SkinFormCaptionMouse::Relay(const TObjectMouseEvent& event, int index, cl::TPoint windowPoint) const {
    const skinframe::CaptionObject* object = ObjectOf(index);
    if (event && object) event(object->IDName, windowPoint.X, windowPoint.Y, object->ObjectRect);
}

// The frame's buttons answer the left button alone.
void SkinFormCaptionMouse::Relay(const TObjectButtonEvent& event, int index, cl::TPoint windowPoint) const {
    const skinframe::CaptionObject* object = ObjectOf(index);
    if (event && object)
        event(object->IDName, windowPoint.X, windowPoint.Y, object->ObjectRect, cl::TMouseButton::mbLeft);
}

// The caption and its objects count as client for the cursor; the platform
// picks the form's own cursor there.
void SkinFormCaptionMouse::SetCursor(cl::TWMSetCursor view, const cl::TWndMethod& oldProc) {
    const int code = view.HitTest();
    const bool sizing = code >= HTLEFT && code <= HTBOTTOMRIGHT;
    if (useFormCursor_ && owner_.HasFrame() && view.CursorWindow() == owner_.form_->Handle() && code != HTCLIENT &&
        !sizing && code > 0)
        view.SetHitTest(HTCLIENT);
    oldProc(view.Message);
}

} // namespace skinforms
