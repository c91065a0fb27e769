// Bitmaps: always DIB sections, pixels through ScanLine and PixelBuffer, the BMP
// round trip, transparency and the colour-mapped resource load.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using cl::TBitmap;

namespace {

// Gives each pixel its own colour in 0xAARRGGBB form: red is x * 20, green y * 30, blue 0x40.
// Pixel (2, 1) with full alpha is 0xFF281E40. Keep x at 12 or less and y at 8 or less; beyond that
// a product exceeds 255 and spills into the next channel.
cl::PixelBuffer Gradient(int width, int height, std::uint8_t alpha = 0xFF) {
    cl::PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.SetPixel(x, y,
                            (std::uint32_t{alpha} << 24) | (static_cast<std::uint32_t>(x * 20) << 16) |
                                (static_cast<std::uint32_t>(y * 30) << 8) | 0x40u);
    return pixels;
}

} // namespace

TEST(Bitmap, IsADIBSectionInEveryFormat) {
    for (cl::TPixelFormat format : {cl::pf1bit, cl::pf4bit, cl::pf8bit, cl::pf24bit, cl::pf32bit, cl::pfDevice}) {
        TBitmap bitmap(5, 3, format);
        DIBSECTION section{};
        // The returned size is the proof: for a bitmap that is not a DIB section, GetObject fills
        // in only the smaller BITMAP part and returns that size.
        ASSERT_EQ(::GetObjectW(bitmap.Handle(), sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_NE(section.dsBm.bmBits, nullptr);
        EXPECT_EQ(section.dsBm.bmBitsPixel, bitmap.BitsPerPixel());
        EXPECT_EQ(bitmap.HandleType(), cl::bmDIB);
    }
    EXPECT_EQ(TBitmap(1, 1, cl::pfDevice).PixelFormat(), cl::pf32bit);
    EXPECT_EQ(TBitmap(1, 1, cl::pf8bit).ColorTable().size(), 256u);
    EXPECT_TRUE(TBitmap(1, 1, cl::pf1bit).Monochrome());
}

TEST(Bitmap, ScanLineZeroIsTheTopRowAfterDrawing) {
    TBitmap bitmap(4, 3, cl::pf32bit);
    bitmap.Canvas().Brush().SetColor(cl::clRed);
    bitmap.Canvas().FillRect(cl::Rect(0, 0, 4, 1));
    // DIB rows are commonly stored bottom-up in memory, so row 0 must be found by its place in the
    // picture, not by its address.
    const auto* top = static_cast<const std::uint32_t*>(bitmap.ScanLine(0));
    const auto* bottom = static_cast<const std::uint32_t*>(bitmap.ScanLine(2));
    // The top byte is masked off because GDI drawing gives it no dependable alpha value.
    EXPECT_EQ(top[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bottom[0] & 0xFFFFFF, 0u);
    EXPECT_EQ(bitmap.BytesPerScanLine(), 16);
    // Three rows make 2 the last valid index.
    EXPECT_THROW(bitmap.ScanLine(3), cl::EAssertionFailed);
    EXPECT_EQ(TBitmap(5, 1, cl::pf24bit).BytesPerScanLine(), 16); // rows padded to 4 bytes
}

TEST(Bitmap, PixelBufferRoundTripKeepsAlphaInThirtyTwoBits) {
    TBitmap bitmap;
    bitmap.FromPixelBuffer(Gradient(6, 4, 0x80), cl::pf32bit);
    EXPECT_EQ(bitmap.ToPixelBuffer(), Gradient(6, 4, 0x80));
    // Twenty-four bits have no room for alpha, so 0x80 is lost and reads back as opaque 0xFF.
    bitmap.FromPixelBuffer(Gradient(6, 4, 0x80), cl::pf24bit);
    EXPECT_EQ(bitmap.ToPixelBuffer(), Gradient(6, 4, 0xFF));
}

TEST(Bitmap, SetSizeKeepsTheTopLeftPicture) {
    TBitmap bitmap(4, 4);
    bitmap.Canvas().Brush().SetColor(cl::clBlue);
    bitmap.Canvas().FillRect(cl::Rect(0, 0, 4, 4));
    // Grows the width and cuts the height in one step: (3, 1) belongs to the old picture, (4, 1)
    // to the added columns.
    bitmap.SetSize(6, 2);
    const cl::PixelBuffer pixels = bitmap.ToPixelBuffer();
    EXPECT_EQ(pixels.Pixel(3, 1), 0xFF0000FFu);
    EXPECT_EQ(pixels.Pixel(4, 1), 0xFF000000u); // new pixels are black
    // The canvas follows the new DIB section.
    bitmap.Canvas().SetPixel(5, 1, cl::clRed);
    EXPECT_EQ(bitmap.ToPixelBuffer().Pixel(5, 1), 0xFFFF0000u);
    // An empty size is allowed and leaves no bitmap handle behind.
    bitmap.SetSize(0, 0);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Handle(), nullptr);
}

TEST(Bitmap, PixelFormatChangesKeepThePicture) {
    TBitmap bitmap(3, 1, cl::pf24bit);
    bitmap.Canvas().SetPixel(0, 0, cl::clRed);
    bitmap.Canvas().SetPixel(1, 0, cl::clWhite);
    // Red and white both exist in the 4-bit colour table, so they survive the reduction exactly.
    bitmap.SetPixelFormat(cl::pf4bit);
    EXPECT_EQ(bitmap.ToPixelBuffer().Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bitmap.ToPixelBuffer().Pixel(1, 0), 0xFFFFFFFFu);
    bitmap.SetMonochrome(true);
    EXPECT_EQ(bitmap.ToPixelBuffer().Pixel(1, 0), 0xFFFFFFFFu);
    // This pixel was never drawn and has been black since the bitmap was made.
    EXPECT_EQ(bitmap.ToPixelBuffer().Pixel(2, 0), 0xFF000000u);
}

TEST(Bitmap, BmpRoundTripThroughStreams) {
    struct Case {
        cl::TPixelFormat format;
        std::uint8_t alpha;
    } const cases[] = {{cl::pf24bit, 0xFF}, {cl::pf32bit, 0x7F}};
    for (const Case& c : cases) {
        TBitmap original;
        // Seven pixels of 24 bits take 21 bytes and are padded to 24, so the row padding has to
        // survive the trip as well.
        original.FromPixelBuffer(Gradient(7, 5, c.alpha), c.format);
        cl::MemoryStream stream;
        original.SaveToStream(stream);
        // Writing leaves the position at the end, so the stream must be rewound before loading.
        stream.SetPosition(0);
        TBitmap loaded;
        loaded.LoadFromStream(stream);
        EXPECT_EQ(loaded.PixelFormat(), c.format);
        EXPECT_EQ(loaded.ToPixelBuffer(), original.ToPixelBuffer());
    }
}

TEST(Bitmap, AnIndexedFileBecomesAnIndexedBitmap) {
    // A 2 x 2 BMP of 4 bits per pixel with a two-colour table.
    const std::string file = std::string("BM\x46\0\0\0\0\0\0\0\x3E\0\0\0", 14) + // size 70, bits at 62
                             std::string("\x28\0\0\0\2\0\0\0\2\0\0\0\1\0\4\0", 16) + // 40-byte header, 2 x 2, 4 bits
                             std::string("\0\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0", 24) + // 2 colours used
                             std::string("\0\0\xFF\0\xFF\xFF\xFF\0", 8) + // red, white
                             std::string("\x11\0\0\0\x01\0\0\0", 8); // bottom row, top row
    // Each piece is built with an explicit length because the literals contain zero bytes, which
    // would otherwise end the string.
    cl::MemoryStream stream(file);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.PixelFormat(), cl::pf4bit);
    const cl::PixelBuffer pixels = bitmap.ToPixelBuffer();
    // The file stores the bottom row first, so the top row is the second one. Its byte 0x01 holds
    // the left pixel in the high half: index 0 is red, index 1 white.
    EXPECT_EQ(pixels.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixels.Pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.Pixel(0, 1), 0xFFFFFFFFu);
    // Its own pixels are indices into the table.
    EXPECT_EQ(static_cast<const std::uint8_t*>(bitmap.ScanLine(0))[0], 0x01);

    TBitmap eight;
    // Two colours fit easily into an 8-bit table, so the conversion must lose nothing.
    eight.FromPixelBuffer(pixels, cl::pf8bit);
    EXPECT_EQ(eight.ToPixelBuffer(), pixels);
}

TEST(Bitmap, FilesRoundTrip) {
    TBitmap original;
    original.FromPixelBuffer(Gradient(3, 3), cl::pf24bit);
    const cl::ustring path = cl::Utf8Decode(testing_support::TempDir()) + u"\\round.bmp";
    original.SaveToFile(path);
    TBitmap loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.ToPixelBuffer(), original.ToPixelBuffer());
}

