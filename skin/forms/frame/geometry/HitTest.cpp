/*
 * Turns a screen point into the hit-test code that decides whether the mouse sizes, moves or
 * reaches the client. FrameHitTest makes the point window-relative and picks the default or
 * skinned path by the frame's look. For a sizeable skinned form, NearEdge tells whether the point
 * is within BorderW of the outline and SkinEdge which sizing zone it is in; otherwise the client,
 * caption and object tests decide. Nothing is stored between calls: geometry, state and mask all
 * come in through the arguments.
 */
#include "skin/forms/frame/geometry/HitTest.h"

namespace skinframe {

namespace {

constexpr int kDefaultEdge = 2; // the default look's sizing zone: the outer three pixels

// The centre rectangle counts as inside without a lookup; elsewhere the strip on the point's side
// decides. Side strips start at the centre's top row, so with Right 200 and Top 30 the window
// point (205, 40) is looked up at (5, 10) of the right strip.
bool InMask(const FrameGeometry& frame, const MaskStrips& mask, cl::TPoint p) noexcept {
    const cl::TRect& area = frame.MaskRectArea;
    if (area.Contains(p)) return true;
    if (p.Y <= area.Top) return mask.Top.IsBlack(p.X, p.Y);
    if (p.Y < area.Bottom) {
        if (p.X > area.Left) return mask.Right.IsBlack(p.X - area.Right, p.Y - area.Top);
        return mask.Left.IsBlack(p.X, p.Y - area.Top);
    }
    return mask.Bottom.IsBlack(p.X, p.Y - area.Bottom);
}

// Looks BorderW pixels left, up, right and down: the point is near the edge when one of those
// probes falls outside. At depth 5, x = 3 probes -2 and so is near the left edge. With a mask the
// same test follows an outline that is not a rectangle.
bool NearEdge(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept {
    const int b = context.BorderW;
    const cl::TPoint probes[] = {{p.X - b, p.Y}, {p.X, p.Y - b}, {p.X + b, p.Y}, {p.X, p.Y + b}};
    if (context.Mask == nullptr) {
        const cl::TRect window = cl::Rect(0, 0, frame.Window.cx, frame.Window.cy);
        for (cl::TPoint q : probes)
            if (!window.Contains(q)) return true;
        return false;
    }
    if (frame.MaskRectArea.Contains(p)) return false;
    for (cl::TPoint q : probes)
        if (!InMask(frame, *context.Mask, q)) return true;
    return false;
}

bool OverCaption(const HitContext& context, cl::TPoint p) noexcept {
    const cl::TRect& r = context.CaptionObjectRect;
    return r.Contains(p) && p.X >= r.Left + context.QuickButtonsWidth;
}

// The caption band runs between the side borders over the rows of the skin's
// caption rectangle (the rows above the client without one); the title object
// may end well before the buttons.
bool InCaptionBand(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept {
    const cl::TRect& caption = frame.CaptionRect;
    const cl::TRect band =
        caption.IsEmpty()
            ? cl::Rect(frame.Cut.ClRect.Left, context.BorderW, frame.Cut.ClRect.Right, frame.Cut.ClRect.Top)
            : cl::Rect(frame.Cut.ClRect.Left, caption.Top, frame.Cut.ClRect.Right, caption.Bottom);
    return band.Contains(p);
}

bool OverQuickButtons(const HitContext& context, cl::TPoint p) noexcept {
    const cl::TRect& r = context.CaptionObjectRect;
    return r.Contains(p) && p.X < r.Left + context.QuickButtonsWidth;
}

bool OverOtherObject(const HitContext& context, cl::TPoint p) noexcept {
    for (const cl::TRect& r : context.ObjectRects)
        if (r.Contains(p)) return true;
    return OverQuickButtons(context, p);
}

HitCode CaptionOrObject(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept {
    if (OverCaption(context, p)) return HitCode::Caption;
    if (InCaptionBand(frame, context, p) && !OverOtherObject(context, p)) return HitCode::Caption;
    return HitCode::Object;
}

// The sizing zone a point near the edge lies in; Object when none.
HitCode SkinEdge(const FrameGeometry& f, cl::TPoint p) noexcept {
    const int w = f.Window.cx;
    const int h = f.Window.cy;
    // Corners come before sides and are open outwards, so a point beyond two borders still gets a
    // diagonal code. The side zones below then cover just the stretch between two corner points.
    if (p.X <= f.HitTestLTPoint.X && p.Y <= f.HitTestLTPoint.Y) return HitCode::TopLeft;
    if (p.X >= f.HitTestRTPoint.X && p.Y <= f.HitTestRTPoint.Y) return HitCode::TopRight;
    if (p.X <= f.HitTestLBPoint.X && p.Y >= f.HitTestLBPoint.Y) return HitCode::BottomLeft;
    if (p.X >= f.HitTestRBPoint.X && p.Y >= f.HitTestRBPoint.Y) return HitCode::BottomRight;
    if (cl::Rect(f.HitTestLTPoint.X, 0, f.HitTestRTPoint.X, f.Cut.ClRect.Top).Contains(p)) return HitCode::Top;
    if (cl::Rect(f.HitTestLBPoint.X, f.Cut.ClRect.Bottom, f.HitTestRBPoint.X, h).Contains(p)) return HitCode::Bottom;
    if (cl::Rect(0, f.HitTestLTPoint.Y, f.Cut.ClRect.Left, f.HitTestLBPoint.Y).Contains(p)) return HitCode::Left;
    if (cl::Rect(f.Cut.ClRect.Right, f.HitTestRTPoint.Y, w, f.HitTestRBPoint.Y).Contains(p)) return HitCode::Right;
    return HitCode::Object;
}

HitCode DefaultEdge(const FrameGeometry& frame, cl::TPoint p) noexcept {
    const int w = frame.Window.cx;
    const int h = frame.Window.cy;
    const bool left = p.X <= kDefaultEdge;
    const bool top = p.Y <= kDefaultEdge;
    const bool right = p.X >= w - kDefaultEdge;
    const bool bottom = p.Y >= h - kDefaultEdge;
    if (left && top) return HitCode::TopLeft;
    if (right && top) return HitCode::TopRight;
    if (left && bottom) return HitCode::BottomLeft;
    if (right && bottom) return HitCode::BottomRight;
    if (left) return HitCode::Left;
    if (top) return HitCode::Top;
    if (right) return HitCode::Right;
    if (bottom) return HitCode::Bottom;
    return HitCode::Client;
}

} // namespace

bool MaskStrip::IsBlack(int x, int y) const noexcept {
    // Negative coordinates must be turned away before the casts to an unsigned type. Pixel (3, 2)
    // of a strip 10 wide is entry 23; the size check below covers a Black vector shorter than
    // Width times Height.
    if (x < 0 || y < 0 || x >= Width || y >= Height) return false;
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x);
    return index < Black.size() && Black[index] != 0;
}

HitCode HitTestDefault(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept {
    const HitState& s = context.State;
    if (!s.Maximized && !s.Minimized && !s.RolledUp && s.Sizeable) {
        // An active caption object takes the point before the sizing zones, so a button reaching
        // into the edge keeps the mouse.
        if (s.ObjectActive) return HitCode::Object;
        const HitCode edge = DefaultEdge(frame, p);
        // Client is DefaultEdge's answer for no edge; here it means go on, not that the point is
        // in the client area.
        if (edge != HitCode::Client) return edge;
    }
    if (context.DefaultCaption.Contains(p)) return HitCode::Caption;
    const int b = kDefaultBorder;
    if (cl::Rect(b, frame.CaptionHeight + b, frame.Window.cx - b, frame.Window.cy - b).Contains(p))
        return HitCode::Client;
    return HitCode::Object;
}

HitCode HitTestSkin(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept {
    const HitState& s = context.State;
    if (s.RolledUp || s.Minimized) return CaptionOrObject(frame, context, p);
    // An active object beats the sizing zones, except inside a size or move loop. The title is
    // exempt because it must still answer Caption further down.
    if (s.ObjectActive && !OverCaption(context, p) && !frame.Cut.ClRect.Contains(p) && !s.SizeMove)
        return HitCode::Object;
    if (!s.Maximized && s.Sizeable) {
        if (!NearEdge(frame, context, p)) {
            if (frame.Cut.ClRect.Contains(p)) return HitCode::Client;
            return CaptionOrObject(frame, context, p);
        }
        const HitCode edge = SkinEdge(frame, p);
        // A point can be near the outline yet in no sizing zone; Object then means go on to the
        // client and caption tests.
        if (edge != HitCode::Object) return edge;
    }
    if (frame.Cut.ClRect.Contains(p)) return HitCode::Client;
    return CaptionOrObject(frame, context, p);
}

HitCode FrameHitTest(const FrameGeometry& frame, const HitContext& context, cl::TPoint screenPoint,
                     const cl::TRect& windowRect) noexcept {
    const cl::TPoint p{screenPoint.X - windowRect.Left, screenPoint.Y - windowRect.Top};
    switch (frame.Look) {
    case FrameLook::Default:
        return HitTestDefault(frame, context, p);
    case FrameLook::Skinned:
        return HitTestSkin(frame, context, p);
    case FrameLook::None:
    case FrameLook::LayeredFull:
        break;
    }
    return HitCode::Client;
}

} // namespace skinframe
