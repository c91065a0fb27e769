// The size of a menu window from its lines: the widest caption (with its
// shortcut) plus the glyph column and the skin's frame, and the lines'
// heights plus the frame, limited by a maximum number of lines per window and
// by the work area's height; either limit makes the items scroll.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <optional>
#include <vector>

namespace skinforms {

// What the skin's menu-item element and popup-window frame add around lines.
struct MenuSkinFrame {
    int TextLeft = 0; // the element's text rectangle's left edge
    int TextRightGap = 0; // from the text rectangle's right edge to the element's
    int FrameWidth = 0; // window picture's width less its items area's
    int FrameHeight = 0; // window picture's height less its items area's
};

struct MenuSizeInput {
    std::vector<int> TextWidths; // each line's caption (and shortcut) width, as measured
    std::vector<int> LineHeights; // each line's height, separators included
    int NormalLineHeight = 0;
    int ImageWidth = 0; // width of the menu's images, 0 without images
    std::optional<MenuSkinFrame> Skin; // absent in the plain look
    int MaxLinesInWindow = 0; // 0 for no limit
    bool TwoMenus = false; // one window listing two menus' lines (a wider plain frame)
    int WorkAreaHeight = 0;
};

struct MenuSizeResult {
    cl::TSize Window;
    int GlyphWidth = 0; // the glyph column left of the captions
    bool Scroll = false;
    bool ScrollByCount = false; // the maximum line count, not the work area, makes it scroll
};

MenuSizeResult MeasureMenu(const MenuSizeInput& in) noexcept;

} // namespace skinforms
