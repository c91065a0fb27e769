/*
 * Checks the arithmetic behind a fill without drawing anything: numbers go in, and the returned
 * opacities, rectangles and rounding types are compared. SplitFillParts decides whether a
 * rectangle is painted in one part or two, and PartRoundingType takes that decision as its second
 * argument, with the third telling the mirror half from the main one. The remaining functions
 * stand alone and need no order of calls.
 */
#include "gdiplus/model/FillGeometry.h"

#include <gtest/gtest.h>

using namespace gdip;

namespace {

void ExpectRect(const TGPRectF& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.X, x);
    EXPECT_FLOAT_EQ(r.Y, y);
    EXPECT_FLOAT_EQ(r.Width, w);
    EXPECT_FLOAT_EQ(r.Height, h);
}

TEST(FillGeometryTest, AnOpacityArgumentOf255KeepsTheFillsOwn) {
    const TFillOpacities own{10, 20, 30, 40, 50};
    // Only exactly 255 falls back to the fill's own value: 254 replaces 20, and 0 replaces 40
    // rather than counting as unset.
    const TFillOpacities resolved = ResolveOpacities(own, {255, 254, 255, 0, 255});
    EXPECT_EQ(resolved.border, 10);
    EXPECT_EQ(resolved.main, 254);
    EXPECT_EQ(resolved.mainTo, 30);
    EXPECT_EQ(resolved.mirror, 0);
    EXPECT_EQ(resolved.mirrorTo, 50);
}

TEST(FillGeometryTest, AMirrorColourSplitsTheFillIntoOverlappingHalves) {
    const TFillParts parts = SplitFillParts(MakeRect(0, 0, 100, 11), gtVertical, true);
    ASSERT_TRUE(parts.twoParts);
    // Half of 11 is 5.5, and each part reaches one unit past that middle: the upper ends at 6.5,
    // the lower starts at 4.5, and they share 2 units.
    ExpectRect(parts.upper, 0, 0, 100, 6.5f);
    ExpectRect(parts.lower, 0, 4.5f, 100, 6.5f);
}

TEST(FillGeometryTest, HatchTextureAndNoMirrorAreOnePart) {
    struct Case {
        TGDIPGradientType type;
        bool mirror;
    } cases[] = {{gtHatch, true}, {gtTexture, true}, {gtVertical, false}, {gtRadial, false}};
    for (const Case& c : cases) {
        const TFillParts parts = SplitFillParts(MakeRect(2, 3, 50, 20), c.type, c.mirror);
        EXPECT_FALSE(parts.twoParts) << static_cast<int>(c.type);
        ExpectRect(parts.upper, 2, 3, 50, 20);
    }
}

TEST(FillGeometryTest, EachPartRoundsItsOwnCorners) {
    struct Case {
        TFillRoundingType type;
        TFillRoundingType single, main, mirror;
    } cases[] = {
        {rtBoth, rtBoth, rtTop, rtBottom}, {rtTop, rtTop, rtTop, rtNone},    {rtBottom, rtBottom, rtNone, rtBottom},
        {rtNone, rtNone, rtNone, rtNone},  {rtLeft, rtLeft, rtLeft, rtLeft}, {rtRight, rtRight, rtRight, rtRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartRoundingType(c.type, false, false), c.single) << static_cast<int>(c.type);
        EXPECT_EQ(PartRoundingType(c.type, true, false), c.main) << static_cast<int>(c.type);
        EXPECT_EQ(PartRoundingType(c.type, true, true), c.mirror) << static_cast<int>(c.type);
    }
}

TEST(FillGeometryTest, AShadowLeavesTheRectangleLessItsOffset) {
    ExpectRect(ShadowedRect(MakeRect(0, 0, 100, 20), 3), 0, 0, 97, 17);
}

TEST(FillGeometryTest, PicturesArePlacedWithinTheRectangle) {
    // The rectangle is 100 by 50 and the picture 20 by 10, so centring gives 10 + (100 - 20) / 2 =
    // 50 and 20 + (50 - 10) / 2 = 40. A custom place is taken as it is, without adding the
    // rectangle's corner, and tiling yields an empty rectangle.
    const cl::TRect q{10, 20, 110, 70};
    struct Case {
        TFillPicturePosition position;
        cl::TRect expected;
    } cases[] = {
        {ppTopLeft, {10, 20, 30, 30}},
        {ppTopCenter, {50, 20, 70, 30}},
        {ppTopRight, {90, 20, 110, 30}},
        {ppBottomLeft, {10, 60, 30, 70}},
        {ppBottomCenter, {50, 60, 70, 70}},
        {ppBottomRight, {90, 60, 110, 70}},
        {ppCenterLeft, {10, 40, 30, 50}},
        {ppCenterCenter, {50, 40, 70, 50}},
        {ppCenterRight, {90, 40, 110, 50}},
        {ppStretched, q},
        {ppTiled, {}},
        {ppCustom, {3, 4, 23, 14}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceFillPicture(c.position, 20, 10, q, 3, 4), c.expected) << static_cast<int>(c.position);
}

} // namespace
