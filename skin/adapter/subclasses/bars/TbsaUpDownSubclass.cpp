/*
 * Paints an up-down control as two separate skin buttons and tracks which half the pointer is on
 * and which is pressed. Dispatch lets the control handle a mouse message first, then sets the
 * flags through PointerAt and asks for a repaint; Paint hands each half its own pair of flags.
 * Painting and hit testing both split the control with SplitUpDown, so they agree on where the
 * halves meet.
 */
#include "skin/adapter/subclasses/bars/TbsaUpDownSubclass.h"

#include "classlib/gui/comctrls/TUpDown.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/model/bars/UpDownHalves.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <commctrl.h>
#include <windowsx.h>

namespace skinadapter {

// The library's own control is asked for its orientation; another window is judged by its UDS_HORZ
// style. Without a window the answer is vertical.
bool TbsaUpDownSubclass::Vertical() const {
    if (const auto* upDown = dynamic_cast<const cl::TUpDown*>(Control()))
        return upDown->Orientation() == cl::udVertical;
    const HWND window = WindowHandle();
    return !window || (::GetWindowLongPtrW(window, GWL_STYLE) & UDS_HORZ) == 0;
}

void TbsaUpDownSubclass::Paint(cl::TCanvas& canvas) {
    const bool vertical = Vertical();
    const UpDownHalves halves = SplitUpDown({ControlWidth(), ControlHeight()}, vertical);
    PaintHalf(canvas, halves.First, onFirst_, firstPressed_,
              static_cast<int>(vertical ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Left));
    PaintHalf(canvas, halves.Second, onSecond_, secondPressed_,
              static_cast<int>(vertical ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Right));
}

void TbsaUpDownSubclass::PaintHalf(cl::TCanvas& canvas, const cl::TRect& half, bool hot, bool pressed, int arrow) {
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"resizebutton");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    if (!e || !picture || e->SkinRect.IsEmpty() || half.IsEmpty()) return;
    cl::TRect source = e->SkinRect;
    cl::TColor color = e->FontColor;
    if (pressed) {
        // A skin without a down picture shows the hot one, and without that the normal one. The
        // font colour is the down colour in all three cases.
        source = !e->DownSkinRect.IsEmpty()     ? e->DownSkinRect
                 : !e->ActiveSkinRect.IsEmpty() ? e->ActiveSkinRect
                                                : source;
        color = e->DownFontColor;
    } else if (hot && IsMouseInControl() && !e->ActiveSkinRect.IsEmpty()) {
        // The onFirst_ and onSecond_ flags change only on mouse messages over the control and keep
        // their last value when the pointer leaves, hence the IsMouseInControl test beside hot.
        source = e->ActiveSkinRect;
        color = e->ActiveFontColor;
    }
    const skincore::TbsNinePieceCut& cut = e->Cut;
    // The cut is measured on SkinRect, so the division is resized from SkinRect's size even when
    // source is the down or hot picture.
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    skincore::TbsBitmap face;
    face.SetSize(half.Width(), half.Height());
    skincore::CreateSkinImage(
        cut, skincore::ResizedDivision(stored, e->SkinRect.Width(), e->SkinRect.Height(), half.Width(), half.Height()),
        face, skincore::ViewOf(picture->Pixels()), source, half.Width(), half.Height());
    face.Draw(canvas, half.Left, half.Top);
    cl::TRect arrowRect = half;
    // Only the left and top edges move by 2, which shifts the rectangle's centre by 1 pixel.
    if (pressed) arrowRect = cl::Rect(half.Left + 2, half.Top + 2, half.Right, half.Bottom);
    skincore::DrawArrow(canvas, arrowRect, color, static_cast<skincore::ArrowDirection>(arrow));
}

void TbsaUpDownSubclass::PointerAt(LPARAM point, bool& onFirst, bool& onSecond) const {
    const UpDownHalves halves = SplitUpDown({ControlWidth(), ControlHeight()}, Vertical());
    // The signed macros matter while the mouse is captured: a pointer left of the control gives x
    // = -1, not 65535, and lies in neither half.
    const cl::TPoint p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    onFirst = halves.First.Contains(p);
    onSecond = halves.Second.Contains(p);
}

void TbsaUpDownSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        CallDefaultProc(message);
        PointerAt(message.LParam, firstPressed_, secondPressed_);
        break;
    case WM_LBUTTONUP:
        CallDefaultProc(message);
        // Both flags are cleared wherever the button is released. Moving the pointer does not
        // change them, so the half that was pressed stays down until then.
        firstPressed_ = secondPressed_ = false;
        break;
    case WM_MOUSEMOVE:
        CallDefaultProc(message);
        PointerAt(message.LParam, onFirst_, onSecond_);
        break;
    default:
        TbsaPaintedSubclass::Dispatch(message);
        return;
    }
    // The repaint is requested after the flags are set, so that it shows the new state.
    RefreshControl();
    Handled = true;
}

} // namespace skinadapter
