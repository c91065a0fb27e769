/*
 * Checks how TGDIPPicture loads, measures, assigns and draws encoded images. Bytes arrive from a
 * file, URL, resource, stream or another graphic, and the picture keeps them so that later draws
 * and copies can use them. Drawing is compared pixel by pixel on a surface, and the graphics
 * object leaves scope or is flushed before the reading. Bitmaps follow other rules than other
 * formats: an integer rectangle leaves them at their own size, and a key colour can be left out.
 * The fixture records change and clear events, whose order is part of what is tested.
 */
#include "gdiplus/images/TGDIPPicture.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/io/MemoryStream.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/images/TGPGlobalStream.h"
#include "tests/gdiplus/GdipTestSupport.h"

#include <string>
#include <vector>

using namespace gdip;

namespace {

using gdiptest::Wide;

class TGDIPPictureTest : public gdiptest::GdipTest {
protected:
    void TearDown() override {
        // The allocator is shared by all streams, so a test that replaced it must not pass it on
        // to the next one.
        TGPGlobalStream::SetAllocator(nullptr);
        GdipTest::TearDown();
    }

    // Logs the events in the order they are raised. Tests that load a picture first and call this
    // afterwards see only the events of the later step. The handlers hold the fixture's pointer,
    // so the picture must not outlive the fixture.
    void Record(TGDIPPicture& picture) {
        picture.OnChange = [this] { events.push_back("change"); };
        picture.OnClear = [this] { events.push_back("clear"); };
    }

    std::vector<std::string> events;
};

constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kTeal = 0x208080;
constexpr std::uint32_t kGreen = 0x00C000;

// A 10 x 8 bitmap: a magenta frame of one pixel (bottom-left included) round
// a teal inside, with one more magenta pixel in the middle.
std::string FramedBmp() {
    return gdiptest::BmpBytes(10, 8, [](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == 9 || y == 7;
        return frame || (x == 5 && y == 4) ? kMagenta : kTeal;
    });
}

// The stream ends with this call, so later drawing relies on the bytes the picture itself holds.
void LoadBytes(TGDIPPicture& picture, const std::string& bytes) {
    cl::MemoryStream stream(bytes);
    picture.LoadFromStream(stream);
}

TEST_F(TGDIPPictureTest, APngFileGivesItsSizeFromTheHeaderBeforeDecoding) {
    const std::string path = gdiptest::WriteTempFile("wide.png", gdiptest::PngBytes(300, 200, 0xFF3366CC));
    TGDIPPicture picture;
    Record(picture);
    picture.LoadFromFile(Wide(path));
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 200);
    // Loading clears first and reports the change last; assigning nullptr raises the two in the
    // opposite order.
    EXPECT_EQ(events, (std::vector<std::string>{"clear", "change"}));
}

TEST_F(TGDIPPictureTest, ATifNameReadsNoSizeUntilGdiplusMeasuresIt) {
    // The content is PNG under a .tif name. The header reader goes by the name and finds no size,
    // while GDI+ recognises the format from the bytes, so the size appears only after
    // GetImageSizes.
    const std::string path = gdiptest::WriteTempFile("x.tif", gdiptest::PngBytes(300, 200, 0xFF3366CC));
    TGDIPPicture picture;
    picture.LoadFromFile(Wide(path));
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_TRUE(picture.GetImageSizes());
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 200);
}

TEST_F(TGDIPPictureTest, AFileThatCannotBeReadLeavesThePictureEmpty) {
    TGDIPPicture picture;
    // An unreadable file is swallowed without an exception, so callers have to look at Empty to
    // notice it.
    EXPECT_NO_THROW(picture.LoadFromFile(u"Z:\\no\\such\\folder\\x.png"));
    EXPECT_TRUE(picture.Empty());
}

