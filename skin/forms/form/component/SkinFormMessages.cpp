#include "skin/forms/form/component/SkinFormMessages.h"

#include "classlib/core/components/CallOut.h"

#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/controls/edits/TbsCustomEdit.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "skin/forms/form/component/ControlsSkinChange.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/SkinFormRelays.h"
#include "skin/forms/form/component/SkinRibbonLink.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/menus/model/MenuCloseMessages.h"

#include <windows.h>

namespace skinforms {

void SkinFormMessages::SkinFormWindowProc(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (DefersClose(message)) {
        closeDeferred_ = true;
        message.Result = 0;
        return;
    }
    const cl::Survival component{&owner_};
    HWND window = owner_.Form().Handle();
    const bool outer = inCloseCommand_;
    inCloseCommand_ = message.Msg == WM_SYSCOMMAND && (message.WParam & 0xFFF0) == SC_CLOSE;
    ++procDepth_;
    DispatchSkinMessage(message, oldProc);
    if (!component) return;
    --procDepth_;
    inCloseCommand_ = outer;
    if (procDepth_ == 0 && closeDeferred_) {
        closeDeferred_ = false;
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

// A close that arrives while a handler of this form pumps messages would free
// the form under that handler: it waits until the handler returns. The close
// the platform sends for a close command is not one of them.
bool SkinFormMessages::DefersClose(const cl::TMessage& message) const noexcept {
    return message.Msg == WM_CLOSE && procDepth_ > 0 && !inCloseCommand_;
}

// The one place where the form tells its menus to close: on a press on the
// form or its frame, a move or size, a change of activation or focus, a
// cancelled mode.
void SkinFormMessages::CloseSkinMenusOn(const cl::TMessage& message) {
    if (!IsMenuCloseMessage(message.Msg)) return;
    owner_.CloseSkinMenus();
    CancelModeSkinControls();
}

// A press in an MDI parent's client window never reaches its skinned
// controls: they are told to end a pressed or dropped-down state.
void SkinFormMessages::CancelModeSkinControls() {
    cl::TCustomForm* form = owner_.form_;
    if (!form || form->FormStyle() != cl::fsMDIForm || !form->HandleAllocated() || !::IsWindowVisible(form->Handle()))
        return;
    if (!owner_.ComponentState().Empty()) return;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* control = dynamic_cast<cl::TWinControl*>(form->Components(i));
        const bool skinned =
            dynamic_cast<skincontrols::TbsSkinControl*>(control) || dynamic_cast<skincontrols::TbsCustomEdit*>(control);
        if (!skinned || !control->HandleAllocated() || !control->Visible() || !control->Enabled()) continue;
        ::SendMessageW(control->Handle(), cl::CM_CANCELMODE, 0, 0);
    }
}

bool SkinFormMessages::PassOn(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    const cl::Survival component{&owner_};
    oldProc(message);
    return component.Alive();
}

void SkinFormMessages::DispatchSkinMessage(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    CloseSkinMenusOn(message);
    if (!owner_.SkinnableForm() && PlatformFrameMessage(message.Msg)) return oldProc(message);
    if (DispatchFrameMessage(message, oldProc)) return;
    switch (message.Msg) {
    case WM_SYSCOMMAND:
        return HandleSysCommand(cl::TWMSysCommand{message}, oldProc);
    case WM_MOUSEACTIVATE:
        return HandleMouseActivate(message, oldProc);
    case WM_DISPLAYCHANGE:
        if (!PassOn(message, oldProc)) return;
        return owner_.States().DisplayChanged();
    case WM_SHOWWINDOW:
        return HandleShowWindow(cl::TWMShowWindow{message}, oldProc);
    case WM_WINDOWPOSCHANGED:
        return HandleWindowPosChanged(cl::TWMWindowPosMsg{message}, oldProc);
    case WM_DESTROY:
        return HandleDestroy(message, oldProc);
    case WM_TIMER:
        return HandleTimer(cl::TWMTimer{message}, oldProc);
    case WM_SIZE:
        return HandleSize(message, oldProc);
    case WM_GETMINMAXINFO:
        return HandleGetMinMaxInfo(cl::TWMGetMinMaxInfo{message});
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
        return HandleSizeMove(message, oldProc);
    case WM_SIZING:
    case WM_MOVING:
        return HandleMoving(cl::TWMMoving{message}, oldProc);
    case skincore::WM_BEFORECHANGESKINDATA:
    case skincore::WM_CHANGESKINDATA:
    case skincore::WM_AFTERCHANGESKINDATA:
        HandleSkinMessage(message);
        return oldProc(message);
    case skincore::WM_CHANGESKINNABLEFORM:
        HandleChangeSkinnableForm(message);
        return oldProc(message);
    case skincore::WM_CHANGERESOURCESTRDATA: // the hints follow the language
        owner_.UpdateButtonStates();
        return oldProc(message);
    default:
        return HandleLayersMessage(message, oldProc);
    }
}

// The messages of the frame, its states, its sizing and moving, which the
// platform answers for a form that keeps its own frame.
bool SkinFormMessages::PlatformFrameMessage(unsigned msg) noexcept {
    switch (msg) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
    case WM_NCHITTEST:
    case WM_NCACTIVATE:
    case WM_NCMOUSEMOVE:
    case WM_NCMOUSELEAVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_SETTEXT:
    case WM_SETCURSOR:
    case WM_SYNCPAINT:
    case WM_GETMINMAXINFO:
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
    case WM_SIZING:
    case WM_MOVING:
    case WM_MOUSEACTIVATE:
    case skincore::WM_PAINTSKINTODC:
    case skincore::WM_PAINTSKINTODC2:
        return true;
    default:
        return false;
    }
}

// The skin switched its forms' frame; a form with a ribbon keeps the
// platform's, and an MDI child keeps its own setting.
void SkinFormMessages::HandleChangeSkinnableForm(const cl::TMessage& message) {
    skincore::TbsSkinData* skin = owner_.SkinData();
    if (owner_.UseRibbon() || !skin || message.WParam != reinterpret_cast<WPARAM>(skin) || owner_.IsMDIChild()) return;
    owner_.SetSkinnableForm(skin->SkinnableForm());
}

// The frame's own messages: its size, its painting and the mouse on it;
// false for any other message.
bool SkinFormMessages::DispatchFrameMessage(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    switch (message.Msg) {
    case WM_NCCALCSIZE:
        HandleNCCalcSize(cl::TWMNCCalcSize{message});
        return true;
    case WM_NCPAINT:
        HandleNCPaint(message, oldProc);
        return true;
    case WM_NCHITTEST:
        owner_.Mouse().HitTest(cl::TWMNCHitTest{message});
        return true;
    case WM_NCACTIVATE:
        HandleNCActivate(cl::TWMNCActivate{message});
        return true;
    case WM_NCMOUSEMOVE:
        owner_.Mouse().NCMouseMove(cl::TWMNCMouse{message}, oldProc);
        return true;
    case WM_NCMOUSELEAVE:
        owner_.Mouse().NCMouseLeave(message, oldProc);
        return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        owner_.Mouse().NCLeftButton(cl::TWMNCMouse{message}, oldProc);
        return true;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
        owner_.Mouse().NCRightButton(cl::TWMNCMouse{message}, oldProc);
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        owner_.Mouse().ClientMouse(cl::TWMMouse{message}, oldProc);
        return true;
    case WM_SETTEXT:
        HandleSetText(message, oldProc);
        return true;
    case WM_ERASEBKGND:
        HandleEraseBackground(cl::TWMEraseBkgnd{message});
        return true;
    case WM_SETCURSOR:
        owner_.Mouse().SetCursor(cl::TWMSetCursor{message}, oldProc);
        return true;
    case WM_SYNCPAINT:
        HandleSyncPaint(message, oldProc);
        return true;
    case skincore::WM_PAINTSKINTODC:
    case skincore::WM_PAINTSKINTODC2:
        HandlePaintSkinToDC(message, oldProc);
        return true;
    default:
        return false;
    }
}

// --- the frame

void SkinFormMessages::HandleNCCalcSize(cl::TWMNCCalcSize view) {
    view.Message.Result = 0;
    // A full border draws the frame outside the window: the window is all client.
    if (owner_.FullBorderInUse()) return;
    RECT* rect = view.ProposedRect();
    const cl::TRect window = cl::FromRECT(*rect);
    const skinframe::FrameGeometry frame =
        skinframe::ComputeFrame(owner_.FrameInputNow({window.Width(), window.Height()}));
    *rect = cl::ToRECT(cl::OffsetRect(frame.Client, window.Left, window.Top));
}

void SkinFormMessages::HandleNCPaint(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (owner_.FullBorderInUse()) {
        message.Result = 0;
        return;
    }
    if (owner_.HasFrame()) {
        // A caption or user object's paint handler may free the component.
        const cl::Survival alive{&owner_};
        owner_.Painter().PaintFrameNow();
        if (!alive) return;
    }
    // A frameless form keeps the platform from drawing a frame it has not got.
    if (!owner_.HasFrame() && owner_.Form().BorderStyle() != cl::bsNone) oldProc(message);
}

void SkinFormMessages::HandleNCActivate(cl::TWMNCActivate view) {
    if (!owner_.UpdateCaptionActive(view.Active())) return;
    // The platform draws no frame of its own.
    view.Message.Result = 1;
    if (owner_.HasFrame()) {
        const cl::Survival alive{&owner_};
        owner_.Painter().PaintFrameNow();
        if (!alive) return;
    }
    owner_.Layers().ActivationChanged(view.Active());
}

void SkinFormMessages::HandleSetText(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    // The platform draws its own caption here: put the skinned one back.
    if (!PassOn(message, oldProc)) return;
    if (owner_.HasFrame()) owner_.Painter().PaintFrameNow();
}

// The second form of the request answers its tag whether or not the frame was
// painted; with another lParam it is no request of ours.
void SkinFormMessages::HandlePaintSkinToDC(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    const bool second = message.Msg == skincore::WM_PAINTSKINTODC2;
    // A form on the platform's frame leaves both requests to the procedure below.
    if (!owner_.SkinnableForm() || (second && message.LParam != skincore::PaintSkinToDC2Tag)) return oldProc(message);
    // Without a device context or a frame nothing is painted: the first form
    // answers 0, so that the capturing side takes the window its own way.
    const bool paint = message.WParam != 0 && owner_.HasFrame();
    if (paint) owner_.Painter().PaintFrame(reinterpret_cast<HDC>(message.WParam));
    message.Result = second ? skincore::PaintSkinToDC2Tag : (paint ? skincore::PaintedSkinToDCReply : 0);
}

// A rolled-up form gets its frame painted on the platform's synchronising
// paint: nothing below would paint the caption it is reduced to.
void SkinFormMessages::HandleSyncPaint(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!owner_.HasFrame() || !owner_.States().RolledUp()) return oldProc(message);
    owner_.Painter().PaintFrameNow();
    message.Result = 0;
}

