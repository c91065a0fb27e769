/*
 * Draws a panel whose grip can size a window, and answers the hit tests that make it do so. The
 * grip's place is worked out afresh from the panel's own client rectangle each time, so painting,
 * hit-testing and the room left for children follow the same layout. GetSkinData copies the grip's
 * picture rectangle and key colour from the skin element for later painting. Without a bound
 * element an empty rectangle goes into the layout instead.
 */
#include "skin/controls/bars/TbsSkinStatusBar.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"

#include <windows.h>
#include <windowsx.h>

namespace skincontrols {

TbsSkinStatusBar::TbsSkinStatusBar(cl::TComponent* owner) : TbsSkinPanel(owner) {
    SetSkinDataName(u"statusbar");
    SetAlign(cl::TAlign::alBottom);
    SetBounds(Left(), Top(), Width(), 21);
    SetBorderStyle(skinmodel::PanelBorder::None);
    SetForcebackGround(false);
}

void TbsSkinStatusBar::SetSizeGrip(bool value) {
    sizeGrip_ = value;
    Repaint();
    Realign();
}

void TbsSkinStatusBar::SetShowGrip(bool value) {
    showGrip_ = value;
    Repaint();
    Realign();
}

// Starts from the panel's AdjustClientRect and not from this class's override, which has already
// cut the grip off the rectangle and would make it count twice.
skinmodel::StatusBarGrip TbsSkinStatusBar::Grip() {
    cl::TRect panel = cl::Rect(0, 0, Width(), Height());
    TbsSkinPanel::AdjustClientRect(panel);
    return skinmodel::PlaceStatusBarGrip(panel, FIndex() == -1 ? cl::TRect{} : gripperRect_);
}

void TbsSkinStatusBar::AdjustClientRect(cl::TRect& rect) {
    TbsSkinPanel::AdjustClientRect(rect);
    if (GripShown()) rect = skinmodel::PlaceStatusBarGrip(rect, FIndex() == -1 ? cl::TRect{} : gripperRect_).Client;
}

void TbsSkinStatusBar::GetSkinData() {
    TbsSkinPanel::GetSkinData();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinPanelControl>();
    // The grip fields keep the last element's values here, which is why Grip and AdjustClientRect
    // test FIndex() before they use gripperRect_.
    if (e == nullptr) return;
    gripperRect_ = e->GripperRect;
    gripperTransparent_ = e->GripperTransparent;
    gripperTransparentColor_ = e->GripperTransparentColor;
}

void TbsSkinStatusBar::DrawGripLines(cl::TCanvas& canvas, cl::TColor light, cl::TColor dark) {
    for (const skinmodel::GripLine& line : Grip().Lines()) {
        canvas.Pen().SetColor(line.Light ? light : dark);
        canvas.MoveTo(line.From.X, line.From.Y);
        canvas.LineTo(line.To.X, line.To.Y);
    }
}

// The skin's grip picture at the grip's top-left, its key colour left out
// when the element asks for that.
void TbsSkinStatusBar::DrawGripPicture(skincore::TbsBitmap& target) {
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (picture == nullptr) return;
    const cl::TRect grip = Grip().Grip;
    // Key and pixel are both cut to their low 24 bits, so the alpha byte has no say in the
    // comparison.
    const std::uint32_t key = cl::ColorToPixel(gripperTransparentColor_) & 0xFFFFFFu;
    const skincore::SkinPixels out = skincore::ViewOf(target);
    const cl::PixelBuffer& source = picture->Pixels();
    for (int y = 0; y < gripperRect_.Height(); ++y)
        for (int x = 0; x < gripperRect_.Width(); ++x) {
            const int tx = grip.Left + x;
            const int ty = grip.Top + y;
            // Pixels are written straight into the rows, so a grip that reaches past the bitmap
            // must be clipped here.
            if (tx < 0 || ty < 0 || tx >= out.Width || ty >= out.Height) continue;
            const std::uint32_t pixel = source.Pixel(gripperRect_.Left + x, gripperRect_.Top + y);
            if (gripperTransparent_ && (pixel & 0xFFFFFFu) == key) continue;
            out.Row(ty)[tx] = pixel | 0xFF000000u;
        }
}

void TbsSkinStatusBar::DrawDefaultImage(skincore::TbsBitmap& target) {
    TbsSkinPanel::DrawDefaultImage(target);
    if (GripShown()) DrawGripLines(target.Canvas(), cl::clBtnHighlight, cl::clBtnShadow);
}

void TbsSkinStatusBar::DrawSkinImage(skincore::TbsBitmap& target) {
    TbsSkinPanel::DrawSkinImage(target);
    if (!GripShown()) return;
    // An element without a grip picture gets the diagonal lines, in the skin's own highlight and
    // shadow colours.
    if (!gripperRect_.IsEmpty()) {
        DrawGripPicture(target);
        return;
    }
    const skincore::TbsSkinColors& colors = SkinData()->SkinColors();
    DrawGripLines(target.Canvas(), colors.FcBtnHighLight, colors.FcBtnShadow);
}

// The grip sizes the form when the form answers it as its bottom-right
// corner; the point then passes through to the form. Else it sizes the bar.
LRESULT TbsSkinStatusBar::GripHitTest(LPARAM point) {
    HWND form = ::GetAncestor(Handle(), GA_ROOT);
    // The test against Handle() matters when the bar is itself the root window: the message would
    // come straight back to this method and recurse without end.
    if (form && form != Handle() && ::SendMessageW(form, WM_NCHITTEST, 0, point) == HTBOTTOMRIGHT) return HTTRANSPARENT;
    return HTBOTTOMRIGHT;
}

void TbsSkinStatusBar::WndProc(cl::TMessage& message) {
    if (message.Msg == WM_NCHITTEST && GripShown() && !ComponentState().Contains(cl::csDesigning)) {
        // The macros read the coordinates as signed values, which screens left of or above the
        // primary one need.
        const cl::TPoint p = ScreenToClient({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
        // Off the grip the bar answers HTCLIENT itself, and the panel isn't asked while the grip
        // is shown.
        message.Result = Grip().Hit(p) ? GripHitTest(message.LParam) : HTCLIENT;
        return;
    }
    TbsSkinPanel::WndProc(message);
}

void TbsSkinStatusBar::SetSkinData(skincore::TbsSkinData* value) {
    TbsSkinPanel::SetSkinData(value);
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* child = dynamic_cast<TbsSkinControl*>(Controls(i))) child->SetSkinData(value);
}

} // namespace skincontrols