TEST_F(TGDIPPictureTest, ResourceUrlsLoadInAnyLetterCase) {
    for (const char16_t* url : {u"RES://RESPICTURE", u"res://respicture", u"Res://ResPicture"}) {
        TGDIPPicture picture;
        picture.LoadFromURL(url);
        // The message shows just the six characters of the scheme, enough to tell which spelling
        // failed.
        EXPECT_FALSE(picture.Empty()) << std::string(url, url + 6);
        EXPECT_EQ(picture.Width(), 6);
        EXPECT_EQ(picture.Height(), 4);
    }
}

TEST_F(TGDIPPictureTest, OtherUrlsAndMissingResources) {
    const std::string path = gdiptest::WriteTempFile("url.png", gdiptest::PngBytes(7, 5, 0xFF000000));
    TGDIPPicture file;
    file.LoadFromURL(u"file://" + Wide(path));
    EXPECT_EQ(file.Width(), 7);
    TGDIPPicture other;
    other.LoadFromURL(u"http://example.invalid/x.png");
    // A resource missing by name is passed over quietly, but one missing by number throws, as the
    // last line shows.
    other.LoadFromURL(u"RES://NOSUCHRESOURCE");
    other.LoadFromResourceName(::GetModuleHandleW(nullptr), u"NOSUCHRESOURCE");
    EXPECT_TRUE(other.Empty());
    EXPECT_THROW(other.LoadFromResourceID(::GetModuleHandleW(nullptr), 4711), cl::EResNotFound);
}

TEST_F(TGDIPPictureTest, ATransparentBitmapLeavesOutItsBottomLeftColour) {
    TGDIPPicture picture;
    LoadBytes(picture, FramedBmp());
    // With no key colour set, the bottom-left pixel supplies it. Here that is magenta, so the
    // frame and the single middle pixel both vanish.
    picture.SetTransparent(true);
    gdiptest::DibSurface surface(40, 20, kGreen);
    {
        TGPGraphics graphics(surface.DC());
        picture.GDIPDraw(graphics, cl::TRect{2, 2, 30, 18});
    }
    surface.SavePng("transparent_bitmap");
    EXPECT_EQ(picture.Width(), 10);
    EXPECT_EQ(surface.Pixel(2, 2), kGreen);
    // Surface (7, 6) is bitmap pixel (5, 4), the lone magenta one inside the teal. The key
    // therefore works by colour and not only along the border.
    EXPECT_EQ(surface.Pixel(2 + 5, 2 + 4), kGreen);
    EXPECT_EQ(surface.Pixel(2 + 3, 2 + 3), kTeal);
    // Unscaled: nothing beyond the bitmap's own size.
    EXPECT_EQ(surface.Pixel(2 + 12, 2 + 3), kGreen);
}

TEST_F(TGDIPPictureTest, AFixedKeyAndAScaledDrawIntoAFloatRectangle) {
    TGDIPPicture picture;
    LoadBytes(picture, FramedBmp());
    picture.SetTransparent(true);
    // Fixed mode uses the colour set on the next line instead of the bottom-left pixel, so teal
    // drops out and the magenta frame stays.
    picture.SetBitmapTransparentMode(cl::tmFixed);
    picture.SetBitmapTransparentColor(cl::MakeColor(0x20, 0x80, 0x80));
    gdiptest::DibSurface surface(40, 20, kGreen);
    {
        TGPGraphics graphics(surface.DC());
        // The float rectangle scales the bitmap, unlike the integer one: 10 x 8 becomes 20 x 16, a
        // factor of two.
        picture.GDIPDraw(graphics, MakeRect(0, 0, 20, 16));
    }
    surface.SavePng("fixed_key_scaled");
    // Surface (8, 6) comes from bitmap pixel (4, 3), which is teal and so left out.
    EXPECT_EQ(surface.Pixel(8, 6), kGreen);
    EXPECT_EQ(surface.Pixel(0, 0), kMagenta);
    EXPECT_EQ(surface.Pixel(0, 8), kMagenta);
    EXPECT_EQ(surface.Pixel(10, 0), kMagenta);
    EXPECT_EQ(surface.Pixel(30, 8), kGreen);
}