// An MDI child activated by the mouse shows its caption active at once.
void SkinFormMessages::HandleMouseActivate(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!PassOn(message, oldProc)) return;
    if (!owner_.IsMDIChild() || !owner_.HasFrame() || owner_.FormActive()) return;
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->ActiveMDIChild() != owner_.form_) return;
    if (!owner_.UpdateCaptionActive(!owner_.IsMaximizedMDIChild())) return;
    owner_.Painter().PaintFrameNow();
}

void SkinFormMessages::HandleEraseBackground(cl::TWMEraseBkgnd view) {
    HDC dc = view.DC();
    if (!dc) return;
    RECT client{};
    ::GetClientRect(owner_.Form().Handle(), &client);
    owner_.Painter().PaintClientBackground(dc, {client.right, client.bottom}, false);
}

// --- commands, showing, sizing and moving

void SkinFormMessages::HandleSysCommand(cl::TWMSysCommand view, const cl::TWndMethod& oldProc) {
    // The keyboard menu command goes to a linked ribbon instead of the platform.
    if (owner_.SkinRibbon() && view.CmdType() == SC_KEYMENU) return owner_.SkinRibbon()->KeyMenu();
    if (view.CmdType() == SC_KEYMENU) return HandleKeyMenu(view, oldProc);
    if (owner_.States().RunCommand(view.CmdType())) return;
    if (!PassOn(view.Message, oldProc)) return;
    owner_.LayerBorder().ShowAfterRestoreCommand(
        view.CmdType(), cl::Application && cl::Application->MainFormOnTaskBar() && owner_.IsMainForm());
    // Told once the platform has restored the form, as the component's own
    // restores are: told before, a form its handler hid would be shown again
    // by the restore, and one it disabled left minimized (the platform takes
    // no command for a disabled window).
    if (view.CmdType() == SC_RESTORE) cl::CallOutLast(owner_.States().OnRestore, &owner_);
}

