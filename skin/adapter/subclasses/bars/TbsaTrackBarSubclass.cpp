/*
 * Draws a track bar in the skin's colours alone: the channel, then the ticks, the thumb and the
 * focus rectangle, so that the thumb lies over the channel. Its geometry is asked of the window by
 * message at every paint, and the class keeps no state of its own between paints. Paint checks the
 * window and the skin once; PaintTicks and PaintThumb rely on that and use Skin() without a check.
 */
#include "skin/adapter/subclasses/bars/TbsaTrackBarSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/model/bars/TrackBarTicks.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/win/SkinDrawing.h"

#include <commctrl.h>

namespace skinadapter {
namespace {

// The bar writes its answer through the pointer in LParam, so the window must belong to this
// process. r starts zeroed: a window that does not answer gives an empty rectangle.
cl::TRect TrackRectOf(HWND window, UINT message) {
    RECT r{};
    ::SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(&r));
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

// One tick across the bar at position along it, from one distance to another
// past the channel's edge (negative distances lie before it).
void TrackTick(cl::TCanvas& canvas, bool vertical, int along, int edge, int from, int to) {
    // along is y on a vertical bar and x on a horizontal one, edge lies on the other axis. With
    // edge 20, from -7 and to -3 the line runs from 13 to 17.
    if (vertical) {
        canvas.MoveTo(edge + from, along);
        canvas.LineTo(edge + to, along);
    } else {
        canvas.MoveTo(along, edge + from);
        canvas.LineTo(along, edge + to);
    }
}

} // namespace

void TbsaTrackBarSubclass::Paint(cl::TCanvas& canvas) {
    const HWND window = WindowHandle();
    skincore::TbsSkinData* skin = Skin();
    if (!window || !skin) return;
    const auto& colors = skin->SkinColors();
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    cl::TRect channel = TrackRectOf(window, TBM_GETCHANNELRECT);
    // A vertical bar reports its channel with the axes exchanged.
    if (style & TBS_VERT) channel = cl::Rect(channel.Top, channel.Left, channel.Bottom, channel.Right);
    // A vertical bar's reported channel (10, 18, 190, 22) has become (18, 10, 22, 190) and shrinks
    // here to (19, 11, 21, 189). The ticks are measured from this smaller rectangle.
    channel = cl::InflateRect(channel, -1, -1);
    canvas.Brush().SetColor(skincore::DarkerColor(colors.FcBtnHighLight, 20));
    canvas.FillRect(channel);
    skincore::DrawFrame3D(canvas, channel, colors.FcBtnShadow, colors.FcBtnHighLight);
    // The thumb, unlike the channel, is reported in true window coordinates on a vertical bar too,
    // so its axes are not exchanged.
    const cl::TRect thumb = TrackRectOf(window, TBM_GETTHUMBRECT);
    if (!(style & TBS_NOTICKS)) PaintTicks(canvas, channel, thumb, style);
    if (!(style & TBS_NOTHUMB)) PaintThumb(canvas, thumb, style);
    if (IsFocused()) skincore::DrawSkinFocusRect(canvas, cl::Rect(0, 0, ControlWidth(), ControlHeight()));
}

void TbsaTrackBarSubclass::PaintTicks(cl::TCanvas& canvas, const cl::TRect& channel, const cl::TRect& thumb,
                                      LONG_PTR style) {
    const auto& colors = Skin()->SkinColors();
    canvas.Pen().SetColor(ControlEnabled() ? colors.FcBtnText : colors.FcBtnHighLight);
    const bool vertical = (style & TBS_VERT) != 0;
    const int count = static_cast<int>(::SendMessageW(WindowHandle(), TBM_GETNUMTICS, 0, 0));
    // The thumb's size along the bar goes in with the channel's ends; count includes the first and
    // the last tick.
    const TrackBarTicks ticks = vertical ? CalcTrackBarTicks(channel.Top, channel.Bottom, thumb.Height(), count)
                                         : CalcTrackBarTicks(channel.Left, channel.Right, thumb.Width(), count);
    // TBS_TOP is the same bit as TBS_LEFT, while bottom and right are its absence. A bar with
    // neither TBS_TOP nor TBS_BOTH therefore has ticks on the far side only.
    const bool nearSide = (style & TBS_TOP) || (style & TBS_BOTH);
    const bool farSide = !(style & TBS_TOP) || (style & TBS_BOTH);
    const int nearEdge = vertical ? channel.Left : channel.Top;
    const int farEdge = vertical ? channel.Right : channel.Bottom;
    for (const int at : {ticks.First, ticks.Last}) {
        if (nearSide) TrackTick(canvas, vertical, at, nearEdge, -7, -3);
        if (farSide) TrackTick(canvas, vertical, at, farEdge, 3, 7);
    }
    for (const int at : ticks.Short) {
        if (nearSide) TrackTick(canvas, vertical, at, nearEdge, -6, -3);
        if (farSide) TrackTick(canvas, vertical, at, farEdge, 3, 6);
    }
}

void TbsaTrackBarSubclass::PaintThumb(cl::TCanvas& canvas, const cl::TRect& thumb, LONG_PTR style) {
    if (thumb.IsEmpty()) return;
    const auto& colors = Skin()->SkinColors();
    const int w = thumb.Width();
    const int h = thumb.Height();
    skincore::TbsBitmap face;
    face.SetSize(w, h);
    cl::TCanvas& c = face.Canvas();
    c.Brush().SetColor(skincore::DarkerColor(colors.FcBtnHighLight, 10));
    c.FillRect(cl::Rect(0, 0, w - 1, h - 1));
    skincore::DrawFrame3D(c, cl::Rect(0, 0, w, h), colors.FcBtnHighLight, colors.FcBtnShadow);
    // The groove points to the side the ticks are on; a thumb between two
    // rows of ticks has none.
    if (!(style & TBS_BOTH)) {
        const bool vertical = (style & TBS_VERT) != 0;
        const bool nearSide = (style & TBS_TOP) != 0;
        // The groove takes a third of the thumb's depth. A 12 by 21 thumb on a horizontal bar with
        // ticks below gets (6, 14, 8, 20).
        const cl::TRect groove =
            vertical ? (nearSide ? cl::Rect(1, h / 2, w / 3, h / 2 + 2) : cl::Rect(w - w / 3, h / 2, w - 1, h / 2 + 2))
                     : (nearSide ? cl::Rect(w / 2, 1, w / 2 + 2, h / 3) : cl::Rect(w / 2, h - h / 3, w / 2 + 2, h - 1));
        skincore::DrawFrame3D(c, groove, colors.FcBtnShadow, colors.FcBtnHighLight);
    }
    // Half see-through, so the channel shows under the thumb.
    face.SetAlpha(180);
    face.SetAlphaBlend(true);
    face.Draw(canvas.Handle(), thumb.Left, thumb.Top);
}

void TbsaTrackBarSubclass::Dispatch(cl::TMessage& message) {
    // When RefreshAfterChange returns true the message is finished and the base class must not get
    // it a second time.
    if (RefreshAfterChange(message, {TBM_SETPOS, WM_LBUTTONUP, WM_MOUSEMOVE, WM_KEYDOWN})) return;
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
