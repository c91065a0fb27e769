/*
 * Places a picture border, shown in four windows, around a form and finds what the mouse touches
 * there. Each result depends on the arguments alone, with no state kept between calls. Cut.ClRect
 * ties picture and screen together: distances from it in the picture become distances from the
 * form on the screen. LayerHitTest works with the thickness and corner extents that
 * DeriveLayerSizes returns, so those must be derived again when the frame data changes.
 */
#include "skin/forms/frame/layer/LayerFrame.h"

#include <algorithm>
#include <cmath>

namespace skinframe {

LayerSizes DeriveLayerSizes(const LayerFrameData& data, const LayerSizes& previous) noexcept {
    LayerSizes sizes;
    sizes.Corners = previous.Corners;
    const cl::TRect& b = data.BorderRect;
    if (b.IsEmpty()) return sizes;
    const cl::TRect& c = data.Cut.ClRect;
    // Each side is the gap between the border's outer edge and the client rectangle: a border
    // starting at 4 and a client area at 12 give a left thickness of 8.
    sizes.Border = {c.Left - b.Left, c.Top - b.Top, b.Right - c.Right, b.Bottom - c.Bottom};
    sizes.Corners.TopLeft = {data.HitTestLTPoint.X - b.Left, data.HitTestLTPoint.Y - b.Top};
    sizes.Corners.TopRight = {b.Right - data.HitTestRTPoint.X, data.HitTestRTPoint.Y - b.Top};
    sizes.Corners.BottomLeft = {data.HitTestLBPoint.X - b.Left, b.Bottom - data.HitTestLBPoint.Y};
    sizes.Corners.BottomRight = {b.Right - data.HitTestRBPoint.X, b.Bottom - data.HitTestRBPoint.Y};
    return sizes;
}

cl::TRect LayerFrameRect(const LayerFrameData& data, const cl::TRect& formBounds, bool collapsed) noexcept {
    // Lays the picture's client corner on the form's corner: a form at 100 with ClRect.Left 12 and
    // no offset gives a frame at 88.
    const int x = formBounds.Left + data.LeftOffset - data.Cut.ClRect.Left;
    const int y = formBounds.Top + data.TopOffset - data.Cut.ClRect.Top;
    // The margins outside the client rectangle keep their size: a picture 200 wide with a client
    // area of 176 adds 24 to the form's width.
    const int w = formBounds.Width() + data.WidthOffset + data.PictureSize.cx - data.Cut.ClRect.Width();
    // RollUpFormHeight replaces the form's height and HeightOffset together.
    const int formHeight = collapsed ? data.RollUpFormHeight : formBounds.Height() + data.HeightOffset;
    return cl::Bounds(x, y, w, formHeight + data.PictureSize.cy - data.Cut.ClRect.Height());
}

LayerStrips LayerStripSizes(const LayerFrameData& data, cl::TSize frame) noexcept {
    LayerStrips s;
    const int pictureHeight = data.PictureSize.cy;
    const int topHeight = std::max(data.Cut.LTPoint.Y, data.Cut.RTPoint.Y);
    s.Top = {frame.cx, topHeight};
    // A frame shorter than both bands keeps the lowest rows of the bottom band.
    const int band = pictureHeight - std::min(data.Cut.LBPoint.Y, data.Cut.RBPoint.Y);
    // With a frame 50 high, a top band of 30 and a bottom band of 40, the bottom strip gets 20
    // rows; in a picture 100 high they start at row 80.
    const int bottomHeight = frame.cy < topHeight + band ? frame.cy - topHeight : band;
    s.Bottom = {frame.cx, bottomHeight};
    s.BottomSourceTop = pictureHeight - bottomHeight;
    const int sideHeight = frame.cy - topHeight - bottomHeight;
    if (sideHeight <= 0) return s;
    s.SideBand = std::max(0, pictureHeight - bottomHeight - topHeight);
    // A band without rows can be neither tiled nor stretched: the sides stay empty.
    if (s.SideBand == 0) return s;
    s.Left = {data.Cut.ClRect.Left, sideHeight};
    s.Right = {data.PictureSize.cx - data.Cut.ClRect.Right, sideHeight};
    // The extra tile covers the remainder: 100 rows over a band of 30 take 3 + 1 tiles, and an
    // exact 90 also gets 4.
    if (!data.FullStretch) s.SideTiles = sideHeight / s.SideBand + 1;
    return s;
}

namespace {

LayerHit TopWindowHit(const LayerSizes& sizes, int hitDepth, const cl::TRect& form, const cl::TRect& window,
                      const cl::TRect& caption, cl::TPoint p) noexcept {
    const int l = form.Left - sizes.Border.Left;
    const int t = form.Top - sizes.Border.Top;
    const int rr = form.Right + sizes.Border.Right;
    const CornerExtents& c = sizes.Corners;
    const cl::TRect tl = cl::Rect(l, t, l + c.TopLeft.cx, t + c.TopLeft.cy);
    const cl::TRect tr = cl::Rect(rr - c.TopRight.cx, t, rr, t + c.TopRight.cy);
    const cl::TRect edge = cl::Rect(tl.Right, t, tr.Left, t + hitDepth);
    const cl::TRect leftPart = cl::Rect(l, tl.Bottom, l + hitDepth, window.Bottom);
    const cl::TRect rightPart = cl::Rect(tr.Left, tr.Bottom, rr, window.Bottom);
    const bool onCaption = caption.Contains(p);
    // The caption takes precedence over the corners and sides, so a point on it is no sizing zone
    // there; the top edge is tested without it.
    if (tl.Contains(p) && !onCaption) return LayerHit::TopLeft;
    if (edge.Contains(p)) return LayerHit::Top;
    if (tr.Contains(p) && !onCaption) return LayerHit::TopRight;
    if (leftPart.Contains(p) && !onCaption) return LayerHit::Left;
    if (rightPart.Contains(p) && !onCaption) return LayerHit::Right;
    return LayerHit::None;
}

LayerHit BottomWindowHit(const LayerSizes& sizes, const cl::TRect& form, const cl::TRect& window,
                         cl::TPoint p) noexcept {
    const int l = form.Left - sizes.Border.Left;
    const int rr = form.Right + sizes.Border.Right;
    const int b = form.Bottom + sizes.Border.Bottom;
    const CornerExtents& c = sizes.Corners;
    const cl::TRect bl = cl::Rect(l, b - c.BottomLeft.cy, l + c.BottomLeft.cx, b);
    const cl::TRect br = cl::Rect(rr - c.BottomRight.cx, b - c.BottomRight.cy, rr, b);
    // The corners are tested first, and the side zones below end where the corners begin.
    if (bl.Contains(p)) return LayerHit::BottomLeft;
    if (cl::Rect(bl.Right, bl.Top, br.Left, b).Contains(p)) return LayerHit::Bottom;
    if (br.Contains(p)) return LayerHit::BottomRight;
    if (cl::Rect(l, window.Top, form.Left, bl.Top).Contains(p)) return LayerHit::Left;
    if (cl::Rect(form.Right, window.Top, rr, br.Top).Contains(p)) return LayerHit::Right;
    return LayerHit::None;
}

} // namespace

LayerHit LayerHitTest(const LayerFrameData& data, const LayerSizes& sizes, const LayerHitInput& input,
                      cl::TPoint cursor) noexcept {
    if (!input.CanSize) return LayerHit::None;
    const cl::TRect& form = input.FormBounds;
    switch (input.Window) {
    case LayerWindow::Left:
        // Only the outer limit is tested: with the form at 100 and a border of 8, 92 still hits
        // and 91 does not.
        return cursor.X >= form.Left - sizes.Border.Left ? LayerHit::Left : LayerHit::None;
    case LayerWindow::Right:
        return cursor.X <= form.Right + sizes.Border.Right ? LayerHit::Right : LayerHit::None;
    case LayerWindow::Top: {
        // The caption band below the sizing depth moves the form instead.
        cl::TRect caption = data.CaptionRect;
        // CaptionRect is in picture coordinates, so it first grows with the form: a form 500 wide
        // over a client area of 176 moves its right edge by 324.
        caption.Right += form.Width() - data.Cut.ClRect.Width();
        caption.Top = data.BorderRect.Top + data.HitTestSize;
        caption = cl::OffsetRect(caption, input.WindowRect.Left, input.WindowRect.Top);
        return TopWindowHit(sizes, data.HitTestSize, form, input.WindowRect, caption, cursor);
    }
    case LayerWindow::Bottom:
        return BottomWindowHit(sizes, form, input.WindowRect, cursor);
    }
    return LayerHit::None;
}

LayerAlpha CheckFormAlpha(const LayerFrameData& data, int formAlpha) noexcept {
    // A form alpha of 255 leaves the skin's values as they are; 128 turns a value of 200 into 100.
    const double f = formAlpha / 255.0;
    // The default rounding mode rounds halves to even.
    return {static_cast<int>(std::nearbyint(data.AlphaBlendValue * f)),
            static_cast<int>(std::nearbyint(data.InActiveAlphaBlendValue * f))};
}

} // namespace skinframe