// F10 or Alt alone goes to the form's main-menu bar. The platform would track
// a menu of its own for the command, unskinned and modal (the window's system
// menu, when its style has one), so it never gets it, whatever key sent it.
// Only an MDI child without a bar lets the platform hand the command on to its
// frame, whose bar takes it.
void SkinFormMessages::HandleKeyMenu(cl::TWMSysCommand view, const cl::TWndMethod& oldProc) {
    if (owner_.Form().FormStyle() == cl::fsMDIChild && !owner_.Menus().MainMenuBar()) return oldProc(view.Message);
    // Alt+Space that no shortcut took (the form without the focus, or
    // minimized) opens the skinned system menu at its button; the platform's
    // own only where the form has no such button.
    if (view.Message.LParam == VK_SPACE) {
        if (!owner_.PopupSysMenuAtButton()) oldProc(view.Message);
        return;
    }
    if (view.Message.LParam == 0) owner_.Menus().KeyMenu();
}

// The end of the form animation's show pumps messages: a handler may free
// the form or this component there, and then the message goes no further.
void SkinFormMessages::HandleLayersMessage(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    const cl::Survival component{&owner_};
    if (owner_.Layers().HandleMessage(message) || !component) return;
    oldProc(message);
}

void SkinFormMessages::HandleShowWindow(cl::TWMShowWindow view, const cl::TWndMethod& oldProc) {
    // A skinned frame has no room for the platform's menu bar, whose keyboard
    // would still open it unseen: the form shows its menu through a bar.
    if (view.Show() && owner_.HasFrame() && owner_.Form().Menu()) owner_.Form().SetMenu(nullptr);
    if (view.Show())
        owner_.Fade().PrepareAtShow();
    else
        owner_.LayerBorder().LayeredWhileFormHides();
    if (view.Show()) owner_.relays_->TakeAppRestore();
    if (!PassOn(view.Message, oldProc)) return;
    if (!view.Show()) owner_.LayerBorder().Hide();
    if (view.Show()) owner_.States().FirstShow();
}

