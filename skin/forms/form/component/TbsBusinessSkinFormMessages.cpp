// The skinning component's window procedure: one switch that answers each
// message once, through its typed view, by a handler that asks the form's
// parts in a fixed order and calls the procedure below the component where
// the form must still see the message. A hit test asks the quick buttons, the
// caption buttons, the layered border and then the frame's portable hit test.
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
#include "skin/forms/form/component/SkinRibbonLink.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/menus/model/MenuCloseMessages.h"

#include <windows.h>

namespace skinforms {

void TbsBusinessSkinForm::SkinFormWindowProc(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (DefersClose(message)) {
        closeDeferred_ = true;
        message.Result = 0;
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    HWND window = form_->Handle();
    const bool outer = inCloseCommand_;
    inCloseCommand_ = message.Msg == WM_SYSCOMMAND && (message.WParam & 0xFFF0) == SC_CLOSE;
    ++procDepth_;
    DispatchSkinMessage(message, oldProc);
    if (!*alive) return;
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
bool TbsBusinessSkinForm::DefersClose(const cl::TMessage& message) const noexcept {
    return message.Msg == WM_CLOSE && procDepth_ > 0 && !inCloseCommand_;
}

// The one place where the form tells its menus to close: on a press on the
// form or its frame, a move or size, a change of activation or focus, a
// cancelled mode.
void TbsBusinessSkinForm::CloseSkinMenusOn(const cl::TMessage& message) {
    if (IsMenuCloseMessage(message.Msg)) CloseSkinMenus();
}

void TbsBusinessSkinForm::CloseSkinMenus() {
    menus_->CloseOpenMenu();
}

bool TbsBusinessSkinForm::PassOn(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    const std::shared_ptr<bool> alive = alive_;
    oldProc(message);
    return *alive;
}

void TbsBusinessSkinForm::DispatchSkinMessage(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    CloseSkinMenusOn(message);
    switch (message.Msg) {
    case WM_NCCALCSIZE:
        return HandleNCCalcSize(cl::TWMNCCalcSize{message});
    case WM_NCPAINT:
        return HandleNCPaint(message, oldProc);
    case WM_NCHITTEST:
        return HandleNCHitTest(cl::TWMNCHitTest{message});
    case WM_NCACTIVATE:
        return HandleNCActivate(cl::TWMNCActivate{message});
    case WM_NCMOUSEMOVE:
        return HandleNCMouseMove(cl::TWMNCMouse{message}, oldProc);
    case WM_NCMOUSELEAVE:
        return HandleNCMouseLeave(message, oldProc);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return HandleNCLeftButton(cl::TWMNCMouse{message}, oldProc);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
        return HandleNCRightButton(cl::TWMNCMouse{message}, oldProc);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        return HandleClientMouse(cl::TWMMouse{message}, oldProc);
    case WM_SETTEXT:
        return HandleSetText(message, oldProc);
    case WM_SYSCOMMAND:
        return HandleSysCommand(cl::TWMSysCommand{message}, oldProc);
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
    case WM_ERASEBKGND:
        return HandleEraseBackground(cl::TWMEraseBkgnd{message});
    case skincore::WM_BEFORECHANGESKINDATA:
    case skincore::WM_CHANGESKINDATA:
    case skincore::WM_AFTERCHANGESKINDATA:
        HandleSkinMessage(message);
        return oldProc(message);
    case skincore::WM_PAINTSKINTODC:
        return HandlePaintSkinToDC(message, oldProc);
    default:
        if (!HandleLayerMessage(message)) oldProc(message);
        return;
    }
}

// --- the frame

void TbsBusinessSkinForm::HandleNCCalcSize(cl::TWMNCCalcSize view) {
    view.Message.Result = 0;
    // A full border draws the frame outside the window: the window is all client.
    if (FullBorderInUse()) return;
    RECT* rect = view.ProposedRect();
    const cl::TRect window = cl::FromRECT(*rect);
    const skinframe::FrameGeometry frame = skinframe::ComputeFrame(FrameInputNow({window.Width(), window.Height()}));
    *rect = cl::ToRECT(cl::OffsetRect(frame.Client, window.Left, window.Top));
}

void TbsBusinessSkinForm::HandleNCPaint(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (FullBorderInUse()) {
        message.Result = 0;
        return;
    }
    if (HasFrame()) PaintFrameNow();
    // A frameless form keeps the platform from drawing a frame it has not got.
    if (!HasFrame() && form_->BorderStyle() != cl::bsNone) oldProc(message);
}

// The caption's parts first, then the layered border, then the frame.
void TbsBusinessSkinForm::HandleNCHitTest(cl::TWMNCHitTest view) {
    const cl::TPoint at = WindowPointOf(view.Pos());
    LRESULT& result = view.Message.Result;
    if (QuickButtonsShow() && quickCaption_->OnButton(at))
        result = HTOBJECT;
    else if (CaptionPartsShow() && buttons_.ObjectAt(at) >= 0)
        result = HTOBJECT;
    else if (layerBorder_->Visible() && layerBorder_->FullBorder())
        result = HTCLIENT; // the border sizes and moves the form
    else
        result = HasFrame() ? HitTestAt(view.Pos()) : HTCLIENT; // nothing of a frameless form is frame
}

// The caption's buttons answer the mouse where the form draws its own frame;
// a full layered border carries them in its top strip instead.
bool TbsBusinessSkinForm::CaptionPartsShow() const {
    return HasFrame() && !(layerBorder_->Visible() && layerBorder_->FullBorder());
}

void TbsBusinessSkinForm::HandleNCActivate(cl::TWMNCActivate view) {
    UpdateCaptionActive(view.Active());
    if (HasFrame()) PaintFrameNow();
    // The platform draws no frame of its own.
    view.Message.Result = 1;
    LayerActivationChanged(view.Active());
}

void TbsBusinessSkinForm::HandleSetText(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    // The platform draws its own caption here: put the skinned one back.
    if (!PassOn(message, oldProc)) return;
    if (HasFrame()) PaintFrameNow();
}

void TbsBusinessSkinForm::HandlePaintSkinToDC(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (message.WParam == 0 || !HasFrame()) return oldProc(message);
    PaintFrame(reinterpret_cast<HDC>(message.WParam));
    message.Result = skincore::PaintedSkinToDCReply;
}

void TbsBusinessSkinForm::HandleEraseBackground(cl::TWMEraseBkgnd view) {
    HDC dc = view.DC();
    if (!dc) return;
    RECT client{};
    ::GetClientRect(form_->Handle(), &client);
    PaintClientBackground(dc, {client.right, client.bottom}, false);
}

// --- the mouse on the frame

void TbsBusinessSkinForm::HandleNCMouseMove(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (QuickButtonsShow()) quickCaption_->MouseMove(WindowPointOf(view.Pos()));
    if (HasFrame()) TrackHot(view.Pos());
    if (HasFrame()) buttons_.MouseMove(WindowPointOf(view.Pos()));
    if (buttons_.Hot() >= 0 || quickCaption_->Hot() >= 0) TrackNCMouseLeave();
    oldProc(view.Message);
}

// The platform tells when the pointer leaves the frame: a lit button would
// otherwise stay lit when the pointer leaves the window straight from it.
void TbsBusinessSkinForm::TrackNCMouseLeave() {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_NONCLIENT, form_->Handle(), 0};
    ::TrackMouseEvent(&track);
}

void TbsBusinessSkinForm::HandleNCMouseLeave(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    constexpr cl::TPoint kNowhere{-32000, -32000};
    if (QuickButtonsShow()) quickCaption_->MouseMove({-1, -1});
    if (HasFrame() && buttons_.Pressed() < 0) TrackHot(kNowhere);
    oldProc(message);
}

// A press on a quick button or a caption button is theirs; a press elsewhere
// ends a move or size loop, and a double click on the caption changes the
// form's state.
void TbsBusinessSkinForm::HandleNCLeftButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (view.HitTest() == HTOBJECT && HasFrame()) {
        if (QuickButtonsShow() && quickCaption_->OnButton(WindowPointOf(view.Pos())))
            return quickCaption_->PressAt(WindowPointOf(view.Pos()));
        // A second quick press is a press too.
        return PressCaptionButton(view.Pos());
    }
    if (!PassOn(view.Message, oldProc)) return;
    if (view.Message.Msg == WM_NCLBUTTONDOWN) sizeMove_ = false;
    if (view.Message.Msg == WM_NCLBUTTONDBLCLK && view.HitTest() == HTCAPTION && HasFrame()) HandleCaptionDoubleClick();
}

// A right click on the caption opens the system menu; the platform's own
// handling of the press would track its system menu.
void TbsBusinessSkinForm::HandleNCRightButton(cl::TWMNCMouse view, const cl::TWndMethod& oldProc) {
    if (view.HitTest() != HTCAPTION || !HasFrame()) return oldProc(view.Message);
    if (view.Message.Msg == WM_NCRBUTTONUP) PopupSysMenu(view.Pos());
}

// The client's mouse while a quick button or a caption button is held: the
// form sees the message first, the press ends after it.
void TbsBusinessSkinForm::HandleClientMouse(cl::TWMMouse view, const cl::TWndMethod& oldProc) {
    if (QuickButtonsShow() && quickCaption_->ClientMouse(view, oldProc)) return;
    if (!HasFrame() || buttons_.Pressed() < 0) return oldProc(view.Message);
    if (!PassOn(view.Message, oldProc)) return;
    POINT p{view.XPos(), view.YPos()};
    ::ClientToScreen(form_->Handle(), &p);
    TrackHot({p.x, p.y});
    if (view.Message.Msg == WM_LBUTTONUP) ReleaseCaptionButton();
}

void TbsBusinessSkinForm::PressCaptionButton(cl::TPoint screenPoint) {
    TrackHot(screenPoint);
    buttons_.MouseDown(WindowPointOf(screenPoint), cl::TMouseButton::mbLeft);
    buttons_.SetPressed(buttons_.Hot());
    if (PopupLinkedMenu(buttons_.Pressed())) return;
    ::SetCapture(form_->Handle());
    PaintFrameNow();
}

void TbsBusinessSkinForm::ReleaseCaptionButton() {
    const int pressed = buttons_.Pressed();
    const bool released = buttons_.Hot() == pressed;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    buttons_.MouseUp(WindowPointOf({cursor.x, cursor.y}), cl::TMouseButton::mbLeft);
    buttons_.SetPressed(-1);
    ::ReleaseCapture();
    PaintFrameNow();
    if (released) RunButton(pressed);
}

// --- commands, showing, sizing and moving

void TbsBusinessSkinForm::HandleSysCommand(cl::TWMSysCommand view, const cl::TWndMethod& oldProc) {
    // The keyboard menu command goes to a linked ribbon instead of the platform.
    if (skinRibbon_ && view.CmdType() == SC_KEYMENU) return skinRibbon_->KeyMenu();
    if (RunStateCommand(view.CmdType())) return;
    if (view.CmdType() == SC_RESTORE && OnRestore) OnRestore(this);
    if (!PassOn(view.Message, oldProc)) return;
    layerBorder_->ShowAfterRestoreCommand(view.CmdType(),
                                          cl::Application && cl::Application->MainFormOnTaskBar() && IsMainForm());
}

void TbsBusinessSkinForm::HandleShowWindow(cl::TWMShowWindow view, const cl::TWndMethod& oldProc) {
    if (view.Show())
        PrepareFadeAtShow();
    else
        layerBorder_->LayeredWhileFormHides();
    if (view.Show() && cl::Application && cl::Application->MainForm() == form_ && !cl::Application->OnRestore)
        cl::Application->OnRestore = AppRestoreRelay{this};
    if (!PassOn(view.Message, oldProc)) return;
    if (!view.Show()) layerBorder_->Hide();
}

void TbsBusinessSkinForm::HandleWindowPosChanged(cl::TWMWindowPosMsg view, const cl::TWndMethod& oldProc) {
    if ((view.WindowPos()->flags & SWP_HIDEWINDOW) != 0) layerBorder_->LayeredWhileFormHides();
    if (!PassOn(view.Message, oldProc)) return;
    LayerWindowPosChanged(*view.WindowPos());
}

void TbsBusinessSkinForm::HandleDestroy(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    // The strips are owned by the form's window: they go first and come back
    // with the window's next show.
    layerBorder_->Hide();
    HideClientInActiveEffect();
    oldProc(message);
}

// The form's own timers stop here; the fade's tick goes on to the form too.
void TbsBusinessSkinForm::HandleTimer(cl::TWMTimer view, const cl::TWndMethod& oldProc) {
    switch (view.TimerID()) {
    case kAnimateTimerId:
        return AnimateTick();
    case kMorphTimerId:
        return MorphTick();
    case kFadeTimerId:
        FadeTick();
        [[fallthrough]];
    default:
        oldProc(view.Message);
    }
}

// The form sees its new size first; the frame follows.
void TbsBusinessSkinForm::HandleSize(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!PassOn(message, oldProc)) return;
    if (cl::TWMSize{message}.SizeType() == SIZE_MAXIMIZED) return TakeOverPlatformMaximize();
    snap_.Release();
    if (form_->HandleAllocated()) UpdateRegion();
    RepaintTranslucentAfterResize();
}

