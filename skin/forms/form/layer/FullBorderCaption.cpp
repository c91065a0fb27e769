#include "skin/forms/form/layer/FullBorderCaption.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/layer/TbsFormLayerWindow.h"
#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"
#include "skin/forms/frame/layer/LayerCaption.h"

#include <windows.h>

namespace skinforms {

void FullBorderCaption::PaintBand(skincore::TbsBitmap& top, int growth) {
    TbsBusinessSkinForm& o = owner_;
    if (!o.skinSupport_ || !o.skinData_) return;
    const skinframe::LayerCaptionInput input =
        skinframe::LayerCaptionInputOf(o.layerBorder_->Data(), growth, o.skinData_->ButtonsOffset);
    o.buttons_.LayoutInLayerBand(input);
    CaptionQuickButtons& quick = *o.quickCaption_;
    const bool withQuick = quick.InUse();
    // The quick buttons open the caption title in the band as in the frame.
    if (withQuick) quick.LayoutInBand(o.buttons_.Title(), o.skinData_, o.formActive_);
    o.buttons_.DrawAlpha(top, o.formActive_, o.state_->RestoreStateNow());
    if (withQuick) quick.DrawAlpha(top, o.skinData_);
    o.buttons_.Title().DrawAlpha(top, o.FrameCaption(), o.formActive_, withQuick ? quick.BandSpace() : 0, withQuick);
}

cl::TPoint FullBorderCaption::BandOrigin() const {
    RECT r{};
    if (TbsFormLayerWindow* top = owner_.layerBorder_->Window(skinframe::LayerWindow::Top))
        ::GetWindowRect(top->Handle(), &r);
    return {r.left, r.top};
}

bool FullBorderCaption::OnQuickButton(cl::TPoint stripPoint) const {
    const CaptionQuickButtons& quick = *owner_.quickCaption_;
    return quick.InUse() && quick.OnButton(stripPoint);
}

bool FullBorderCaption::OnTitle(cl::TPoint stripPoint) const {
    const skinframe::CaptionObject* title = owner_.buttons_.Title().Object();
    return title && title->Visible && title->ObjectRect.Contains(stripPoint);
}

void FullBorderCaption::Redraw() {
    owner_.layerBorder_->UpdateBorder();
}

skinframe::LayerHit FullBorderCaption::TrackBand(cl::TPoint stripPoint) {
    CaptionButtons& buttons = owner_.buttons_;
    CaptionQuickButtons& quick = *owner_.quickCaption_;
    if (quick.InUse() && quick.Track(stripPoint)) Redraw();
    if (OnQuickButton(stripPoint)) return skinframe::LayerHit::Object;
    const int over = buttons.ObjectAt(stripPoint);
    // While a button is held only that one lights up; nothing does on an
    // inactive form.
    const int held = buttons.Pressed();
    const int hot = !owner_.formActive_ || (held >= 0 && over != held) ? -1 : over;
    if (buttons.SetHot(hot)) Redraw();
    if (over >= 0) return skinframe::LayerHit::Object;
    return OnTitle(stripPoint) ? skinframe::LayerHit::Caption : skinframe::LayerHit::None;
}

void FullBorderCaption::PressBand(cl::TPoint stripPoint) {
    if (OnQuickButton(stripPoint)) {
        // Held until the button comes up over it; a button with a menu drops it instead.
        CaptionQuickButtons& quick = *owner_.quickCaption_;
        quick.PressInBand(stripPoint, BandOrigin());
        quickHeld_ = quick.Held();
        return;
    }
    CaptionButtons& buttons = owner_.buttons_;
    const int over = buttons.ObjectAt(stripPoint);
    if (over < 0) {
        // A drag of the caption starts: the magnetic edges measure from here.
        POINT cursor{};
        ::GetCursorPos(&cursor);
        owner_.state_->Snap().BeginMove({cursor.x, cursor.y});
        return;
    }
    buttons.SetHot(over);
    buttons.SetPressed(over);
    Redraw();
    // Its menu drops under the button, which stays down until it closes.
    owner_.mouse_->DropMenu(over, BandOrigin());
}

// The button runs last, when the band shows it released.
void FullBorderCaption::ReleaseBand(cl::TPoint stripPoint) {
    if (quickHeld_) {
        quickHeld_ = false;
        TbsQuickButtonItem* clicked = owner_.quickCaption_->Release(stripPoint);
        Redraw();
        if (clicked && clicked->OnClick) clicked->OnClick(&owner_);
        return;
    }
    CaptionButtons& buttons = owner_.buttons_;
    const int pressed = buttons.Pressed();
    // A button whose menu dropped stays down until the menu closes.
    if (pressed < 0 || owner_.mouse_->DropsMenu(pressed)) return;
    const bool released = buttons.ObjectAt(stripPoint) == pressed;
    buttons.SetPressed(-1);
    if (!released) buttons.SetHot(-1);
    Redraw();
    if (released) owner_.mouse_->RunButton(pressed);
}

void FullBorderCaption::DoubleClickBand(skinframe::LayerHit hit, cl::TPoint stripPoint) {
    if (hit == skinframe::LayerHit::Caption) {
        owner_.state_->CaptionDoubleClick();
        return;
    }
    const int over = owner_.buttons_.ObjectAt(stripPoint);
    if (hit == skinframe::LayerHit::Object && owner_.mouse_->ClosesOnDoubleClick(over))
        owner_.mouse_->CloseOnDoubleClick();
}

void FullBorderCaption::RightClickBand(cl::TPoint screenPoint) {
    owner_.PopupSysMenu(screenPoint);
}

std::optional<cl::TPoint> FullBorderCaption::SnapBandMove(cl::TPoint formTopLeft, cl::TPoint cursor) {
    TbsBusinessSkinForm& o = owner_;
    if (!o.state_->Magnetic()) return std::nullopt;
    HWND window = o.form_->Handle();
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    int x = formTopLeft.X;
    int y = formTopLeft.Y;
    const cl::TRect work = cl::MonitorAreaOf(window, true);
    o.state_->Snap().Position(x, y, bounds.right - bounds.left, bounds.bottom - bounds.top, work, cursor,
                              &o.layerBorder_->Sizes().Border);
    return cl::TPoint{x, y};
}

} // namespace skinforms