void SkinFormMessages::HandleWindowPosChanged(cl::TWMWindowPosMsg view, const cl::TWndMethod& oldProc) {
    if ((view.WindowPos()->flags & SWP_HIDEWINDOW) != 0) owner_.LayerBorder().LayeredWhileFormHides();
    if (!PassOn(view.Message, oldProc)) return;
    owner_.Layers().WindowPosChanged(*view.WindowPos());
}

void SkinFormMessages::HandleDestroy(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    // The strips are owned by the form's window: they go first and come back
    // with the window's next show.
    owner_.LayerBorder().Hide();
    owner_.InActiveClient().Hide();
    oldProc(message);
}

// The form's own timers stop here; the fade's tick goes on to the form too.
void SkinFormMessages::HandleTimer(cl::TWMTimer view, const cl::TWndMethod& oldProc) {
    const cl::Survival component{&owner_};
    switch (view.TimerID()) {
    case kAnimateTimerId:
        return owner_.Painter().AnimateTick();
    case kMorphTimerId:
        return owner_.Painter().MorphTick();
    case kFadeTimerId:
        // The fade pumps messages: a handler may free the form meanwhile.
        owner_.Fade().Tick();
        if (!component) return;
        [[fallthrough]];
    default:
        oldProc(view.Message);
    }
}

// The form sees its new size first; the frame follows.
void SkinFormMessages::HandleSize(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!PassOn(message, oldProc)) return;
    if (cl::TWMSize{message}.SizeType() == SIZE_MAXIMIZED) return owner_.States().TakeOverPlatformMaximize();
    owner_.States().Snap().Release();
    if (owner_.Form().HandleAllocated()) owner_.Painter().UpdateRegion();
    owner_.Painter().StretchedBackgroundResized();
    owner_.Fade().RepaintAfterResize();
    // The logo stays centred on the client (an MDI parent's client window paints its own).
    if (owner_.Painter().HasLogo() && owner_.Form().FormStyle() != cl::fsMDIForm) owner_.Form().Repaint();
}

