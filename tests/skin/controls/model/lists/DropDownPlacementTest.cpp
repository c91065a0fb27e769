/*
 * Checks where a combo box's list opens and how large it is. The list goes below the box while its
 * bottom fits the work area and otherwise above it.
 */
#include "skin/controls/model/lists/DropDownPlacement.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(DropDownPlacement, BelowOrAbove) {
    struct Case {
        const char* name;
        int workAreaBottom;
        cl::TPoint origin; // of a list 200 high under a box at (50, 600, 170, 620)
    };
    // Below, the list ends at 620 + 200 = 820, which may equal the work area's bottom. At 819 it
    // moves up, to 600 - 200 = 400.
    const Case cases[] = {
        {"room below", 1000, {50, 620}},
        {"just room below", 820, {50, 620}},
        {"one pixel short: above, its bottom at the box's top", 819, {50, 400}},
        {"near the bottom of the screen", 700, {50, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceDropDown(cl::Rect(50, 600, 170, 620), 200, c.workAreaBottom), c.origin) << c.name;
}

TEST(DropDownPlacement, WidthAndRows) {
    struct Case {
        const char* name;
        int listWidth, itemCount, dropDownCount;
        int width, rows;
    };
    // A list width of 0 means the box's 120. Rows are the smaller of the item count and the
    // drop-down count.
    const Case cases[] = {
        {"the box's width", 0, 5, 8, 120, 5},
        {"its own width", 200, 5, 8, 200, 5},
        {"eleven items in eleven rows", 0, 11, 11, 120, 11},
        {"twelve items in eleven rows", 0, 12, 11, 120, 11},
    };
    for (const Case& c : cases) {
        const DropDownSize size = SizeDropDown(120, c.listWidth, c.itemCount, c.dropDownCount);
        EXPECT_EQ(size.Width, c.width) << c.name;
        EXPECT_EQ(size.Rows, c.rows) << c.name;
    }
}
