/*
 * Checks how a progress bar's outer rectangle is turned into the places of its parts. The numbers
 * build on each other: the bar less its border gives the inside, the inside scaled by the position
 * gives the filled part, and both of these decide where the value text goes and which font it
 * takes. The tests share one bar of 378 by 15 with borders one pixel wide, so an expected value
 * can be followed from one test to the next.
 */
#include "gdiplus/model/ProgressGeometry.h"

#include <gtest/gtest.h>

using namespace gdip;

namespace {

const cl::TRect kBar{0, 0, 378, 15};
const TProgressBorder kSilver{true, 1};
const TProgressBorder kLightBlue{true, 1};

TEST(ProgressGeometryTest, TheProgramsBarHasItsInsideWithinTheSilverFrame) {
    const TGPRectF inside = InsideRectF(kBar, kSilver);
    EXPECT_FLOAT_EQ(inside.X, 1);
    EXPECT_FLOAT_EQ(inside.Y, 1);
    EXPECT_FLOAT_EQ(inside.Width, 375);
    EXPECT_FLOAT_EQ(inside.Height, 12);
}

TEST(ProgressGeometryTest, WiderBordersShrinkTheInsideByHalfTheirWidth) {
    struct Case {
        TProgressBorder border;
        int shrink;
    } cases[] = {{{true, 1}, 1}, {{true, 2}, 1}, {{true, 3}, 2}, {{true, 4}, 2}, {{true, 5}, 3}, {{false, 3}, 0}};
    // The shrink is half the width rounded up, so 3 gives 2 and 5 gives 3, while a border that is
    // not visible takes nothing whatever its width. The far edges count from 377 and 14, one less
    // than the bar's size.
    for (const Case& c : cases) {
        const cl::TRect inside = InsideRect(kBar, c.border);
        EXPECT_EQ(inside, (cl::TRect{c.shrink, c.shrink, 377 - c.shrink, 14 - c.shrink})) << c.border.width;
    }
}

TEST(ProgressGeometryTest, TheFilledPartGrowsWithThePositionUpToItsFullWidth) {
    struct Case {
        double pos;
        float width;
    } cases[] = {{0, 0}, {10, 37.4f}, {37, 138.38f}, {100, 374}, {150, 374}};
    // The fill's own border takes half a pixel on each side of the 375 wide inside, which leaves
    // 374 at most: position 10 gives 37.4, and 150 is held at 374.
    for (const Case& c : cases) {
        const TGPRectF p = ProgressRectangle(kBar, kSilver, kLightBlue, 0, 100, c.pos);
        EXPECT_FLOAT_EQ(p.X, 1.5f);
        EXPECT_FLOAT_EQ(p.Y, 1.5f);
        EXPECT_NEAR(p.Width, c.width, 1e-3) << c.pos;
        EXPECT_FLOAT_EQ(p.Height, 11);
    }
    // Without a border on the fill the half pixels are not taken off, and the full 375 remains.
    EXPECT_FLOAT_EQ(ProgressRectangle(kBar, kSilver, {}, 0, 100, 100).Width, 375);
    // A range of no length must give an empty part instead of a division by zero.
    EXPECT_FLOAT_EQ(ProgressRectangle(kBar, kSilver, kLightBlue, 50, 50, 50).Width, 0);
}

TEST(ProgressGeometryTest, TheBackgroundCoversTheBorderOrReachesBeyondWithoutOne) {
    const TGPRectF framed = BackgroundRectangle(kBar, true);
    EXPECT_FLOAT_EQ(framed.Width, 377);
    const TGPRectF open = BackgroundRectangle(kBar, false);
    EXPECT_FLOAT_EQ(open.X, -1);
    EXPECT_FLOAT_EQ(open.Width, 379);
}

TEST(ProgressGeometryTest, TheValueIsAClampedPercentageOrThePositionItself) {
    EXPECT_DOUBLE_EQ(ValueNumber(vtPercentage, 0, 200, 50), 25);
    EXPECT_DOUBLE_EQ(ValueNumber(vtPercentage, 0, 100, 150), 100);
    // A percentage of an empty range cannot be computed, so the maximum is returned, here 50.
    EXPECT_DOUBLE_EQ(ValueNumber(vtPercentage, 50, 50, 50), 50);
    EXPECT_DOUBLE_EQ(ValueNumber(vtAbsolute, 10, 20, 5), 10);
    EXPECT_DOUBLE_EQ(ValueNumber(vtAbsolute, 10, 20, 12.5), 12.5);
}

TEST(ProgressGeometryTest, TheTextTakesTheProgressFontOnceTheFillPassesItsMiddle) {
    const TGPRectF inside = InsideRectF(kBar, kSilver);
    const float tw = 30, th = 10;
    const TGPRectF at10 = ProgressRectangle(kBar, kSilver, kLightBlue, 0, 100, 10);
    // The text starts at (375 - 30) / 2 = 172.5, which puts its middle at 187.5. At position 10
    // the fill is only 37.4 wide and falls short of it; at 100 it is 374 wide and passes it.
    const TValueTextPlace centred = PlaceValueText(vpCenter, kBar, inside, at10, tw, th, 0, 0);
    EXPECT_FLOAT_EQ(centred.origin.X, 172.5f);
    EXPECT_FLOAT_EQ(centred.origin.Y, 1);
    EXPECT_FALSE(centred.progressFont);
    const TGPRectF at100 = ProgressRectangle(kBar, kSilver, kLightBlue, 0, 100, 100);
    EXPECT_TRUE(PlaceValueText(vpCenter, kBar, inside, at100, tw, th, 0, 0).progressFont);
}

TEST(ProgressGeometryTest, EveryValuePositionHasItsPlace) {
    const TGPRectF inside = InsideRectF(kBar, kSilver);
    const TGPRectF part = ProgressRectangle(kBar, kSilver, kLightBlue, 0, 100, 50);
    // At position 50 the fill is 187 wide. The places tied to the progress are worked out from
    // that width, starting at the inside's left edge of 1.
    struct Case {
        TGDIPProgressValuePosition position;
        float x, y;
    } cases[] = {
        {vpProgressCenter, 1 + (187 - 30) / 2.0f, 1},
        {vpProgressRight, 1 + 187 - 30, 1},
        {vpCenter, 172.5f, 1},
        {vpLeft, 1, 1},
        {vpRight, 345, 1},
        {vpCustom, 7, 2},
    };
    for (const Case& c : cases) {
        const TValueTextPlace place = PlaceValueText(c.position, kBar, inside, part, 30, 10, 7, 2);
        EXPECT_FLOAT_EQ(place.origin.X, c.x) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(place.origin.Y, c.y) << static_cast<int>(c.position);
    }
    // At position 2 the fill is 7.48 wide, narrower than the text of 30. Centring would start at a
    // negative x, so the text is held at the left edge.
    const TGPRectF narrow = ProgressRectangle(kBar, kSilver, kLightBlue, 0, 100, 2);
    EXPECT_FLOAT_EQ(PlaceValueText(vpProgressCenter, kBar, inside, narrow, 30, 10, 0, 0).origin.X, 1);
}

} // namespace
