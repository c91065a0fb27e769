/*
 * Draws shapes into a borrowed byte mask. Circles, lines and outlines all end in Plot, which alone
 * checks the bounds, so shapes may lie partly or wholly outside.
 */
#include "skin/core/transitions/TseMaskCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace skincore {

void TseMaskCanvas::Plot(int x, int y, std::uint8_t value) noexcept {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) mask_[x + y * width_] = value;
}

void TseMaskCanvas::Line(int x1, int y1, int x2, int y2, std::uint8_t value) noexcept {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int m = std::max(dx, dy);
    const int stepX = x2 - x1 >= 1 ? 1 : -1;
    const int stepY = y2 - y1 >= 1 ? 1 : -1;
    int x = x1;
    int y = y1;
    Plot(x, y, value);
    int ex = 0;
    int ey = 0;
    // The first pass only loads the error sums, hence m + 1 passes. From (0,0) to (4,2) the points
    // are (0,0), (1,0), (2,1), (3,1) and (4,2); equal ends plot one point.
    for (int i = 0; i <= m; ++i) {
        bool moved = false;
        ex += dx;
        if (ex > m) {
            ex -= m;
            x += stepX;
            moved = true;
        }
        ey += dy;
        if (ey > m) {
            ey -= m;
            y += stepY;
            moved = true;
        }
        if (moved) Plot(x, y, value);
    }
}

// Mirrors one point into all eight octants, each plotted two cells wide to close gaps between
// neighbouring radii.
void TseMaskCanvas::CirclePoints(int cx, int cy, int x, int y, std::uint8_t value) noexcept {
    for (int k = x; k <= x + 1; ++k) {
        Plot(cx + k, cy + y, value);
        Plot(cx - k, cy + y, value);
        Plot(cx + k, cy - y, value);
        Plot(cx - k, cy - y, value);
    }
    for (int k = y; k <= y + 1; ++k) {
        Plot(cx + k, cy + x, value);
        Plot(cx - k, cy + x, value);
        Plot(cx + k, cy - x, value);
        Plot(cx - k, cy - x, value);
    }
}

void TseMaskCanvas::Circle(int cx, int cy, int radius, std::uint8_t value) noexcept {
    int x = 0;
    int y = radius;
    int d = 3 - 2 * radius;
    while (y > x) {
        CirclePoints(cx, cy, x, y, value);
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            --y;
        }
        ++x;
    }
    // Plots the point on the diagonal, which the loop leaves out. Radius 0 draws only here, and a
    // negative radius draws nothing.
    if (x == y) CirclePoints(cx, cy, x, y, value);
}

void TseMaskCanvas::RectOutline(int left, int top, int right, int bottom, std::uint8_t value) noexcept {
    Line(left, bottom, left, top, value);
    Line(left, top, right, top, value);
    Line(right, top, right, bottom, value);
    Line(left, bottom, right, bottom, value);
}

} // namespace skincore
