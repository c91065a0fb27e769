/*
 * Exercises a link, which names a rectangle of a bitmap it refers to by pointer. A link counts as
 * assigned once it has both an image and a rectangle that is not empty, and drawing one that is
 * not assigned does nothing. CheckingMasked scans the pixels and stores its findings in flags, so
 * it has to run before these are read. Saving keeps the name and rectangle, while Assign also
 * carries over the image pointer and the flags.
 */
#include "skin/core/bitmaps/TbsBitmapLink.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

// An opaque 10 x 8 picture with one pixel set to the given value.
void Picture(TbsBitmap& bitmap, int x, int y, TbsColor value) {
    bitmap.SetSize(10, 8);
    bitmap.Clear(0xFF808080);
    bitmap.SetPixel(x, y, value);
}

} // namespace

TEST(TbsBitmapLinkTest, EmptyRectanglesAreNotAssignedAndDrawNothing) {
    TbsBitmap image;
    Picture(image, 0, 0, 0xFFFFFFFF);
    TbsBitmap target;
    target.SetSize(4, 4);
    target.Clear(0);
    // The last rectangle has its right edge left of its left edge, which counts as empty too.
    for (const cl::TRect& rect : {cl::Rect(0, 0, 0, 4), cl::Rect(0, 0, 4, 0), cl::Rect(3, 3, 1, 4)}) {
        TbsBitmapLink link;
        link.SetImage(&image);
        link.SetRect(rect);
        EXPECT_FALSE(link.Assigned());
        link.Draw(target, 0, 0);
        EXPECT_EQ(*target.PixelPtr(0, 0), 0u);
    }
    // The opposite half of the condition: a good rectangle but no image.
    TbsBitmapLink unset;
    unset.SetRect(cl::Rect(0, 0, 2, 2));
    EXPECT_FALSE(unset.Assigned());
    unset.Draw(target, 0, 0);
}

TEST(TbsBitmapLinkTest, DrawsItsRectangleOfTheImage) {
    TbsBitmap image;
    Picture(image, 3, 2, 0xFF112233);
    TbsBitmapLink link;
    link.SetImage(&image);
    link.SetRect(cl::Rect(3, 2, 5, 4));
    ASSERT_TRUE(link.Assigned());
    TbsBitmap target;
    target.SetSize(4, 4);
    target.Clear(0);
    // Image pixel (3, 2) lands on (1, 1) and (4, 3) on (2, 2). The rectangle is 2 x 2, so (3, 3)
    // stays clear.
    link.Draw(target, 1, 1);
    EXPECT_EQ(*target.PixelPtr(1, 1), 0xFF112233u);
    EXPECT_EQ(*target.PixelPtr(2, 2), 0xFF808080u);
    EXPECT_EQ(*target.PixelPtr(3, 3), 0u);
}

TEST(TbsBitmapLinkTest, CheckingMaskedWithoutMargin) {
    struct Case {
        const char* what;
        TbsColor pixel;
        bool masked;
    };
    // An alpha of 254 is already enough to mask the rectangle. 0x33333333 is an exception: it does
    // not count, although its alpha is 0x33.
    const Case cases[] = {
        {"opaque", 0xFF000000, false},
        {"alpha 254", 0xFE000000, true},
        {"key colour with alpha 0", 0x007F007F, true},
        {"filler value", 0x33333333, false},
        {"transparent black", 0x00000000, true},
    };
    for (const Case& c : cases) {
        TbsBitmap image;
        Picture(image, 4, 4, c.pixel);
        TbsBitmapLink link;
        link.SetImage(&image);
        // The altered pixel (4, 4) lies inside this rectangle, and the rest of the picture is
        // opaque, so it alone decides.
        link.SetRect(cl::Rect(2, 2, 8, 7));
        link.CheckingMasked();
        EXPECT_EQ(link.Masked(), c.masked) << c.what;
        // Without margins the whole rectangle is judged as one, and the border and corner flags
        // stay off.
        EXPECT_FALSE(link.MaskedBorder()) << c.what;
        EXPECT_FALSE(link.MaskedAngles()) << c.what;
    }
}

