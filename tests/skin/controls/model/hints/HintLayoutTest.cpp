/*
 * Checks the geometry of a hint window from its text to its place on the screen. HintLines breaks
 * the text, HintFrameFor turns measured sizes into a frame, with fixed margins when the picture is
 * null and by stretching the skin's picture otherwise, and PlaceHint moves the result inside the
 * work area. CursorHeightMargin works separately, on the bits of a cursor mask. Sizes are plain
 * numbers throughout, so no font or window is needed.
 */
#include "skin/controls/model/hints/HintLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

using namespace skinmodel;

TEST(HintLayout, SeparatorBecomesOneLineBreak) {
    struct Case {
        std::u16string text;
        std::u16string separator;
        std::u16string lines;
    };
    // Separators are replaced one by one, so a doubled one gives an empty line and one at either
    // end gives a leading or trailing break. An empty separator must leave the text as it is,
    // since an empty string would match at any position.
    const Case cases[] = {
        {u"Open@project", u"@", u"Open\r\nproject"}, {u"a@@b", u"@", u"a\r\n\r\nb"}, {u"@edge@", u"@", u"\r\nedge\r\n"},
        {u"no separator", u"@", u"no separator"},    {u"a||b", u"||", u"a\r\nb"},    {u"a@b", u"", u"a@b"},
    };
    for (const Case& c : cases) EXPECT_EQ(HintLines(c.text, c.separator), c.lines);
}

TEST(HintLayout, SizeWithoutSkin) {
    struct Case {
        const char* name;
        HintContent content;
        cl::TSize size;
    };
    // A plain hint adds 4 both ways: 60 x 13 gives 64 x 17. Extended, the wider of title and text
    // counts, 80 + 4 = 84, and an image adds its width and 10 more, 60 + 16 + 14 = 90. The tall
    // image gives 40 + 13 + 9 = 62 in height; for the 16 high one that sum is 38, below the 40
    // that title and text take.
    const Case cases[] = {
        {"plain", {{60, 13}, false, {}, {}}, {64, 17}},
        {"plain ignores a title", {{60, 13}, false, {80, 13}, {}}, {64, 17}},
        {"extended, wider title", {{60, 13}, true, {80, 13}, {}}, {84, 40}},
        {"extended, title and image", {{60, 13}, true, {50, 13}, {16, 16}}, {90, 40}},
        {"extended, tall image", {{60, 13}, true, {50, 13}, {16, 40}}, {90, 62}},
        {"extended, image only", {{60, 13}, true, {}, {16, 16}}, {90, 25}},
    };
    for (const Case& c : cases) EXPECT_EQ(HintFrameFor(c.content, nullptr).Size, c.size) << c.name;
}

namespace {

// A 40 x 30 picture with a client part (6, 5, 34, 25) and corner points 20
// apart across and 14 down.
HintPicture FortyByThirty() {
    HintPicture p;
    p.Size = {40, 30};
    p.ClRect = cl::Rect(6, 5, 34, 25);
    p.LT = {10, 8};
    p.RT = {30, 8};
    p.LB = {10, 22};
    p.RB = {30, 22};
    return p;
}

} // namespace

