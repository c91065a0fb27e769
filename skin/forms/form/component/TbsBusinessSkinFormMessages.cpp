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
    if (DispatchFrameMessage(message, oldProc)) return;
    switch (message.Msg) {
    case WM_SYSCOMMAND:
        return HandleSysCommand(cl::TWMSysCommand{message}, oldProc);
    case WM_MOUSEACTIVATE:
        return HandleMouseActivate(message, oldProc);
    case WM_DISPLAYCHANGE:
        if (!PassOn(message, oldProc)) return;
        return state_->DisplayChanged();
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
    default:
        if (!layers_->HandleMessage(message)) oldProc(message);
        return;
    }
}

// The frame's own messages: its size, its painting and the mouse on it;
// false for any other message.
bool TbsBusinessSkinForm::DispatchFrameMessage(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    switch (message.Msg) {
    case WM_NCCALCSIZE:
        HandleNCCalcSize(cl::TWMNCCalcSize{message});
        return true;
    case WM_NCPAINT:
        HandleNCPaint(message, oldProc);
        return true;
    case WM_NCHITTEST:
        mouse_->HitTest(cl::TWMNCHitTest{message});
        return true;
    case WM_NCACTIVATE:
        HandleNCActivate(cl::TWMNCActivate{message});
        return true;
    case WM_NCMOUSEMOVE:
        mouse_->NCMouseMove(cl::TWMNCMouse{message}, oldProc);
        return true;
    case WM_NCMOUSELEAVE:
        mouse_->NCMouseLeave(message, oldProc);
        return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        mouse_->NCLeftButton(cl::TWMNCMouse{message}, oldProc);
        return true;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
        mouse_->NCRightButton(cl::TWMNCMouse{message}, oldProc);
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        mouse_->ClientMouse(cl::TWMMouse{message}, oldProc);
        return true;
    case WM_SETTEXT:
        HandleSetText(message, oldProc);
        return true;
    case WM_ERASEBKGND:
        HandleEraseBackground(cl::TWMEraseBkgnd{message});
        return true;
    case WM_SETCURSOR:
        mouse_->SetCursor(cl::TWMSetCursor{message}, oldProc);
        return true;
    case WM_SYNCPAINT:
        HandleSyncPaint(message, oldProc);
        return true;
    case skincore::WM_PAINTSKINTODC:
        HandlePaintSkinToDC(message, oldProc);
        return true;
    default:
        return false;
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

void TbsBusinessSkinForm::HandleNCActivate(cl::TWMNCActivate view) {
    UpdateCaptionActive(view.Active());
    if (HasFrame()) PaintFrameNow();
    // The platform draws no frame of its own.
    view.Message.Result = 1;
    layers_->ActivationChanged(view.Active());
}

void TbsBusinessSkinForm::HandleSetText(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    // The platform draws its own caption here: put the skinned one back.
    if (!PassOn(message, oldProc)) return;
    if (HasFrame()) PaintFrameNow();
}

void TbsBusinessSkinForm::HandlePaintSkinToDC(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (message.WParam == 0 || !HasFrame()) return oldProc(message);
    painter_->PaintFrame(reinterpret_cast<HDC>(message.WParam));
    message.Result = skincore::PaintedSkinToDCReply;
}

// A rolled-up form gets its frame painted on the platform's synchronising
// paint: nothing below would paint the caption it is reduced to.
void TbsBusinessSkinForm::HandleSyncPaint(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!HasFrame() || !state_->RolledUp()) return oldProc(message);
    PaintFrameNow();
    message.Result = 0;
}

// An MDI child activated by the mouse shows its caption active at once.
void TbsBusinessSkinForm::HandleMouseActivate(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!PassOn(message, oldProc)) return;
    if (!IsMDIChild() || !HasFrame() || formActive_) return;
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (!main || main->ActiveMDIChild() != form_) return;
    UpdateCaptionActive(!IsMaximizedMDIChild());
    PaintFrameNow();
}

