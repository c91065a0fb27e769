/*
 * Draws growing shapes into a byte mask of w by h cells, each as a run of lines, rows, outlines or
 * circles numbered k = 0..n. The percentage p sets n, Shade gives the value of shape k, and
 * Geometry supplies the centre and the scales that fit a shape to the picture's proportions.
 * Several In forms are made from their Out form by Invert. Many shapes run past the edges on
 * purpose, so the code depends on TseMaskCanvas to clip them. At p 0 an effect returns with the
 * mask untouched, and Invert relies on that.
 */
#include "skin/core/transitions/ShapeEffects.h"

#include "classlib/text/Numbers.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/transitions/TseMaskCanvas.h"

#include <algorithm>
#include <cmath>

namespace skincore {
namespace {

using cl::MulDiv;

int Round(double value) noexcept {
    return RoundHalfEven(value);
}

// The value of shape k of n + 1 in a shading: the soft edge is opaque at the
// first shape from 50% on and falls linearly to 0 at the last.
std::uint8_t Shade(TseShading shading, int p, int k, int n) noexcept {
    switch (shading) {
    case TseShading::Slide:
        return 255;
    case TseShading::Fade:
        return static_cast<std::uint8_t>(MulDiv(p, 255, 100));
    case TseShading::Smooth:
        break;
    }
    // Without this the formula below would still give 0 at the last shape, and the finished
    // transition would keep a translucent edge.
    if (p == 100) return 255;
    // The test for 0 avoids a division by zero when only one shape is drawn. With p 60 and n 30
    // the step is 4: k 0 gives 306, clamped to 255, k 15 gives 153 and k 30 gives 0.
    const double step = n == 0 ? 2.0 * p : 2.0 * p / n;
    const int v = MulDiv(Round(2.0 * p - k * step), 255, 100);
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// Measures taken from the mask's size: the centre, the diagonal S with its rounded form D, and the
// longer side E. The factors ax and ay are 1 along the longer side and the ratio of the sides
// along the other, so k * ax and k * ay keep the picture's proportions. For 200 by 100 they are 1
// and 0.5, with E 200 and D 224.
struct Geometry {
    int W, H, cx, cy;
    double S;
    int D;
    double ax, ay;
    int E;

    // D is computed from S, so S must stay declared before it: members are initialised in the
    // order of declaration.
    Geometry(int w, int h) noexcept
        : W(w), H(h), cx(w / 2), cy(h / 2), S(std::sqrt(double(w) * w + double(h) * h)), D(Round(S)),
          ax(h < w ? 1.0 : double(w) / h), ay(h < w ? double(h) / w : 1.0), E(h < w ? w : h) {}
};

// Runs the Out form at 100 - p and turns drawn cells off and empty cells on.
void Invert(TseShading shading, void (*out)(std::uint8_t*, int, int, std::uint8_t), std::uint8_t* mask, int w, int h,
            int p) {
    // The Out form only writes the cells it draws, and at p 100 it is called with 0 and writes
    // none. The mask must therefore be cleared first, or old values would count as drawn.
    std::fill(mask, mask + w * h, std::uint8_t{0});
    out(mask, w, h, static_cast<std::uint8_t>(100 - p));
    const auto on = static_cast<std::uint8_t>(shading == TseShading::Fade ? MulDiv(p, 255, 100) : 255);
    for (int i = 0; i < w * h; ++i) {
        // A smooth mask is inverted by value, which keeps the soft edge. For the others only drawn
        // or not drawn matters, because a Fade Out form carries the opacity of 100 - p: at p 40
        // its cells hold 153 and become 0, and the empty ones become 102.
        if (shading == TseShading::Smooth)
            mask[i] = static_cast<std::uint8_t>(255 - mask[i]);
        else
            mask[i] = mask[i] ? 0 : on;
    }
}

// Joins the bottom, left, top and right points, rx and ry away from the centre, in a closed
// outline.
void Rhombus(TseMaskCanvas& c, const Geometry& g, int rx, int ry, std::uint8_t v) noexcept {
    c.Line(g.cx, g.cy + ry, g.cx - rx, g.cy, v);
    c.Line(g.cx - rx, g.cy, g.cx, g.cy - ry, v);
    c.Line(g.cx, g.cy - ry, g.cx + rx, g.cy, v);
    c.Line(g.cx + rx, g.cy, g.cx, g.cy + ry, v);
}

// The arms reach tx and ty from the centre and are half as far across to each side. The thirteenth
// point repeats the first, so twelve lines close the outline.
void PlusOutline(TseMaskCanvas& c, const Geometry& g, int tx, int ty, std::uint8_t v) noexcept {
    const int hx = tx / 2;
    const int hy = ty / 2;
    const int x = g.cx;
    const int y = g.cy;
    const int points[13][2] = {{x - hx, y - ty}, {x + hx, y - ty}, {x + hx, y - hy}, {x + tx, y - hy}, {x + tx, y + hy},
                               {x + hx, y + hy}, {x + hx, y + ty}, {x - hx, y + ty}, {x - hx, y + hy}, {x - tx, y + hy},
                               {x - tx, y - hy}, {x - hx, y - hy}, {x - hx, y - ty}};
    for (int i = 0; i < 12; ++i) c.Line(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], v);
}

// The smooth diagonals from two opposite corners, towards each other (In) or
// away from the other diagonal (Out).
void SmoothDiagonalPair(std::uint8_t* mask, int w, int h, int p, bool inward) {
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    const int count = MulDiv(g.D, p, 100);
    const int n = 2 * count;
    const double step = count == 0 ? 2.0 * p : 2.0 * p / count;
    // The value reaches 0 at k = n, and the second limit stops the lines at the longer side. For
    // 80 by 60 and p 50, D is 100, count 50 and step 2: line k = 40 has value 153 and offsets gx
    // 40, gy 30.
    for (int k = 0; k <= n && k < std::max(w, h); ++k) {
        int v = std::clamp(MulDiv(Round(2.0 * p - k * step / 2), 255, 100), 0, 255);
        if (p == 100) v = 255;
        const auto value = static_cast<std::uint8_t>(v);
        const int gx = Round(k * (w < h ? double(w) / h : 1.0));
        const int gy = Round(k * (w < h ? 1.0 : double(h) / w));
        if (inward) {
            // Inward lines cut off the bottom-left and top-right corners and grow from there.
            // Outward lines start on the diagonal joining these corners and move to the other two.
            c.Line(0, h - 1 - gy, gx, h - 1, value);
            c.Line(w - gx, 0, w - 1, gy, value);
        } else {
            c.Line(0, h - 1 - gy, w - gx, 0, value);
            c.Line(gx, h - 1, w - 1, gy, value);
        }
    }
}

} // namespace

template <TseShading S>
void DiagonalEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    if constexpr (S == TseShading::Smooth) {
        // A line passes the far corner when k is about twice the longer side. The limit of 2.5
        // diagonals lies beyond that, so at p 100 the lines cover the whole mask.
        const int n = MulDiv(p, Round(2.5 * g.S), 100);
        for (int k = 0; k <= n; ++k) c.Line(0, Round(k * g.ay), Round(k * g.ax), 0, Shade(S, p, k, n));
    } else {
        // The ends run to 2 * a and 2 * b because a line between them passes through (a, b), which
        // is the far corner at p 100. For 201 by 101 and p 50 the last line joins (0, 100) and
        // (200, 0) through (100, 50).
        const int a = MulDiv(w - 1, p, 100);
        const int b = MulDiv(h - 1, p, 100);
        const std::uint8_t v = Shade(S, p, 0, 0);
        // The loop counts along the longer leg; min holds the other end at its limit once it gets
        // there.
        if (b < a) {
            for (int k = 0; k <= 2 * a; ++k) c.Line(0, std::min(k, 2 * b), k, 0, v);
        } else {
            for (int k = 0; k <= 2 * b; ++k) c.Line(0, k, std::min(k, 2 * a), 0, v);
        }
    }
}