TEST(TbsBitmapLinkTest, CheckingMaskedWithMarginsTellsCornersEdgesAndCentre) {
    struct Case {
        const char* what;
        int x; // relative to the rectangle's top-left corner
        int y;
        bool angles;
        bool border;
        bool centre;
    };
    // A 7 x 6 rectangle at (2, 1) with margins of 2.
    const Case cases[] = {
        {"top-right corner", 6, 0, true, false, false},   {"middle of the top edge", 3, 0, false, true, false},
        {"left edge", 0, 3, false, true, false},          {"centre", 3, 3, false, false, true},
        {"bottom-left corner", 1, 5, true, false, false},
    };
    for (const Case& c : cases) {
        TbsBitmap image;
        Picture(image, 2 + c.x, 1 + c.y, 0x00000000);
        TbsBitmapLink link;
        link.SetImage(&image);
        link.SetRect(cl::Rect(2, 1, 9, 7));
        // The four numbers are margins, not a rectangle. Columns 0, 1, 5 and 6 and rows 0, 1, 4
        // and 5 lie in them. A pixel in both kinds is in a corner, in one kind on an edge, and the
        // 3 x 2 pixels left over are the centre.
        link.CheckingMasked(cl::Rect(2, 2, 2, 2));
        EXPECT_EQ(link.MaskedAngles(), c.angles) << c.what;
        EXPECT_EQ(link.MaskedBorder(), c.border) << c.what;
        // With margins given, Masked speaks for the centre alone.
        EXPECT_EQ(link.Masked(), c.centre) << c.what;
    }
}

TEST(TbsBitmapLinkTest, PixelsOutsideTheImageCountAsMasked) {
    TbsBitmap image;
    Picture(image, 0, 0, 0xFF000000);
    TbsBitmapLink link;
    link.SetImage(&image);
    // Columns 10 and 11 lie beyond the 10-pixel image. What is inside the image is opaque, so the
    // result comes from the overhang.
    link.SetRect(cl::Rect(8, 6, 12, 8));
    link.CheckingMasked();
    EXPECT_TRUE(link.Masked());
}

TEST(TbsBitmapLinkTest, StreamKeepsNameAndRectangleButNotTheImage) {
    TbsBitmap image;
    TbsBitmapLink link;
    link.SetImage(&image);
    link.SetName(u"button");
    link.SetRect(cl::Rect(-1, 2, 30, 40));
    cl::MemoryStream stream;
    link.SaveToStream(stream);
    // A 4-byte count, six 2-byte characters and four 4-byte coordinates.
    EXPECT_EQ(stream.Size(), 4 + 12 + 16);
    stream.SetPosition(0);
    TbsBitmapLink loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Name(), u"button");
    EXPECT_EQ(loaded.Rect(), cl::Rect(-1, 2, 30, 40));
    // The image is not in the stream, so a loaded link is not ready to draw until SetImage is
    // called.
    EXPECT_EQ(loaded.Image(), nullptr);
}

TEST(TbsBitmapLinkTest, AssignCopiesEverythingAndRefusesOtherClasses) {
    TbsBitmap image;
    Picture(image, 1, 1, 0x00000000);
    TbsBitmapLink source;
    source.SetImage(&image);
    source.SetName(u"glyph");
    source.SetRect(cl::Rect(0, 0, 4, 4));
    source.CheckingMasked();
    TbsBitmapLink copy;
    copy.Assign(&source);
    // The copy points at the same bitmap, which must therefore outlive both links.
    EXPECT_EQ(copy.Image(), &image);
    EXPECT_EQ(copy.Name(), u"glyph");
    EXPECT_EQ(copy.Rect(), cl::Rect(0, 0, 4, 4));
    // The copy never scanned the pixels itself; the flag came across with the rest.
    EXPECT_TRUE(copy.Masked());
    EXPECT_THROW(copy.Assign(&image), cl::EConvertError);
}