void TbsBusinessSkinForm::HandleEraseBackground(cl::TWMEraseBkgnd view) {
    HDC dc = view.DC();
    if (!dc) return;
    RECT client{};
    ::GetClientRect(form_->Handle(), &client);
    painter_->PaintClientBackground(dc, {client.right, client.bottom}, false);
}

// --- commands, showing, sizing and moving

void TbsBusinessSkinForm::HandleSysCommand(cl::TWMSysCommand view, const cl::TWndMethod& oldProc) {
    // The keyboard menu command goes to a linked ribbon instead of the platform.
    if (skinRibbon_ && view.CmdType() == SC_KEYMENU) return skinRibbon_->KeyMenu();
    if (state_->RunCommand(view.CmdType())) return;
    if (view.CmdType() == SC_RESTORE && state_->OnRestore) state_->OnRestore(this);
    if (!PassOn(view.Message, oldProc)) return;
    layerBorder_->ShowAfterRestoreCommand(view.CmdType(),
                                          cl::Application && cl::Application->MainFormOnTaskBar() && IsMainForm());
}

void TbsBusinessSkinForm::HandleShowWindow(cl::TWMShowWindow view, const cl::TWndMethod& oldProc) {
    if (view.Show())
        fade_->PrepareAtShow();
    else
        layerBorder_->LayeredWhileFormHides();
    if (view.Show()) relays_->TakeAppRestore();
    if (!PassOn(view.Message, oldProc)) return;
    if (!view.Show()) layerBorder_->Hide();
    if (view.Show()) state_->FirstShow();
}

void TbsBusinessSkinForm::HandleWindowPosChanged(cl::TWMWindowPosMsg view, const cl::TWndMethod& oldProc) {
    if ((view.WindowPos()->flags & SWP_HIDEWINDOW) != 0) layerBorder_->LayeredWhileFormHides();
    if (!PassOn(view.Message, oldProc)) return;
    layers_->WindowPosChanged(*view.WindowPos());
}

void TbsBusinessSkinForm::HandleDestroy(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    // The strips are owned by the form's window: they go first and come back
    // with the window's next show.
    layerBorder_->Hide();
    inActiveClient_->Hide();
    oldProc(message);
}

// The form's own timers stop here; the fade's tick goes on to the form too.
void TbsBusinessSkinForm::HandleTimer(cl::TWMTimer view, const cl::TWndMethod& oldProc) {
    switch (view.TimerID()) {
    case kAnimateTimerId:
        return painter_->AnimateTick();
    case kMorphTimerId:
        return painter_->MorphTick();
    case kFadeTimerId:
        fade_->Tick();
        [[fallthrough]];
    default:
        oldProc(view.Message);
    }
}

// The form sees its new size first; the frame follows.
void TbsBusinessSkinForm::HandleSize(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (!PassOn(message, oldProc)) return;
    if (cl::TWMSize{message}.SizeType() == SIZE_MAXIMIZED) return state_->TakeOverPlatformMaximize();
    state_->Snap().Release();
    if (form_->HandleAllocated()) painter_->UpdateRegion();
    fade_->RepaintAfterResize();
}

void TbsBusinessSkinForm::HandleSizeMove(cl::TMessage& message, const cl::TWndMethod& oldProc) {
    if (message.Msg == WM_ENTERSIZEMOVE) {
        state_->SetSizeMove(true);
        POINT cursor{};
        ::GetCursorPos(&cursor);
        state_->Snap().BeginMove({cursor.x, cursor.y});
        return oldProc(message);
    }
    state_->SetSizeMove(false);
    if (HasFrame()) RepaintFrame();
    if (!PassOn(message, oldProc)) return;
    layerBorder_->EndSizing();
    if (LayerBorderInUse()) layerBorder_->SetBoundsWithForm();
}

// Sizing releases the snap; a moving form keeps out of a maximized place and
// snaps to its work area's edges.
void TbsBusinessSkinForm::HandleMoving(cl::TWMMoving view, const cl::TWndMethod& oldProc) {
    if (view.Message.Msg == WM_SIZING)
        state_->Snap().Release();
    else
        state_->MoveWithinLimits(*view.DragRect());
    oldProc(view.Message);
}

} // namespace skinforms