TEST_F(TGDIPPictureTest, OtherImagesAreStretchedIntoTheRectangle) {
    TGDIPPicture picture;
    LoadBytes(picture, gdiptest::PngBytes(4, 4, 0xFFC02020));
    gdiptest::DibSurface surface(40, 40);
    {
        TGPGraphics graphics(surface.DC());
        picture.GDIPDraw(graphics, cl::TRect{10, 10, 30, 30});
    }
    EXPECT_EQ(surface.Pixel(20, 20), 0xC02020u);
    EXPECT_EQ(surface.Pixel(5, 5), 0xFFFFFFu);
    EXPECT_EQ(surface.Pixel(35, 35), 0xFFFFFFu);
    // Alpha is reported for the pixel format, even though each pixel of this image is opaque.
    EXPECT_TRUE(picture.HasAlpha());
    EXPECT_EQ(picture.PixelDepth(), 32);
}

TEST_F(TGDIPPictureTest, DrawingOnACanvasGivesBitmapsTheirOwnSizeAndStretchesOthers) {
    TGDIPPicture bitmap;
    LoadBytes(bitmap, FramedBmp());
    TGDIPPicture png;
    LoadBytes(png, gdiptest::PngBytes(4, 4, 0xFF2020C0));
    gdiptest::DibSurface surface(60, 30, kGreen);
    cl::TCanvas canvas;
    // The canvas only borrows the surface's device context. It is detached again before it goes
    // out of scope, since the surface still needs the context.
    canvas.SetHandle(surface.DC());
    bitmap.Draw(canvas, cl::TRect{2, 2, 40, 28});
    png.Draw(canvas, cl::TRect{30, 5, 50, 25});
    canvas.SetHandle(nullptr);
    surface.SavePng("canvas_drawing");
    EXPECT_EQ(surface.Pixel(2 + 3, 2 + 3), kTeal);
    // The magenta corner is left out although SetTransparent was never called on this picture.
    EXPECT_EQ(surface.Pixel(2, 2), kGreen);
    // The point lies inside the given rectangle but beyond the 10 x 8 bitmap, so the ground shows
    // through.
    EXPECT_EQ(surface.Pixel(20, 20), kGreen);
    EXPECT_EQ(surface.Pixel(40, 15), 0x2020C0u);
}

TEST_F(TGDIPPictureTest, TheTextureFillTilesThePicture) {
    TGDIPPicture picture;
    LoadBytes(picture,
              gdiptest::BmpBytes(4, 4, [](int x, int y) { return (x < 2) == (y < 2) ? 0x000000u : 0xFFFFFFu; }));
    gdiptest::DibSurface surface(16, 16, kGreen);
    {
        TGPGraphics graphics(surface.DC());
        // The 4 x 4 checker repeats from the origin: (6, 0) falls on tile pixel (2, 0), which is
        // white, and (13, 13) on (1, 1), which is black.
        picture.FillRect(graphics, MakeRect(0, 0, 16, 16));
    }
    EXPECT_EQ(surface.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(surface.Pixel(4, 4), 0x000000u);
    EXPECT_EQ(surface.Pixel(6, 0), 0xFFFFFFu);
    EXPECT_EQ(surface.Pixel(13, 13), 0x000000u);
}

TEST_F(TGDIPPictureTest, AssigningNothingRaisesChangeThenClearAndEmpties) {
    TGDIPPicture picture;
    LoadBytes(picture, FramedBmp());
    Record(picture);
    picture.Assign(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"change", "clear"}));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_TRUE(picture.Bytes().empty());
}

