/*
 * Covers the skin bitmap from its storage to its drawing. Pixels are 32-bit values held top row
 * first without padding, and a bitmap is entered in a shared list just while it has a size.
 * Loading validates the stream before the old content is given up, whereas a failed SetSize leaves
 * the bitmap empty. Draw, Tile and FillRect follow the alpha and transparency flags, which the
 * Checking routines can set from the pixels. Rectangles reaching past a bitmap are clipped.
 */
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "skin/core/bitmaps/BitmapList.h"
#include "skin/core/bitmaps/TbsBitmapLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

using namespace skincore;

namespace {

// Counting, not just finding, also reveals a bitmap that was entered twice.
int ListEntries(const TbsBitmap& bitmap) {
    const auto& list = BitmapList();
    return static_cast<int>(std::count(list.begin(), list.end(), &bitmap));
}

// A bitmap whose pixel (x, y) is 0xFF000000 | y << 8 | x, so rows and columns
// can be told apart.
void FillCoordinates(TbsBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixel(x, y, 0xFF000000u | (y << 8) | x);
}

} // namespace

TEST(TbsBitmapTest, NewBitmapIsEmptyAndUnlisted) {
    TbsBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.Bits(), nullptr);
    EXPECT_EQ(ListEntries(bitmap), 0);
}

TEST(TbsBitmapTest, SetSizeTakesAbsoluteValuesAndIgnoresZeroAndSameSize) {
    TbsBitmap bitmap;
    bitmap.SetSize(-10, 20);
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_FALSE(bitmap.Empty());
    bitmap.Clear(0x12345678);
    // Kept to show that the calls below do not replace the pixel memory.
    const TbsColor* bits = bitmap.Bits();

    // A zero side is ignored, not taken as a request to empty the bitmap. The next two calls ask
    // for the size it already has, one of them through a negative height.
    bitmap.SetSize(0, 5);
    bitmap.SetSize(10, 20);
    bitmap.SetSize(10, -20);
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_EQ(bitmap.Bits(), bits);
    EXPECT_EQ(*bitmap.PixelPtr(9, 19), 0x12345678u);
}

TEST(TbsBitmapTest, ResizingKeepsExactlyOneListEntryAndFreeingNone) {
    // Compared as a difference, since other bitmaps may be listed already.
    const std::size_t before = BitmapList().size();
    {
        TbsBitmap bitmap;
        for (int i = 1; i <= 5; ++i) {
            bitmap.SetSize(i, 2 * i);
            EXPECT_EQ(ListEntries(bitmap), 1);
        }
    }
    EXPECT_EQ(BitmapList().size(), before);
}

TEST(TbsBitmapTest, FailedSetSizeLeavesAnEmptyUnlistedBitmap) {
    TbsBitmap bitmap;
    bitmap.SetSize(4, 4);
    // 70000 x 70000 pixels exceed the 32-bit range, and INT32_MIN has no positive counterpart to
    // take as its absolute value.
    for (const auto& [w, h] : {std::pair{70000, 70000}, std::pair{INT32_MIN, 3}}) {
        // Each round starts from a filled bitmap, so the failure has something to release.
        bitmap.SetSize(4, 4);
        EXPECT_THROW(bitmap.SetSize(w, h), cl::EOutOfResources);
        EXPECT_TRUE(bitmap.Empty());
        EXPECT_EQ(bitmap.Width(), 0);
        EXPECT_EQ(bitmap.Height(), 0);
        EXPECT_EQ(ListEntries(bitmap), 0);
        // An emptied bitmap must not turn up when a null device context is looked up.
        EXPECT_EQ(FindBitmapByDC(nullptr), nullptr);
    }
    // After the failure the bitmap can be sized again and is listed once.
    bitmap.SetSize(4, 4);
    EXPECT_EQ(ListEntries(bitmap), 1);
}

TEST(TbsBitmapTest, PixelAddressingHasNoPadding) {
    TbsBitmap bitmap;
    bitmap.SetSize(5, 3);
    // Row 1 starts after 5 pixels, so column 2 is 1 * 5 + 2 = 7.
    EXPECT_EQ(bitmap.PixelPtr(2, 1) - bitmap.Bits(), 7);
    EXPECT_EQ(bitmap.ScanLine(2) - bitmap.Bits(), 10);
    bitmap.Clear(0);
    // Writes outside are dropped. Unchecked, (5, 0) would land on the first pixel of row 1 and (0,
    // 3) just past the end.
    bitmap.SetPixel(-1, 0, 1);
    bitmap.SetPixel(5, 0, 1);
    bitmap.SetPixel(0, 3, 1);
    EXPECT_TRUE(std::all_of(bitmap.Bits(), bitmap.Bits() + 15, [](TbsColor c) { return c == 0; }));
}

