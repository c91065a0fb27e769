/*
 * Works out by hand where a caption's title, its text frame and a logo belong, which text effect
 * applies, and how the activation animation runs, with no window involved. Titles go through
 * PlaceCaptionTitle with a measurer of fixed character size, so each expected pixel follows from
 * simple sums. The placement it returns is handed on to PlaceTitleFrame, so the frame's expected
 * values depend on the title's. The animation tests keep one object through a whole run: Activate
 * starts it, and repeated Tick calls carry it to its end before the opposite activation is tried.
 */
#include "skin/forms/frame/caption/CaptionTitle.h"
#include "skin/forms/frame/caption/CaptionAnimation.h"
#include "skin/forms/frame/geometry/LogoPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skinframe;

namespace {

// Every character 7 pixels wide, every line 16 high.
class FixedWidth : public TextMeasurer {
public:
    // Counts UTF-16 units, not characters, so a surrogate pair measures 14.
    int TextWidth(const std::u16string& text) const override { return 7 * static_cast<int>(text.size()); }
    int TextHeight(const std::u16string&) const override { return 16; }
};

// The caption picture is 140 wide with a text area ending 8 pixels before its
// right end; the caption is drawn 350 wide.
CaptionTitleLayout WideCaption() {
    // The picture leaves 8 pixels on either side of its text area. These margins keep their size
    // on the wider caption, so the text gets 350 - 8 - 8 = 334 pixels.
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
        // Where the caption's top left corner falls in the target. It only shifts the result: 48
        // from an origin of 40 becomes 8 from 0.
        cl::TPoint origin;
        std::u16string text;
        cl::TPoint at;
    };
    // Left gives 40 + 8 = 48, right 40 + 350 - 8 - 42 = 340, centred 48 + (334 - 42) / 2 = 194.
    // The long title keeps 47 characters, as 47 * 7 = 329 fits in 334 and 48 would need 336; three
    // of them are dots, so 44 letters stay. Two quick buttons move the centred text by 24, as an
    // area starting 48 pixels later would.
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
         std::u16string(44, u'w').append(u"..."),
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
        // The frame's text room starts 6 right and 2 down, so x goes from 48 to 54. The area is
        // then 14 high for a 16-high text, and centring gives 4 + 2 - 1 = 5.
        if (c.frame) {
            layout.FrameRect = cl::Rect(0, 0, 40, 16);
            layout.FrameTextRect = cl::Rect(6, 2, 34, 14);
        }
        const TitlePlacement placed = PlaceCaptionTitle(c.title, layout, c.origin, measurer);
        EXPECT_TRUE(placed.Drawn) << c.name;
        EXPECT_EQ(placed.Text, c.text) << c.name;
        // The size must be that of the text after the cut: 329 for the long title, where the uncut
        // 420 would fail.
        EXPECT_LE(placed.Size.cx, placed.Area.Width()) << c.name;
        EXPECT_EQ(placed.At.X, c.at.X) << c.name;
        EXPECT_EQ(placed.At.Y, c.at.Y) << c.name;
    }
}

TEST(CaptionTitle, RightAlignedTextKeepsItsMarginOnAWiderCaption) {
    const FixedWidth measurer;
    CaptionTitleLayout layout = WideCaption();
    layout.Alignment = TitleAlignment::Right;
    // 140 is the picture's own width, so the first round stretches nothing. With the origin at
    // zero, x counts from the caption's left edge: at 350 the text runs from 300 to 342 and leaves
    // 8.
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
    // A title alone is not enough: with no text area it is reported as not drawn.
    layout.TextRct = {};
    EXPECT_FALSE(PlaceCaptionTitle(u"Survey", layout, {0, 0}, measurer).Drawn);
}

TEST(CaptionTitle, CutToWidth) {
    const FixedWidth measurer;
    // The dots count towards the width: 41 holds five characters, so two letters and three dots
    // remain. At 10 not even the dots fit (21), yet they are returned, so the result can be wider
    // than asked. With the pair at 42, three units would fit before the dots, but the third is
    // half of the pair, so the cut steps back to two.
    const struct {
        std::u16string text;
        int width;
        std::u16string cut;
    } cases[] = {
        {u"abcdef", 42, u"abcdef"},
        {u"abcdef", 41, u"ab..."},
        {u"abcdef", 35, u"ab..."},
        {u"abcdef", 34, u"a..."},
        {u"abcdef", 10, u"..."},
        {u"", 0, u""},
        // A pair (14 wide here) at the cut goes whole, never half of it.
        {u"ab\U0001F600cdef", 42, u"ab..."},
        {u"ab\U0001F600cdef", 49, u"ab\U0001F600..."},
    };
    for (const auto& c : cases) EXPECT_EQ(CutTextToWidth(c.text, c.width, measurer), c.cut) << c.width;
}