TEST_F(TGDIPPictureTest, AssigningCopiesPicturesAndTakesOtherGraphicsInTheirFormat) {
    TGDIPPicture source;
    LoadBytes(source, FramedBmp());
    TGDIPPicture copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.Bytes(), source.Bytes());
    EXPECT_EQ(copy.Width(), 10);

    cl::TBitmap bitmap(12, 9);
    TGDIPPicture fromBitmap;
    fromBitmap.Assign(&bitmap);
    EXPECT_FALSE(fromBitmap.Empty());
    EXPECT_EQ(fromBitmap.Width(), 12);
    EXPECT_EQ(fromBitmap.Height(), 9);

    cl::TPicture holder;
    holder.SetGraphic(&bitmap);
    TGDIPPicture fromPicture;
    fromPicture.Assign(&holder);
    EXPECT_EQ(fromPicture.Width(), 12);
    cl::TPicture emptyHolder;
    // Assigning an empty holder must also drop what the picture held before, here the 12 x 9
    // bitmap.
    fromPicture.Assign(&emptyHolder);
    EXPECT_TRUE(fromPicture.Empty());

    cl::TFont font;
    TGDIPPicture fromFont;
    // A font is no graphic: it is ignored without an exception and the picture stays empty.
    fromFont.Assign(&font);
    EXPECT_TRUE(fromFont.Empty());

    const auto clone = source.Clone();
    // Clone returns a more general type, so the cast is needed to reach the bytes.
    EXPECT_EQ(static_cast<TGDIPPicture&>(*clone).Bytes(), source.Bytes());
}

TEST_F(TGDIPPictureTest, TheBytesTravelUnchangedThroughStreams) {
    const std::string bytes = FramedBmp();
    TGDIPPicture picture;
    Record(picture);
    cl::MemoryStream empty;
    // An empty stream loads nothing and raises no event.
    picture.LoadFromStream(empty);
    EXPECT_TRUE(picture.Empty());
    EXPECT_TRUE(events.empty());
    cl::MemoryStream input(bytes);
    // ReadData takes the bytes and finds the size as loading does, but without raising any event.
    picture.ReadData(input);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(picture.Width(), 10);
    cl::MemoryStream output;
    picture.WriteData(output);
    EXPECT_EQ(output.Bytes(), bytes);
    // The size belongs to the image data, so setting it has no effect.
    picture.SetSize(1, 1);
    EXPECT_EQ(picture.Width(), 10);
}

// Fails each request, which lets a test run out of memory on demand.
HGLOBAL WINAPI NoMemory(UINT, SIZE_T) {
    return nullptr;
}

// Without memory for the image the drawing ends quietly; the caller (a paint
// handler) goes on, and the next drawing with memory works.
TEST_F(TGDIPPictureTest, NoMemoryForTheImageEndsOnlyThatDrawing) {
    TGDIPPicture picture;
    LoadBytes(picture, gdiptest::PngBytes(4, 4, 0xFFC02020));
    gdiptest::DibSurface surface(20, 20);
    cl::TCanvas canvas;
    canvas.SetHandle(surface.DC());
    TGPGraphics graphics(surface.DC());
    TGPGlobalStream::SetAllocator(NoMemory);
    // The stream itself throws when it gets no memory. The drawing calls below must catch that, or
    // one picture would end a whole paint.
    EXPECT_THROW(TGPGlobalStream stream("x"), cl::EOutOfResources);
    EXPECT_NO_THROW(picture.Draw(canvas, cl::TRect{0, 0, 10, 10}));
    EXPECT_NO_THROW(picture.GDIPDraw(graphics, cl::TRect{0, 0, 10, 10}));
    EXPECT_NO_THROW(picture.GDIPDraw(graphics, MakeRect(0, 0, 10, 10)));
    EXPECT_NO_THROW(picture.FillRect(graphics, MakeRect(0, 0, 10, 10)));
    // Measuring needs a stream as well, and reports the failure through its result.
    EXPECT_FALSE(picture.GetImageSizes());
    // The graphics object is still alive here, so only a flush ensures that anything it drew would
    // show in the next check.
    graphics.Flush(gp::FlushIntentionSync);
    EXPECT_EQ(surface.Pixel(5, 5), 0xFFFFFFu);
    TGPGlobalStream::SetAllocator(nullptr);
    // The same picture and graphics object are used again, which shows that the failed calls
    // damaged neither.
    picture.GDIPDraw(graphics, MakeRect(0, 0, 10, 10));
    graphics.Flush(gp::FlushIntentionSync);
    EXPECT_EQ(surface.Pixel(5, 5), 0xC02020u);
    canvas.SetHandle(nullptr);
}

} // namespace
