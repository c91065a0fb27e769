// The page frame and the tab strip of a skinned tab control for each side the
// tabs can be on, around the same page area.
#include "skin/adapter/model/faces/TabPageFrame.h"

#include <gtest/gtest.h>

using skinadapter::TabPageFrameRect;
using skinadapter::TabSide;
using skinadapter::TabStripRect;

TEST(TabPageFrameTest, FrameAndStripPerTabSide) {
    struct Case {
        const char* name;
        TabSide side;
        cl::TRect page;
        cl::TRect frame;
        cl::TRect strip;
    };
    // A 200 x 150 control; the page area leaves 24 pixels on the tabs' side.
    const Case cases[]{
        {"top", TabSide::Top, cl::Rect(4, 24, 196, 146), cl::Rect(0, 20, 200, 150), cl::Rect(0, 0, 200, 24)},
        {"bottom", TabSide::Bottom, cl::Rect(4, 4, 196, 126), cl::Rect(0, 0, 200, 128), cl::Rect(0, 126, 200, 150)},
        {"left", TabSide::Left, cl::Rect(24, 4, 196, 146), cl::Rect(22, 0, 200, 150), cl::Rect(0, 0, 24, 150)},
        {"right", TabSide::Right, cl::Rect(4, 4, 176, 146), cl::Rect(0, 0, 178, 150), cl::Rect(176, 0, 200, 150)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TabPageFrameRect(c.side, c.page, {200, 150}), c.frame) << c.name;
        EXPECT_EQ(TabStripRect(c.side, c.page, {200, 150}), c.strip) << c.name;
    }
}