void SkinFormMessages::HandleSizeMove(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (message.Msg == WM_ENTERSIZEMOVE) {
        owner_.States().SetSizeMove(true);
        POINT cursor{};
        ::GetCursorPos(&cursor);
        owner_.States().Snap().BeginMove({cursor.x, cursor.y});
        return oldProc(message);
    }
    owner_.States().SetSizeMove(false);
    if (owner_.HasFrame()) owner_.RepaintFrame();
    if (!PassOn(message, oldProc)) return;
    owner_.LayerBorder().EndSizing();
    if (owner_.LayerBorderInUse()) owner_.LayerBorder().SetBoundsWithForm();
}

// Sizing releases the snap; a moving form keeps out of a maximized place and
// snaps to its work area's edges.
void SkinFormMessages::HandleMoving(cl::TWMMoving view, const cl::TWndMethod& oldProc) {
    if (view.Message.Msg == WM_SIZING)
        owner_.States().Snap().Release();
    else
        owner_.States().MoveWithinLimits(*view.DragRect());
    oldProc(view.Message);
}

// --- the skin-change messages and the frame's size limits
void SkinFormMessages::HandleGetMinMaxInfo(cl::TWMGetMinMaxInfo view) {
    MINMAXINFO* info = view.MinMaxInfo();
    const skinframe::SizeLimits limits = owner_.States().SizeLimitsNow();
    info->ptMinTrackSize = {limits.GetMinWidth(), limits.GetMinHeight()};
    info->ptMaxTrackSize = {limits.GetMaxWidth(), limits.GetMaxHeight()};
    // A maximized form covers the work area of its monitor, no more.
    info->ptMaxSize = {limits.MonitorArea.cx, limits.MonitorArea.cy};
    if (owner_.Form().Parent() == nullptr) {
        const cl::TRect monitor = cl::MonitorAreaOf(owner_.Form().Handle(), false);
        const cl::TRect work = cl::MonitorAreaOf(owner_.Form().Handle(), !owner_.States().MaximizeOnFullScreen());
        info->ptMaxPosition = {work.Left - monitor.Left, work.Top - monitor.Top};
    }
    view.Message.Result = 0;
}

void SkinFormMessages::HandleSkinMessage(cl::TMessage& message) {
    auto* skin = reinterpret_cast<skincore::TbsSkinData*>(message.WParam);
    switch (message.Msg) {
    case skincore::WM_BEFORECHANGESKINDATA:
        HandleBeforeChange(skin);
        break;
    case skincore::WM_CHANGESKINDATA:
        HandleChange(skin);
        break;
    default:
        cl::CallOutLast(owner_.OnAfterChangeSkinData, &owner_);
        break;
    }
}

void SkinFormMessages::HandleBeforeChange(skincore::TbsSkinData* skin) {
    if (skin != owner_.SkinData() || !skin) return;
    owner_.Layers().SaveOldBounds();
    owner_.stopPainting_ = true;
    owner_.skinSupport_ = false;
    owner_.LayerBorder().Hide();
    owner_.Buttons().Clear();
    owner_.Painter().ForgetSkin();
    BeforeChangeControlsSkinData(skin, owner_.form_);
    BeforeChangeSkinComponents(owner_.Form());
    cl::CallOutLast(owner_.OnBeforeChangeSkinData, &owner_);
}

void SkinFormMessages::HandleChange(skincore::TbsSkinData* skin) {
    owner_.stopPainting_ = false;
    // OnChangeSkinData may free the component, its form or the skin.
    const cl::Survival watch{&owner_, owner_.form_, skin};
    if (skin && skin == owner_.SkinData() && !owner_.ChangeSkinData()) return;
    if (!watch) return;
    // Controls of this form that use the changed skin, whichever skin the form uses.
    ChangeControlsSkinData(skin, owner_.form_);
    ChangeSkinComponents(owner_.Form());
}

} // namespace skinforms
