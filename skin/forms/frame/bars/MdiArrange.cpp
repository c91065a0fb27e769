/*
 * Works out where a set of child windows goes inside an area, either tiled or cascaded. Each
 * function returns one rectangle per child in the order given and moves no window itself. Both
 * tilings start from the whole square root of the count and recompute the cell height at each new
 * column, so that uneven counts still fill the area.
 */
#include "skin/forms/frame/bars/MdiArrange.h"

#include <algorithm>
#include <cmath>

namespace skinframe {

namespace {

int WholeSquareRoot(int count) {
    return std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
}

int RowsFor(int remaining, int columns) {
    const int rows = remaining / columns + (remaining % columns != 0 ? 1 : 0);
    return std::max(rows, 1);
}

} // namespace

// Fills columns upward from the bottom right corner, last child first. Five children in 900 by 600
// give 2 columns 450 wide: three of height 200 on the right, then two of height 300 on the left.
std::vector<cl::TRect> TileHorizontal(int count, cl::TSize area) {
    std::vector<cl::TRect> cells(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0) return cells;
    int columns = WholeSquareRoot(count);
    const int w = area.cx / columns;
    int h = area.cy / RowsFor(count, columns);
    int x = area.cx;
    int y = area.cy;
    for (int i = count - 1; i >= 0; --i) {
        cells[static_cast<std::size_t>(i)] = cl::Bounds(std::max(x - w, 0), std::max(y - h, 0), w, h);
        y -= h;
        if (y - h < 0 && i > 0) {
            x -= w;
            columns = std::max(columns - 1, 1);
            h = std::max(area.cy / RowsFor(i, columns), 1);
            y = area.cy;
        }
    }
    return cells;
}

std::vector<cl::TRect> TileVertical(int count, cl::TSize area) {
    std::vector<cl::TRect> cells(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0) return cells;
    const int rows = WholeSquareRoot(count);
    int columns = std::max(count / rows, 1);
    const int w = area.cx / columns;
    int h = area.cy / rows;
    int x = 0;
    int y = 0;
    for (int i = 0; i < count; ++i) {
        cells[static_cast<std::size_t>(i)] = cl::Bounds(x, y, w, h);
        // Moves down only if another full cell fits below. Five children in 900 by 600 give two of
        // height 300 on the left, then three of height 200.
        if (y + 2 * h <= area.cy) {
            y += h;
            continue;
        }
        columns = std::max(columns - 1, 1);
        const int remaining = count - i - 1;
        h = area.cy / std::max(remaining / columns, 1);
        y = 0;
        x += w;
    }
    return cells;
}

std::vector<cl::TRect> Cascade(const std::vector<CascadeChild>& children, const CascadeParams& params) {
    std::vector<cl::TRect> places(children.size());
    const int count = static_cast<int>(children.size());
    if (count == 0) return places;
    const int width = params.Area.cx;
    const int height = params.Area.cy;
    // A skin whose client area starts at its top edge gives a step of 0.
    const int step = std::max(params.Step, 1);
    const int margin = static_cast<int>(std::nearbyint(0.8 * width));
    const int steps = (width - margin) / step;
    // With width 1000 and step 20 there is room for 10 steps: 4 children shrink by 60, 12 by 200.
    const int shrink = count < steps ? step * (count - 1) : step * steps;
    const cl::TSize size{std::max(width - shrink, params.MinSize.cx), std::max(height - shrink, params.MinSize.cy)};
    int p = 0;
    for (int i = count - 1; i >= 0; --i) {
        const CascadeChild& child = children[static_cast<std::size_t>(i)];
        const cl::TSize own = child.FixedSize ? child.Size : size;
        // Starts again at the corner once a child would stick out; in that example the twelfth, at
        // 220 and 800 wide, does.
        if (p + own.cx > width || p + own.cy > height) p = 0;
        places[static_cast<std::size_t>(i)] = cl::Bounds(p, p, own.cx, own.cy);
        p += step;
    }
    return places;
}

} // namespace skinframe
