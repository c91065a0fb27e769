#include "skin/forms/frame/caption/CaptionTitle.h"
#include "skin/forms/frame/caption/CaptionAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skinframe;

namespace {

// Every character 7 pixels wide, every line 16 high.
class FixedWidth : public TextMeasurer {
public:
    int TextWidth(const std::u16string& text) const override { return 7 * static_cast<int>(text.size()); }
    int TextHeight(const std::u16string&) const override { return 16; }
};

// The caption picture is 140 wide with a text area ending 8 pixels before its
// right end; the caption is drawn 350 wide.
CaptionTitleLayout WideCaption() {
    CaptionTitleLayout layout;
    layout.SkinRect = cl::Rect(10, 4, 150, 20);
    layout.ObjectRect = cl::Rect(40, 4, 390, 20);
    layout.TextRct = cl::Rect(8, 0, 132, 16);
    layout.FontHeight = 14;
    return layout;
}

} // namespace

TEST(CaptionTitle, Placement) {
    const FixedWidth measurer;
    const std::u16string survey = u"Survey"; // 42 pixels
    const std::u16string longTitle(60, u'w'); // 420 pixels, wider than the 334 of the text area
    struct Case {
        const char* name;
        std::u16string title;
        TitleAlignment alignment;
        int fontHeight;
        int quickButtons;
        bool frame;
        cl::TPoint origin;
        std::u16string text;
        cl::TPoint at;
    };
    const Case cases[] = {
        {"fits, left", survey, TitleAlignment::Left, 14, 0, false, {40, 4}, survey, {48, 4}},
        {"fits, right: the text area's right margin kept",
         survey,
         TitleAlignment::Right,
         14,
         0,
         false,
         {40, 4},
         survey,
         {340, 4}},
        {"fits, centred", survey, TitleAlignment::Center, 14, 0, false, {40, 4}, survey, {194, 4}},
        {"odd font height: one pixel up", survey, TitleAlignment::Left, 15, 0, false, {40, 4}, survey, {48, 3}},
        {"into the caption's own image", survey, TitleAlignment::Left, 14, 0, false, {0, 0}, survey, {8, 0}},
        {"too wide: cut with an ellipsis",
         longTitle,
         TitleAlignment::Left,
         14,
         0,
         false,
         {40, 4},
         std::u16string(44, u'w') + u"...",
         {48, 4}},
        {"quick buttons: centred after them whatever the alignment",
         survey,
         TitleAlignment::Left,
         14,
         2,
         false,
         {40, 4},
         survey,
         {218, 4}},
        {"inside a text frame", survey, TitleAlignment::Left, 14, 0, true, {40, 4}, survey, {54, 5}},
    };
    for (const Case& c : cases) {
        CaptionTitleLayout layout = WideCaption();
        layout.Alignment = c.alignment;
        layout.FontHeight = c.fontHeight;
        layout.QuickButtons = c.quickButtons;
        layout.QuickImageWidth = 16;
        if (c.frame) {
            layout.FrameRect = cl::Rect(0, 0, 40, 16);
            layout.FrameTextRect = cl::Rect(6, 2, 34, 14);
        }
        const TitlePlacement placed = PlaceCaptionTitle(c.title, layout, c.origin, measurer);
        EXPECT_TRUE(placed.Drawn) << c.name;
        EXPECT_EQ(placed.Text, c.text) << c.name;
        EXPECT_LE(placed.Size.cx, placed.Area.Width()) << c.name;
        EXPECT_EQ(placed.At.X, c.at.X) << c.name;
        EXPECT_EQ(placed.At.Y, c.at.Y) << c.name;
    }
}

TEST(CaptionTitle, RightAlignedTextKeepsItsMarginOnAWiderCaption) {
    const FixedWidth measurer;
    CaptionTitleLayout layout = WideCaption();
    layout.Alignment = TitleAlignment::Right;
    for (int width : {140, 200, 350, 900}) {
        layout.ObjectRect = cl::Bounds(40, 4, width, 16);
        const TitlePlacement placed = PlaceCaptionTitle(u"Survey", layout, {0, 0}, measurer);
        EXPECT_EQ(width - (placed.At.X + placed.Size.cx), 8) << width;
    }
}

