/*
 * Computes with rectangles whose right and bottom edges lie outside them, which is why width is
 * simply right minus left.
 */
#include "classlib/geometry/Geometry.h"

#include <gtest/gtest.h>

using cl::TRect;

TEST(Geometry, RectangleArithmetic) {
    const TRect a = cl::Rect(0, 0, 10, 10);
    // Bounds takes a width and height: 5 + 10 = 15 and 6 + 10 = 16.
    const TRect b = cl::Bounds(5, 6, 10, 10);
    EXPECT_EQ(b, cl::Rect(5, 6, 15, 16));
    EXPECT_EQ(cl::IntersectRect(a, b), cl::Rect(5, 6, 10, 10));
    EXPECT_EQ(cl::IntersectRect(a, cl::Rect(10, 0, 20, 10)), TRect{}); // touching edges share no pixel
    EXPECT_EQ(cl::UnionRect(a, b), cl::Rect(0, 0, 15, 16));
    // An empty rectangle adds nothing; otherwise the union would stretch to the origin.
    EXPECT_EQ(cl::UnionRect(TRect{}, b), b);
    EXPECT_EQ(cl::OffsetRect(a, -2, 3), cl::Rect(-2, 3, 8, 13));
    EXPECT_EQ(cl::InflateRect(a, -1, 2), cl::Rect(1, -2, 9, 12));
}

TEST(Geometry, ContainsExcludesRightAndBottom) {
    const TRect r = cl::Rect(2, 2, 4, 4);
    EXPECT_TRUE(r.Contains({2, 2}));
    EXPECT_TRUE(r.Contains({3, 3}));
    EXPECT_FALSE(r.Contains({4, 3}));
    EXPECT_FALSE(r.Contains({3, 4}));
    EXPECT_TRUE(cl::Rect(5, 5, 4, 9).IsEmpty());
    EXPECT_EQ(r.Width(), 2);
    EXPECT_EQ(r.Height(), 2);
}
