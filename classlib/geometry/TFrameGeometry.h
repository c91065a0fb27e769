// Where a window's frame lies, computed once from its styles and used alike by
// size calculation, frame painting and hit testing: the platform's border and
// caption outermost, then the control's own border width and bevel, then the
// client area. Coordinates are the window's own (0, 0 its top-left corner).
#pragma once

#include "classlib/geometry/Geometry.h"

namespace cl {

// Widths counted inward from each side.
struct TFrameInsets {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Horizontal() const noexcept { return Left + Right; }
    constexpr int Vertical() const noexcept { return Top + Bottom; }
};

// rect moved inward by insets (outward for Inflate); not clamped, as the
// platform's own frame arithmetic is not.
constexpr TRect Deflate(const TRect& rect, const TFrameInsets& insets) noexcept {
    return Rect(rect.Left + insets.Left, rect.Top + insets.Top, rect.Right - insets.Right, rect.Bottom - insets.Bottom);
}
constexpr TRect Inflate(const TRect& rect, const TFrameInsets& insets) noexcept {
    return Rect(rect.Left - insets.Left, rect.Top - insets.Top, rect.Right + insets.Right, rect.Bottom + insets.Bottom);
}

struct TFrameGeometry {
    int Width = 0;
    int Height = 0;
    // The platform's border and caption.
    TFrameInsets System;
    // The control's own frame inside them: border width and bevel.
    TFrameInsets Own;

    constexpr TRect WindowRect() const noexcept { return Rect(0, 0, Width, Height); }
    // The outer edge of the control's own frame.
    constexpr TRect FrameRect() const noexcept { return Deflate(WindowRect(), System); }
    constexpr TRect ClientRect() const noexcept { return Deflate(FrameRect(), Own); }
    // What the frame takes from the window's width and height.
    constexpr int NonClientWidth() const noexcept { return System.Horizontal() + Own.Horizontal(); }
    constexpr int NonClientHeight() const noexcept { return System.Vertical() + Own.Vertical(); }
};

} // namespace cl
