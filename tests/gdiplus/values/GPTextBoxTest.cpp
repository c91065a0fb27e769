/*
 * Checks how a text box is laid out from a rectangle, font size, style and background flag,
 * without a real graphics object. A fake measurer supplies the text size and records each request,
 * so the tests can check both the resulting box and whether and how measuring took place.
 */
#include "gdiplus/values/GPTextBox.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gdip;

namespace {

// Answers a fixed bounding box and remembers what it was asked.
struct FakeMeasurer {
    TGPRectF answer{0, 0, 50.4f, 13.6f};
    std::vector<cl::ustring> texts;
    std::vector<TGPRectF> layouts;

    // The returned function holds a pointer to this object, so the fake must outlive it and stay
    // where it is.
    TGPTextMeasure Get() {
        return [this](const cl::ustring& text, const TGPRectF& layout) {
            texts.push_back(text);
            layouts.push_back(layout);
            return answer;
        };
    }
};

const cl::TRect kRect{10, 20, 110, 60};

TEST(GPTextBoxTest, PlainDrawingMeasuresNothingAndKeepsTheRectangle) {
    FakeMeasurer m;
    const TGPTextBox box = LayoutTextBox(u"Hello", kRect, 8, 0, false, m.Get());
    EXPECT_TRUE(m.texts.empty());
    EXPECT_TRUE(box.drawText);
    EXPECT_FALSE(box.fillBackground);
    EXPECT_EQ(box.rect, kRect);
    EXPECT_EQ(box.height, 40);
}

TEST(GPTextBoxTest, CalculatingFitsTheRectangleAndDrawsNothing) {
    FakeMeasurer m;
    const TGPTextBox box = LayoutTextBox(u"Hello", kRect, 8, TextStyleCalculateOnly, false, m.Get());
    ASSERT_EQ(m.layouts.size(), 1u);
    EXPECT_FLOAT_EQ(m.layouts[0].X, 10);
    EXPECT_FLOAT_EQ(m.layouts[0].Y, 20);
    // The layout keeps the origin and height of the rectangle but is far wider than its 100, so
    // the rectangle's own width does not limit the measured text.
    EXPECT_FLOAT_EQ(m.layouts[0].Width, 1100);
    EXPECT_FLOAT_EQ(m.layouts[0].Height, 40);
    EXPECT_FALSE(box.drawText);
    EXPECT_FALSE(box.fillBackground);
    // 50.4 less the shrink of 2 rounds to 48; 13.6 rounds to 14.
    EXPECT_EQ(box.rect, (cl::TRect{10, 20, 58, 34}));
    EXPECT_EQ(box.height, 14);
}

TEST(GPTextBoxTest, LargerFontsShrinkTheMeasuredWidthMore) {
    struct Case {
        int size;
        // The right edge is 10 + 50 less the shrink, so 58 means a shrink of 2 at size 8, and 50 a
        // shrink of 10 at size 20.
        int right;
    } cases[] = {{8, 58}, {9, 57}, {11, 56}, {14, 54}, {20, 50}};
    for (const Case& c : cases) {
        FakeMeasurer m;
        m.answer = {0, 0, 50, 10};
        const TGPTextBox box = LayoutTextBox(u"x", kRect, c.size, TextStyleCalculateOnly, false, m.Get());
        EXPECT_EQ(box.rect.Right, c.right) << "size " << c.size;
    }
}

TEST(GPTextBoxTest, ATrailingSpaceIsMeasuredAsAnI) {
    struct Case {
        cl::ustring text;
        cl::ustring measured;
    } cases[] = {{u"ab ", u"abi"}, {u" ", u" "}, {u"a b", u"a b"}, {u"", u""}};
    for (const Case& c : cases) {
        FakeMeasurer m;
        LayoutTextBox(c.text, kRect, 8, TextStyleCalculateOnly, false, m.Get());
        ASSERT_EQ(m.texts.size(), 1u);
        EXPECT_EQ(m.texts[0], c.measured);
    }
}

TEST(GPTextBoxTest, ABackgroundIsMeasuredFilledAndTheTextStillDrawn) {
    FakeMeasurer m;
    m.answer = {0, 0, 40, 12};
    const TGPTextBox box = LayoutTextBox(u"Hi", kRect, 8, 0, true, m.Get());
    EXPECT_TRUE(box.drawText);
    ASSERT_TRUE(box.fillBackground);
    // The background starts one to the right and is one narrower, 39 instead of 40, so its right
    // edge stays at 10 + 40 = 50. The rectangle takes the shrink of 2 instead and ends at 48.
    EXPECT_FLOAT_EQ(box.background.X, 11);
    EXPECT_FLOAT_EQ(box.background.Y, 20);
    EXPECT_FLOAT_EQ(box.background.Width, 39);
    EXPECT_FLOAT_EQ(box.background.Height, 12);
    EXPECT_EQ(box.rect, (cl::TRect{10, 20, 48, 32}));
}

} // namespace
