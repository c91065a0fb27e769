/*
 * Checks how the wrappers report errors: a call returns its status, and a failure is also kept in
 * the object until GetLastStatus reads it. Failed constructors have no return value, so there the
 * kept status is the only report. The tests also use and destroy wrappers that never got a GDI+
 * object.
 */
#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/brushes/TGPPathGradientBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/images/TGPImage.h"
#include "gdiplus/shapes/TGPMatrix.h"
#include "gdiplus/text/TGPFont.h"
#include "gdiplus/text/TGPFontFamily.h"
#include "gdiplus/text/TGPStringFormat.h"
#include "tests/gdiplus/GdipTestSupport.h"

#include <memory>

using namespace gdip;

namespace {

using gdiptest::GdipTest;
using StatusConventionTest = GdipTest;

// The null array leaves InvalidParameter behind. Rotate succeeds without clearing it, the first
// read returns it and resets it, and the second read gives Ok.
TEST_F(StatusConventionTest, AFailureIsReturnedAndKeptUntilReadAndOkLeavesItAlone) {
    TGPMatrix matrix;
    EXPECT_EQ(matrix.GetLastStatus(), gp::Ok);
    EXPECT_EQ(matrix.TransformPoints(static_cast<TGPPointF*>(nullptr), 1), gp::InvalidParameter);
    EXPECT_EQ(matrix.Rotate(30), gp::Ok);
    EXPECT_EQ(matrix.GetLastStatus(), gp::InvalidParameter);
    EXPECT_EQ(matrix.GetLastStatus(), gp::Ok);
}

TEST_F(StatusConventionTest, ConstructorsKeepTheirCreationStatus) {
    // The family name is meant to match no installed font, which the next check relies on.
    TGPFontFamily missing(u"Zyr No Such Family 1234");
    EXPECT_EQ(missing.GetLastStatus(), gp::FontFamilyNotFound);
    EXPECT_EQ(missing.NativeFamily(), nullptr);
    TGPBrush bare;
    EXPECT_EQ(bare.NativeBrush(), nullptr);
    EXPECT_EQ(bare.GetLastStatus(), gp::NotImplemented);
    TGPStringFormat format(0, 0);
    EXPECT_EQ(format.GetLastStatus(), gp::Ok);
}

// Each wrapper whose creation failed passes its empty handle to GDI+'s delete
// function when it goes; nothing fails.
TEST_F(StatusConventionTest, WrappersWhoseCreationFailedAreFreedQuietly) {
    auto family = std::make_unique<TGPFontFamily>(u"Zyr No Such Family 1234");
    // The font is built on a family that was not found, so its own creation fails as well.
    auto font = std::make_unique<TGPFont>(family.get(), 8.0f);
    EXPECT_NE(font->GetLastStatus(), gp::Ok);
    // Wine answers OutOfMemory here where InvalidParameter would be expected.
    auto gradient = std::make_unique<TGPPathGradientBrush>(nullptr);
    EXPECT_NE(gradient->GetLastStatus(), gp::Ok);
    EXPECT_EQ(gradient->NativeBrush(), nullptr);
    auto graphics = std::make_unique<TGPGraphics>(static_cast<HDC>(nullptr));
    EXPECT_NE(graphics->GetLastStatus(), gp::Ok);
    auto image = std::make_unique<TGPImage>(gdiptest::Wide("Z:\\no\\such\\picture.png"));
    EXPECT_NE(image->GetLastStatus(), gp::Ok);
    auto cloned = std::make_unique<TGPStringFormat>(static_cast<const TGPStringFormat*>(nullptr));
    EXPECT_EQ(cloned->GetLastStatus(), gp::InvalidParameter);
    // The wrappers are destroyed inside the check instead of at the end of the scope, the font
    // before the family it was made from.
    EXPECT_NO_FATAL_FAILURE({
        font.reset();
        family.reset();
        gradient.reset();
        graphics.reset();
        image.reset();
        cloned.reset();
    });
}

TEST_F(StatusConventionTest, AGraphicsWhoseCreationFailedDrawsNothingAndAnswersMinusOne) {
    TGPGraphics graphics(static_cast<HDC>(nullptr));
    // With no graphics to ask, the getter answers -1, which is GDI+'s invalid smoothing mode.
    EXPECT_EQ(graphics.GetSmoothingMode(), -1);
    // Both the brush and the graphics are missing; the call must report this and not crash.
    EXPECT_EQ(graphics.FillRectangle(nullptr, 0, 0, 1, 1), gp::InvalidParameter);
    EXPECT_EQ(graphics.GetLastStatus(), gp::InvalidParameter);
}

} // namespace