// A small text may shrink the picture only until the right corners meet the
// left ones and the bottom ones the top.
TEST(HintLayout, SizeWithSkinStretchesThePicture) {
    const HintPicture p = FortyByThirty();
    struct Case {
        const char* name;
        HintContent content;
        cl::TSize size;
    };
    // The picture keeps 6 pixels free at each side and 5 above and below its client part. Plain
    // text gives 60 + 12 + 5 = 77 by 13 + 10 = 23, extended text 5 more in width. The tiny text
    // would need 18 x 11, but the corners are 20 and 14 apart, so 40 x 30 can shrink no further
    // than 20 x 16.
    const Case cases[] = {
        {"plain", {{60, 13}, false, {}, {}}, {77, 23}},
        {"extended", {{60, 13}, true, {}, {}}, {82, 23}},
        {"tiny text keeps the corners apart", {{1, 1}, false, {}, {}}, {20, 16}},
    };
    for (const Case& c : cases) {
        const HintFrame f = HintFrameFor(c.content, &p);
        EXPECT_EQ(f.Size, c.size) << c.name;
        // Right and bottom parts move by the growth of the whole picture, left and top ones stay:
        // at 77 x 23 the growth is 37 and -7, so the client part ends at (71, 18).
        const int dW = c.size.cx - 40;
        const int dH = c.size.cy - 30;
        EXPECT_EQ(f.NewClRect, cl::Rect(6, 5, 34 + dW, 25 + dH)) << c.name;
        EXPECT_EQ(f.NewRB, (cl::TPoint{30 + dW, 22 + dH})) << c.name;
        EXPECT_GE(f.NewRT.X, f.NewLT.X) << c.name;
        EXPECT_GE(f.NewLB.Y, f.NewLT.Y) << c.name;
    }
}

