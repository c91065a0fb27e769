// The filled part of a skinned progress bar: the fraction of the range, the
// progress area carried to the bar's size, and the fill per direction.
#include "skin/adapter/model/bars/ProgressFill.h"

#include <gtest/gtest.h>

using skinadapter::ProgressAreaForBar;
using skinadapter::ProgressFilledRect;
using skinadapter::ProgressFraction;

// Checks the arithmetic behind a progress bar's fill: position to fraction, the picture's progress
// area to the bar's size, and fraction to filled rectangle. A last test covers which part of a
// fill strip is stretched. The functions are called separately with fixed numbers, so a failure
// points at one step.
TEST(ProgressFillTest, FractionOfTheRange) {
    struct Case {
        const char* name;
        int position, minimum, maximum;
        double expected;
    };
    // The fraction is measured from the minimum: -15 in -20..0 is 5 of 20, so 0.25. The empty
    // range 5..5 has no length to divide by and gives 0.
    const Case cases[]{
        {"half", 50, 0, 100, 0.5},
        {"negative range", -15, -20, 0, 0.25},
        {"at the maximum", 7, 3, 7, 1.0},
        {"empty range draws the background only", 5, 5, 5, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ProgressFraction(c.position, c.minimum, c.maximum), c.expected) << c.name;
}

// The right and bottom margins are carried over, not scaled: 100 - 97 = 3 gives 200 - 3 = 197, and
// 20 - 17 = 3 gives 30 - 3 = 27.
TEST(ProgressFillTest, AreaKeepsItsDistanceToTheBarsEdges) {
    // The element's 100 x 20 picture has its progress area 3 pixels in.
    EXPECT_EQ(ProgressAreaForBar(cl::Rect(3, 3, 97, 17), {100, 20}, {200, 30}), cl::Rect(3, 3, 197, 27));
}

TEST(ProgressFillTest, FilledPartPerDirection) {
    struct Case {
        const char* name;
        double fraction;
        bool vertical;
        cl::TRect expected;
    };
    const cl::TRect horizontal = cl::Rect(3, 3, 97, 17);
    const cl::TRect vertical = cl::Rect(3, 3, 17, 97);
    // Both areas are 94 pixels long. Half is 47, so the fill ends at 3 + 47 = 50; a quarter is
    // 23.5, cut to 23, and a vertical fill grows upwards, so its top is 97 - 23 = 74.
    const Case cases[]{
        {"horizontal half from the left", 0.5, false, cl::Rect(3, 3, 50, 17)},
        {"horizontal empty", 0.0, false, cl::Rect(3, 3, 3, 17)},
        {"vertical quarter from the bottom, truncated", 0.25, true, cl::Rect(3, 74, 17, 97)},
        {"vertical full", 1.0, true, vertical},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressFilledRect(c.vertical ? vertical : horizontal, c.fraction, c.vertical), c.expected) << c.name;
    EXPECT_TRUE(ProgressFilledRect(horizontal, 0.0, false).IsEmpty());
}

TEST(ProgressFillTest, StripStretchPartKeepsTheOffsetsOrFallsBackToTheMiddleThird) {
    struct Case {
        const char* name;
        cl::TSize picture, strip;
        bool vertical;
        int begin, end;
        cl::TRect expected;
    };
    // Along the bar the stretch part runs from begin to the strip's length less end: 5 to 90 - 6 =
    // 84. Across it is the middle third, 4 to 8 of 12. In a 9-pixel strip the offsets would cross
    // (5 and 9 - 6 = 3), so the middle third 3 to 6 is used along the bar too.
    const Case cases[]{
        {"horizontal offsets fixed, a third across", {30, 12}, {90, 12}, false, 5, 6, cl::Rect(5, 4, 84, 8)},
        {"vertical offsets fixed, a third across", {12, 30}, {12, 90}, true, 5, 6, cl::Rect(4, 5, 8, 84)},
        {"short fill: offsets meet, the middle third stretches", {30, 12}, {9, 12}, false, 5, 6, cl::Rect(3, 4, 6, 8)},
        {"short vertical fill", {12, 30}, {12, 9}, true, 5, 6, cl::Rect(4, 3, 8, 6)},
        {"two pixels along the bar: nothing", {30, 12}, {2, 12}, false, 5, 6, cl::TRect{}},
    };
    for (const Case& c : cases) {
        const cl::TRect got = skinadapter::ProgressStripStretchPart(c.picture, c.strip, c.vertical, c.begin, c.end);
        // For a strip too short to stretch, emptiness is what counts; the coordinates of the empty
        // rectangle are left open.
        if (c.expected.IsEmpty())
            EXPECT_TRUE(got.IsEmpty()) << c.name;
        else
            EXPECT_EQ(got, c.expected) << c.name;
    }
}
