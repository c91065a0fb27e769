// The hover frames in a skin picture: stacked under one another when the
// strip is taller than the item, else side by side.
#include "skin/forms/menus/model/AnimationFrames.h"

#include <gtest/gtest.h>

using skinforms::AnimationFrameRect;

TEST(AnimationFrames, StackedWhenTallerSideBySideOtherwise) {
    struct Case {
        const char* what;
        cl::TRect strip;
        int count;
        int itemHeight;
        int frame;
        cl::TRect expected;
    };
    const Case cases[] = {
        {"stacked, first", cl::Rect(0, 40, 60, 100), 3, 20, 1, cl::Rect(0, 40, 60, 60)},
        {"stacked, last", cl::Rect(0, 40, 60, 100), 3, 20, 3, cl::Rect(0, 80, 60, 100)},
        {"side by side, second", cl::Rect(10, 0, 130, 20), 4, 20, 2, cl::Rect(40, 0, 70, 20)},
        {"as high as the item: side by side", cl::Rect(0, 0, 40, 20), 2, 20, 2, cl::Rect(20, 0, 40, 20)},
        {"no frame count: the whole strip", cl::Rect(0, 0, 40, 20), 0, 20, 1, cl::Rect(0, 0, 40, 20)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimationFrameRect(c.strip, c.count, c.itemHeight, c.frame), c.expected) << c.what;
}
