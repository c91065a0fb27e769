#include "skin/forms/form/border/SkinFormLayers.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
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
    const cl::LibraryPumpScope pump;
    if (cl::Application) cl::Application->ProcessMessages();
}

} // namespace

// The skin data's and the form animation's messages about the layered border
// and the form's show; false for any other message.
bool SkinFormLayers::HandleMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case skincore::WM_QUERYSKINNABLEFORM: {
        const bool skinnable = owner_.SkinnableForm();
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
        owner_.LayerBorder().RenewBlur();
        return false;
    default:
        return false;
    }
}

// The skin switched its layered borders on or off.
void SkinFormLayers::ChangeLayeredBorders() {
    const bool visible = form_.Form()->HandleAllocated() && ::IsWindowVisible(form_.Form()->Handle());
    SaveOldBounds();
    if (owner_.LayerBorderInUse()) {
        if (!visible || owner_.LayerBorder().Visible()) return;
        owner_.Fade().DisableTransitions();
        owner_.LayerBorder().SetActiveFlag(owner_.FormActive());
        owner_.LayerBorder().ShowWithForm();
        RestoreOldBounds();
        return;
    }
    if (owner_.LayerBorder().Visible()) owner_.LayerBorder().Hide();
    RestoreOldBounds();
    owner_.Fade().EnableTransitions();
}

void SkinFormLayers::SaveOldBounds() {
    cl::TCustomForm& form = *form_.Form();
    if (!form.HandleAllocated()) return;
    const TbsFormLayerBorder& border = owner_.LayerBorder();
    const cl::TRect bounds = cl::Bounds(form.Left(), form.Top(), form.Width(), form.Height());
    oldFormBounds_.Save(bounds, border.Visible() && border.FullBorder(), border.Sizes().Border);
}

void SkinFormLayers::RestoreOldBounds() {
    const TbsFormLayerBorder& border = owner_.LayerBorder();
    const SkinFormWindowState& state = owner_.States();
    const std::optional<cl::TRect> bounds =
        oldFormBounds_.Restore(border.Visible() && border.FullBorder(), border.Sizes().Border, state.RolledUp(),
                               state.SizeLimitsNow().GetMinHeight());
    if (!bounds || state.StateNow() != skinframe::WindowState::Normal) return;
    form_.Form()->SetBounds(bounds->Left, bounds->Top, bounds->Width(), bounds->Height());
}

// The tray icon showed this main form again: it and the forms that stay on
// top come above the border's windows.
void SkinFormLayers::ShowAfterTray() {
    if (form_.Form()->Tag() != kRestoredFromTrayTag) return;
    if (owner_.LayerBorderInUse() && cl::Application && cl::Application->MainForm()) {
        ::SetForegroundWindow(cl::Application->MainForm()->Handle());
        for (int i = 0; cl::Screen && i < cl::Screen->FormCount(); ++i) {
            cl::TCustomForm* other = cl::Screen->Forms(i);
            if (other->FormStyle() == cl::fsStayOnTop && other->HandleAllocated() && ::IsWindowVisible(other->Handle()))
                ::SetForegroundWindow(other->Handle());
        }
    }
    form_.Form()->SetTag(0);
}

void SkinFormLayers::EndSmartShow() {
    if (!smartShow_) return;
    smartShow_ = false;
    const bool shown = ::IsWindowVisible(form_.Form()->Handle()) || form_.Form()->Tag() == kRestoredFromTrayTag;
    if (!shown || !owner_.LayerBorderInUse()) return;
    // The border dies with the form and with its skinning component.
    const cl::Survival border{&owner_.LayerBorder()};
    ProcessLayerPendingMessages();
    if (!border || !owner_.LayerBorderInUse()) return;
    owner_.LayerBorder().SetActiveFlag(true);
    owner_.LayerBorder().ShowWithFormAnimation();
}

// A visible plain form (not the main one, not staying on top) of the
// application.
bool SkinFormLayers::IsOtherPlainForm(cl::TCustomForm& other) const {
    return &other != form_.Form() && other.HandleAllocated() && ::IsWindowVisible(other.Handle()) &&
           other.FormStyle() != cl::fsStayOnTop && other.FormStyle() != cl::fsMDIChild;
}

// The main form's layered border came up again: the other forms the user
// sees are shown again and raised, so they stay above its strips, then the
// main form. Showing alone does not raise a form that is active already.
void SkinFormLayers::CheckAppLayeredBorders() {
    if (!cl::Application || cl::Application->MainForm() != form_.Form() || !cl::Screen || !owner_.LayerBorderInUse())
        return;
    std::vector<cl::TCustomForm*> others;
    for (int i = 0; i < cl::Screen->FormCount(); ++i)
        if (IsOtherPlainForm(*cl::Screen->Forms(i))) others.push_back(cl::Screen->Forms(i));
    if (others.empty()) return;
    for (cl::TCustomForm* other : others) {
        other->Show();
        ::SetWindowPos(other->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (::IsWindowVisible(form_.Form()->Handle())) form_.Form()->Show();
}

// --- following the form's window

void SkinFormLayers::WindowPosChanged(const WINDOWPOS& pos) {
    if ((pos.flags & SWP_SHOWWINDOW) != 0) {
        // Within the show itself: a form whose thread pumps no messages (a
        // progress window) is brought in all the same.
        bool fadeRan = false;
        owner_.Fade().ShownWithoutShowMessage(fadeRan);
        if (!fadeRan) owner_.LayerBorder().ShowAfterFormShow();
    } else if ((pos.flags & SWP_HIDEWINDOW) != 0) {
        owner_.LayerBorder().Hide();
    } else {
        owner_.LayerBorder().FollowForm(pos);
    }
}

void SkinFormLayers::ActivationChanged(bool active) {
    owner_.InActiveClient().ActivationChanged(active);
    owner_.LayerBorder().FormActivation(active);
}

} // namespace skinforms
