// Glyph and caption places of the adapter's button-like kinds: centred
// blocks and placements from each edge.
#include "skin/adapter/model/faces/GlyphLayout.h"

#include <gtest/gtest.h>

using skinadapter::CalcGlyphLayout;
using skinadapter::GlyphLayout;
using skinadapter::GlyphTextPlaces;

TEST(GlyphLayoutTest, GlyphAndTextPlaces) {
    struct Case {
        const char* name;
        GlyphLayout layout;
        int margin;
        GlyphTextPlaces expected;
    };
    // A 16 x 16 glyph and a 40 x 14 text, spacing 4, in a 100 x 30 rectangle.
    const Case cases[]{
        {"left, centred block", GlyphLayout::Left, -1, {{20, 7}, {40, 8}}},
        {"left, from the edge", GlyphLayout::Left, 5, {{5, 7}, {25, 8}}},
        {"right, centred block", GlyphLayout::Right, -1, {{64, 7}, {20, 8}}},
        {"right, from the edge", GlyphLayout::Right, 5, {{79, 7}, {35, 8}}},
        {"top, centred block", GlyphLayout::Top, -1, {{42, -2}, {30, 18}}},
        {"top, from the edge", GlyphLayout::Top, 2, {{42, 2}, {30, 22}}},
        {"bottom, centred block", GlyphLayout::Bottom, -1, {{42, 16}, {30, -2}}},
        {"bottom, from the edge", GlyphLayout::Bottom, 2, {{42, 12}, {30, -6}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcGlyphLayout(c.layout, cl::Rect(0, 0, 100, 30), {16, 16}, {40, 14}, c.margin, 4), c.expected)
            << c.name;
}

TEST(GlyphLayoutTest, GlyphStripFrameFollowsTheButtonsState) {
    struct Case {
        const char* name;
        bool down, hot, enabled;
        int numGlyphs, expected;
    };
    // Down is checked before disabled and hot, so a disabled button that is down keeps frame 3.
    // With too few frames for its state, a button shows frame 1.
    const Case cases[]{
        {"up", false, false, true, 4, 1},
        {"down", true, true, true, 4, 3},
        {"down with two frames shows the up frame", true, true, true, 2, 1},
        {"hot", false, true, true, 4, 4},
        {"hot without a hot frame", false, true, true, 3, 1},
        {"disabled", false, false, false, 2, 2},
        {"disabled with a single frame", false, false, false, 1, 1},
        {"disabled but down keeps the down frame", true, false, false, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skinadapter::ButtonGlyphFrame(c.down, c.hot, c.enabled, c.numGlyphs), c.expected) << c.name;
}
