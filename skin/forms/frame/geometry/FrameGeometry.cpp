/*
 * Computes a form's whole frame for one window size: client area, caption, border bands, hit-test
 * corners and window region. The skin's stored coordinates are first shifted by the difference
 * between window and picture size; then the border style and window state choose the look, and
 * with it the client area and region. Without a skin, fixed sizes of the default look take their
 * place. Rectangles of single caption objects are mapped afterwards, against the finished frame.
 */
#include "skin/forms/frame/geometry/FrameGeometry.h"

#include <algorithm>

namespace skinframe {

namespace {

bool IsToolWindowBorder(FormBorder border) noexcept {
    return border == FormBorder::ToolWindow || border == FormBorder::SizeToolWin;
}

cl::TPoint Shifted(cl::TPoint p, int dx, int dy) noexcept {
    return {p.X + dx, p.Y + dy};
}

// The client rectangle the window gets never turns inside out.
cl::TRect RaisedClient(cl::TRect r) noexcept {
    // In a window narrower than its borders, a client from 8 to 5 becomes 8 to 8: zero width,
    // never negative.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

// The bands are laid out as the border strips are composed: a band without
// pixels at this size is left out and gives the sides no room.
FrameBands SkinBands(const FormSkinFrame& skin, const FrameGeometry& g) noexcept {
    // Reads the cut already adjusted to the window, so SkinnedGeometry must have run on g before.
    // The skin's own corner points only tell whether the picture has any pixels between two
    // corners to fill a band with.
    const int w = g.Window.cx;
    const int h = g.Window.cy;
    FrameBands bands;
    const int topHeight = g.Cut.ClRect.Top;
    if (w > 0 && topHeight > 0 && skin.Cut.RTPoint.X > skin.Cut.LTPoint.X) bands.Top = cl::Rect(0, 0, w, topHeight);
    const int bottomHeight = h - g.Cut.ClRect.Bottom;
    if (w > 0 && bottomHeight > 0 && skin.Cut.RBPoint.X > skin.Cut.LBPoint.X)
        bands.Bottom = cl::Rect(0, h - bottomHeight, w, h);
    // Taken from the bands, not from topHeight: when the top band was left out its height is 0 and
    // the sides start at the window's edge.
    const int top = bands.Top.Height();
    const int sideHeight = h - bands.Bottom.Height() - top;
    const int leftWidth = g.Cut.ClRect.Left;
    if (leftWidth > 0 && sideHeight > 0 && skin.Cut.LBPoint.Y > skin.Cut.LTPoint.Y)
        bands.Left = cl::Bounds(0, top, leftWidth, sideHeight);
    // The window's growth cancels out here, as ClRect.Right moved by the same amount: the border
    // keeps its stored thickness at every width.
    const int rightWidth = w - g.Cut.ClRect.Right;
    if (rightWidth >= 1 && sideHeight >= 1 && skin.Cut.RBPoint.Y - skin.Cut.RTPoint.Y >= 1)
        bands.Right = cl::Bounds(w - rightWidth, top, rightWidth, sideHeight);
    return bands;
}

// Buttons right of the picture's middle, or wholly in the top-right corner
// piece (a long row may start left of the middle), follow the right edge;
// others stay where the skin put them.
bool ButtonsFollowRightEdge(const FormSkinFrame& skin) noexcept {
    const cl::TRect& r = skin.ButtonsRect;
    if (r.IsEmpty()) return false;
    return r.Left > skin.PictureSize.cx / 2 || r.Left >= skin.Cut.RTPoint.X;
}

// Anchors each stored coordinate to the window edge it belongs to. With a 200-pixel picture in a
// 500-pixel window dx is 300, and a right corner point at 150 lands at 450. Both differences are
// negative when the window is smaller than the picture.
void SkinnedGeometry(const FormSkinFrame& skin, FrameGeometry& g) noexcept {
    const int dx = g.Window.cx - skin.PictureSize.cx;
    const int dy = g.Window.cy - skin.PictureSize.cy;
    g.Cut.LTPoint = skin.Cut.LTPoint;
    g.Cut.RTPoint = Shifted(skin.Cut.RTPoint, dx, 0);
    g.Cut.LBPoint = Shifted(skin.Cut.LBPoint, 0, dy);
    g.Cut.RBPoint = Shifted(skin.Cut.RBPoint, dx, dy);
    g.Cut.ClRect = skin.Cut.ClRect;
    g.Cut.ClRect.Right += dx;
    g.Cut.ClRect.Bottom += dy;
    g.CaptionRect = skin.CaptionRect;
    // The caption stretches, its left end fixed. An empty one is left alone, since adding dx could
    // turn it into a caption the skin doesn't have.
    if (!skin.CaptionRect.IsEmpty()) g.CaptionRect.Right += dx;
    g.ButtonsRect = skin.ButtonsRect;
    // The buttons row moves as a whole and keeps its width, unlike the caption.
    if (ButtonsFollowRightEdge(skin)) g.ButtonsRect = cl::OffsetRect(skin.ButtonsRect, dx, 0);
    g.ButtonsInLeft = skin.CapButtonsInLeft;
    g.ButtonsOffset = skin.ButtonsOffset;
    g.HitTestLTPoint = skin.HitTestLTPoint;
    g.HitTestRTPoint = Shifted(skin.HitTestRTPoint, dx, 0);
    g.HitTestLBPoint = Shifted(skin.HitTestLBPoint, 0, dy);
    g.HitTestRBPoint = Shifted(skin.HitTestRBPoint, dx, dy);
    g.MaskRectArea = skin.MaskRectArea;
    // The inner area has to grow before the strip positions below are set, because the bottom and
    // right strips start at its new edges.
    g.MaskRectArea.Right += dx;
    g.MaskRectArea.Bottom += dy;
    g.MaskTopAt = {0, 0};
    g.MaskBottomAt = {0, g.MaskRectArea.Bottom};
    g.MaskLeftAt = {0, g.MaskRectArea.Top};
    g.MaskRightAt = {g.MaskRectArea.Right, g.MaskRectArea.Top};
}

void DefaultGeometry(FormBorder border, FrameGeometry& g) noexcept {
    const int w = g.Window.cx;
    const int h = g.Window.cy;
    const int b = kDefaultBorder;
    g.CaptionHeight = DefaultCaptionHeight(border);
    g.ButtonSize = DefaultButtonSize(border);
    // For a 400 by 300 sizeable window this is (3, 22, 397, 297): 3 pixels of border all round and
    // 19 of caption on top.
    g.Cut.ClRect = cl::Rect(b, g.CaptionHeight + b, w - b, h - b);
    // The caption bar's rectangle before the buttons take their part of it.
    g.CaptionRect = cl::Rect(b, b, w - b, g.CaptionHeight);
    // The top band takes in the caption and the bottom one spans the full width; the sides run
    // only between them, so no two bands overlap.
    g.Bands.Top = cl::Rect(0, 0, w, g.CaptionHeight + b);
    g.Bands.Left = cl::Rect(0, g.CaptionHeight + b, b, h - b);
    g.Bands.Right = cl::Rect(w - b, g.CaptionHeight + b, w, h - b);
    g.Bands.Bottom = cl::Rect(0, h - b, w, h);
}

} // namespace

int DefaultCaptionHeight(FormBorder border) noexcept {
    return IsToolWindowBorder(border) ? 15 : 19;
}

int DefaultButtonSize(FormBorder border) noexcept {
    return IsToolWindowBorder(border) ? 13 : 17;
}

// The order of the tests is the rule: no border wins over a maximized child, that over the layered
// border, and that over the ordinary skinned frame. Each case returns at once, so a later one
// can't overwrite its look or region.
FrameGeometry ComputeFrame(const FrameInput& input) noexcept {
    FrameGeometry g;
    g.Window = input.Window;
    const cl::TRect whole = cl::Rect(0, 0, input.Window.cx, input.Window.cy);
    g.Client = whole;
    g.Cut.ClRect = whole;
    // Runs ahead of the tests, so the caption, buttons and corner points are filled in whenever
    // there is a skin, even for looks whose client is the whole window.
    if (input.Skin != nullptr) SkinnedGeometry(*input.Skin, g);
    if (input.Border == FormBorder::None) {
        g.Look = FrameLook::None;
        g.Region = RegionKind::Remove;
        return g;
    }
    if (input.MaximizedChild) {
        g.Look = FrameLook::None;
        g.Region = RegionKind::Rectangle;
        g.RegionRect = whole;
        return g;
    }
    if (input.Skin != nullptr && input.LayeredFullBorder) {
        g.Look = FrameLook::LayeredFull;
        g.Region = RegionKind::Rectangle;
        // The client stays the whole window; only the region shrinks to the collapsed height, if
        // one is given.
        g.RegionRect = cl::Rect(0, 0, input.Window.cx, input.CollapsedHeight.value_or(input.Window.cy));
        return g;
    }
    if (input.Skin != nullptr) {
        g.Look = FrameLook::Skinned;
        // Client is the raised copy. Cut.ClRect keeps its unraised values, from which SkinBands
        // derives the border thicknesses.
        g.Client = RaisedClient(g.Cut.ClRect);
        g.Bands = SkinBands(*input.Skin, g);
        g.Region = input.Skin->HasMask ? RegionKind::Mask : RegionKind::Rectangle;
        g.RegionRect = input.Skin->HasMask ? g.MaskRectArea : whole;
        return g;
    }
    g.Look = FrameLook::Default;
    DefaultGeometry(input.Border, g);
    g.Client = RaisedClient(g.Cut.ClRect);
    g.Region = RegionKind::Rectangle;
    g.RegionRect = whole;
    return g;
}

// The frame must have been computed from this same skin, since the shift is read from the
// difference between their bottom-right corner points.
cl::TRect MapSkinRect(const FormSkinFrame& skin, const FrameGeometry& frame, const cl::TRect& r) noexcept {
    const int pw = skin.PictureSize.cx;
    const int ph = skin.PictureSize.cy;
    const cl::TRect lt = cl::Rect(0, 0, skin.Cut.LTPoint.X, skin.Cut.LTPoint.Y);
    const cl::TRect rt = cl::Rect(skin.Cut.RTPoint.X, 0, pw, skin.Cut.RTPoint.Y);
    const cl::TRect lb = cl::Rect(0, skin.Cut.LBPoint.Y, skin.Cut.LBPoint.X, ph);
    const cl::TRect rb = cl::Rect(skin.Cut.RBPoint.X, skin.Cut.RBPoint.Y, pw, ph);
    const int dx = frame.Cut.RBPoint.X - skin.Cut.RBPoint.X;
    const int dy = frame.Cut.RBPoint.Y - skin.Cut.RBPoint.Y;
    const cl::TPoint tl = r.TopLeft();
    const cl::TPoint br = r.BottomRight();
    // Both corners in the area, its right and bottom edges excluded: a
    // rectangle that ends on a corner piece's edge is not inside that piece.
    const auto inside = [&](const cl::TRect& area) { return area.Contains(tl) && area.Contains(br); };
    if (inside(lt)) return r;
    if (inside(rt)) return cl::OffsetRect(r, dx, 0);
    if (inside(lb)) return cl::OffsetRect(r, 0, dy);
    if (inside(rb)) return cl::OffsetRect(r, dx, dy);
    // The rectangle spans pieces: each edge follows the corner piece it lies in. With dx 300, one
    // from x 10 in the top-left piece to x 180 in the top-right piece ends at 480. If the two
    // corners match none of these pairs, the rectangle comes back unchanged.
    cl::TRect out = r;
    if (lt.Contains(tl) && rb.Contains(br)) {
        out.Right += dx;
        out.Bottom += dy;
    } else if (lt.Contains(tl) && rt.Contains(br)) {
        out.Right += dx;
    } else if (lb.Contains(tl) && rb.Contains(br)) {
        out.Right += dx;
        out = cl::OffsetRect(out, 0, dy);
    } else if (lt.Contains(tl) && lb.Contains(br)) {
        out.Bottom += dy;
    } else if (rt.Contains(tl) && rb.Contains(br)) {
        out = cl::OffsetRect(out, dx, 0);
        out.Bottom += dy;
    }
    return out;
}

} // namespace skinframe
