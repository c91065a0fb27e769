/*
 * Adds up a menu window's width and height and decides whether its lines must scroll. The glyph
 * column is settled first because the width includes it. The line-count limit is applied before
 * the work-area limit, so a menu cut by both still reports ScrollByCount.
 */
#include "skin/forms/menus/model/MenuSize.h"

#include <algorithm>
#include <numeric>

namespace skinforms {

namespace {

constexpr int kPlainGlyphWidth = 19;
constexpr int kArrowColumn = 19; // room for a submenu arrow right of the caption
// Twice MenuLevel::kScrollAreaHeight, so the two have to change together.
constexpr int kScrollAreas = 20; // the two scroll areas

int MenuWidth(const MenuSizeInput& in, int glyphWidth) noexcept {
    int widest = 0;
    for (const int width : in.TextWidths) widest = std::max(widest, width + 2);
    const int inner = widest + glyphWidth + kArrowColumn;
    // In the plain look a 100-pixel caption without images gives 102 + 19 + 19 + 10 = 150.
    if (!in.Skin) return inner + 10;
    return inner + in.Skin->TextLeft + in.Skin->TextRightGap + in.Skin->FrameWidth;
}

int MenuFrameHeight(const MenuSizeInput& in) noexcept {
    if (in.Skin) return in.Skin->FrameHeight;
    return in.TwoMenus ? 6 : 4;
}

} // namespace

MenuSizeResult MeasureMenu(const MenuSizeInput& in) noexcept {
    MenuSizeResult result;
    result.GlyphWidth = in.ImageWidth > 0 ? in.ImageWidth + 5 : kPlainGlyphWidth;
    result.Window.cx = MenuWidth(in, result.GlyphWidth);
    const int count = static_cast<int>(in.LineHeights.size());
    if (in.MaxLinesInWindow > 0 && in.MaxLinesInWindow < count) {
        // Ten of 30 lines at 20 pixels in the single plain frame give 200 + 4 + 20 = 224.
        result.Window.cy = in.NormalLineHeight * in.MaxLinesInWindow + MenuFrameHeight(in) + kScrollAreas;
        result.Scroll = true;
        result.ScrollByCount = true;
    } else {
        result.Window.cy = std::accumulate(in.LineHeights.begin(), in.LineHeights.end(), 0) + MenuFrameHeight(in);
    }
    if (result.Window.cy > in.WorkAreaHeight) {
        result.Window.cy = in.WorkAreaHeight;
        result.Scroll = true;
    }
    return result;
}

} // namespace skinforms
