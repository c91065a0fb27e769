/*
 * Paints a status bar window from the skin and fits the control's height to the skin's strip.
 * Paint builds the bar's strip off-screen, has PaintPart compose each part on a strip of its own
 * and draw it onto the first, then copies the whole to the canvas once. Texts and part rectangles
 * come from the window by message at each paint.
 */
#include "skin/adapter/subclasses/bars/TbsaStatusBarSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace skinadapter {
namespace {

// The element's picture as a strip of width w: the ends kept, the middle
// stretched or repeated.
bool StatusStrip(const skincore::TbsSkinData* skin, const skincore::TbsDataSkinCustomControl& e,
                 skincore::TbsBitmap& strip, int w) {
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, e.PictureIndex);
    // On false the strip is left untouched, and the callers draw nothing.
    if (!picture || e.SkinRect.IsEmpty() || w <= 0) return false;
    // The right end's length is the picture's width less the right cut: 100 wide and cut at 90
    // keeps 10. The height stays the picture's own, so strips stretch in width only.
    skincore::CreateHSkinImage(e.Cut.LTPoint.X, e.SkinRect.Width() - e.Cut.RTPoint.X, strip,
                               skincore::ViewOf(picture->Pixels()), e.SkinRect, w, e.SkinRect.Height(),
                               e.Cut.StretchEffect);
    return true;
}

} // namespace

void TbsaStatusBarSubclass::TakeStripHeight() {
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(Skin(), u"statusbar");
    // Strips are not stretched in height, so the control takes theirs; comparing first avoids a
    // resize that changes nothing.
    if (e && Control() && !e->SkinRect.IsEmpty() && Control()->Height() != e->SkinRect.Height())
        Control()->SetHeight(e->SkinRect.Height());
}

void TbsaStatusBarSubclass::InitSkin() {
    TakeStripHeight();
}

void TbsaStatusBarSubclass::SkinChange() {
    // The height is set before the base class reacts, so that it already works with the new size.
    TakeStripHeight();
    TbsaPaintedSubclass::SkinChange();
}

cl::ustring TbsaStatusBarSubclass::PartText(int index) const {
    const HWND window = WindowHandle();
    const LRESULT answer = ::SendMessageW(window, SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0);
    // The low word of the answer is the length without the terminator, so 12 characters need a
    // buffer of 13. It starts zeroed and reads as empty if nothing is copied.
    std::vector<wchar_t> text(static_cast<std::size_t>(LOWORD(answer)) + 1);
    ::SendMessageW(window, SB_GETTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return cl::ustring(reinterpret_cast<const char16_t*>(text.data()));
}

// Uses the left, top and width of r; the height comes from the skin's strip. The gap moves the
// text's start to the right without moving the strip.
void TbsaStatusBarSubclass::PaintPart(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text, int gap) {
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinLabelControl>(skin, u"statuspanel");
    skincore::TbsBitmap strip;
    if (!e || !StatusStrip(skin, *e, strip, r.Width())) return;
    if (Control()) strip.Canvas().Font().Assign(Control()->Font());
    strip.Canvas().Font().SetColor(e->FontColor);
    strip.Canvas().Brush().SetStyle(cl::TBrushStyle::bsClear);
    const cl::TRect& c = e->Cut.ClRect;
    // Keeps the picture's right margin at any width: a picture 100 wide with the client right at
    // 95 gives 195 on a strip of 200.
    cl::TRect area = cl::Rect(gap + c.Left, c.Top, strip.Width() + c.Right - e->SkinRect.Width(), c.Bottom);
    const int h = skincore::WideTextHeight(strip.Canvas(), text);
    // Centres the text and lifts it by one pixel: a client area from 2 to 18 with text 13 high
    // gives 2 + 8 - 6 - 1 = 3, so the text runs from 3 to 16.
    area.Top = area.Top + area.Height() / 2 - h / 2 - 1;
    area.Bottom = area.Top + h;
    cl::ustring shown = text;
    skincore::CutTextToWidth(strip.Canvas(), shown, area.Width());
    skincore::DrawCaptionLeft(strip.Canvas(), shown, area);
    strip.Draw(canvas, r.Left, r.Top);
}

void TbsaStatusBarSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(skin, u"statusbar");
    const int w = ControlWidth();
    skincore::TbsBitmap strip;
    if (!e || !StatusStrip(skin, *e, strip, w)) return;
    const HWND window = WindowHandle();
    const cl::TRect& c = e->Cut.ClRect;
    if (::SendMessageW(window, SB_ISSIMPLE, 0, 0) != 0) {
        // Simple mode has a single text with its own id, shown across the bar with the left margin
        // mirrored on the right.
        PaintPart(strip.Canvas(), cl::Rect(c.Left, c.Top, w - c.Left, c.Bottom), PartText(SB_SIMPLEID), 0);
    } else {
        const int parts = static_cast<int>(::SendMessageW(window, SB_GETPARTS, 0, 0));
        int previousRight = 0;
        for (int i = 0; i < parts; ++i) {
            RECT r{};
            ::SendMessageW(window, SB_GETRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
            int gap = 0;
            if (i > 0) {
                // Each part after the first is widened to touch the one before it, so no bar
                // background shows between them. If part 0 ends at 100 and part 1 starts at 102,
                // part 1 is painted from 100 with a gap of 2, which leaves its text where it was.
                gap = r.left - previousRight;
                r.left = previousRight;
            }
            // The last part reaches the right margin whatever its own right edge is.
            if (i == parts - 1) r.right = w - c.Left;
            previousRight = r.right;
            PaintPart(strip.Canvas(), cl::Rect(r.left, r.top, r.right, r.bottom), PartText(i), std::max(0, gap));
        }
    }
    strip.Draw(canvas, 0, 0);
}

void TbsaStatusBarSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg == WM_NCHITTEST) {
        // The default procedure has to answer first, as its result is what gets changed; other hit
        // codes pass through.
        CallDefaultProc(message);
        if (message.Result == HTBOTTOMRIGHT) message.Result = HTCLIENT;
        Handled = true;
        return;
    }
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
