#include "skin/controls/model/ElementSizing.h"

#include "skin/controls/model/BoundedInt.h"

namespace skinmodel {

namespace {

// A skin's points and rectangles come from its file: moved by the size
// difference, a coordinate stops at the end of the integers instead of
// wrapping round.
int SizingMoved(int coord, long long delta) noexcept {
    return BoundedInt(coord + delta);
}

int SizingDifference(int size, int skinSize) noexcept {
    return SizingMoved(size, -static_cast<long long>(skinSize));
}

cl::TRect SizingOffset(const cl::TRect& r, int dx, int dy) noexcept {
    return BoundedOffset(r, dx, dy);
}

// Both corners inside, the right and bottom edges of the area excluded.
bool SizingRectInside(const cl::TRect& r, const cl::TRect& area) noexcept {
    return area.Contains(r.TopLeft()) && area.Contains(r.BottomRight());
}

// Edges included on every side.
bool SizingPointIn(cl::TPoint p, const cl::TRect& area) noexcept {
    return p.X >= area.Left && p.X <= area.Right && p.Y >= area.Top && p.Y <= area.Bottom;
}

cl::TRect SizingGrown(cl::TRect r, int dw, int dh) noexcept {
    r.Right = SizingMoved(r.Right, dw);
    r.Bottom = SizingMoved(r.Bottom, dh);
    return r;
}

// A rectangle wholly in one corner area moves with that corner; one that spans
// two areas grows between them; anything else stays where the element has it.
cl::TRect MapBothWays(const cl::TRect& r, const ElementCut& cut, int dw, int dh) noexcept {
    const CornerPoints& p = cut.Points;
    const int w0 = cut.SkinRect.Width();
    const int h0 = cut.SkinRect.Height();
    const cl::TRect lt = cl::Rect(0, 0, p.LT.X, p.LT.Y);
    const cl::TRect rt = cl::Rect(p.RT.X, 0, w0, p.RT.Y);
    const cl::TRect lb = cl::Rect(0, p.LB.Y, p.LB.X, h0);
    const cl::TRect rb = cl::Rect(p.RB.X, p.RB.Y, w0, h0);
    if (SizingRectInside(r, lt)) return r;
    if (SizingRectInside(r, rt)) return SizingOffset(r, dw, 0);
    if (SizingRectInside(r, lb)) return SizingOffset(r, 0, dh);
    if (SizingRectInside(r, rb)) return SizingOffset(r, dw, dh);
    const cl::TPoint tl = r.TopLeft();
    const cl::TPoint br = r.BottomRight();
    if (SizingPointIn(tl, lt) && SizingPointIn(br, rb)) return SizingGrown(r, dw, dh);
    if (SizingPointIn(tl, lt) && SizingPointIn(br, rt)) return SizingGrown(r, dw, 0);
    if (SizingPointIn(tl, lb) && SizingPointIn(br, rb)) return SizingOffset(SizingGrown(r, dw, 0), 0, dh);
    if (SizingPointIn(tl, lt) && SizingPointIn(br, lb)) return SizingGrown(r, 0, dh);
    if (SizingPointIn(tl, rt) && SizingPointIn(br, rb)) return SizingGrown(SizingOffset(r, dw, 0), 0, dh);
    return r;
}

} // namespace

void ElementSizing::TakeElement(const ElementCut& cut) noexcept {
    cut_ = cut;
    mode_ = GetResizeMode(cut);
    hasElement_ = true;
}

void ElementSizing::DropElement() noexcept {
    hasElement_ = false;
}

cl::TSize ElementSizing::CalcSize(cl::TSize size) noexcept {
    const int w0 = cut_.SkinRect.Width();
    const int h0 = cut_.SkinRect.Height();
    const int dw = SizingDifference(size.cx, w0);
    const int dh = SizingDifference(size.cy, h0);
    const CornerPoints& p = cut_.Points;
    if (!useSkinSize_ && mode_ != ResizeMode::BothWays) {
        sized_.ClRect = SizingGrown(cut_.ClRect, dw, dh);
        return size;
    }
    switch (mode_) {
    case ResizeMode::BothWays:
        sized_.Points = {p.LT,
                         {SizingMoved(p.RT.X, dw), p.RT.Y},
                         {p.LB.X, SizingMoved(p.LB.Y, dh)},
                         {SizingMoved(p.RB.X, dw), SizingMoved(p.RB.Y, dh)}};
        sized_.ClRect = SizingGrown(cut_.ClRect, dw, dh);
        break;
    case ResizeMode::Horizontal:
        sized_.Points.LT = p.LT;
        sized_.Points.RT = {SizingMoved(p.RT.X, dw), p.RT.Y};
        sized_.ClRect = SizingGrown(cut_.ClRect, dw, 0);
        size.cy = h0;
        break;
    case ResizeMode::Vertical:
        sized_.Points.LT = p.LT;
        sized_.Points.LB = {p.LB.X, SizingMoved(p.LB.Y, dh)};
        sized_.ClRect = SizingGrown(cut_.ClRect, 0, dh);
        size.cx = w0;
        break;
    case ResizeMode::Fixed:
        if (!hasElement_) break;
        sized_.ClRect = cut_.ClRect;
        size = {w0, h0};
        break;
    case ResizeMode::NoPicture:
        break;
    }
    return size;
}

cl::TRect ElementSizing::CalcObjectRect(const cl::TRect& r, cl::TSize controlSize) const noexcept {
    const int dw = SizingDifference(controlSize.cx, cut_.SkinRect.Width());
    const int dh = SizingDifference(controlSize.cy, cut_.SkinRect.Height());
    const CornerPoints& p = cut_.Points;
    switch (mode_) {
    case ResizeMode::BothWays:
        return MapBothWays(r, cut_, dw, dh);
    case ResizeMode::Horizontal:
        if (r.Left <= p.LT.X && r.Right >= p.RT.X) return SizingGrown(r, dw, 0);
        if (p.RT.X <= r.Left && p.RT.X < r.Right) return SizingOffset(r, dw, 0);
        return r;
    case ResizeMode::Vertical:
        if (r.Top <= p.LT.Y && r.Bottom >= p.LB.Y) return SizingGrown(r, 0, dh);
        if (p.LB.Y <= r.Top && p.LB.Y < r.Bottom) return SizingOffset(r, 0, dh);
        return r;
    case ResizeMode::Fixed:
    case ResizeMode::NoPicture:
        break;
    }
    return r;
}

BoundsChange ElementSizing::SetBounds(cl::TSize current, cl::TSize proposed) noexcept {
    BoundsChange change;
    change.Size = proposed;
    change.Resized = hasElement_ && proposed != current;
    if (change.Resized) {
        change.Size = CalcSize(proposed);
        // Also when the size was left free (UseSkinSize off): a fixed
        // element's client part keeps its stored place.
        if (mode_ == ResizeMode::Fixed) sized_.ClRect = cut_.ClRect;
    }
    // On every call, an unchanged size included: a move changes what lies
    // behind transparent children as well.
    change.NotifyChildren = hasElement_ && cut_.StretchEffect;
    return change;
}

} // namespace skinmodel