TEST(TbsBitmapTest, StreamRoundTripKeepsSizeNameAndPixels) {
    TbsBitmap original;
    original.SetSize(3, 2);
    original.SetName(u"frame");
    FillCoordinates(original);
    cl::MemoryStream stream;
    original.SaveToStream(stream);
    // The name's count and its five 2-byte characters, width, height, then six pixels of 4 bytes.
    EXPECT_EQ(stream.Size(), 4 + 10 + 4 + 4 + 3 * 2 * 4);

    stream.SetPosition(0);
    TbsBitmap copy;
    copy.SetAlphaBlend(true);
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.Name(), u"frame");
    EXPECT_EQ(copy.Width(), 3);
    EXPECT_EQ(copy.Height(), 2);
    // The flag is not part of the stream, so loading leaves it as the caller set it.
    EXPECT_TRUE(copy.AlphaBlend());
    EXPECT_TRUE(std::equal(copy.Bits(), copy.Bits() + 6, original.Bits()));
}

TEST(TbsBitmapTest, NegativeStreamHeightMirrorsRowsBackToTopDown) {
    cl::MemoryStream stream;
    stream.WriteInt32(0); // empty name
    stream.WriteInt32(1); // width
    stream.WriteInt32(-3); // height, rows bottom first
    // The bottom row, 2, goes first; after loading, each row must hold its own number.
    for (TbsColor c : {0xFF000002u, 0xFF000001u, 0xFF000000u}) stream.WriteUInt32(c);
    stream.SetPosition(0);
    TbsBitmap bitmap;
    bitmap.LoadFromStream(stream);
    ASSERT_EQ(bitmap.Height(), 3);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(*bitmap.PixelPtr(0, y), 0xFF000000u | y);
}