// A caption is cut on every frame paint: a long one is measured a few times
// (the longest start that fits is found by halving), not once per character.
TEST(CaptionTitle, ALongTitleIsCutWithAFewMeasurements) {
    class Counting : public FixedWidth {
    public:
        int TextWidth(const std::u16string& text) const override {
            ++calls;
            return FixedWidth::TextWidth(text);
        }
        // Mutable because TextWidth is const and has to raise it.
        mutable int calls = 0;
    };
    for (const std::size_t length : {std::size_t{10000}, std::size_t{30000}}) {
        // A new measurer for each length, so the limit holds for one cut and not for the sum of
        // both.
        const Counting measurer;
        const std::u16string cut = CutTextToWidth(std::u16string(length, u'x'), 350, measurer);
        EXPECT_EQ(cut, std::u16string(47, u'x') + u"...") << length; // 7 * 50 = 350
        // Halving 30000 lengths takes about 15 steps (2^15 = 32768), which leaves two measurements
        // for use outside the search.
        EXPECT_LE(measurer.calls, 17) << length;
    }
}

// The text frame: a 60-wide picture whose text room (10..50) grows to the
// text, or a strip across the caption; the active picture while active.
TEST(CaptionTitle, TextFrameAroundTheTextOrAcrossTheCaption) {
    const FixedWidth measurer;
    CaptionTitleLayout layout = WideCaption();
    layout.FrameRect = cl::Rect(0, 40, 60, 60);
    layout.FrameTextRect = cl::Rect(10, 2, 50, 18);
    const TitlePlacement placed = PlaceCaptionTitle(u"Survey", layout, {40, 4}, measurer); // 42 wide
    ASSERT_TRUE(placed.Drawn);
    // Inside the frame's text room: 8 + 10 from the object's left; the area
    // starts 2 down and keeps its bottom, the 16-high text centred on it.
    EXPECT_EQ(placed.At, (cl::TPoint{58, 5}));
    struct Case {
        const char* name;
        bool full;
        bool active;
        cl::TRect activeFrame;
        cl::TRect source;
        cl::TRect at;
    };
    const cl::TRect activeFrame = cl::Rect(0, 60, 60, 80);
    // Around the text, the frame starts at 58 - 10 = 48 and is 10 + 42 + 10 = 62 wide. Across the
    // caption, the buttons offset stays free at both ends: from 40 + 3 = 43, 350 - 2 * 3 = 344
    // wide. Being active changes the source picture but not the place, and an empty active
    // rectangle falls back to the normal picture.
    const Case cases[] = {
        {"around the text", false, false, activeFrame, layout.FrameRect, cl::Bounds(48, placed.At.Y - 2, 62, 20)},
        {"around the text, active", false, true, activeFrame, activeFrame, cl::Bounds(48, placed.At.Y - 2, 62, 20)},
        {"active without an active picture",
         false,
         true,
         {},
         layout.FrameRect,
         cl::Bounds(48, placed.At.Y - 2, 62, 20)},
        {"across the caption", true, false, activeFrame, layout.FrameRect, cl::Bounds(43, placed.At.Y - 2, 344, 20)},
    };
    for (const Case& c : cases) {
        TitleFrameInput in;
        in.FrameRect = layout.FrameRect;
        in.ActiveFrameRect = c.activeFrame;
        in.FrameTextRect = layout.FrameTextRect;
        in.FullFrame = c.full;
        in.ButtonsOffset = 3;
        const TitleFramePlacement frame = PlaceTitleFrame(placed, in, layout.ObjectRect, {40, 4}, c.active);
        EXPECT_TRUE(frame.Shown) << c.name;
        EXPECT_EQ(frame.Source, c.source) << c.name;
        EXPECT_EQ(frame.At, c.at) << c.name;
    }
    TitleFrameInput none;
    EXPECT_FALSE(PlaceTitleFrame(placed, none, layout.ObjectRect, {40, 4}, true).Shown);
    TitleFrameInput narrow;
    narrow.FrameRect = layout.FrameRect;
    narrow.FrameTextRect = layout.FrameTextRect;
    // The offset is taken from both ends, and 350 - 2 * 200 is negative.
    narrow.FullFrame = true;
    narrow.ButtonsOffset = 200; // wider than half the caption: no room
    EXPECT_FALSE(PlaceTitleFrame(placed, narrow, layout.ObjectRect, {40, 4}, true).Shown);
}