void TbsBusinessSkinForm::HandleSizeMove(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (message.Msg == WM_ENTERSIZEMOVE) {
        sizeMove_ = true;
        POINT cursor{};
        ::GetCursorPos(&cursor);
        snap_.BeginMove({cursor.x, cursor.y});
        return oldProc(message);
    }
    sizeMove_ = false;
    if (HasFrame()) RepaintFrame();
    if (!PassOn(message, oldProc)) return;
    layerBorder_->EndSizing();
    if (LayerBorderInUse()) layerBorder_->SetBoundsWithForm();
}

// Sizing releases the snap; a moving form keeps out of a maximized place and
// snaps to its work area's edges.
void TbsBusinessSkinForm::HandleMoving(cl::TWMMoving view, const cl::TWndMethod& oldProc) {
    if (view.Message.Msg == WM_SIZING)
        snap_.Release();
    else
        MoveWithinLimits(*view.DragRect());
    oldProc(view.Message);
}

// The skin data's and the form animation's messages about the layered border
// and the form's show; false for any other message.
bool TbsBusinessSkinForm::HandleLayerMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case skincore::WM_QUERYSKINNABLEFORM: {
        const bool skinnable = !skinData_ || skinData_->SkinnableForm();
        message.Result =
            !skinnable && skincore::IsWindowsVistaOrLater() ? skincore::FadePathReply : skincore::GrabPathReply;
        return true;
    }
    case skincore::WM_BEGINSMARTSHOW:
        smartEffectsShow_ = true;
        return false;
    case skincore::WM_ENDSMARTSHOW:
        EndSmartShow();
        return false;
    case skincore::WM_SHOWLAYEREDBORDER:
        ShowLayeredBorderAfterTray();
        return false;
    case skincore::WM_CHANGELAYEREDBORDERS:
        ChangeLayeredBorders();
        return false;
    case skincore::WM_CHANGEAEROBLUR:
        layerBorder_->RenewBlur();
        return false;
    case skincore::WM_CHANGERESOURCESTRDATA: // the hints follow the language
        UpdateButtonStates();
        return false;
    default:
        return false;
    }
}

} // namespace skinforms
