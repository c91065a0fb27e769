/*
 * Checks the numbers behind a tree view's connecting lines: half the size of the expand button,
 * where a node's line starts and how long it is, and the alpha of each of its pixels.
 */
#include "skin/controls/model/views/TreeLines.h"

#include <gtest/gtest.h>

using namespace skinmodel;

namespace {

TEST(TreeLines, TheButtonSizeComesFromTheImageListThenTheSkinPicture) {
    struct Case {
        const char* name;
        int listWidth, listHeight, pictureWidth, half;
    };
    const Case cases[] = {
        {"an image list, its larger side", 9, 13, 11, 6},
        {"the skin's picture", 0, 0, 11, 3},
        {"neither", 0, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TreeButtonHalfSize(c.listWidth, c.listHeight, c.pictureWidth), c.half);
    }
}

TEST(TreeLines, WithIndentNineteenAParentsLineIsSixPixelsAndALeafsEleven) {
    struct Case {
        bool hasChildren;
        int left, length;
    };
    // Row at 40, indent 19: the button's centre at 49, half size 5.
    for (const Case& c : {Case{true, 53, 6}, Case{false, 48, 11}}) {
        SCOPED_TRACE(c.hasChildren);
        const TreeLineSpan span = TreeNodeLine(40, 19, 5, c.hasChildren);
        EXPECT_EQ(span.Left, c.left);
        EXPECT_EQ(span.Length, c.length);
    }
}

TEST(TreeLines, TheLineFadesOutOverItsRightHalf) {
    // Six pixels keep three opaque, then fall by 255 / 3 = 85. Eleven keep five, then fall by 51,
    // and the odd last pixel stays at 0 instead of going negative.
    EXPECT_EQ(FadingLineAlphas(6), (std::vector<int>{255, 255, 255, 170, 85, 0}));
    EXPECT_EQ(FadingLineAlphas(11), (std::vector<int>{255, 255, 255, 255, 255, 204, 153, 102, 51, 0, 0}));
    EXPECT_EQ(FadingLineAlphas(1), std::vector<int>{255});
    EXPECT_TRUE(FadingLineAlphas(0).empty());
}

} // namespace