template <TseShading S>
void DiagonalInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    if constexpr (S == TseShading::Smooth) {
        SmoothDiagonalPair(mask, w, h, p, true);
    } else {
        TseMaskCanvas c(mask, w, h);
        const int a = Round(p / 100.0 * (h - 1));
        const int b = Round(p / 100.0 * (w - 1));
        const std::uint8_t v = Shade(S, p, 0, 0);
        // The triangles grow from the bottom-left and top-right corners and meet on the other
        // diagonal at p 100. As a and b differ unless the mask is square, min stops the shorter
        // leg while the longer one goes on.
        for (int k = 0; k <= std::max(a, b); ++k) {
            const int r = std::min(k, a);
            const int col = std::min(k, b);
            c.Line(0, h - 1 - r, col, h - 1, v);
            c.Line(w - 1 - col, 0, w - 1, r, v);
        }
    }
}

template <TseShading S>
void DiagonalOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    if constexpr (S == TseShading::Smooth) {
        SmoothDiagonalPair(mask, w, h, p, false);
    } else {
        TseMaskCanvas c(mask, w, h);
        const int a = Round(p / 100.0 * (h - 1));
        const int b = Round(p / 100.0 * (w - 1));
        const std::uint8_t v = Shade(S, p, 0, 0);
        // The bands start on the diagonal from top-left to bottom-right and widen towards the
        // bottom-left and top-right corners.
        for (int k = 0; k <= std::max(a, b); ++k) {
            const int r = std::min(k, a);
            const int col = std::min(k, b);
            c.Line(0, r, w - 1 - col, h - 1, v);
            if (a < b)
                c.Line(col, 0, w, h - r, v);
            else
                c.Line(col, 0, w - 1, h - 1 - r, v);
        }
    }
}

