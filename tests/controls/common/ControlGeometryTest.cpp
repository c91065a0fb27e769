/*
 * Checks two pure placement calculations with numbers worked out by hand. One puts a label beside
 * or inside the control it belongs to, the other finds where the first dot of a centred grip row
 * starts.
 */
#include "controls/common/ControlGeometry.h"

#include <gtest/gtest.h>

using namespace nx;

TEST(ControlGeometry, LabelBesideItsAssociate) {
    // Associate at (100, 50), 200 x 20; label 40 x 13; margins 0 and 2.
    const cl::TRect associate = cl::Rect(100, 50, 300, 70);
    struct Case {
        THorizontalPosition h;
        TVerticalPosition v;
        bool inner;
        cl::TPoint expected;
    };
    // Right and top inside gives 300 - 40 = 260 and 50 + 2 = 52; left and top outside gives 100 -
    // 40 = 60 and 50 - 13 - 2 = 35. The middle row's 56 fits 50 + 10 - 6 + 2, with half of 13 cut
    // to 6.
    const Case cases[] = {
        {hpRight, vpTop, true, {260, 52}},     {hpRight, vpTop, false, {300, 35}},
        {hpLeft, vpTop, true, {100, 52}},      {hpLeft, vpTop, false, {60, 35}},
        {hpCenter, vpMiddle, true, {180, 56}}, {hpCenter, vpMiddle, false, {180, 56}},
        {hpLeft, vpBottom, true, {100, 59}}, // the vertical margin is added inside too
        {hpLeft, vpBottom, false, {60, 72}},
    };
    for (const Case& c : cases) {
        TLabelPlacement p;
        p.Horizontal = c.h;
        p.Vertical = c.v;
        p.InnerHorizontal = c.inner;
        p.InnerVertical = c.inner;
        p.MarginHorizontal = 0;
        p.MarginVertical = 2;
        const cl::TPoint at = LabelPosition(associate, {40, 13}, p);
        EXPECT_EQ(at.X, c.expected.X) << static_cast<int>(c.h) << "/" << static_cast<int>(c.v) << "/" << c.inner;
        EXPECT_EQ(at.Y, c.expected.Y) << static_cast<int>(c.h) << "/" << static_cast<int>(c.v) << "/" << c.inner;
    }
}

TEST(ControlGeometry, GripDotsCentred) {
    struct Case {
        cl::TRect rect;
        int count;
        bool vertical;
        cl::TPoint expected;
    };
    // Along the row the results fit centre - 2 * count + 1: for 30 pixels and 3 dots, 15 - 6 + 1 =
    // 10. Across it they fit a dot 3 pixels wide: (9 - 3) / 2 = 3.
    const Case cases[] = {
        {cl::Rect(0, 0, 30, 9), 3, false, {10, 3}},
        {cl::Rect(0, 0, 5, 100), 5, true, {1, 41}},
        {cl::Rect(10, 20, 110, 25), 5, false, {51, 21}},
        {cl::Rect(0, 0, 9, 30), 3, true, {3, 10}},
    };
    for (const Case& c : cases) {
        const cl::TPoint at = GripDotsOrigin(c.rect, c.count, c.vertical);
        EXPECT_EQ(at.X, c.expected.X);
        EXPECT_EQ(at.Y, c.expected.Y);
    }
}