// A skin's corner points and client rectangle may lie anywhere, and a text
// may measure anything: what they give stops at the ends of the integers.
TEST(HintLayout, TheEndsOfTheIntegersBoundTheFrame) {
    HintPicture farRight = FortyByThirty();
    farRight.RT = {INT_MAX, 8};
    farRight.RB = {INT_MAX, 22};
    HintPicture everywhere = FortyByThirty();
    everywhere.ClRect = cl::Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    struct Case {
        const char* name;
        HintContent content;
        const HintPicture* picture;
        HintFrame frame;
    };
    // In the first case the picture widens by 37, which would carry INT_MAX past the end, so the
    // right corners stay put. In the second the corners allow 20 less in width and 14 less in
    // height, and those amounts come off the client rectangle's right and bottom.
    const Case cases[] = {
        {"right corners at the greatest integer stay there",
         {{60, 13}, false, {}, {}},
         &farRight,
         {{77, 23}, cl::Rect(6, 5, 71, 18), {10, 8}, {INT_MAX, 8}, {10, 15}, {INT_MAX, 15}}},
        {"a client rectangle over every integer: the corners decide",
         {{60, 13}, false, {}, {}},
         &everywhere,
         {{20, 16}, cl::Rect(INT_MIN, INT_MIN, INT_MAX - 20, INT_MAX - 14), {10, 8}, {10, 8}, {10, 8}, {10, 8}}},
        {"a text as large as the integers, default look",
         {{INT_MAX, INT_MAX}, false, {}, {}},
         nullptr,
         {{INT_MAX, INT_MAX}, cl::Rect(0, 0, INT_MAX, INT_MAX), {}, {}, {}, {}}},
        {"an extended text, title and image as large as the integers",
         {{INT_MAX, INT_MAX}, true, {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}},
         nullptr,
         {{INT_MAX, INT_MAX}, cl::Rect(0, 0, INT_MAX, INT_MAX), {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HintFrame f = HintFrameFor(c.content, c.picture);
        EXPECT_EQ(f.Size, c.frame.Size);
        EXPECT_EQ(f.NewClRect, c.frame.NewClRect);
        EXPECT_EQ(f.NewLT, c.frame.NewLT);
        EXPECT_EQ(f.NewRT, c.frame.NewRT);
        EXPECT_EQ(f.NewLB, c.frame.NewLB);
        EXPECT_EQ(f.NewRB, c.frame.NewRB);
    }
    // Flipped left from next to the greatest integer, the hint keeps its width.
    EXPECT_EQ(PlaceHint({INT_MAX - 10, 100}, {100, 20}, cl::Rect(0, 0, 1024, 768)),
              cl::Rect(INT_MAX - 112, 100, INT_MAX - 12, 120));
}

TEST(HintLayout, FlipsAtTheWorkAreaEdges) {
    const cl::TRect area = cl::Rect(0, 0, 1024, 768);
    struct Case {
        const char* name;
        cl::TPoint at;
        cl::TRect placed;
    };
    // A hint may touch the edge: 944 + 80 = 1024 stays, 945 + 80 = 1025 flips. A flipped hint ends
    // 2 pixels before the given point, hence 80 + 2 and 20 + 2, and the two directions are decided
    // independently.
    const Case cases[] = {
        {"room enough", {100, 100}, cl::Bounds(100, 100, 80, 20)},
        {"touching the right edge stays", {944, 100}, cl::Bounds(944, 100, 80, 20)},
        {"right edge flips left", {945, 100}, cl::Bounds(945 - 82, 100, 80, 20)},
        {"bottom edge flips up", {100, 750}, cl::Bounds(100, 750 - 22, 80, 20)},
        {"corner flips both", {1000, 760}, cl::Bounds(1000 - 82, 760 - 22, 80, 20)},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceHint(c.at, {80, 20}, area), c.placed) << c.name;
}

namespace {

// A mask of width x height one-bit pixels, four bytes a row: the and rows set
// (transparent) but for those given, the xor rows clear (black) but for those
// given, each inked row marked in its first pixel alone.
CursorMask MaskOf(int width, int height, std::vector<int> andKept, std::vector<int> xorDrawn) {
    CursorMask mask{width, height, 4, std::vector<std::uint8_t>(static_cast<std::size_t>(4) * height, 0)};
    // A mask at least twice as high as wide holds the and rows above the xor rows, so 32 x 64 has
    // 32 of each; 32 x 32 has and rows alone.
    const int andRows = height >= 2 * width ? height / 2 : height;
    for (int row = 0; row < andRows; ++row)
        for (int b = 0; b < 4; ++b) mask.Bits[static_cast<std::size_t>(row) * 4 + b] = 0xFF;
    // Must follow the filling loop, which would set the cleared pixel again.
    for (int row : andKept) mask.Bits[static_cast<std::size_t>(row) * 4] = 0x7F;
    // Needs a mask with an xor half: for a square one this index lies past the end of Bits, so
    // such calls pass an empty list.
    for (int row : xorDrawn) mask.Bits[static_cast<std::size_t>(andRows + row) * 4] = 0x80;
    return mask;
}

} // namespace

TEST(HintLayout, CursorMarginFromTheLastRowOfItsShape) {
    struct Case {
        const char* name;
        CursorMask mask;
        int hotSpotY;
        int margin;
    };
    CursorMask narrow = MaskOf(20, 40, {}, {});
    // Only the padding bits past the 20 pixels of each and row are clear.
    for (int row = 0; row < 20; ++row) {
        // 20 pixels fill two bytes and the upper four bits of the third.
        narrow.Bits[static_cast<std::size_t>(row) * 4 + 2] = 0xF0;
        narrow.Bits[static_cast<std::size_t>(row) * 4 + 3] = 0x00;
    }
    // The margin is the last inked row plus one, less the hot spot: row 9 gives 10, or 6 with the
    // hot spot at 4, and xor row 15 gives 16 - 3 = 13. The last mask has 10 bytes where 4 x 64 =
    // 256 are due; it counts as having no shape, though its bytes are clear, and 0 - 2 shows that
    // the result may be negative.
    const Case cases[] = {
        {"black and white, shape in the upper rows", MaskOf(32, 64, {0, 5, 9}, {}), 0, 10},
        {"less the hot spot", MaskOf(32, 64, {0, 5, 9}, {}), 4, 6},
        {"drawn by the xor mask alone", MaskOf(32, 64, {}, {2, 15}), 3, 13},
        {"coloured: the and mask alone", MaskOf(32, 32, {19}, {}), 0, 20},
        {"no shape at all", MaskOf(32, 64, {}, {}), 0, 0},
        {"bits past the width do not count", narrow, 0, 0},
        {"a mask shorter than its rows", CursorMask{32, 64, 4, std::vector<std::uint8_t>(10, 0)}, 2, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(CursorHeightMargin(c.mask, c.hotSpotY), c.margin) << c.name;
}
