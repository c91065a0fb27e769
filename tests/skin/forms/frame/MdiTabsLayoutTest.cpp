/*
 * Tables of bar parameters go through LayOutMdiTabs, and the tests compare the resulting tab
 * rectangles, the count of hidden tabs and the right limit with worked-out values. The drop target
 * test feeds such a layout on to MdiTabDropTarget, giving both calls the same drag index and
 * distance, so the target is judged against the tabs as laid out for that drag. Tab indexes count
 * from 0, and -1 stands for no target.
 */
#include "skin/forms/frame/bars/MdiTabsLayout.h"

#include <gtest/gtest.h>

#include <vector>

using cl::Rect;
using cl::TRect;
using namespace skinframe;

TEST(MdiTabsLayout, TabsShareTheBarUpToTheDefaultWidth) {
    struct Case {
        const char* name;
        MdiTabsParams params;
        std::vector<TRect> tabs;
        int invisible;
        int rightLimit;
    };
    // The tabs start 15 pixels in. At width 300 four tabs get (300 - 15) div 4 = 71 each, and the
    // last takes the odd pixel to end at 300. With six tabs the share of 47 falls below 60, so 60
    // is used: the fourth ends at 255, a fifth would end at 315, past the limit of 285. Hidden
    // tabs keep an empty rectangle, so indexes still match.
    const Case cases[] = {
        {"wide bar: the default width",
         {4, 415, 20, 100, 0},
         {Rect(15, 0, 115, 20), Rect(115, 0, 215, 20), Rect(215, 0, 315, 20), Rect(315, 0, 415, 20)},
         0,
         415},
        {"narrower: (width - 15) div n, the last one to the right edge",
         {4, 300, 20, 100, 0},
         {Rect(15, 0, 86, 20), Rect(86, 0, 157, 20), Rect(157, 0, 228, 20), Rect(228, 0, 300, 20)},
         0,
         300},
        {"without a smallest width the tabs share a narrow bar",
         {3, 60, 20, 100, 0},
         {Rect(15, 0, 30, 20), Rect(30, 0, 45, 20), Rect(45, 0, 60, 20)},
         0,
         60},
        {"below the smallest width: the tabs that do not fit are hidden and counted",
         {6, 300, 20, 100, 60},
         {Rect(15, 0, 75, 20), Rect(75, 0, 135, 20), Rect(135, 0, 195, 20), Rect(195, 0, 255, 20), TRect{}, TRect{}},
         2,
         285},
        {"a dragged tab moves with the mouse",
         {4, 415, 20, 100, 0, 0, 150},
         {Rect(165, 0, 265, 20), Rect(115, 0, 215, 20), Rect(215, 0, 315, 20), Rect(315, 0, 415, 20)},
         0,
         415},
        {"a dragged tab stays inside the bar",
         {4, 415, 20, 100, 0, 1, -500},
         {Rect(15, 0, 115, 20), Rect(0, 0, 100, 20), Rect(215, 0, 315, 20), Rect(315, 0, 415, 20)},
         0,
         415},
        // A bar painted before its first child arrives.
        {"no tabs", {0, 300, 20, 100, 0}, {}, 0, 300},
    };
    for (const Case& c : cases) {
        const MdiTabsLayout layout = LayOutMdiTabs(c.params);
        EXPECT_EQ(layout.Tabs, c.tabs) << c.name;
        EXPECT_EQ(layout.InvisibleCount, c.invisible) << c.name;
        EXPECT_EQ(layout.RightLimit, c.rightLimit) << c.name;
    }
}

TEST(MdiTabsLayout, DropTargetOfADraggedTab) {
    struct Case {
        const char* name;
        int dragIndex;
        int distance;
        int minTabWidth;
        int target;
    };
    const Case cases[] = {
        {"right past the next tab's centre", 0, 150, 0, 1},
        {"right to the end: the last tab", 0, 1000, 0, 3},
        {"right, not yet past a centre", 0, 10, 0, -1},
        {"left past one centre", 3, -150, 0, 2},
        {"left to the start: the first tab", 3, -1000, 0, 0},
        {"hidden tabs are no targets", 0, 1000, 90, 3},
        {"no drag", 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        MdiTabsParams params{6, 415, 20, 100, c.minTabWidth, c.dragIndex, c.distance};
        // Four tabs in 415 pixels are exactly 100 wide. With a smallest width of 90 the count
        // stays six: four fit, ending at 375, and a drag far to the right must stop at index 3,
        // not at a hidden tab.
        if (c.minTabWidth == 0) params.Count = 4;
        const MdiTabsLayout layout = LayOutMdiTabs(params);
        EXPECT_EQ(MdiTabDropTarget(layout, c.dragIndex, c.distance), c.target) << c.name;
    }
}