TEST(TbsBitmapTest, StreamsThatDoNotHoldTheAnnouncedPixelsAreRefused) {
    struct Case {
        const char* what;
        std::int32_t width;
        std::int32_t height;
        int pixelsPresent;
    };
    // The sizes would mislead a careless check: 0x40000000 squared times 4 is 2^62, which is 0
    // when cut to 32 bits, and INT32_MIN cannot be negated to a row count. The first case is just
    // one pixel short of 16.
    const Case cases[] = {
        {"fewer pixels than announced", 4, 4, 15},
        {"width times height times 4 beyond 32 bits", 0x40000000, 0x40000000, 1},
        {"negative width", -2, 2, 4},
        {"most negative height", 1, INT32_MIN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cl::MemoryStream stream;
        stream.WriteInt32(0);
        stream.WriteInt32(c.width);
        stream.WriteInt32(c.height);
        for (int i = 0; i < c.pixelsPresent; ++i) stream.WriteUInt32(0xFFFFFFFF);
        stream.SetPosition(0);
        TbsBitmap bitmap;
        bitmap.SetSize(2, 2);
        bitmap.Clear(0x01020304);
        EXPECT_THROW(bitmap.LoadFromStream(stream), cl::EReadError);
        // The old size and pixels survive, so a caller may go on using the bitmap after the error.
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(*bitmap.PixelPtr(1, 1), 0x01020304u);
    }
}

TEST(TbsBitmapTest, StreamWithZeroWidthKeepsTheBitmapAndReadsNoPixels) {
    cl::MemoryStream stream;
    stream.WriteInt32(0);
    stream.WriteInt32(0);
    stream.WriteInt32(5);
    stream.SetPosition(0);
    TbsBitmap bitmap;
    bitmap.SetSize(2, 2);
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.Width(), 2);
    // The 12 bytes of name count, width and height are still consumed, which leaves the stream
    // ready for whatever comes next.
    EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(TbsBitmapTest, AssignCopiesSizePixelsNameAndFlags) {
    TbsBitmap source;
    source.SetSize(4, 3);
    FillCoordinates(source);
    source.SetName(u"glyph");
    source.SetTransparent(true);
    TbsBitmap target;
    target.Assign(&source);
    EXPECT_EQ(target.Width(), 4);
    EXPECT_EQ(target.Height(), 3);
    EXPECT_EQ(target.Name(), u"glyph");
    EXPECT_TRUE(target.Transparent());
    EXPECT_FALSE(target.AlphaBlend());
    EXPECT_TRUE(std::equal(target.Bits(), target.Bits() + 12, source.Bits()));
}

TEST(TbsBitmapTest, AssignFromAnUnknownClassIsAConversionError) {
    TbsBitmapLink link;
    TbsBitmap bitmap;
    EXPECT_THROW(bitmap.Assign(&link), cl::EConvertError);
}

TEST(TbsBitmapTest, CheckingAlphaBlendLooksForPartialAlpha) {
    TbsBitmap bitmap;
    bitmap.CheckingAlphaBlend();
    EXPECT_FALSE(bitmap.AlphaBlend());
    bitmap.SetSize(3, 3);
    bitmap.Clear(0xFF000000);
    // Alpha 0 is not partial, so the check switches off the flag set by hand below.
    bitmap.SetPixel(1, 1, 0x00FFFFFF);
    bitmap.SetAlphaBlend(true);
    bitmap.CheckingAlphaBlend();
    EXPECT_FALSE(bitmap.AlphaBlend());
    bitmap.SetPixel(2, 2, 0x80FFFFFF);
    bitmap.CheckingAlphaBlend();
    EXPECT_TRUE(bitmap.AlphaBlend());
}

TEST(TbsBitmapTest, CheckingTransparentToleratesFiveInEachChannel) {
    struct Case {
        TbsColor pixel;
        bool becomesKey;
    };
    const TbsColor color = 0xFF808080;
    // 0x80 plus or minus 5 gives 0x85 and 0x7B as the last values that match. A single channel
    // beyond that is enough to refuse, and alpha plays no part.
    const Case cases[] = {
        {0xFF858585, true}, {0x007B7B7B, true}, {0xFF868585, false}, {0xFF858586, false}, {0xFF7A8080, false},
    };
    for (const Case& c : cases) {
        TbsBitmap bitmap;
        bitmap.SetSize(1, 1);
        bitmap.SetPixel(0, 0, c.pixel);
        bitmap.CheckingTransparent(color);
        EXPECT_EQ(bitmap.Transparent(), c.becomesKey) << std::hex << c.pixel;
        // A matching pixel is replaced by the key itself, since drawing compares with that one
        // value.
        EXPECT_EQ(*bitmap.Bits(), c.becomesKey ? TransparentKey : c.pixel) << std::hex << c.pixel;
    }
}

TEST(TbsBitmapTest, PremultiplicationAndChannelClamping) {
    TbsBitmap bitmap;
    bitmap.SetSize(2, 1);
    bitmap.SetPixel(0, 0, 0x80FF4001);
    bitmap.SetPixel(1, 0, 0x00FFFFFF);
    bitmap.CheckRGBA2();
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0x80802001u); // 128, 32.1 and 0.502 rounded
    EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0x00000000u);
    bitmap.SetPixel(0, 0, 0x40FF2010);
    // Unlike CheckRGBA2 this does not multiply; it lowers channels above the alpha to it, so 0xFF
    // becomes 0x40 while 0x20 and 0x10 stay.
    bitmap.CheckRGBA();
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0x40402010u);
}

TEST(TbsBitmapTest, SetAlphaOfARectangleIsClipped) {
    TbsBitmap bitmap;
    bitmap.SetSize(3, 2);
    bitmap.Clear(0xFF112233);
    // Only column 2 of row 0 is left of this rectangle after clipping.
    bitmap.SetAlpha(0x40, cl::Rect(2, -5, 10, 1));
    EXPECT_EQ(*bitmap.PixelPtr(2, 0), 0x40112233u);
    EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0xFF112233u);
    EXPECT_EQ(*bitmap.PixelPtr(2, 1), 0xFF112233u);
    bitmap.SetAlpha(7);
    EXPECT_EQ(*bitmap.PixelPtr(0, 1), 0x07112233u);
}

TEST(TbsBitmapTest, Reflection3FadesToTransparentTowardsTheMiddle) {
    TbsBitmap bitmap;
    bitmap.SetSize(1, 4);
    bitmap.Clear(0xFF102030);
    bitmap.Reflection3();
    // The upper half fades out and the lower half ends fully transparent.
    const int expected[] = {127, 64, 0, 0};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(bsAlpha(*bitmap.PixelPtr(0, y)), expected[y]) << y;
}