TEST(CaptionTitle, NothingWithoutATitleOrATextArea) {
    const FixedWidth measurer;
    CaptionTitleLayout layout = WideCaption();
    EXPECT_FALSE(PlaceCaptionTitle(u"", layout, {0, 0}, measurer).Drawn);
    layout.TextRct = {};
    EXPECT_FALSE(PlaceCaptionTitle(u"Survey", layout, {0, 0}, measurer).Drawn);
}

TEST(CaptionTitle, CutToWidth) {
    const FixedWidth measurer;
    const struct {
        std::u16string text;
        int width;
        std::u16string cut;
    } cases[] = {
        {u"abcdef", 42, u"abcdef"}, {u"abcdef", 41, u"ab..."}, {u"abcdef", 35, u"ab..."},
        {u"abcdef", 34, u"a..."},   {u"abcdef", 10, u"..."},   {u"", 0, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(CutTextToWidth(c.text, c.width, measurer), c.cut) << c.width;
}

TEST(CaptionTitle, DefaultLookCentresBetweenTheButtons) {
    const FixedWidth measurer;
    // The main window's default caption at 300 wide: (20, 3, 246, 19).
    const TitlePlacement placed = PlaceDefaultTitle(u"Survey", cl::Rect(20, 3, 246, 19), 19, measurer);
    EXPECT_EQ(placed.Text, u"Survey");
    EXPECT_EQ(placed.At, (cl::TPoint{108, 1}));
}

TEST(CaptionAnimation, ActivationPlaysAFramePerIntervalInTheLeavingStatesColours) {
    // 100 ms per frame at 25 ms a tick: one frame every four ticks.
    CaptionAnimation animation(3, 100, true);
    ASSERT_TRUE(animation.Activate(true));
    struct Seen {
        int tick;
        int frame;
        bool titleActive;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> repaints{{0, animation.CurrentFrame(), animation.TitleLooksActive()}};
    int ticks = 0;
    while (animation.Tick().Busy && ticks < 100) {
        ++ticks;
        if (animation.CurrentFrame() != repaints.back().frame)
            repaints.push_back({ticks, animation.CurrentFrame(), animation.TitleLooksActive()});
    }
    const std::vector<Seen> expected{{0, 1, false}, {4, 2, false}, {8, 3, false}, {12, 4, true}};
    EXPECT_EQ(repaints, expected);
    EXPECT_EQ(ticks, 15); // three more ticks gather time before the timer finds nothing to do

    // Deactivation plays the frames back down, the title still active until frame 0.
    ASSERT_TRUE(animation.Activate(false));
    EXPECT_EQ(animation.CurrentFrame(), 3);
    EXPECT_TRUE(animation.TitleLooksActive());
    ticks = 0;
    while (animation.Tick().Busy && ticks < 100) ++ticks;
    EXPECT_EQ(animation.CurrentFrame(), 0);
    EXPECT_FALSE(animation.TitleLooksActive());
    EXPECT_FALSE(animation.Activate(false));
}

TEST(CaptionAnimation, DeactivationWithoutItsAnimationShowsTheInactiveLookAtOnce) {
    CaptionAnimation animation(3, 25, false);
    animation.Activate(true);
    while (animation.Tick().Busy) {}
    animation.Activate(false);
    EXPECT_EQ(animation.CurrentFrame(), 0);
    EXPECT_FALSE(animation.TitleLooksActive());
    EXPECT_FALSE(animation.Tick().Repaint);
}

TEST(CaptionAnimation, FrameRectangles) {
    EXPECT_EQ(CaptionAnimation::FrameRect(cl::Rect(0, 100, 300, 120), 20, 3, 2), cl::Rect(100, 100, 200, 120));
    EXPECT_EQ(CaptionAnimation::FrameRect(cl::Rect(0, 100, 140, 160), 20, 3, 3), cl::Rect(0, 140, 140, 160));
}