TEST(Bitmap, TransparentDrawLeavesTheTransparentColourUndrawn) {
    TBitmap sprite(4, 4, cl::pf24bit);
    sprite.Canvas().Brush().SetColor(cl::clFuchsia);
    sprite.Canvas().FillRect(cl::Rect(0, 0, 4, 4));
    sprite.Canvas().Brush().SetColor(cl::clBlue);
    sprite.Canvas().FillRect(cl::Rect(1, 1, 3, 3));
    EXPECT_EQ(sprite.TransparentMode(), cl::tmAuto);
    EXPECT_EQ(sprite.TransparentColor(), cl::clFuchsia); // the bottom-left pixel
    sprite.SetTransparent(true);

    TBitmap target(8, 8, cl::pf24bit);
    target.Canvas().Brush().SetColor(cl::clLime);
    target.Canvas().FillRect(cl::Rect(0, 0, 8, 8));
    target.Canvas().Draw(2, 2, sprite);
    const cl::PixelBuffer pixels = target.ToPixelBuffer();
    // The sprite's corner lies at (2, 2), so target (3, 3) shows its pixel (1, 1), which is blue.
    // Targets (2, 2) and (5, 5) fall on fuchsia and keep the lime.
    EXPECT_EQ(pixels.Pixel(2, 2), 0xFF00FF00u);
    EXPECT_EQ(pixels.Pixel(3, 3), 0xFF0000FFu);
    EXPECT_EQ(pixels.Pixel(5, 5), 0xFF00FF00u);

    // A fixed colour: blue goes, fuchsia stays.
    sprite.SetTransparentColor(cl::clBlue);
    EXPECT_EQ(sprite.TransparentMode(), cl::tmFixed);
    // Doubling the size maps target (5, 5) to sprite pixel (2, 2), which is blue and now left out.
    // Target (0, 0) maps to fuchsia, which is now drawn.
    target.Canvas().StretchDraw(cl::Rect(0, 0, 8, 8), sprite);
    const cl::PixelBuffer stretched = target.ToPixelBuffer();
    EXPECT_EQ(stretched.Pixel(0, 0), 0xFFFF00FFu);
    EXPECT_EQ(stretched.Pixel(5, 5), 0xFF00FF00u); // lime from before shows through
    // clDefault is no colour to leave out; it returns the choice to the automatic mode.
    sprite.SetTransparentColor(cl::clDefault);
    EXPECT_EQ(sprite.TransparentMode(), cl::tmAuto);
}

