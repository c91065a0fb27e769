/*
 * Exercises the wrappers for matrices, regions and paths mainly through the status each call
 * returns and the numbers or pixels that result. The matrix tests need no drawing surface: they
 * transform points or read elements back. The region test goes the whole way, from shapes to a
 * clip on a graphics object to pixels read from a bitmap. Steps that later checks depend on use
 * ASSERT, so a failed setup stops the test there.
 */
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "gdiplus/shapes/TGPMatrix.h"
#include "gdiplus/shapes/TGPRegion.h"
#include "tests/gdiplus/GdipTestSupport.h"

using namespace gdip;

namespace {

using ShapesTest = gdiptest::GdipTest;

TEST_F(ShapesTest, RotatingAboutACentreMapsPointsAroundIt) {
    // The matrix starts as the identity, so appending and prepending the rotation must give the
    // same mapping. With y pointing down, (20, 10) lies 10 to the right of the centre and lands 10
    // below it, at (10, 20); the centre itself stays put.
    for (MatrixOrder order : {gp::MatrixOrderAppend, gp::MatrixOrderPrepend}) {
        TGPMatrix matrix;
        ASSERT_EQ(matrix.RotateAt(90, MakePoint(10, 10), order), gp::Ok);
        TGPPointF points[] = {{20, 10}, {10, 10}, {10, 0}};
        ASSERT_EQ(matrix.TransformPoints(points, 3), gp::Ok);
        EXPECT_NEAR(points[0].X, 10, 1e-4) << order;
        EXPECT_NEAR(points[0].Y, 20, 1e-4) << order;
        EXPECT_NEAR(points[1].X, 10, 1e-4) << order;
        EXPECT_NEAR(points[1].Y, 10, 1e-4) << order;
        EXPECT_NEAR(points[2].X, 20, 1e-4) << order;
        EXPECT_NEAR(points[2].Y, 10, 1e-4) << order;
    }
}

TEST_F(ShapesTest, MatrixElementsCloneInvertAndReset) {
    TGPMatrix matrix(2, 0, 0, 4, 6, 8);
    EXPECT_FLOAT_EQ(matrix.OffsetX(), 6);
    EXPECT_FLOAT_EQ(matrix.OffsetY(), 8);
    EXPECT_TRUE(matrix.IsInvertible());
    EXPECT_FALSE(matrix.IsIdentity());
    auto clone = matrix.Clone();
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->Invert(), gp::Ok);
    // This product is the identity only if the clone has its own elements: had Invert changed the
    // original too, the inverse would be multiplied by itself.
    ASSERT_EQ(clone->Multiply(&matrix), gp::Ok);
    EXPECT_TRUE(clone->IsIdentity());
    TGPPoint vector[] = {{3, 5}};
    ASSERT_EQ(matrix.TransformVectors(vector, 1), gp::Ok);
    // Vectors ignore the offset: (3, 5) is only scaled, to (6, 20). As a point it would become
    // (12, 28).
    EXPECT_EQ(vector[0].X, 6);
    EXPECT_EQ(vector[0].Y, 20);
    ASSERT_EQ(matrix.Reset(), gp::Ok);
    EXPECT_TRUE(matrix.IsIdentity());
    // The determinant is 0 * 0 - 0 * 0 = 0, so no inverse exists, whatever the offset.
    TGPMatrix singular(0, 0, 0, 0, 1, 1);
    EXPECT_FALSE(singular.IsInvertible());
    EXPECT_NE(singular.Invert(), gp::Ok);
}

TEST_F(ShapesTest, AMatrixMapsARectangleOntoAParallelogram) {
    // The corners are the images of the upper left, upper right and lower left. The width 10
    // becomes 30 - 10 = 20, a scale of 2, and the height 10 becomes 50 - 10 = 40, a scale of 4.
    const TGPPointF corners[] = {{10, 10}, {30, 10}, {10, 50}};
    TGPMatrix matrix(MakeRect(0, 0, 10, 10), corners);
    ASSERT_EQ(matrix.GetLastStatus(), gp::Ok);
    TGPMatrix::Elements m{};
    ASSERT_EQ(matrix.GetElements(m), gp::Ok);
    EXPECT_FLOAT_EQ(m[0], 2);
    EXPECT_FLOAT_EQ(m[3], 4);
    EXPECT_FLOAT_EQ(m[4], 10);
    EXPECT_FLOAT_EQ(m[5], 10);
}

// A region of a rectangle less a path clips a fill to what remains.
TEST_F(ShapesTest, RegionsClipFillsToWhatTheyHold) {
    gdiptest::DibSurface surface(60, 40);
    TGPGraphics graphics(surface.DC());
    TGPGraphicsPath hole;
    ASSERT_EQ(hole.AddRectangle(MakeRectI(20, 10, 10, 10)), gp::Ok);
    TGPRegion region(MakeRect(10, 5, 40, 30));
    ASSERT_EQ(region.Exclude(&hole), gp::Ok);
    TGPRegion extra(MakeRect(0, 0, 5, 5));
    ASSERT_EQ(region.Union(&extra), gp::Ok);
    ASSERT_EQ(graphics.SetClip(&region), gp::Ok);
    const TGPSolidBrush blue(0xFF0000FF);
    ASSERT_EQ(graphics.FillRectangle(&blue, 0, 0, 60, 40), gp::Ok);
    ASSERT_EQ(graphics.ResetClip(), gp::Ok);
    // GDI+ may hold drawing back, so it is flushed before the bitmap's pixels are read directly.
    graphics.Flush();
    surface.SavePng("region_clip");
    EXPECT_EQ(surface.Pixel(12, 7), 0x0000FFu);
    EXPECT_EQ(surface.Pixel(25, 15), 0xFFFFFFu);
    EXPECT_EQ(surface.Pixel(2, 2), 0x0000FFu);
    EXPECT_EQ(surface.Pixel(55, 38), 0xFFFFFFu);
    // This point lies between the small square, which ends at 5, and the large rectangle, which
    // starts at x = 10, so the union must not fill the gap.
    EXPECT_EQ(surface.Pixel(7, 7), 0xFFFFFFu);
}

TEST_F(ShapesTest, PathsTakeEveryKindOfFigure) {
    TGPGraphicsPath path(gp::FillModeWinding);
    const TGPPoint lines[] = {{0, 0}, {5, 5}, {10, 0}};
    const TGPPointF curve[] = {{0, 0}, {5, 8}, {10, 0}};
    EXPECT_EQ(path.AddLine(0, 0, 10, 10), gp::Ok);
    EXPECT_EQ(path.AddLines(lines, 3), gp::Ok);
    EXPECT_EQ(path.AddArc(MakeRect(0, 0, 20, 20), 0, 90), gp::Ok);
    EXPECT_EQ(path.AddPie(0, 0, 20, 20, 90, 45), gp::Ok);
    EXPECT_EQ(path.AddCurve(curve, 3), gp::Ok);
    EXPECT_EQ(path.AddCurve(lines, 3, 0.5f), gp::Ok);
    EXPECT_EQ(path.AddBezier(MakePoint(0, 0), MakePoint(1, 5), MakePoint(6, 5), MakePoint(8, 0)), gp::Ok);
    EXPECT_EQ(path.CloseFigure(), gp::Ok);
    // A count of zero is refused even though the array is valid, and the status can still be read
    // from the path afterwards.
    EXPECT_EQ(path.AddLines(lines, 0), gp::InvalidParameter);
    EXPECT_EQ(path.GetLastStatus(), gp::InvalidParameter);
    EXPECT_EQ(path.Reset(), gp::Ok);
}

} // namespace
