#include "skin/forms/form/border/SkinFormLayers.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/forms/form/client/SkinFormInActiveClient.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/fade/SkinFormFade.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/state/SkinFormWindowState.h"
#include "skin/forms/form/tray/FormTrayIcon.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace skinforms {

namespace {

void ProcessLayerPendingMessages() {
    if (cl::Application) cl::Application->ProcessMessages();
}

} // namespace

// The skin data's and the form animation's messages about the layered border
// and the form's show; false for any other message.
bool SkinFormLayers::HandleMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case skincore::WM_QUERYSKINNABLEFORM: {
        const bool skinnable = owner_.skinnableForm_;
        message.Result =
            !skinnable && skincore::IsWindowsVistaOrLater() ? skincore::FadePathReply : skincore::GrabPathReply;
        return true;
    }
    case skincore::WM_BEGINSMARTSHOW:
        smartShow_ = true;
        return false;
    case skincore::WM_ENDSMARTSHOW:
        EndSmartShow();
        return false;
    case skincore::WM_SHOWLAYEREDBORDER:
        ShowAfterTray();
        return false;
    case skincore::WM_CHANGELAYEREDBORDERS:
        ChangeLayeredBorders();
        return false;
    case skincore::WM_CHANGEAEROBLUR:
        owner_.layerBorder_->RenewBlur();
        return false;
    default:
        return false;
    }
}

// The skin switched its layered borders on or off.
void SkinFormLayers::ChangeLayeredBorders() {
    const bool visible = owner_.form_->HandleAllocated() && ::IsWindowVisible(owner_.form_->Handle());
    SaveOldBounds();
    if (owner_.LayerBorderInUse()) {
        if (!visible || owner_.layerBorder_->Visible()) return;
        owner_.fade_->DisableTransitions();
        owner_.layerBorder_->SetActiveFlag(owner_.formActive_);
        owner_.layerBorder_->ShowWithForm();
        RestoreOldBounds();
        return;
    }
    if (owner_.layerBorder_->Visible()) owner_.layerBorder_->Hide();
    RestoreOldBounds();
    owner_.fade_->EnableTransitions();
}

void SkinFormLayers::SaveOldBounds() {
    cl::TCustomForm& form = *owner_.form_;
    if (!form.HandleAllocated()) return;
    const TbsFormLayerBorder& border = *owner_.layerBorder_;
    const cl::TRect bounds = cl::Bounds(form.Left(), form.Top(), form.Width(), form.Height());
    oldFormBounds_.Save(bounds, border.Visible() && border.FullBorder(), border.Sizes().Border);
}

void SkinFormLayers::RestoreOldBounds() {
    const TbsFormLayerBorder& border = *owner_.layerBorder_;
    const SkinFormWindowState& state = *owner_.state_;
    const std::optional<cl::TRect> bounds =
        oldFormBounds_.Restore(border.Visible() && border.FullBorder(), border.Sizes().Border, state.RolledUp(),
                               state.SizeLimitsNow().GetMinHeight());
    if (!bounds || state.StateNow() != skinframe::WindowState::Normal) return;
    owner_.form_->SetBounds(bounds->Left, bounds->Top, bounds->Width(), bounds->Height());
}

// The tray icon showed this main form again: it and the forms that stay on
// top come above the border's windows.
void SkinFormLayers::ShowAfterTray() {
    if (owner_.form_->Tag() != kRestoredFromTrayTag) return;
    if (owner_.LayerBorderInUse() && cl::Application && cl::Application->MainForm()) {
        ::SetForegroundWindow(cl::Application->MainForm()->Handle());
        for (int i = 0; cl::Screen && i < cl::Screen->FormCount(); ++i) {
            cl::TCustomForm* other = cl::Screen->Forms(i);
            if (other->FormStyle() == cl::fsStayOnTop && other->HandleAllocated() && ::IsWindowVisible(other->Handle()))
                ::SetForegroundWindow(other->Handle());
        }
    }
    owner_.form_->SetTag(0);
}

void SkinFormLayers::EndSmartShow() {
    if (!smartShow_) return;
    smartShow_ = false;
    const bool shown = ::IsWindowVisible(owner_.form_->Handle()) || owner_.form_->Tag() == kRestoredFromTrayTag;
    if (!shown || !owner_.LayerBorderInUse()) return;
    ProcessLayerPendingMessages();
    owner_.layerBorder_->SetActiveFlag(true);
    owner_.layerBorder_->ShowWithFormAnimation();
}

// A visible plain form (not the main one, not staying on top) of the
// application.
bool SkinFormLayers::IsOtherPlainForm(cl::TCustomForm& other) const {
    return &other != owner_.form_ && other.HandleAllocated() && ::IsWindowVisible(other.Handle()) &&
           other.FormStyle() != cl::fsStayOnTop && other.FormStyle() != cl::fsMDIChild;
}

// The main form's layered border came up again: the other forms the user
// sees are shown again, so they stay above its strips, then the main form.
void SkinFormLayers::CheckAppLayeredBorders() {
    if (!cl::Application || cl::Application->MainForm() != owner_.form_ || !cl::Screen || !owner_.LayerBorderInUse())
        return;
    std::vector<cl::TCustomForm*> others;
    for (int i = 0; i < cl::Screen->FormCount(); ++i)
        if (IsOtherPlainForm(*cl::Screen->Forms(i))) others.push_back(cl::Screen->Forms(i));
    if (others.empty()) return;
    for (cl::TCustomForm* other : others) other->Show();
    if (::IsWindowVisible(owner_.form_->Handle())) owner_.form_->Show();
}

// --- following the form's window

void SkinFormLayers::WindowPosChanged(const WINDOWPOS& pos) {
    if ((pos.flags & SWP_SHOWWINDOW) != 0) {
        // Within the show itself: a form whose thread pumps no messages (a
        // progress window) is brought in all the same.
        bool fadeRan = false;
        owner_.fade_->ShownWithoutShowMessage(fadeRan);
        if (!fadeRan) owner_.layerBorder_->ShowAfterFormShow();
    } else if ((pos.flags & SWP_HIDEWINDOW) != 0) {
        owner_.layerBorder_->Hide();
    } else {
        owner_.layerBorder_->FollowForm(pos);
    }
}

void SkinFormLayers::ActivationChanged(bool active) {
    owner_.inActiveClient_->ActivationChanged(active);
    owner_.layerBorder_->FormActivation(active);
}

} // namespace skinforms