TEST(TbsBitmapTest, ReflectionsFlipAndDivide) {
    struct Case {
        void (TbsBitmap::*reflect)();
        int topAlpha;
    };
    // The top alphas are 255 divided by 3, 4 and 2, with the fraction dropped.
    const Case cases[] = {{&TbsBitmap::Reflection, 85}, {&TbsBitmap::Reflection2, 63}, {&TbsBitmap::Reflection3, 127}};
    for (const Case& c : cases) {
        TbsBitmap bitmap;
        bitmap.SetSize(1, 2);
        bitmap.SetPixel(0, 0, 0xFF000001);
        bitmap.SetPixel(0, 1, 0xFF000002);
        (bitmap.*c.reflect)();
        // The top row now has the colour of the bottom one. Alpha is masked off because it is
        // checked separately.
        EXPECT_EQ(*bitmap.PixelPtr(0, 0) & kRgbMask, 2u);
        EXPECT_EQ(bsAlpha(*bitmap.PixelPtr(0, 0)), c.topAlpha);
        EXPECT_EQ(bsAlpha(*bitmap.PixelPtr(0, 1)), 0);
    }
}

TEST(TbsBitmapTest, ColourAdjustmentsLeaveFullyTransparentPixelsAndKeepAlpha) {
    TbsBitmap bitmap;
    bitmap.SetSize(2, 1);
    bitmap.SetPixel(0, 0, 0x80102030);
    bitmap.SetPixel(1, 0, 0x00102030);
    bitmap.ChangeBitmapBrightness(10);
    // Each channel gains 10, as in 0x10 to 0x1A. A later step of 250 drives all three past 255,
    // where they stop.
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0x801A2A3Au);
    EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0x00102030u);
    bitmap.ChangeBitmapBrightness(250);
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0x80FFFFFFu);
}

TEST(TbsBitmapTest, DrawIntoAnotherBitmapFollowsTheFlags) {
    TbsBitmap target;
    target.SetSize(3, 1);
    target.Clear(0xFF0000FF);
    TbsBitmap source;
    source.SetSize(2, 1);
    source.SetPixel(0, 0, 0x80FF0000);
    source.SetPixel(1, 0, TransparentKey);

    source.SetAlphaBlend(true);
    source.Draw(target, 1, 0);
    // Alpha is blended like the colour channels, so the opaque target falls to 0xBF.
    EXPECT_EQ(*target.PixelPtr(1, 0), 0xBF7F007Fu);
    EXPECT_EQ(*target.PixelPtr(2, 0), 0xFF0000FFu); // alpha 0: kept

    target.Clear(0xFF0000FF);
    source.SetAlphaBlend(false);
    source.SetTransparent(true);
    source.Draw(target, 1, 0);
    // Key-colour drawing does not blend: the pixel is copied and made opaque, although its own
    // alpha is 0x80.
    EXPECT_EQ(*target.PixelPtr(1, 0), 0xFFFF0000u);
    EXPECT_EQ(*target.PixelPtr(2, 0), 0xFF0000FFu);

    source.SetTransparent(false);
    source.Draw(target, -1, 0);
    // With both flags off the key is an ordinary value and is copied as it stands. Drawn at -1,
    // the source's second pixel falls on column 0.
    EXPECT_EQ(*target.PixelPtr(0, 0), TransparentKey);
    EXPECT_EQ(*target.PixelPtr(1, 0), 0xFFFF0000u);
}

TEST(TbsBitmapTest, DrawingABitmapIntoItselfActsOnACopy) {
    TbsBitmap bitmap;
    bitmap.SetSize(1, 4);
    FillCoordinates(bitmap);
    // Each row moves down by one. Copying in place from the top would read rows already
    // overwritten and spread row 0 over the whole bitmap.
    bitmap.Draw(bitmap, 0, 1);
    const TbsColor expected[] = {0xFF000000, 0xFF000000, 0xFF000100, 0xFF000200};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(*bitmap.PixelPtr(0, y), expected[y]) << y;
}

TEST(TbsBitmapTest, TileRepeatsTheSourceAndCutsTheLastTiles) {
    TbsBitmap source;
    source.SetSize(2, 1);
    source.SetPixel(0, 0, 0xFF000001);
    source.SetPixel(1, 0, 0xFF000002);
    TbsBitmap target;
    target.SetSize(5, 2);
    target.Clear(0);
    // Two full tiles and a half fill the width of 5; downwards the one-row tile is repeated.
    source.Tile(target, cl::Rect(0, 0, 5, 2), cl::Rect(0, 0, 2, 1));
    const TbsColor row[] = {1, 2, 1, 2, 1};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(*target.PixelPtr(x, y), 0xFF000000u | row[x]) << x << "," << y;
}

