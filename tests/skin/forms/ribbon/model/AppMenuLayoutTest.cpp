/*
 * Checks the arithmetic of the application menu column and the page area beside it on plain
 * numbers, with no window. One column input feeds the item layout, the range and the scroll bar
 * test, so all three must agree on the same column height. The other tests pin the page width rule
 * and the limits on settings.
 */
#include "skin/forms/ribbon/model/AppMenuLayout.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

AppMenuColumnInput CommandCommandPagePage() {
    AppMenuColumnInput in;
    // The first flag marks a page item, the second a visible one.
    in.Items = {{false, true}, {false, true}, {true, true}, {true, true}};
    return in;
}

TEST(AppMenuLayoutTest, CommandsThenPagesInAPlainMenu) {
    const AppMenuColumnInput in = CommandCommandPagePage();
    const std::vector<cl::TRect> rects = LayOutAppMenuItems(in);
    EXPECT_EQ(rects[0], cl::Rect(8, 7, 92, 35));
    EXPECT_EQ(rects[1], cl::Rect(8, 35, 92, 63));
    EXPECT_EQ(rects[2], cl::Rect(0, 71, 100, 106));
    EXPECT_EQ(rects[3], cl::Rect(0, 114, 100, 149));
    // The last page ends at 149 and the range goes 34 further, so a height of 182 is one short.
    EXPECT_EQ(AppMenuRangeMax(in), 183);
    EXPECT_FALSE(AppMenuNeedsScrollBar(in, 400));
    EXPECT_TRUE(AppMenuNeedsScrollBar(in, 182));
}

TEST(AppMenuLayoutTest, AFirstPageItemStartsTheColumnAt30AndTheOffsetScrollsIt) {
    AppMenuColumnInput in;
    in.Items = {{false, false}, {true, true}, {false, true}};
    in.ScrollOffset = 10;
    const std::vector<cl::TRect> rects = LayOutAppMenuItems(in);
    // A hidden item still gets a slot, left empty, so rectangle and item indexes match.
    EXPECT_TRUE(rects[0].IsEmpty());
    EXPECT_EQ(rects[1], cl::Rect(0, 20, 100, 55));
    EXPECT_EQ(rects[2], cl::Rect(8, 63, 92, 91));
    // The last item is a command item: no 25 more.
    EXPECT_EQ(AppMenuRangeMax(in), 30 + 35 + 8 + 28 + 1);
}

struct PageWidthCase {
    int requested;
    int area;
    int defaultWidth;
    int width;
};

TEST(AppMenuLayoutTest, PageWidths) {
    const PageWidthCase cases[] = {
        {200, 300, 200, 200}, // the default width fits
        {200, 150, 200, 150}, // asked for more than the area
        {100, 150, 200, 150}, // a default wider than the area
        {100, 300, 0, 300}, // no default width
        {100, 60, 0, 100}, // never below 100
    };
    for (const PageWidthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << " in " << c.area << " default " << c.defaultWidth);
        EXPECT_EQ(AppMenuPageWidth(c.requested, c.area, c.defaultWidth), c.width);
    }
}

TEST(AppMenuLayoutTest, ThePageAreaLiesRightOfTheColumn) {
    EXPECT_EQ(AppMenuPageArea(500, 400, 100, 0), cl::Bounds(100, 25, 375, 350));
    // The gap of 4 moves the left edge to 124 and also costs width: 500 - 124 - 25 = 351.
    EXPECT_EQ(AppMenuPageArea(500, 400, 120, 4), cl::Bounds(124, 25, 351, 350));
}

TEST(AppMenuLayoutTest, SettingsClamps) {
    EXPECT_EQ(ClampAppMenuItemWidth(50), 100);
    EXPECT_EQ(ClampAppMenuItemWidth(140), 140);
    EXPECT_FALSE(AcceptAppButtonWidth(54, 30));
    // A width equal to the present one is refused too.
    EXPECT_FALSE(AcceptAppButtonWidth(54, 54));
    EXPECT_TRUE(AcceptAppButtonWidth(54, 35));
    EXPECT_EQ(ClampAppButtonImageIndex(-3), 0);
    EXPECT_EQ(ClampAppButtonImageIndex(2), 2);
}

} // namespace
