#include "skin/adapter/subclasses/bars/TbsaProgressBarSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/model/bars/ProgressFill.h"
#include "skin/core/barelements/TbsDataSkinGaugeControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"

#include <commctrl.h>

namespace skinadapter {
namespace {

// The part of a picture rectangle that stretches, keeping a third (or the
// given ends) fixed on each side.
cl::TRect GaugeStretchPart(const cl::TRect& source, bool vertical, int head, int tail) {
    const int w = source.Width();
    const int h = source.Height();
    return vertical ? cl::Rect(w / 3, head, w - w / 3, h - tail) : cl::Rect(head, h / 3, w - tail, h - h / 3);
}

} // namespace

bool TbsaProgressBarSubclass::Vertical() const {
    const HWND window = WindowHandle();
    return window && (::GetWindowLongPtrW(window, GWL_STYLE) & PBS_VERTICAL) != 0;
}

double TbsaProgressBarSubclass::Fraction() const {
    const HWND window = WindowHandle();
    if (!window) return 0.0;
    const int position = static_cast<int>(::SendMessageW(window, PBM_GETPOS, 0, 0));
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
    if (width < 1 || height < 1 || !e || !picture || e->SkinRect.IsEmpty()) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    const cl::TRect& s = e->SkinRect;
    const cl::TRect k = vertical
                            ? cl::Rect(s.Width() / 3, e->Cut.LTPoint.Y, s.Width() - s.Width() / 3, e->Cut.LBPoint.Y)
                            : cl::Rect(e->Cut.LTPoint.X, s.Height() / 3, e->Cut.RTPoint.X, s.Height() - s.Height() / 3);
    skincore::TbsBitmap back;
    back.SetSize(width, height);
    skincore::CreateStretchImage(back, pixels, s, k, true);
    const cl::TRect area = ProgressAreaForBar(e->ProgressArea, {s.Width(), s.Height()}, {width, height});
    const cl::TRect filled = ProgressFilledRect(area, Fraction(), vertical);
    if (!filled.IsEmpty() && !e->ProgressRect.IsEmpty()) {
        skincore::TbsBitmap progress;
        progress.SetSize(filled.Width(), filled.Height());
        skincore::CreateStretchImage(progress, pixels, e->ProgressRect,
                                     GaugeStretchPart(e->ProgressRect, vertical, e->BeginOffset, e->EndOffset), true);
        progress.Draw(back, filled.Left, filled.Top);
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
    const int b = (w - client.right) / 2;
    const HDC dc = ::GetWindowDC(window);
    ::ExcludeClipRect(dc, b, b, w - b, h - b);
    skincore::TbsSkinData* skin = Skin();
    const cl::TColor face = skin ? skin->SkinColors().FcBtnFace : ::GetSysColor(COLOR_BTNFACE);
    const HBRUSH brush = ::CreateSolidBrush(static_cast<COLORREF>(face));
    const RECT all{0, 0, w, h};
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    ::ReleaseDC(window, dc);
}

void TbsaProgressBarSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg == WM_NCPAINT) {
        PaintFrame();
        Handled = true;
        return;
    }
    if (message.Msg == PBM_SETPOS || message.Msg == PBM_DELTAPOS || message.Msg == PBM_STEPIT ||
        message.Msg == PBM_SETRANGE32) {
        CallDefaultProc(message);
        RefreshControl();
        Handled = true;
        return;
    }
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
