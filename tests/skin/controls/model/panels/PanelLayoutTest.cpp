/*
 * Checks two pieces of panel geometry without creating a panel: the client rectangle left inside
 * border, caption and skin, and the top of the caption text in its band. Each case is plain input
 * and an expected result, and the two lambdas in the first test build that input.
 */
#include "skin/controls/model/panels/PanelLayout.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(PanelLayout, ClientRect) {
    // A 150 x 100 panel; the skinned cases use an element whose client part at
    // this size is (5, 20, 145, 95).
    const cl::TRect whole = cl::Rect(0, 0, 150, 100);
    const cl::TRect skinClient = cl::Rect(5, 20, 145, 95);
    struct Case {
        const char* name;
        PanelClientInput in;
        cl::TRect expected;
    };
    // Fields not set here keep the defaults of PanelClientInput, which stand for a panel with no
    // skin element.
    auto plain = [&](PanelBorder b, bool caption, bool ribbon) {
        PanelClientInput in;
        in.Inherited = whole;
        in.Border = b;
        in.CaptionMode = caption;
        in.RibbonStyle = ribbon;
        return in;
    };
    // Builds on plain, so a skinned case differs from its unskinned twin only in the fields set
    // below.
    auto skinned = [&](PanelBorder b, bool caption, bool useSkinSize, bool picture, int resizeMode) {
        PanelClientInput in = plain(b, caption, false);
        in.HasElement = true;
        in.UseSkinSize = useSkinSize;
        in.HasBackgroundPicture = picture;
        in.ResizeMode = resizeMode;
        in.NewClRect = skinClient;
        return in;
    };
    PanelClientInput skinnedRibbon = skinned(PanelBorder::Frame, true, false, false, 0);
    skinnedRibbon.RibbonStyle = true;
    // Border and caption add up: a frame takes 1 pixel a side and a caption 22, so the framed top
    // is 1 + 22 = 23, and the ribbon's bottom is 99 - 22 = 77. With a skin the caption's own
    // height replaces only the element's edge on that side: the top becomes 22 instead of 20, or
    // for a ribbon the bottom becomes 100 - 22 = 78.
    const Case cases[] = {
        {"group box without skin", plain(PanelBorder::Frame, true, false), cl::Rect(1, 23, 149, 99)},
        {"framed panel", plain(PanelBorder::Frame, false, false), cl::Rect(1, 1, 149, 99)},
        {"borderless panel", plain(PanelBorder::None, false, false), whole},
        {"borderless caption", plain(PanelBorder::None, true, false), cl::Rect(0, 22, 150, 100)},
        {"ribbon caption at the bottom", plain(PanelBorder::Raised, true, true), cl::Rect(1, 1, 149, 77)},
        {"skinned: the element's client", skinned(PanelBorder::Frame, false, true, false, 0), skinClient},
        {"skinned with a background picture", skinned(PanelBorder::Frame, false, true, true, 0), whole},
        {"skinned borderless tiled panel", skinned(PanelBorder::None, false, true, false, 1), whole},
        {"skinned borderless stretched panel", skinned(PanelBorder::None, false, true, false, 0), skinClient},
        {"skinned caption at its own height", skinned(PanelBorder::Frame, true, false, false, 0),
         cl::Rect(5, 22, 145, 95)},
        {"skinned caption at the skin's height", skinned(PanelBorder::Frame, true, true, false, 0), skinClient},
        {"skinned ribbon at its own height", skinnedRibbon, cl::Rect(5, 20, 145, 78)},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelClientRect(c.in), c.expected) << c.name;
}

TEST(PanelLayout, CaptionTextTop) {
    struct Case {
        const char* name;
        cl::TRect band;
        int textHeight;
        int fontHeight;
        bool skinned;
        int top;
    };
    // The default results fit halves rounded down separately: 22 / 2 - 13 / 2 = 11 - 6 = 5, where
    // half the difference would give 4. An odd font height takes one more pixel off only when
    // skinned. For -11 the remainder by 2 is -1 in C++, so comparing it with 1 would miss that
    // font.
    const Case cases[] = {
        {"default look, even band", cl::Rect(0, 0, 100, 22), 13, 13, false, 5},
        {"default look ignores the odd font", cl::Rect(0, 0, 100, 22), 13, 11, false, 5},
        {"skinned, even font", cl::Rect(0, 0, 100, 22), 14, 14, true, 4},
        {"skinned, odd font moves up", cl::Rect(0, 0, 100, 22), 14, 13, true, 3},
        {"skinned, negative odd height", cl::Rect(0, 0, 100, 22), 14, -11, true, 3},
        {"band lower down", cl::Rect(0, 10, 100, 31), 13, 12, true, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelCaptionTextTop(c.band, c.textHeight, c.fontHeight, c.skinned), c.top) << c.name;
}
