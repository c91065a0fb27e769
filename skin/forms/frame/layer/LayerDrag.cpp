#include "skin/forms/frame/layer/LayerDrag.h"

#include <algorithm>

namespace skinframe {

namespace {

// A new size goes to the minimum first, then to the maximum.
int ClampSize(int size, int minimum, int maximum) noexcept {
    return std::min(std::max(size, minimum), maximum);
}

// One axis of a step: the delta it moves by and the size it takes.
struct Axis {
    int Delta = 0;
    int Size = 0;
};

// The near edge (left or top) moves: the size shrinks as the edge moves in.
// Moving outwards waits until the cursor has left the zone's inner limit.
Axis NearEdgeAxis(int delta, int size, int cursor, int outerEdge, int depth, int minimum, int maximum) noexcept {
    if (delta == 0 || (delta < 0 && cursor > outerEdge + depth)) return {0, size};
    return {delta, ClampSize(size - delta, minimum, maximum)};
}

// The far edge (right or bottom) moves: the size grows with it.
Axis FarEdgeAxis(int delta, int size, int cursor, int outerEdge, int depth, int minimum, int maximum) noexcept {
    if (delta == 0 || (delta >= 1 && cursor < outerEdge - depth)) return {0, size};
    return {delta, ClampSize(size + delta, minimum, maximum)};
}

struct Axes {
    Axis X;
    Axis Y;
    bool NearX = false; // the left edge moves
    bool NearY = false; // the top edge moves
};

Axes AxesFor(const DragInput& in) noexcept {
    const cl::TRect& f = in.Form;
    const DragLimits& m = in.Limits;
    const auto nearX = [&] {
        return NearEdgeAxis(in.Dx, f.Width(), in.Cursor.X, f.Left - in.Border.Left, in.HitTestSize, m.MinWidth,
                            m.MaxWidth);
    };
    const auto farX = [&] {
        return FarEdgeAxis(in.Dx, f.Width(), in.Cursor.X, f.Right + in.Border.Right, in.HitTestSize, m.MinWidth,
                           m.MaxWidth);
    };
    const auto nearY = [&] {
        return NearEdgeAxis(in.Dy, f.Height(), in.Cursor.Y, f.Top - in.Border.Top, in.HitTestSize, m.MinHeight,
                            m.MaxHeight);
    };
    const auto farY = [&] {
        return FarEdgeAxis(in.Dy, f.Height(), in.Cursor.Y, f.Bottom + in.Border.Bottom, in.HitTestSize, m.MinHeight,
                           m.MaxHeight);
    };
    const Axis still{0, 0};
    switch (in.Zone) {
    case LayerHit::Left:
        return {nearX(), {0, f.Height()}, true, false};
    case LayerHit::Right:
        return {farX(), {0, f.Height()}, false, false};
    case LayerHit::Top:
        return {{0, f.Width()}, nearY(), false, true};
    case LayerHit::Bottom:
        return {{0, f.Width()}, farY(), false, false};
    case LayerHit::TopLeft:
        return {nearX(), nearY(), true, true};
    case LayerHit::TopRight:
        return {farX(), nearY(), false, true};
    case LayerHit::BottomLeft:
        return {nearX(), farY(), true, false};
    case LayerHit::BottomRight:
        return {farX(), farY(), false, false};
    case LayerHit::None:
    case LayerHit::Caption: // moves the form: LayerCaptionMoveTo
    case LayerHit::Object:
        break;
    }
    return {still, still, false, false};
}

} // namespace

std::optional<DragStep> LayerDragStep(const DragInput& input) noexcept {
    if (input.Zone == LayerHit::None || input.Zone == LayerHit::Caption || input.Zone == LayerHit::Object)
        return std::nullopt;
    const cl::TRect& f = input.Form;
    const Axes a = AxesFor(input);
    if (a.X.Delta == 0 && a.Y.Delta == 0) return std::nullopt;
    if (a.X.Size == f.Width() && a.Y.Size == f.Height()) return std::nullopt;
    // Clamping must not move the edge opposite the one dragged.
    if (a.NearX && a.X.Delta + a.X.Size != f.Width()) return std::nullopt;
    if (a.NearY && a.Y.Delta + a.Y.Size != f.Height()) return std::nullopt;
    DragStep step;
    const int left = a.NearX ? f.Left + a.X.Delta : f.Left;
    const int top = a.NearY ? f.Top + a.Y.Delta : f.Top;
    step.Bounds = cl::Bounds(left, top, a.X.Size, a.Y.Size);
    step.MoveFrameFirst = a.NearY && a.Y.Delta > 0;
    return step;
}

// A snapped position that pulls the form back against the cursor would hold it
// at the edge for good: it is taken only when it points the cursor's way.
std::optional<cl::TPoint> LayerCaptionMoveTo(cl::TPoint formTopLeft, int dx, int dy,
                                             std::optional<cl::TPoint> snapped) noexcept {
    const cl::TPoint to{formTopLeft.X + dx, formTopLeft.Y + dy};
    if (!snapped || (snapped->X == to.X && snapped->Y == to.Y)) return to;
    const cl::TPoint s = *snapped;
    const bool withCursor =
        (dx > 0 && s.X > to.X) || (dx < 0 && s.X < to.X) || (dy > 0 && s.Y > to.Y) || (dy < 0 && s.Y < to.Y);
    if (!withCursor) return std::nullopt;
    return s;
}

} // namespace skinframe