TEST(Bitmap, AssignCopiesAndStaysIndependent) {
    TBitmap source(3, 2, cl::pf32bit);
    source.Canvas().SetPixel(1, 1, cl::clRed);
    source.SetTransparent(true);
    TBitmap copy;
    copy.Assign(source);
    EXPECT_EQ(copy.PixelFormat(), cl::pf32bit);
    EXPECT_TRUE(copy.Transparent());
    EXPECT_EQ(copy.ToPixelBuffer(), source.ToPixelBuffer());
    // If the two shared pixels, the copy would turn blue here as well.
    source.Canvas().SetPixel(1, 1, cl::clBlue);
    EXPECT_EQ(copy.ToPixelBuffer().Pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(copy.Handle(), source.Handle());
    const auto clone = source.Clone();
    EXPECT_EQ(clone->Width(), 3);
    // Assigning null is allowed and empties the bitmap.
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

TEST(Bitmap, TakesADeviceBitmapAsADIBSection) {
    const HDC screen = ::GetDC(nullptr);
    // A bitmap compatible with the screen is not a DIB section, so SetHandle has to convert it.
    const HBITMAP device = ::CreateCompatibleBitmap(screen, 5, 4);
    ::ReleaseDC(nullptr, screen);
    TBitmap bitmap;
    bitmap.SetHandle(device);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 4);
    EXPECT_EQ(::GetObjectType(device), 0u); // the given bitmap was freed
    DIBSECTION section{};
    EXPECT_EQ(::GetObjectW(bitmap.Handle(), sizeof section, &section), static_cast<int>(sizeof section));
    // Without this special case, replacing the handle would free the very bitmap being set.
    bitmap.SetHandle(bitmap.Handle()); // its own handle: nothing happens
    EXPECT_EQ(bitmap.Width(), 5);
    // Ownership passes to the caller, so the test deletes the handle itself.
    const HBITMAP released = bitmap.ReleaseHandle();
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_TRUE(::DeleteObject(released));
}

TEST(Bitmap, DrawingOnTheCanvasIsAChange) {
    TBitmap bitmap(2, 2);
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    bitmap.Canvas().FillRect(cl::Rect(0, 0, 1, 1));
    EXPECT_EQ(changes, 1);
    bitmap.SetSize(3, 3);
    EXPECT_EQ(changes, 2);
    // The size is already 3 x 3, so no change may be reported.
    bitmap.SetSize(3, 3);
    EXPECT_EQ(changes, 2);
}

TEST(Bitmap, ResourcesLoadAndMapTheButtonColours) {
    // The common controls library keeps its tool-bar strips as bitmap resources.
    const HMODULE library = ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    constexpr int StandardSmallColor = 120;
    TBitmap plain;
    plain.LoadFromResourceID(library, StandardSmallColor);
    ASSERT_FALSE(plain.Empty());
    EXPECT_THROW(plain.LoadFromResourceName(library, u"NO_SUCH_BITMAP"), cl::EResNotFound);

    // Gives every system colour a known value whose red part is its index, so a mapped pixel shows
    // which colour replaced it.
    cl::SetSystemColorSource([](int index) { return cl::MakeColor(index, 100, 200); });
    TBitmap mapped;
    // A number sign before digits is the Windows way to write a numeric resource id as a name, so
    // this is the same bitmap as above.
    mapped.LoadMappedResourceName(library, u"#120");
    // The source is global. It is reset before the checks, so a failing assertion cannot leave it
    // in place for later tests.
    cl::SetSystemColorSource({});
    const cl::PixelBuffer before = plain.ToPixelBuffer();
    const cl::PixelBuffer after = mapped.ToPixelBuffer();
    ASSERT_EQ(after.Width(), before.Width());
    int mappedPixels = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            const std::uint32_t p = before.Pixel(x, y) & 0xFFFFFF;
            if (p == 0xC0C0C0) {
                // Index 15 is 0x0F, 100 is 0x64 and 200 is 0xC8.
                EXPECT_EQ(after.Pixel(x, y), 0xFF0F64C8u); // clBtnFace = index 15
                ++mappedPixels;
            } else if (p != 0xFFFFFF && p != 0x808080 && p != 0) {
                // White, mid grey and black are left unchecked; any other colour must come through
                // unmapped.
                EXPECT_EQ(after.Pixel(x, y) & 0xFFFFFF, p);
            }
        }
    // Without a single light grey pixel in the strip, the comparison above would pass without
    // testing the mapping.
    EXPECT_GT(mappedPixels, 0);
    ::FreeLibrary(library);
}
