/*
 * Checks how much room a label's shadow takes, the reverse step from label size to text rectangle,
 * and which settings are accepted.
 */
#include "skin/controls/model/labels/ShadowLabelMetrics.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(ShadowLabelMetrics, AutoSizeLeavesRoomForTheShadow) {
    struct Case {
        cl::TSize text;
        int size;
        int offset;
        cl::TSize bounds;
    };
    // The sums agree with twice the size plus the offset plus 8: for size 1 and offset 5 that is
    // 15, so 40 x 13 becomes 55 x 28. An empty text gets the same margins.
    const Case cases[] = {
        {{40, 13}, 3, 0, {54, 27}},
        {{40, 13}, 2, 0, {52, 25}},
        {{40, 13}, 1, 5, {55, 28}},
        {{0, 13}, 2, 0, {12, 25}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadowLabelMetrics::AutoSize(c.text, c.size, c.offset), c.bounds)
            << c.text.cx << "x" << c.text.cy << " size " << c.size << " offset " << c.offset;
}

TEST(ShadowLabelMetrics, TextRectStaysInsideTheLabel) {
    EXPECT_EQ(ShadowLabelMetrics::TextRect({54, 27}, 3, 0), cl::Rect(3, 3, 51, 24));
    // An offset larger than the blur would put the text left of the label.
    EXPECT_EQ(ShadowLabelMetrics::TextRect({60, 30}, 2, 5), cl::Rect(0, 0, 53, 23));
}

TEST(ShadowLabelMetrics, SettingRanges) {
    struct Case {
        int value;
        bool size;
        bool offset;
    };
    // A size is accepted from 1 to 10 and an offset from 0 to 100, both ends included.
    const Case cases[] = {
        {-1, false, false}, {0, false, true},   {1, true, true},     {10, true, true},
        {11, false, true},  {100, false, true}, {101, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShadowLabelMetrics::AcceptsShadowSize(c.value), c.size) << c.value;
        EXPECT_EQ(ShadowLabelMetrics::AcceptsShadowOffset(c.value), c.offset) << c.value;
    }
}