template <TseShading S>
void DownEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    // The smooth form counts to 1.5 heights, so the soft edge can leave the picture at the bottom.
    // For h 100 and p 50, n is 75: row 0 is opaque and row 30 has 153.
    const int n = S == TseShading::Smooth ? MulDiv(Round(1.5 * h), p, 100) : MulDiv(p, h - 1, 100);
    for (int k = 0; k <= n; ++k) c.Row(k, Shade(S, p, k, n));
}

template <TseShading S>
void InEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const int n = S == TseShading::Smooth ? MulDiv(Round(0.8 * h), p, 100) : MulDiv(p, h / 2, 100);
    // Smooth n can reach 0.8 h, so the rows are stopped at the middle; otherwise they would enter
    // the half drawn from the opposite edge with fainter values.
    for (int k = 0; k <= n && (S != TseShading::Smooth || k <= h / 2); ++k) {
        c.Row(h - 1 - k, Shade(S, p, k, n));
        c.Row(k, Shade(S, p, k, n));
    }
}

template <TseShading S>
void OutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const int cy = h / 2;
    const int n = S == TseShading::Smooth ? MulDiv(Round(0.8 * h), p, 100) : MulDiv(p, h / 2, 100);
    // k must reach cy for row 0 to be drawn. With an even h the matching row cy + k is then h, one
    // past the last row.
    for (int k = 0; k <= n && (S != TseShading::Smooth || k <= cy); ++k) {
        c.Row(cy - k, Shade(S, p, k, n));
        c.Row(cy + k, Shade(S, p, k, n));
    }
}

template <TseShading S>
void CrossOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    if constexpr (S == TseShading::Smooth) {
        // The notches of the plus lie at half the arm length, so the picture's corners are only
        // covered once k reaches E. The limit is 1.25 E at p 100.
        const int n = MulDiv(p, Round(2.5 * g.E), 100) / 2;
        for (int k = 0; k <= n; ++k) PlusOutline(c, g, Round(k * g.ax), Round(k * g.ay), Shade(S, p, k, n));
    } else {
        // The bars are a quarter of cc and d to each side of the centre, so they span the full
        // width and height at p 100. For 200 by 100 and p 50 they are columns cx - 50..cx + 50 and
        // rows cy - 25..cy + 25.
        const int cc = MulDiv(p, 2 * w, 100);
        const int d = MulDiv(p, 2 * h, 100);
        const std::uint8_t v = Shade(S, p, 0, 0);
        for (int e = -(cc / 4); e <= cc / 4; ++e) c.Line(g.cx + e, g.cy - d, g.cx + e, g.cy + d, v);
        for (int hh = -(d / 4); hh <= d / 4; ++hh) c.Line(g.cx - cc, g.cy + hh, g.cx + cc, g.cy + hh, v);
    }
}

template <TseShading S>
void CrossInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    // The plus of the Out form shrinks from full size as p rises, so the corners show first and
    // the centre last.
    Invert(S, &CrossOutEffect<S>, mask, w, h, p);
}

template <TseShading S>
void RectOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    const int n = S == TseShading::Smooth ? MulDiv(p, Round(1.6 * g.E), 100) / 2 : MulDiv(p, g.E, 100) / 2;
    for (int k = 0; k <= n; ++k) {
        // ax and ay are at most 1, so successive outlines lie at most one pixel apart and leave no
        // gaps. For 200 by 100 and p 50 the last Slide outline is 50 by 25 from the centre.
        const int dx = Round(k * g.ax);
        const int dy = Round(k * g.ay);
        c.RectOutline(g.cx - dx, g.cy - dy, g.cx + dx, g.cy + dy, Shade(S, p, k, n));
    }
}

template <TseShading S>
void RectInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    Invert(S, &RectOutEffect<S>, mask, w, h, p);
}

