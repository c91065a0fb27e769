/*
 * Feeds MeasureMenu the same three lines under varying images, skin frame, line limit and work
 * area, and compares the window size, glyph column and scroll flags. The plain row is the base
 * from which the others differ.
 */
#include "skin/forms/menus/model/MenuSize.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

struct SizeCase {
    const char* what;
    int imageWidth;
    bool skinned;
    int maxLines;
    bool twoMenus;
    int workAreaHeight;
    int width;
    int height;
    int glyphWidth;
    bool scroll;
    bool scrollByCount;
};

// Captions 40 and 60 wide; lines of 20, a separator of 4 and 20.
const SizeCase kSizeCases[] = {
    {"plain", 0, false, 0, false, 600, 110, 48, 19, false, false},
    {"plain with images", 16, false, 0, false, 600, 112, 48, 21, false, false},
    {"two menus in one window", 0, false, 0, true, 600, 110, 50, 19, false, false},
    {"skinned frame", 0, true, 0, false, 600, 118, 52, 19, false, false},
    {"more lines than the maximum", 0, false, 2, false, 600, 110, 64, 19, true, true},
    {"skinned, more lines than the maximum", 0, true, 2, false, 600, 118, 68, 19, true, true},
    {"no more lines than the maximum", 0, false, 3, false, 600, 110, 48, 19, false, false},
    {"taller than the work area", 0, false, 0, false, 30, 110, 30, 19, true, false},
};

TEST(MenuSizeTest, WidthHeightAndScrolling) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.what);
        MenuSizeInput in;
        in.TextWidths = {40, 0, 60};
        // The widest caption, 60, sets the width; the separator has none. The line heights add up
        // to 44, and the plain window adds 4 for 48.
        in.LineHeights = {20, 4, 20};
        in.NormalLineHeight = 20;
        in.ImageWidth = c.imageWidth;
        if (c.skinned) in.Skin = MenuSkinFrame{5, 7, 6, 8};
        // Over the limit, the height counts lines of the normal height, not the real ones: 2 * 20,
        // the frame's 4 and 20 more make 64. A limit equal to the line count doesn't scroll.
        in.MaxLinesInWindow = c.maxLines;
        in.TwoMenus = c.twoMenus;
        // At 30 the 48 high window is cut to the work area and scrolls, but not by count.
        in.WorkAreaHeight = c.workAreaHeight;
        const MenuSizeResult r = MeasureMenu(in);
        EXPECT_EQ(r.Window.cx, c.width);
        EXPECT_EQ(r.Window.cy, c.height);
        EXPECT_EQ(r.GlyphWidth, c.glyphWidth);
        EXPECT_EQ(r.Scroll, c.scroll);
        EXPECT_EQ(r.ScrollByCount, c.scrollByCount);
    }
}

} // namespace
