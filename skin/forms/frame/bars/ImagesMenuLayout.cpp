/*
 * Places the items of an images menu on a grid and finds the item an arrow key leads to. Layout
 * yields one rectangle per item, in item order, and the moves depend on that: Up and Down look up
 * an item's rectangle by its index, so both lists must come from the same items. Left and Right
 * follow the item order alone and wrap at the ends.
 */
#include "skin/forms/frame/bars/ImagesMenuLayout.h"

namespace skinframe {

namespace {

using ImagesMenuKind = ImagesMenuItemKind;

bool IsHeader(const std::vector<ImagesMenuKind>& items, int i) {
    return items[static_cast<std::size_t>(i)] == ImagesMenuKind::Header;
}

int FirstChoosable(const std::vector<ImagesMenuKind>& items) {
    return items.size() > 1 && IsHeader(items, 0) ? 1 : 0;
}

// With image, header, image, a move from 0 skips the header and gives 2, and from 2 it wraps to 0.
int FindRight(const std::vector<ImagesMenuKind>& items, int current) {
    const int n = static_cast<int>(items.size());
    if (current < 0 || current == n - 1) return FirstChoosable(items);
    for (int i = current + 1; i < n; ++i)
        if (!IsHeader(items, i)) return i;
    return current;
}

int FindLeft(const std::vector<ImagesMenuKind>& items, int current) {
    const int n = static_cast<int>(items.size());
    // A header in first place cannot be chosen, so item 1 behind it counts as the start and wraps
    // to the end too.
    if (current < 0 || current == 0 || (current == 1 && n >= 2 && IsHeader(items, 0))) return n - 1;
    for (int i = current - 1; i >= 0; --i)
        if (!IsHeader(items, i)) return i;
    return current;
}

// A later (or earlier) item on another row: a button row, or a cell in the
// same column.
bool InSameColumn(const std::vector<ImagesMenuKind>& items, const std::vector<cl::TRect>& rects, int i, int current) {
    // A button spans the grid and so can be reached from any column. Its own left edge is the
    // grid's, so from a button only other buttons and cells of the first column match.
    return items[static_cast<std::size_t>(i)] == ImagesMenuKind::Button ||
           rects[static_cast<std::size_t>(i)].Left == rects[static_cast<std::size_t>(current)].Left;
}

int FindDown(const std::vector<ImagesMenuKind>& items, const std::vector<cl::TRect>& rects, int current) {
    if (current < 0) return FindRight(items, current);
    const int n = static_cast<int>(items.size());
    for (int i = current + 1; i < n; ++i)
        if (!IsHeader(items, i) &&
            rects[static_cast<std::size_t>(i)].Top > rects[static_cast<std::size_t>(current)].Top &&
            InSameColumn(items, rects, i, current))
            return i;
    return current;
}

int FindUp(const std::vector<ImagesMenuKind>& items, const std::vector<cl::TRect>& rects, int current) {
    if (current < 0) return static_cast<int>(items.size()) - 1;
    for (int i = current - 1; i >= 0; --i)
        if (!IsHeader(items, i) &&
            rects[static_cast<std::size_t>(i)].Top < rects[static_cast<std::size_t>(current)].Top &&
            InSameColumn(items, rects, i, current))
            return i;
    return current;
}

} // namespace

std::vector<cl::TRect> LayOutImagesMenu(const std::vector<ImagesMenuItemKind>& items,
                                        const ImagesMenuLayoutParams& params) {
    const int cellWidth = params.Image.cx + 10;
    const int cellHeight = params.Image.cy + 10;
    const int x0 = params.Origin.X;
    const int right = x0 + cellWidth * params.Columns;
    int x = x0;
    int y = params.Origin.Y;
    std::vector<cl::TRect> rects;
    rects.reserve(items.size());
    for (const ImagesMenuKind kind : items) {
        if (kind == ImagesMenuKind::Image) {
            rects.push_back(cl::Rect(x, y, x + cellWidth, y + cellHeight));
            x += cellWidth;
            // Wraps when another cell would not fit. With images 16 wide, 3 columns and x0 at 5,
            // cells are 26 wide and right is 83: after two cells x is 57 and the third still fits,
            // after three x is 83 and the row ends.
            if (x + cellWidth > right) {
                y += cellHeight + 1;
                x = x0;
            }
            continue;
        }
        // A full-width row closes a started row of cells.
        if (x != x0) y += cellHeight + 1;
        const int height = kind == ImagesMenuKind::Header && params.LabelHeight > 0 ? params.LabelHeight : cellHeight;
        rects.push_back(cl::Rect(x0, y, right, y + height));
        y += height + 1;
        x = x0;
    }
    return rects;
}

cl::TSize ImagesMenuGridSize(const std::vector<cl::TRect>& rects, const ImagesMenuLayoutParams& params) noexcept {
    if (rects.empty()) return {0, 0};
    return {(params.Image.cx + 10) * params.Columns, rects.back().Bottom - rects.front().Top};
}

int MoveInImagesMenu(const std::vector<ImagesMenuItemKind>& items, const std::vector<cl::TRect>& rects, int current,
                     ImagesMenuMove move) noexcept {
    // Without items the searches below would still answer with index 0 or -1.
    if (items.empty()) return current;
    switch (move) {
    case ImagesMenuMove::Right:
        return FindRight(items, current);
    case ImagesMenuMove::Left:
        return FindLeft(items, current);
    case ImagesMenuMove::Down:
        return FindDown(items, rects, current);
    case ImagesMenuMove::Up:
        return FindUp(items, rects, current);
    }
    return current;
}

} // namespace skinframe
