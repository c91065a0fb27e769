/*
 * Checks the parsing, rectangle, stream and mask helpers against literal expected values.
 * NextToken and CenterRect change the object passed to them as well as returning a result, so
 * those tests look at both. Unreadable rectangle text gives an empty rectangle, while a bad string
 * count in a stream is an exception.
 */
#include "skin/core/animutil/AnimationUtils.h"

#include "classlib/core/Exception.h"
#include "classlib/image/PixelBuffer.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

TEST(AnimationUtils, StrToRectReadsFourIntegersOrGivesTheEmptyRectangle) {
    const struct {
        const char16_t* text;
        cl::TRect expected;
    } cases[] = {
        {u"10, 20, 30, 40", {10, 20, 30, 40}},
        {u"10,20,30,40", {10, 20, 30, 40}},
        {u"1:2;3=4", {1, 2, 3, 4}},
        {u"-5 6 7 8", {-5, 6, 7, 8}},
        {u"10, 20, 30", {}},
        {u"(10, 20, 30, 40)", {}}, // the opening parenthesis gives an empty first token
        {u"10, x, 30, 40", {}},
        {u"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(skincore::StrToRect(c.text), c.expected);
}

TEST(AnimationUtils, NextTokenTakesTheTextUpToTheSeparatorAndTrimsBoth) {
    cl::ustring blank = u" ab";
    EXPECT_EQ(skincore::NextToken(blank), u""); // a leading separator, blank included
    EXPECT_EQ(blank, u"ab");
    cl::ustring text = u"ab , cd";
    EXPECT_EQ(skincore::NextToken(text), u"ab");
    // The blank after ab was the separator that got consumed. The comma is therefore still in
    // front, and the next call gives an empty token before cd is reached.
    EXPECT_EQ(text, u", cd");
    EXPECT_EQ(skincore::NextToken(text), u"");
    EXPECT_EQ(text, u"cd");
    EXPECT_EQ(skincore::NextToken(text), u"cd");
    EXPECT_EQ(text, u"");
    // 300 characters without a separator: one token is cut at 255.
    cl::ustring longText(300, u'7');
    EXPECT_EQ(skincore::NextToken(longText).size(), 255u);
}

TEST(AnimationUtils, CenterRectCentresAndChangesTheCallersRectangle) {
    cl::TRect r{0, 0, 5, 4};
    // Left is 100 + (10 - 5) div 2 = 102 and top is 10 + (10 - 4) div 2 = 13; the size of 5 x 4 is
    // kept.
    EXPECT_EQ(skincore::CenterRect(r, {100, 10, 110, 20}), (cl::TRect{102, 13, 107, 17}));
    EXPECT_EQ(r, (cl::TRect{102, 13, 107, 17}));
    cl::TRect wide{0, 0, 7, 1};
    EXPECT_EQ(skincore::CenterRect(wide, {0, 0, 4, 1}).Left, -1); // (4 - 7) div 2 truncates toward zero
    EXPECT_TRUE(skincore::RectIsEmpty({5, 5, 5, 9}));
    EXPECT_FALSE(skincore::RectIsEmpty({5, 5, 6, 6}));
}

TEST(AnimationUtils, StreamStringsRoundTripAndRefuseBadCounts) {
    cl::MemoryStream stream;
    skincore::WriteString(stream, u"abc");
    // A 4-byte count, then three 2-byte characters.
    EXPECT_EQ(stream.Size(), 4 + 6);
    stream.SetPosition(0);
    EXPECT_EQ(skincore::ReadString(stream), u"abc");
    // The count is in characters: 4 would need 8 bytes where 6 follow, and doubling 0x7FFFFFFF
    // leaves the signed 32-bit range.
    for (const std::int32_t count : {-1, 4, 0x7FFFFFFF}) {
        cl::MemoryStream bad;
        bad.WriteInt32(count);
        // The length is given explicitly because the text holds zero bytes.
        bad.WriteBuffer("a\0b\0c\0", 6);
        bad.SetPosition(0);
        EXPECT_THROW(skincore::ReadString(bad), cl::EReadError) << count;
    }
}

TEST(AnimationUtils, PictureMaskRunsByColourAndMode) {
    // Picture pixels have red in bits 16 to 23, whereas the mask colour passed below has it in the
    // low byte, so 0x0000FF there matches this value.
    constexpr std::uint32_t kRed = 0xFFFF0000;
    cl::PixelBuffer picture(4, 2, 0xFFFFFFFF);
    picture.SetPixel(3, 0, kRed);
    picture.SetPixel(0, 1, 0x00FF0000); // alpha is not compared
    // Included: the red pixels; the last of a row ends its run at the row's width.
    EXPECT_EQ(skincore::PictureMaskRuns(ViewOf(picture), 4, 2, 0x0000FF, skincore::mmInclude),
              (std::vector<cl::TRect>{{3, 0, 4, 1}, {0, 1, 1, 2}}));
    // Excluded black on an area larger than the picture: the uncovered part is black, so outside.
    EXPECT_EQ(skincore::PictureMaskRuns(ViewOf(picture), 6, 3, 0x000000, skincore::mmExclude),
              (std::vector<cl::TRect>{{0, 0, 4, 1}, {0, 1, 4, 2}}));
    EXPECT_TRUE(skincore::PictureMaskRuns(ViewOf(cl::PixelBuffer()), 6, 3, 0, skincore::mmExclude).empty());
    EXPECT_TRUE(skincore::PictureMaskRuns(ViewOf(picture), 0, 3, 0, skincore::mmExclude).empty());
}

} // namespace
