/*
 * Holds the small stateless calculations on numbers, rectangles, points and colours that the
 * drawing code builds on. The colour functions resolve system colours first, then work on red,
 * green and blue separately.
 */
#include "skin/core/drawing/SkinGeometry.h"

namespace skincore {

namespace {

// The product is taken in 64 bits so that it cannot overflow, and half the denominator is added
// away from zero: 5 * 50 / 100 gives 3, and -5 gives -3. The denominator must be positive.
int MulDivRounded(int value, int numerator, int denominator) noexcept {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

int IntMax(int a, int b) noexcept {
    return a > b ? a : b;
}
int IntMin(int a, int b) noexcept {
    return a < b ? a : b;
}

int RectWidth(const cl::TRect& r) noexcept {
    return r.Right - r.Left;
}
int RectHeight(const cl::TRect& r) noexcept {
    return r.Bottom - r.Top;
}
cl::TRect EmptyRect() noexcept {
    return cl::Rect(0, 0, 0, 0);
}
bool RectIsEmpty(const cl::TRect& r) noexcept {
    return RectWidth(r) <= 0 || RectHeight(r) <= 0;
}
bool RectsAreEqual(const cl::TRect& a, const cl::TRect& b) noexcept {
    return a == b;
}
bool PointIsEmpty(const cl::TPoint& p) noexcept {
    return p.X == 0 || p.Y == 0;
}

bool RectContainsPoint(const cl::TRect& r, const cl::TPoint& p) noexcept {
    return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

bool RectInsideRect(const cl::TRect& inner, const cl::TRect& outer) noexcept {
    // A rectangle is not inside itself, because its bottom right corner lies on the excluded
    // edges.
    return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight());
}

bool RectTopOrBottomInRect(const cl::TRect& inner, const cl::TRect& outer) noexcept {
    // The X values are probes just within outer, so inner's horizontal position plays no part.
    return outer.Contains(cl::Point(outer.Left + 1, inner.Top)) ||
           outer.Contains(cl::Point(outer.Right - 1, inner.Bottom));
}

cl::TColor MixColors(cl::TColor a, cl::TColor b) {
    const cl::TColor x = cl::ColorToRGB(a);
    const cl::TColor y = cl::ColorToRGB(b);
    return cl::MakeColor((cl::ColorRed(x) + cl::ColorRed(y)) / 2, (cl::ColorGreen(x) + cl::ColorGreen(y)) / 2,
                         (cl::ColorBlue(x) + cl::ColorBlue(y)) / 2);
}

cl::TColor DarkerColor(cl::TColor color, int percent) {
    const cl::TColor c = cl::ColorToRGB(color);
    // A channel of 200 lowered by 10 percent becomes 180.
    const auto darker = [percent](int channel) { return channel - MulDivRounded(channel, percent, 100); };
    return cl::MakeColor(darker(cl::ColorRed(c)), darker(cl::ColorGreen(c)), darker(cl::ColorBlue(c)));
}

} // namespace skincore