TEST(CaptionTitle, TextEffectByFlagsAndActivation) {
    struct Case {
        const char* name;
        TitleEffectFlags flags;
        bool active;
        bool layered;
        TitleTextEffect effect;
    };
    const TitleEffectFlags reflectionAndGlow{.Reflection = true, .Glow = true};
    const TitleEffectFlags glass{.GlassGlow = true, .Glow = true};
    const TitleEffectFlags glassInactive{.GlassGlow = true, .GlassGlowInActive = true};
    const TitleEffectFlags glow{.Glow = true};
    const TitleEffectFlags glowInactive{.Glow = true, .GlowInActive = true};
    // The choice goes by rank: reflection, then glass glow, then glow. Either glow needs an active
    // window or its own flag for the inactive state; on the layered border the plain glow stays
    // without that flag.
    const Case cases[] = {
        {"nothing", {}, true, false, TitleTextEffect::Plain},
        {"the reflection goes before the glows", reflectionAndGlow, false, false, TitleTextEffect::Reflection},
        {"glass glow, active", glass, true, false, TitleTextEffect::GlassGlow},
        {"glass glow, inactive: plain, not the glow", glass, false, false, TitleTextEffect::Plain},
        {"glass glow also inactive", glassInactive, false, false, TitleTextEffect::GlassGlow},
        {"glow, active", glow, true, false, TitleTextEffect::Glow},
        {"glow, inactive", glow, false, false, TitleTextEffect::Plain},
        {"glow also inactive", glowInactive, false, false, TitleTextEffect::Glow},
        {"glow, inactive, on the layered border", glow, false, true, TitleTextEffect::Glow},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseTitleEffect(c.flags, c.active, c.layered), c.effect) << c.name;
}

TEST(CaptionTitle, DefaultLookCentresBetweenTheButtons) {
    const FixedWidth measurer;
    // The main window's default caption at 300 wide: (20, 3, 246, 19).
    const TitlePlacement placed = PlaceDefaultTitle(u"Survey", cl::Rect(20, 3, 246, 19), 19, measurer);
    EXPECT_EQ(placed.Text, u"Survey");
    // The x is 4 left of the rectangle's exact middle, 20 + (226 - 42) / 2 = 112, so it cannot be
    // derived from the rectangle alone. The y equals (19 - 16) / 2 rounded down.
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
    // Activate has already stepped to frame 1 before the first tick, hence an entry for tick 0.
    std::vector<Seen> repaints{{0, animation.CurrentFrame(), animation.TitleLooksActive()}};
    int ticks = 0;
    // The limit of 100 ends the loop should the animation never stop. The call that reports not
    // busy is not counted.
    while (animation.Tick().Busy && ticks < 100) {
        ++ticks;
        if (animation.CurrentFrame() != repaints.back().frame)
            repaints.push_back({ticks, animation.CurrentFrame(), animation.TitleLooksActive()});
    }
    // Frames 1 to 3 are the animation's pictures; 4 comes after the last one and is the active
    // look, the first at which the title turns active.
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
    // The caption is inactive already, so there is nothing to start.
    EXPECT_FALSE(animation.Activate(false));
}

TEST(CaptionAnimation, DeactivationWithoutItsAnimationShowsTheInactiveLookAtOnce) {
    // One frame lasts a single tick here. With false as the last argument, deactivation jumps
    // straight to frame 0 and leaves the timer nothing to repaint.
    CaptionAnimation animation(3, 25, false);
    animation.Activate(true);
    while (animation.Tick().Busy) {}
    animation.Activate(false);
    EXPECT_EQ(animation.CurrentFrame(), 0);
    EXPECT_FALSE(animation.TitleLooksActive());
    EXPECT_FALSE(animation.Tick().Repaint);
}

TEST(CaptionAnimation, FrameRectangles) {
    // Frames count from 1. The first picture is one frame high and holds them side by side: 300 /
    // 3 = 100 wide, so frame 2 starts at 100. The second is 60 high and stacks them: frame 3
    // starts at 100 + 2 * 20 = 140.
    EXPECT_EQ(CaptionAnimation::FrameRect(cl::Rect(0, 100, 300, 120), 20, 3, 2), cl::Rect(100, 100, 200, 120));
    EXPECT_EQ(CaptionAnimation::FrameRect(cl::Rect(0, 100, 140, 160), 20, 3, 3), cl::Rect(0, 140, 140, 160));
}

TEST(LogoPlacement, CentredAndNeverPastTheTopLeftCorner) {
    // Each axis is limited to zero by itself: a 600-wide logo would start at (300 - 600) / 2 =
    // -150 and is put at 0, while its y stays (200 - 20) / 2 = 90.
    const struct {
        cl::TSize client;
        cl::TSize logo;
        cl::TPoint at;
    } cases[] = {
        {{300, 200}, {40, 20}, {130, 90}}, {{301, 201}, {41, 21}, {130, 90}}, // the halvings truncate
        {{300, 200}, {600, 20}, {0, 90}},  {{300, 200}, {600, 400}, {0, 0}},  {{0, 0}, {10, 10}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(skinframe::LogoPosition(c.client, c.logo), c.at);
}