TEST(TbsBitmapTest, TileClipDrawsOnlyTilesMeetingTheClip) {
    TbsBitmap source;
    source.SetSize(2, 2);
    source.Clear(0xFFFFFFFF);
    TbsBitmap target;
    target.SetSize(6, 2);
    target.Clear(0);
    // The tiles start at columns 0, 2 and 4, and the clip's column 3 meets the second. That tile
    // is drawn whole, so column 2 and row 1 are filled although they lie outside the clip.
    source.TileClip(target, cl::Rect(0, 0, 6, 2), cl::Rect(3, 0, 4, 1), cl::Rect(0, 0, 2, 2));
    const TbsColor expected[] = {0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(*target.PixelPtr(x, 1), expected[x]) << x;
}

TEST(TbsBitmapTest, MergeDrawPutsTheSourceBehind) {
    TbsBitmap target;
    target.SetSize(3, 1);
    target.SetPixel(0, 0, 0x00000000);
    target.SetPixel(1, 0, 0x80FF0000);
    target.SetPixel(2, 0, 0xFF00FF00);
    TbsBitmap source;
    source.SetSize(4, 1);
    source.Clear(0xFF0000FF);
    // The three target pixels show the three outcomes: a transparent one takes the source, a
    // half-transparent one is mixed with it, an opaque one hides it.
    target.MergeDraw(source, -1, 0, cl::Rect(0, 0, 4, 1));
    EXPECT_EQ(*target.PixelPtr(0, 0), 0xFF0000FFu);
    EXPECT_EQ(*target.PixelPtr(1, 0), 0xBF7F007Fu);
    EXPECT_EQ(*target.PixelPtr(2, 0), 0xFF00FF00u);
}

TEST(TbsBitmapTest, MergeDrawClipsTheSourceAndTheTarget) {
    struct Case {
        int x;
        cl::TRect srcRect;
        TbsColor expected[3];
    };
    // The source's column c is 0x000000c0 | c; the target is fully transparent.
    const Case cases[] = {
        {1, cl::Rect(0, 0, 4, 1), {0, 0xC0, 0xC1}},
        {0, cl::Rect(-2, 0, 2, 1), {0, 0, 0xC0}},
        {-2, cl::Rect(1, 0, 9, 1), {0xC3, 0, 0}},
    };
    for (const Case& c : cases) {
        TbsBitmap source;
        source.SetSize(4, 1);
        for (int x = 0; x < 4; ++x) source.SetPixel(x, 0, 0xC0u | x);
        TbsBitmap target;
        target.SetSize(3, 1);
        target.Clear(0);
        // Clipping must not shift the picture. From source column -2, the two missing columns keep
        // their places and column 0 lands on target column 2. At x = -2 from column 1, target
        // column 0 shows source column 3 and nothing is left for the others.
        target.MergeDraw(source, c.x, 0, c.srcRect);
        for (int x = 0; x < 3; ++x) EXPECT_EQ(*target.PixelPtr(x, 0), c.expected[x]) << c.x << ": " << x;
    }
}

TEST(TbsBitmapTest, FillRectFillsOrBlendsTheClippedRectangle) {
    TbsBitmap bitmap;
    bitmap.SetSize(2, 2);
    bitmap.Clear(0xFF0000FF);
    // Clipped to the single pixel (1, 0). Without the alpha flag the value replaces the pixel,
    // alpha included.
    bitmap.FillRect(cl::Rect(1, -3, 9, 1), 0x80FF0000);
    EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0x80FF0000u);
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0xFF0000FFu);
    // The flag of the bitmap being filled decides whether the colour is blended.
    bitmap.SetAlphaBlend(true);
    bitmap.FillRect(cl::Rect(0, 1, 1, 2), 0x80FF0000);
    EXPECT_EQ(*bitmap.PixelPtr(0, 1), 0xBF7F007Fu);
}

TEST(TbsBitmapTest, GetBitmapLinkParsesTheRectangleText) {
    TbsBitmap bitmap;
    bitmap.SetName(u"skin");
    auto link = bitmap.GetBitmapLink(cl::ustring(u"1, 2, 30, 40"));
    // The link refers to this bitmap and takes over its name, so it must not be used after the
    // bitmap is gone.
    EXPECT_EQ(link->Image(), &bitmap);
    EXPECT_EQ(link->Name(), u"skin");
    EXPECT_EQ(link->Rect(), cl::Rect(1, 2, 30, 40));
    // Text that does not parse gives a link with an empty rectangle, not an error.
    EXPECT_EQ(bitmap.GetBitmapLink(cl::ustring(u"1,2,x,4"))->Rect(), cl::TRect{});
}
