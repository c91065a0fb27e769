/*
 * Rasterises flat shapes straight into a pixel buffer. The shapes are built from Fill, HLine and
 * VLine or from their own loops, and all of them end in Pixel, which drops coordinates outside the
 * picture and sets the alpha byte. Callers may therefore pass rectangles that hang over an edge.
 * Later calls overwrite earlier ones, so the order of drawing decides what shows.
 */
#include "skin/core/skins/SkinPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skincore {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

int Channel(std::uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

} // namespace

// Mixes channel by channel; the added 50 rounds to nearest, so 0 and 255 at 45 percent give (11475
// + 50) / 100 = 115. percentOfB must stay within 0 to 100, or a result could spill into the
// neighbouring channel. The top byte comes back zero.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int percentOfB) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16}) {
        const int v = (Channel(a, shift) * (100 - percentOfB) + Channel(b, shift) * percentOfB + 50) / 100;
        result |= static_cast<std::uint32_t>(v) << shift;
    }
    return result;
}

void SkinPainter::Pixel(int x, int y, std::uint32_t color) {
    if (picture_.Contains(x, y)) picture_.SetPixel(x, y, kOpaque | color);
}

void SkinPainter::Fill(const cl::TRect& r, std::uint32_t color) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) Pixel(x, y, color);
}

// Both ends are drawn, unlike Fill, which stops before Right and Bottom; this is why Frame passes
// Right - 1.
void SkinPainter::HLine(int x1, int x2, int y, std::uint32_t color) {
    for (int x = x1; x <= x2; ++x) Pixel(x, y, color);
}

void SkinPainter::VLine(int x, int y1, int y2, std::uint32_t color) {
    for (int y = y1; y <= y2; ++y) Pixel(x, y, color);
}

void SkinPainter::Frame(const cl::TRect& r, std::uint32_t color) {
    HLine(r.Left, r.Right - 1, r.Top, color);
    HLine(r.Left, r.Right - 1, r.Bottom - 1, color);
    VLine(r.Left, r.Top, r.Bottom - 1, color);
    VLine(r.Right - 1, r.Top, r.Bottom - 1, color);
}

void SkinPainter::Box(const cl::TRect& r, std::uint32_t fill, std::uint32_t border, int radius, std::uint32_t back) {
    Fill(r, fill);
    Frame(r, border);
    if (radius <= 0) return;
    const int l = r.Left, t = r.Top, rr = r.Right - 1, b = r.Bottom - 1;
    const std::uint32_t soft = Blend(border, back, 45);
    const std::uint32_t inner = Blend(border, fill, 50);
    // Corners come last because they replace border pixels that Frame has just drawn. dx and dy
    // point inwards from each corner. Any positive radius gives this same shape.
    for (const auto& [x, y, dx, dy] : {std::array<int, 4>{l, t, 1, 1}, std::array<int, 4>{rr, t, -1, 1},
                                       std::array<int, 4>{l, b, 1, -1}, std::array<int, 4>{rr, b, -1, -1}}) {
        Pixel(x, y, back);
        Pixel(x + dx, y, soft);
        Pixel(x, y + dy, soft);
        Pixel(x + dx, y + dy, inner);
    }
}

void SkinPainter::Arrow(const cl::TRect& r, ArrowDirection direction, int size, std::uint32_t color) {
    const int cx = r.Left + r.Width() / 2;
    const int cy = r.Top + r.Height() / 2;
    const int half = size / 2;
    // k is the distance from the tip, and each line is 2k + 1 long: size 4 gives lines of 1, 3, 5
    // and 7 pixels.
    for (int k = 0; k < size; ++k) {
        switch (direction) {
        case ArrowDirection::Left:
            VLine(cx - half + k, cy - k, cy + k, color);
            break;
        case ArrowDirection::Right:
            VLine(cx + half - k, cy - k, cy + k, color);
            break;
        case ArrowDirection::Up:
            HLine(cx - k, cx + k, cy - half + k, color);
            break;
        default:
            HLine(cx - k, cx + k, cy + half - k, color);
            break;
        }
    }
}

void SkinPainter::CheckMark(const cl::TRect& r, std::uint32_t color) {
    // A two-pixel-thick tick centred in r.
    const int x = r.Left + (r.Width() - 8) / 2;
    const int y = r.Top + (r.Height() - 7) / 2;
    // The second pass repeats both strokes one row lower for thickness. The strokes meet at (2, 5)
    // and span 8 by 7 pixels, the numbers used for centring.
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k <= 2; ++k) Pixel(x + k, y + 3 + k + i, color);
        for (int k = 0; k <= 5; ++k) Pixel(x + 2 + k, y + 5 - k + i, color);
    }
}

void SkinPainter::Dot(const cl::TRect& r, int radius, std::uint32_t color) {
    // Measured between pixel centres: a width of 13 puts the centre on pixel 6, a width of 12 at
    // 5.5, so both stay symmetric.
    const double cx = r.Left + (r.Width() - 1) / 2.0;
    const double cy = r.Top + (r.Height() - 1) / 2.0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (std::hypot(x - cx, y - cy) <= radius + 0.25) Pixel(x, y, color);
}

void SkinPainter::Circle(const cl::TRect& r, std::uint32_t fill, std::uint32_t border, std::uint32_t back) {
    const double cx = r.Left + (r.Width() - 1) / 2.0;
    const double cy = r.Top + (r.Height() - 1) / 2.0;
    const double radius = (std::min(r.Width(), r.Height()) - 1) / 2.0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            // For a 13-pixel square the radius is 6: beyond 6.5 is back, above 6 a half blend,
            // above 5.4 border, and the rest fill.
            if (d > radius + 0.5)
                Pixel(x, y, back);
            else if (d > radius - 0.6)
                Pixel(x, y, d > radius ? Blend(border, back, 50) : border);
            else
                Pixel(x, y, fill);
        }
}

void SkinPainter::Grip(const cl::TRect& r, bool vertical, std::uint32_t color) {
    const int cx = r.Left + r.Width() / 2;
    const int cy = r.Top + r.Height() / 2;
    for (int i = -1; i <= 1; ++i) {
        // The 2 by 2 dots sit 4 pixels apart, starting at -5, -1 and 3 from the middle.
        const int x = vertical ? cx - 1 : cx - 1 + 4 * i;
        const int y = vertical ? cy - 1 + 4 * i : cy - 1;
        Fill(cl::Rect(x, y, x + 2, y + 2), color);
    }
}

} // namespace skincore
