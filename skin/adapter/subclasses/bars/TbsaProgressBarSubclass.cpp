/*
 * Paints a progress bar window from the skin's gauge pictures. Paint composes the background and
 * then the progress picture in an off-screen bitmap of the bar's size, and copies the result to
 * the canvas once. Position, range and orientation are asked of the window at each paint, so
 * messages that change them need nothing more than a repaint. The border outside the client area
 * is drawn separately, when the window is told to paint its frame.
 */
#include "skin/adapter/subclasses/bars/TbsaProgressBarSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/adapter/model/bars/ProgressFill.h"
#include "skin/core/barelements/TbsDataSkinGaugeControl.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"

#include <commctrl.h>

#include <utility>

namespace skinadapter {
namespace {

// The part of a picture rectangle that stretches, keeping a third (or the
// given ends) fixed on each side.
cl::TRect GaugeStretchPart(const cl::TRect& source, bool vertical, int head, int tail) {
    // The result is relative to the source's own top left corner. A horizontal 30 by 9 picture
    // with head 4 and tail 5 gives left 4, top 3, right 25, bottom 6.
    const int w = source.Width();
    const int h = source.Height();
    return vertical ? cl::Rect(w / 3, head, w - w / 3, h - tail) : cl::Rect(head, h / 3, w - tail, h - h / 3);
}

// The bar's background at the size of back: the whole picture stretched
// around its corners, or first a strip along the bar that keeps the picture's
// ends and then that strip stretched across.
void PaintGaugeBackground(skincore::TbsBitmap& back, const skincore::ConstSkinPixels& pixels,
                          const skincore::TbsDataSkinGaugeControl& e, bool vertical) {
    const cl::TRect& s = e.SkinRect;
    const int w3 = s.Width() / 3;
    const int h3 = s.Height() / 3;
    if (e.Cut.StretchEffect) {
        // The cut points bound the middle part along the bar; across it the picture has no cut of
        // its own here, so a third is kept on each side.
        const cl::TRect k = vertical ? cl::Rect(w3, e.Cut.LTPoint.Y, s.Width() - w3, e.Cut.LBPoint.Y)
                                     : cl::Rect(e.Cut.LTPoint.X, h3, e.Cut.RTPoint.X, s.Height() - h3);
        skincore::CreateStretchImage(back, pixels, s, k, true);
        return;
    }
    skincore::TbsBitmap strip;
    cl::TRect k;
    if (vertical) {
        const int bottom = s.Height() - e.Cut.LBPoint.Y;
        skincore::CreateVSkinImage(e.Cut.LTPoint.Y, bottom, strip, pixels, s, s.Width(), back.Height(), false);
        k = cl::Rect(w3, e.Cut.LTPoint.Y, strip.Width() - w3, strip.Height() - bottom);
    } else {
        // Cut points are measured from the picture's left edge, but the strip needs the length of
        // its right end: a picture 60 wide cut at 50 keeps 10. In a strip 200 wide the middle then
        // ends at 190.
        const int right = s.Width() - e.Cut.RTPoint.X;
        skincore::CreateHSkinImage(e.Cut.LTPoint.X, right, strip, pixels, s, back.Width(), s.Height(), false);
        k = cl::Rect(e.Cut.LTPoint.X, h3, strip.Width() - right, strip.Height() - h3);
    }
    skincore::CreateStretchImage(back, skincore::ViewOf(std::as_const(strip)),
                                 cl::Rect(0, 0, strip.Width(), strip.Height()), k, true);
}

// The progress picture at the size of progress; false when there is no
// stretching part left to draw it with.
bool PaintGaugeProgress(skincore::TbsBitmap& progress, const skincore::ConstSkinPixels& pixels,
                        const skincore::TbsDataSkinGaugeControl& e, bool vertical) {
    const cl::TRect& m = e.ProgressRect;
    if (e.ProgressStretch) {
        const cl::TRect k = GaugeStretchPart(m, vertical, e.BeginOffset, e.EndOffset);
        // Fixed ends that use up the whole picture leave no middle: a picture 12 long with offsets
        // 6 and 6 gives a part from 6 to 6. The caller then shows the background alone.
        if (k.IsEmpty()) return false;
        skincore::CreateStretchImage(progress, pixels, m, k, true);
        return true;
    }
    // The strip is made as long as the filled part, not the whole bar, so the picture's end piece
    // moves along with the position.
    skincore::TbsBitmap strip;
    if (vertical)
        skincore::CreateVSkinImage(e.BeginOffset, e.EndOffset, strip, pixels, m, m.Width(), progress.Height(), false);
    else
        skincore::CreateHSkinImage(e.BeginOffset, e.EndOffset, strip, pixels, m, progress.Width(), m.Height(), false);
    const cl::TRect k = ProgressStripStretchPart({m.Width(), m.Height()}, {strip.Width(), strip.Height()}, vertical,
                                                 e.BeginOffset, e.EndOffset);
    if (k.IsEmpty()) return false;
    skincore::CreateStretchImage(progress, skincore::ViewOf(std::as_const(strip)),
                                 cl::Rect(0, 0, strip.Width(), strip.Height()), k, true);
    return true;
}

} // namespace

bool TbsaProgressBarSubclass::Vertical() const {
    // Reads the style afresh at each call; without a window the bar counts as horizontal.
    const HWND window = WindowHandle();
    return window && (::GetWindowLongPtrW(window, GWL_STYLE) & PBS_VERTICAL) != 0;
}

double TbsaProgressBarSubclass::Fraction() const {
    const HWND window = WindowHandle();
    if (!window) return 0.0;
    const int position = static_cast<int>(::SendMessageW(window, PBM_GETPOS, 0, 0));
    // PBM_GETRANGE answers with the low limit for TRUE and the high limit for FALSE, so these two
    // arguments must not be swapped.
    const int minimum = static_cast<int>(::SendMessageW(window, PBM_GETRANGE, TRUE, 0));
    const int maximum = static_cast<int>(::SendMessageW(window, PBM_GETRANGE, FALSE, 0));
    return ProgressFraction(position, minimum, maximum);
}

void TbsaProgressBarSubclass::Paint(cl::TCanvas& canvas) {
    const int width = ControlWidth();
    const int height = ControlHeight();
    skincore::TbsSkinData* skin = Skin();
    const bool vertical = Vertical();
    const auto* e =
        skincore::SkinControlNamed<skincore::TbsDataSkinGaugeControl>(skin, vertical ? u"vgauge" : u"gauge");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    // Without a size, the element or its picture nothing is painted; the lines below use all of
    // them unchecked.
    if (width < 1 || height < 1 || !e || !picture || e->SkinRect.IsEmpty()) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    const cl::TRect& s = e->SkinRect;
    skincore::TbsBitmap back;
    back.SetSize(width, height);
    PaintGaugeBackground(back, pixels, *e, vertical);
    // The progress area is given in the picture's coordinates and has to be carried over to the
    // bar's real size before the filled part is measured in it.
    const cl::TRect area = ProgressAreaForBar(e->ProgressArea, {s.Width(), s.Height()}, {width, height});
    const cl::TRect filled = ProgressFilledRect(area, Fraction(), vertical);
    // At the low end of the range there may be nothing filled, and the progress bitmap must not be
    // made with an empty size.
    if (!filled.IsEmpty() && !e->ProgressRect.IsEmpty()) {
        skincore::TbsBitmap progress;
        progress.SetSize(filled.Width(), filled.Height());
        if (PaintGaugeProgress(progress, pixels, *e, vertical)) {
            // The key colour has to be applied before the picture is drawn over the background,
            // and only for elements that ask for it.
            if (e->ProgressTransparent)
                progress.CheckingTransparent(skincore::ColorToBsColor(e->ProgressTransparentColor));
            progress.Draw(back, filled.Left, filled.Top);
        }
    }
    back.Draw(canvas.Handle(), 0, 0);
}

void TbsaProgressBarSubclass::PaintFrame() {
    const HWND window = WindowHandle();
    if (!window) return;
    RECT frame{};
    ::GetWindowRect(window, &frame);
    RECT client{};
    ::GetClientRect(window, &client);
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    // The client rectangle starts at 0, so its right edge is its width. A window 150 wide with a
    // client width of 146 has a border of 2, and the same width is used for the top and bottom.
    const int b = (w - client.right) / 2;
    // A window DC covers the border too and has its origin at the window's corner, which is why
    // the rectangles below start at 0 rather than at screen positions.
    const cl::WindowDC dc = cl::WindowDC::TryGet(window);
    if (!dc) return;
    ::ExcludeClipRect(dc.Handle(), b, b, w - b, h - b);
    skincore::TbsSkinData* skin = Skin();
    const cl::TColor face = skin ? skin->SkinColors().FcBtnFace : ::GetSysColor(COLOR_BTNFACE);
    const cl::UniqueBrush brush{::CreateSolidBrush(static_cast<COLORREF>(face))};
    // The whole window is filled, but the client area was cut out of the clip region above, so
    // just the ring round it is coloured and the painted bar stays untouched.
    const RECT all{0, 0, w, h};
    ::FillRect(dc.Handle(), &all, brush.Get());
}

void TbsaProgressBarSubclass::Dispatch(cl::TMessage& message) {
    // The frame painting replaces the platform's own: the default procedure is not called here, as
    // it would draw its border.
    if (message.Msg == WM_NCPAINT) {
        PaintFrame();
        Handled = true;
        return;
    }
    if (RefreshAfterChange(message, {PBM_SETPOS, PBM_DELTAPOS, PBM_STEPIT, PBM_SETRANGE32})) return;
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