template <TseShading S>
void CircleOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    // The hard form ends at radius D / 2, the distance from the centre to a corner. The smooth
    // form goes on to 0.9 S to carry its soft edge outside.
    const int n = S == TseShading::Smooth ? MulDiv(Round(0.9 * g.S), p, 100) : MulDiv(g.D, p, 100) / 2;
    for (int k = 0; k <= n; ++k) c.Circle(g.cx, g.cy, k, Shade(S, p, k, n));
}

template <TseShading S>
void CircleInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    if constexpr (S == TseShading::Smooth) {
        // Only the smooth form needs inverting; the others draw their rings directly, from the
        // outside inwards.
        Invert(S, &CircleOutEffect<S>, mask, w, h, p);
    } else {
        TseMaskCanvas c(mask, w, h);
        const Geometry g(w, h);
        const int f = g.D / 2;
        const int d = MulDiv(g.D, p, 100);
        // For D 100 and p 40 the radii are 30..50; at p 100 they start from 0 and fill the
        // picture.
        for (int r = f - d / 2; r <= f; ++r) c.Circle(g.cx, g.cy, r, Shade(S, p, 0, 0));
    }
}

template <TseShading S>
void CircleCornerEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    const int n = S == TseShading::Smooth ? MulDiv(Round(1.5 * g.S), p, 100) : MulDiv(g.D, p, 100);
    // The centre is the bottom-left pixel, so the radius has to grow to the full diagonal instead
    // of half of it.
    for (int k = 0; k <= n; ++k) c.Circle(0, h - 1, k, Shade(S, p, k, n));
}

template <TseShading S>
void DiamondOutEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const Geometry g(w, h);
    // A rhombus touches the picture's corners when k equals the longer side, hence the hard limit.
    // The smooth limit is 1.25 times that.
    const int n = S == TseShading::Smooth ? MulDiv(p, Round(2.5 * g.E), 100) / 2 : MulDiv(p, std::max(w, h), 100);
    for (int k = 0; k <= n; ++k) Rhombus(c, g, Round(k * g.ax), Round(k * g.ay), Shade(S, p, k, n));
}

template <TseShading S>
void DiamondInEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    Invert(S, &DiamondOutEffect<S>, mask, w, h, p);
}

template <TseShading S>
void RotateEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    TseMaskCanvas c(mask, w, h);
    const bool smooth = S == TseShading::Smooth;
    // The line turns about the bottom-left pixel while its far end climbs the right edge for h
    // steps and then follows the top edge to the left. Smooth counts twice as far, so that its
    // soft tail can pass the end of the sweep.
    const int n = smooth ? MulDiv(2 * (w + h), p, 100) : MulDiv(w + h, p, 100);
    for (int k = 0; k <= n; ++k) {
        const std::uint8_t v = Shade(S, p, k, n);
        if (k < h)
            c.Line(0, h - 1, w - 1, h - k, v);
        else
            c.Line(0, h - 1, smooth ? w + h - k : w + k - n, 0, v);
    }
}

// The template bodies are in this source file, so other files can only link to the instances made
// here. Each new shape needs its own line in the list below, which creates its three shadings.
#define SE_SHAPE_EFFECT(name)                                                                                          \
    template void name<TseShading::Slide>(std::uint8_t*, int, int, std::uint8_t);                                      \
    template void name<TseShading::Fade>(std::uint8_t*, int, int, std::uint8_t);                                       \
    template void name<TseShading::Smooth>(std::uint8_t*, int, int, std::uint8_t);

SE_SHAPE_EFFECT(DiagonalEffect)
SE_SHAPE_EFFECT(DiagonalInEffect)
SE_SHAPE_EFFECT(DiagonalOutEffect)
SE_SHAPE_EFFECT(DownEffect)
SE_SHAPE_EFFECT(InEffect)
SE_SHAPE_EFFECT(OutEffect)
SE_SHAPE_EFFECT(CrossOutEffect)
SE_SHAPE_EFFECT(CrossInEffect)
SE_SHAPE_EFFECT(RectOutEffect)
SE_SHAPE_EFFECT(RectInEffect)
SE_SHAPE_EFFECT(CircleOutEffect)
SE_SHAPE_EFFECT(CircleInEffect)
SE_SHAPE_EFFECT(CircleCornerEffect)
SE_SHAPE_EFFECT(DiamondOutEffect)
SE_SHAPE_EFFECT(DiamondInEffect)
SE_SHAPE_EFFECT(RotateEffect)

} // namespace skincore
