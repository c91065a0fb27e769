/*
 * Peels two layers of insets off a window, first the platform's frame and then the control's own,
 * to reach the client area.
 */
#include "classlib/geometry/TFrameGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameGeometryTest, PlatformFrameOutsideTheControlsOwnAroundTheClient) {
    const cl::TFrameGeometry frame{200, 100, {4, 30, 4, 4}, {2, 3, 2, 1}};
    EXPECT_EQ(frame.WindowRect(), cl::Rect(0, 0, 200, 100));
    EXPECT_EQ(frame.FrameRect(), cl::Rect(4, 30, 196, 96));
    EXPECT_EQ(frame.ClientRect(), cl::Rect(6, 33, 194, 95));
    // Both layers count on both sides: 4 + 2 + 2 + 4 = 12 across and 30 + 3 + 1 + 4 = 38 down.
    EXPECT_EQ(frame.NonClientWidth(), 12);
    EXPECT_EQ(frame.NonClientHeight(), 38);
}

TEST(FrameGeometryTest, InflateUndoesDeflate) {
    const cl::TFrameInsets insets{1, 2, 3, 4};
    const cl::TRect rect = cl::Rect(10, 10, 50, 40);
    EXPECT_EQ(cl::Deflate(rect, insets), cl::Rect(11, 12, 47, 36));
    EXPECT_EQ(cl::Inflate(cl::Deflate(rect, insets), insets), rect);
}

} // namespace
