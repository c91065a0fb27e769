/*
 * Draws a form's title, caption buttons and quick buttons into the top strip of its layered border
 * and turns mouse events on that strip into button and form actions. Painting also lays the
 * objects out before it draws them. Hot and pressed states live in the form's button objects, with
 * one flag here for a held quick button. A changed state reaches the screen by having the border
 * rebuild its strips, which comes back to the painting here.
 */
#include "skin/forms/form/layer/FullBorderCaption.h"

#include "classlib/core/components/CallOut.h"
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

// The order counts: the caption buttons are laid out first, the quick buttons are then placed
// against the resulting title, and the title is drawn last, told how much space the quick buttons
// take.
void FullBorderCaption::PaintBand(skincore::TbsBitmap& top, int growth) {
    TbsBusinessSkinForm& o = owner_;
    if (!o.SkinSupport() || !o.SkinData()) return;
    const skinframe::LayerCaptionInput input =
        skinframe::LayerCaptionInputOf(o.LayerBorder().Data(), growth, o.SkinData()->ButtonsOffset);
    o.Buttons().LayoutInLayerBand(input);
    CaptionQuickButtons& quick = form_.QuickButtons();
    const bool withQuick = quick.InUse();
    // The quick buttons open the caption title in the band as in the frame.
    if (withQuick) quick.LayoutInBand(o.Buttons().Title(), o.SkinData(), o.FormActive());
    o.Buttons().DrawAlpha(top, o.FormActive(), o.States().RestoreStateNow());
    if (withQuick) quick.DrawAlpha(top, o.SkinData());
    o.Buttons().Title().DrawAlpha(top, o.FrameCaption(), o.FormActive(), withQuick ? quick.BandSpace() : 0, withQuick);
}

// Without a top strip window the rectangle stays zeroed and the origin is (0, 0).
cl::TPoint FullBorderCaption::BandOrigin() const {
    RECT r{};
    if (TbsFormLayerWindow* top = owner_.LayerBorder().Window(skinframe::LayerWindow::Top))
        ::GetWindowRect(top->Handle(), &r);
    return {r.left, r.top};
}

bool FullBorderCaption::OverQuickButton(cl::TPoint stripPoint) const {
    const CaptionQuickButtons& quick = form_.QuickButtons();
    return quick.InUse() && quick.OverButton(stripPoint);
}

bool FullBorderCaption::OverTitle(cl::TPoint stripPoint) const {
    const skinframe::CaptionObject* title = owner_.Buttons().Title().Object();
    return title && title->Visible && title->ObjectRect.Contains(stripPoint);
}

void FullBorderCaption::Redraw() {
    owner_.LayerBorder().UpdateBorder();
}

skinframe::LayerHit FullBorderCaption::TrackBand(cl::TPoint stripPoint) {
    CaptionButtons& buttons = owner_.Buttons();
    CaptionQuickButtons& quick = form_.QuickButtons();
    // Redraw makes the border build its strip pictures anew, so it runs here and below only when
    // the tracking call answers true.
    if (quick.InUse() && quick.Track(stripPoint)) Redraw();
    if (OverQuickButton(stripPoint)) return skinframe::LayerHit::Object;
    const int over = buttons.ObjectAt(stripPoint);
    // While a button is held only that one lights up; nothing does on an
    // inactive form.
    const int held = buttons.Pressed();
    // With button 2 held, a mouse over 2 gives hot 2 and a mouse over 1 gives -1. The answer
    // returned below is Object in both cases, as it goes by what lies under the mouse.
    const int hot = !owner_.FormActive() || (held >= 0 && over != held) ? -1 : over;
    if (buttons.SetHot(hot)) Redraw();
    if (over >= 0) return skinframe::LayerHit::Object;
    return OverTitle(stripPoint) ? skinframe::LayerHit::Caption : skinframe::LayerHit::None;
}

// Quick buttons take the press first, then the caption buttons; a press on neither starts a move
// of the form.
void FullBorderCaption::PressBand(cl::TPoint stripPoint) {
    if (OverQuickButton(stripPoint)) {
        // Held until the button comes up over it; a button with a menu drops it instead.
        CaptionQuickButtons& quick = form_.QuickButtons();
        quick.PressInBand(stripPoint, BandOrigin());
        quickHeld_ = quick.Held();
        return;
    }
    CaptionButtons& buttons = owner_.Buttons();
    const int over = buttons.ObjectAt(stripPoint);
    if (over < 0) {
        // A drag of the caption starts: the magnetic edges measure from here.
        POINT cursor{};
        ::GetCursorPos(&cursor);
        owner_.States().Snap().BeginMove({cursor.x, cursor.y});
        return;
    }
    buttons.SetHot(over);
    buttons.SetPressed(over);
    // Drawn before the menu is asked for, so that the button already looks pressed while the menu
    // is open.
    Redraw();
    // Its menu drops under the button, which stays down until it closes.
    owner_.Mouse().DropMenu(over, BandOrigin());
}

// The button runs last, when the band shows it released.
void FullBorderCaption::ReleaseBand(cl::TPoint stripPoint) {
    if (quickHeld_) {
        quickHeld_ = false;
        TbsQuickButtonItem* clicked = form_.QuickButtons().Release(stripPoint);
        Redraw();
        // The flag is cleared and the band redrawn before the click handler gets control, and no
        // member is touched after it.
        if (clicked) cl::CallOutLast(clicked->OnClick, &owner_);
        return;
    }
    CaptionButtons& buttons = owner_.Buttons();
    const int pressed = buttons.Pressed();
    // A button whose menu dropped stays down until the menu closes.
    if (pressed < 0 || owner_.Mouse().DropsMenu(pressed)) return;
    // Compared before the press is dropped. With button 2 pressed, a release over 1 or over
    // nothing gives false: the button comes up, loses its light and does not run.
    const bool released = buttons.ObjectAt(stripPoint) == pressed;
    buttons.SetPressed(-1);
    if (!released) buttons.SetHot(-1);
    Redraw();
    if (released) owner_.Mouse().RunButton(pressed);
}

void FullBorderCaption::DoubleClickBand(skinframe::LayerHit hit, cl::TPoint stripPoint) {
    if (hit == skinframe::LayerHit::Caption) {
        owner_.States().CaptionDoubleClick();
        return;
    }
    // Object also stands for a quick button, so the caption button is looked up again and its
    // index decides whether the double click closes.
    const int over = owner_.Buttons().ObjectAt(stripPoint);
    if (hit == skinframe::LayerHit::Object && owner_.Mouse().ClosesOnDoubleClick(over))
        owner_.Mouse().CloseOnDoubleClick();
}

void FullBorderCaption::RightClickBand(cl::TPoint screenPoint) {
    owner_.PopupSysMenu(screenPoint);
}

// Only the corner is adjusted: width and height come from the window's present rectangle, and
// Position works on x and y in place.
std::optional<cl::TPoint> FullBorderCaption::SnapBandMove(cl::TPoint formTopLeft, cl::TPoint cursor) {
    TbsBusinessSkinForm& o = owner_;
    if (!o.States().Magnetic()) return std::nullopt;
    HWND window = o.Form().Handle();
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    int x = formTopLeft.X;
    int y = formTopLeft.Y;
    const cl::TRect work = cl::MonitorAreaOf(window, true);
    o.States().Snap().Position(x, y, bounds.right - bounds.left, bounds.bottom - bounds.top, work, cursor,
                               &o.LayerBorder().Sizes().Border);
    return cl::TPoint{x, y};
}

} // namespace skinforms
