/*
 * Loads images from in-memory streams or creates blank bitmaps, then checks their size, format and
 * pixels through GDI+. Encoded bytes go into a TGPGlobalStream, whose stream the image or bitmap
 * is built on. GDI+ may go back to that stream after construction, so the stream is declared first
 * and destroyed last. Drawing with image attributes is judged on a separate surface.
 */
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/images/TGPBitmap.h"
#include "gdiplus/images/TGPGlobalStream.h"
#include "gdiplus/images/TGPImage.h"
#include "gdiplus/images/TGPImageAttributes.h"
#include "tests/gdiplus/GdipTestSupport.h"

using namespace gdip;

namespace {

using ImagesTest = gdiptest::GdipTest;

std::string RedGreenBmp() {
    // Columns 0 to 3 are red and 4 to 7 green in every row, so a test can name a colour by x
    // alone.
    return gdiptest::BmpBytes(8, 6, [](int x, int) { return x < 4 ? 0xFF0000u : 0x00FF00u; });
}

TEST_F(ImagesTest, AnImageFromAStreamKnowsItsSizeFormatAndPixels) {
    const std::string bmp = RedGreenBmp();
    TGPGlobalStream stream(bmp);
    TGPImage image(stream.Get());
    ASSERT_EQ(image.GetLastStatus(), gp::Ok);
    EXPECT_EQ(image.GetWidth(), 8u);
    EXPECT_EQ(image.GetHeight(), 6u);
    EXPECT_EQ(image.GetFormat(), ifBMP);
    EXPECT_EQ(image.GetPixelDepth(), 24);
    EXPECT_FALSE(image.HasAlphaChannel());
    EXPECT_FALSE(image.HasPalette());

    TGPGlobalStream pngStream(gdiptest::PngBytes(5, 3, 0x80102030));
    TGPImage png(pngStream.Get());
    EXPECT_EQ(png.GetFormat(), ifPNG);
    EXPECT_TRUE(png.HasAlphaChannel());
    EXPECT_EQ(png.GetWidth(), 5u);
}

TEST_F(ImagesTest, BitmapsReadAndWritePixels) {
    TGPGlobalStream stream(RedGreenBmp());
    TGPBitmap bitmap(stream.Get());
    TGPColor color = 0;
    ASSERT_EQ(bitmap.GetPixel(0, 5, color), gp::Ok);
    // Pixels come back as ARGB; a 24-bit bitmap has no alpha, so it reads as opaque.
    EXPECT_EQ(color, 0xFFFF0000u);
    ASSERT_EQ(bitmap.GetPixel(7, 0, color), gp::Ok);
    EXPECT_EQ(color, 0xFF00FF00u);

    TGPBitmap blank(3, 3);
    ASSERT_EQ(blank.SetPixel(1, 1, 0xFF123456), gp::Ok);
    ASSERT_EQ(blank.GetPixel(1, 1, color), gp::Ok);
    EXPECT_EQ(color, 0xFF123456u);
    EXPECT_NE(blank.GetPixel(5, 5, color), gp::Ok);
    HBITMAP handle = nullptr;
    // The caller owns the returned handle and must delete it.
    ASSERT_EQ(blank.GetHBITMAP(0xFFFFFFFF, handle), gp::Ok);
    EXPECT_NE(handle, nullptr);
    ::DeleteObject(handle);
}

TEST_F(ImagesTest, ThumbnailsAndRotationMakeNewSizes) {
    TGPBitmap bitmap(8, 4);
    auto thumbnail = bitmap.GetThumbnailImage(4, 2);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->GetWidth(), 4u);
    // A quarter turn changes the bitmap in place and swaps its sides, 8 x 4 to 4 x 8.
    ASSERT_EQ(bitmap.RotateFlip(gp::Rotate90FlipNone), gp::Ok);
    EXPECT_EQ(bitmap.GetWidth(), 4u);
    EXPECT_EQ(bitmap.GetHeight(), 8u);
}

// The colour key leaves out the key colour; a scaled draw with attributes
// covers the destination.
TEST_F(ImagesTest, AColourKeyLeavesItsColourOut) {
    TGPGlobalStream stream(RedGreenBmp());
    TGPImage image(stream.Get());
    TGPImageAttributes attributes;
    // Equal low and high bounds make the key match exactly one colour.
    ASSERT_EQ(attributes.SetColorKey(0xFFFF0000, 0xFFFF0000), gp::Ok);
    // The blue ground differs from both image colours, so a left-out pixel cannot be mistaken for
    // a drawn one.
    gdiptest::DibSurface surface(20, 12, 0x0000FF);
    TGPGraphics graphics(surface.DC());
    ASSERT_EQ(graphics.DrawImage(&image, MakeRect(0, 0, 8, 6), 0, 0, 8, 6, gp::UnitPixel, &attributes), gp::Ok);
    graphics.Flush(gp::FlushIntentionSync);
    EXPECT_EQ(surface.Pixel(1, 1), 0x0000FFu);
    EXPECT_EQ(surface.Pixel(6, 1), 0x00FF00u);
    EXPECT_EQ(attributes.ClearColorKey(), gp::Ok);
    auto clone = attributes.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->SetGamma(1.5f), gp::Ok);
    EXPECT_EQ(clone->ClearGamma(), gp::Ok);
    EXPECT_EQ(clone->SetNoOp(), gp::Ok);
    EXPECT_EQ(clone->SetWrapMode(gp::WrapModeClamp), gp::Ok);
    EXPECT_EQ(clone->Reset(), gp::Ok);
}

TEST_F(ImagesTest, AnImageGraphicsDrawsIntoTheBitmap) {
    TGPBitmap bitmap(6, 6);
    auto graphics = TGPGraphics::FromImage(&bitmap);
    ASSERT_EQ(graphics->GetLastStatus(), gp::Ok);
    ASSERT_EQ(graphics->Clear(0xFF204060), gp::Ok);
    // The graphics object is destroyed first, so nothing is still drawing on the bitmap when its
    // pixel is read.
    graphics.reset();
    TGPColor color = 0;
    ASSERT_EQ(bitmap.GetPixel(3, 3, color), gp::Ok);
    EXPECT_EQ(color, 0xFF204060u);
}

TEST_F(ImagesTest, UndecodableBytesMeasureNothing) {
    TGPGlobalStream stream(std::string("not a picture at all"));
    TGPImage image(stream.Get());
    // A failed decode shows in the status; the getters can still be called and give zero and the
    // undefined format.
    EXPECT_NE(image.GetLastStatus(), gp::Ok);
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetFormat(), ifUndefined);
}

} // namespace
