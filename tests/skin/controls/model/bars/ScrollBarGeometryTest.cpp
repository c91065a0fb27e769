/*
 * Checks where a scroll bar's arrows, track and thumb lie, and which position a dragged thumb
 * stands for. Helpers build a bar state and, for the skinned cases, a set of skin parts;
 * CalcScrollBarParts turns them into rectangles in the bar's own coordinates. The drag test feeds
 * those rectangles on to ScrollBarOffsetToPosition, so it depends on the layout being right. Both
 * tests include ranges as wide as an int can span, where Max - Min no longer fits in an int.
 */
#include "skin/controls/model/bars/ScrollBarGeometry.h"

#include <gtest/gtest.h>

#include <climits>

using namespace skinmodel;

namespace {

// Without further arguments the bar runs from 0 to 100 and has no page, so its last position is
// Max itself. With a page the last position is Max - PageSize + 1.
ScrollBarState Bar(cl::TSize size, ScrollBarKind kind, int position, int pageSize = 0, int min = 0, int max = 100) {
    ScrollBarState bar;
    bar.Size = size;
    bar.Kind = kind;
    bar.Position = position;
    bar.PageSize = pageSize;
    bar.Min = min;
    bar.Max = max;
    return bar;
}

// A horizontal element 100 x 17: arrows 16 wide at both ends, the up arrow
// right of RTPt.X so it follows the right edge; a thumb picture 20 long and 13
// thick.
ScrollBarSkinParts HorizontalSkin() {
    ScrollBarSkinParts skin;
    // The picture's place in the skin, 10,20 here and 40,60 for the thumb, must not show up in the
    // results. It is kept away from 0,0 so that a layout that forgot to drop it would fail.
    skin.SkinRect = cl::Bounds(10, 20, 100, 17);
    skin.RTPt = {80, 0};
    skin.TrackArea = cl::Rect(16, 0, 84, 17);
    skin.DownButtonRect = cl::Rect(0, 0, 16, 17);
    // The arrow starts at 84, beyond the 80 of RTPt.X, so on a bar 200 wide it moves by the extra
    // 100 pixels to 184..200. The track's right end moves from 84 to 184 in the same way.
    skin.UpButtonRect = cl::Rect(84, 0, 100, 17);
    skin.ThumbRect = cl::Bounds(40, 60, 20, 13);
    return skin;
}

// The same element standing up, the down arrow at the top.
ScrollBarSkinParts VerticalSkin() {
    ScrollBarSkinParts skin;
    skin.SkinRect = cl::Bounds(10, 20, 17, 100);
    // LBPt.Y plays the part that RTPt.X has in the horizontal skin: the up arrow at 84 lies below
    // 80 and follows the bottom edge.
    skin.LBPt = {0, 80};
    skin.TrackArea = cl::Rect(0, 16, 17, 84);
    skin.DownButtonRect = cl::Rect(0, 0, 17, 16);
    skin.UpButtonRect = cl::Rect(0, 84, 17, 100);
    skin.ThumbRect = cl::Bounds(40, 60, 13, 20);
    return skin;
}

// The two minimums serve different bars. ThumbMinSize limits a thumb sized by a page, so a page of
// 1 with 24 and 30 gives 24 pixels; ThumbMinPageSize applies when there is no page and makes the
// 20 pixel thumb 30 long. Taking the skin by value leaves the caller's copy unchanged.
ScrollBarSkinParts WithMinimums(ScrollBarSkinParts skin, int minSize, int minPageSize) {
    skin.ThumbMinSize = minSize;
    skin.ThumbMinPageSize = minPageSize;
    return skin;
}

} // namespace

// The default rows can be followed by hand: the 200 pixel bar has a one pixel border and 16 pixel
// arrows, which leaves a track of 17..183, or 166 pixels. A 16 pixel thumb can then travel 150, so
// position 50 of 100 puts it at 17 + 75 = 92. The skinned rows have no border: track 16..184,
// thumb 20, travel 148, so half way is 16 + 74 = 90.
TEST(ScrollBarGeometry, PartRectangles) {
    using enum ScrollBarKind;
    struct Case {
        const char* name;
        ScrollBarState bar;
        std::optional<ScrollBarSkinParts> skin;
        cl::TRect down, up, track, thumb;
    };
    // Room for the other bar takes 19 pixels, the bar's own thickness, off the right end: the up
    // arrow moves from 183 to 164 and the track ends there too.
    ScrollBarState both = Bar({200, 19}, Horizontal, 0);
    both.Both = true;
    ScrollBarState flat = Bar({200, 19}, Horizontal, 0);
    // With Min equal to Max there is no span to divide by; the thumb is expected at the start of
    // the track.
    flat.Min = flat.Max = 7;
    flat.Position = 7;
    const cl::TRect hDown = cl::Rect(1, 1, 17, 18);
    const cl::TRect hUp = cl::Rect(183, 1, 199, 18);
    const cl::TRect hTrack = cl::Rect(17, 1, 183, 18);
    const cl::TRect vDown = cl::Rect(1, 1, 18, 17);
    const cl::TRect vUp = cl::Rect(1, 183, 18, 199);
    const cl::TRect vTrack = cl::Rect(1, 17, 18, 183);
    // The page rows use the inclusive count of values: 0..100 holds 101, so a page of 50 has its
    // last position at 51 and the thumb then touches the track's end at 183. In the skinned rows
    // the thumb keeps its 13 pixel thickness and is centred across the 17 pixel bar, (17 - 13) / 2
    // = 2, hence 2..15.
    const Case cases[] = {
        {"default, at the start", Bar({200, 19}, Horizontal, 0), {}, hDown, hUp, hTrack, cl::Rect(17, 1, 33, 18)},
        {"default, half way", Bar({200, 19}, Horizontal, 50), {}, hDown, hUp, hTrack, cl::Rect(92, 1, 108, 18)},
        {"default, at the end", Bar({200, 19}, Horizontal, 100), {}, hDown, hUp, hTrack, cl::Rect(167, 1, 183, 18)},
        {"default, an empty range", flat, {}, hDown, hUp, hTrack, cl::Rect(17, 1, 33, 18)},
        {"default, room for a vertical bar",
         both,
         {},
         hDown,
         cl::Rect(164, 1, 180, 18),
         cl::Rect(17, 1, 164, 18),
         cl::Rect(17, 1, 33, 18)},
        {"default, a page of 50 at its last position",
         Bar({200, 19}, Horizontal, 51, 50),
         {},
         hDown,
         hUp,
         hTrack,
         cl::Rect(101, 1, 183, 18)},
        {"default, a short page keeps 16 pixels",
         Bar({200, 19}, Horizontal, 0, 5),
         {},
         hDown,
         hUp,
         hTrack,
         cl::Rect(17, 1, 33, 18)},
        {"default vertical, at the end",
         Bar({19, 200}, Vertical, 100),
         {},
         vDown,
         vUp,
         vTrack,
         cl::Rect(1, 167, 18, 183)},
        // A page covering the range: a horizontal thumb ends at the track's
        // end, a vertical one starts at the track's start.
        {"default, a page past the range",
         Bar({200, 19}, Horizontal, 0, 60, 0, 50),
         {},
         hDown,
         hUp,
         hTrack,
         cl::Rect(-11, 1, 183, 18)},
        {"default vertical, a page past the range",
         Bar({19, 200}, Vertical, 0, 60, 0, 50),
         {},
         vDown,
         vUp,
         vTrack,
         cl::Rect(1, 17, 18, 211)},
        {"default, the whole integer range, half way",
         Bar({200, 19}, Horizontal, 0, 0, INT_MIN, INT_MAX),
         {},
         hDown,
         hUp,
         hTrack,
         cl::Rect(92, 1, 108, 18)},
        {"default, the whole integer range, at its end",
         Bar({200, 19}, Horizontal, INT_MAX, 0, INT_MIN, INT_MAX),
         {},
         hDown,
         hUp,
         hTrack,
         cl::Rect(167, 1, 183, 18)},
        {"default, a page of 10 over the whole integer range, at its end",
         Bar({200, 19}, Horizontal, INT_MAX - 9, 10, INT_MIN, INT_MAX),
         {},
         hDown,
         hUp,
         hTrack,
         cl::Rect(167, 1, 183, 18)},
        {"skin, stretched, half way", Bar({200, 17}, Horizontal, 50), HorizontalSkin(), cl::Rect(0, 0, 16, 17),
         cl::Rect(184, 0, 200, 17), cl::Rect(16, 0, 184, 17), cl::Rect(90, 2, 110, 15)},
        {"skin, a minimum thumb without a page", Bar({200, 17}, Horizontal, 50), WithMinimums(HorizontalSkin(), 0, 30),
         cl::Rect(0, 0, 16, 17), cl::Rect(184, 0, 200, 17), cl::Rect(16, 0, 184, 17), cl::Rect(85, 2, 115, 15)},
        {"skin, a page of 50", Bar({200, 17}, Horizontal, 0, 50), HorizontalSkin(), cl::Rect(0, 0, 16, 17),
         cl::Rect(184, 0, 200, 17), cl::Rect(16, 0, 184, 17), cl::Rect(16, 2, 98, 15)},
        {"skin, a tiny page keeps the minimum size", Bar({200, 17}, Horizontal, 0, 1),
         WithMinimums(HorizontalSkin(), 24, 30), cl::Rect(0, 0, 16, 17), cl::Rect(184, 0, 200, 17),
         cl::Rect(16, 0, 184, 17), cl::Rect(16, 2, 40, 15)},
        {"skin vertical, at the end", Bar({17, 200}, Vertical, 100), VerticalSkin(), cl::Rect(0, 0, 17, 16),
         cl::Rect(0, 184, 17, 200), cl::Rect(0, 16, 17, 184), cl::Rect(2, 164, 15, 184)},
    };
    for (const Case& c : cases) {
        const ScrollBarParts parts = CalcScrollBarParts(c.bar, c.skin);
        EXPECT_EQ(parts.Down, c.down) << c.name;
        EXPECT_EQ(parts.Up, c.up) << c.name;
        EXPECT_EQ(parts.Track, c.track) << c.name;
        EXPECT_EQ(parts.Thumb, c.thumb) << c.name;
    }
}

// The pixel offset is scaled by the free travel and rounded, then kept within the valid positions.
// Without a page 150 pixels stand for 100 positions, so one pixel is 0.67 and gives 1. With a page
// of 50 the thumb is 82 long, which leaves 84 pixels for 51 positions, and 42 pixels give 25.5,
// rounded to the even 26.
TEST(ScrollBarGeometry, OffsetToPosition) {
    using enum ScrollBarKind;
    struct Case {
        const char* name;
        // The delta counts from the thumb's place at this position, not from the start of the
        // track: pressed at 50 the thumb is already 75 pixels in, so -75 leads to 0.
        ScrollBarState bar; // where the thumb was pressed
        int delta;
        int position;
    };
    // When the page covers the whole range the thumb has no travel to divide by, and the answer is
    // Min whatever the delta is.
    const Case cases[] = {
        {"half the travel", Bar({200, 19}, Horizontal, 0), 75, 50},
        {"one pixel", Bar({200, 19}, Horizontal, 0), 1, 1},
        {"before the start", Bar({200, 19}, Horizontal, 0), -10, 0},
        {"past the end", Bar({200, 19}, Horizontal, 0), 300, 100},
        {"back from the middle", Bar({200, 19}, Horizontal, 50), -75, 0},
        {"with a page: half of 51 rounds to even", Bar({200, 19}, Horizontal, 0, 50), 42, 26},
        {"with a page: to the end", Bar({200, 19}, Horizontal, 0, 50), 84, 51},
        {"no travel gives the minimum", Bar({200, 19}, Horizontal, 3, 101, 3, 100), 40, 3},
        {"vertical", Bar({19, 200}, Vertical, 0), 150, 100},
        {"the whole integer range, past the end", Bar({200, 19}, Horizontal, INT_MIN, 0, INT_MIN, INT_MAX), 300,
         INT_MAX},
        {"the whole integer range, half the travel", Bar({200, 19}, Horizontal, INT_MIN, 0, INT_MIN, INT_MAX), 75, 0},
        {"a page over the whole integer range, to its end", Bar({200, 19}, Horizontal, INT_MIN, 10, INT_MIN, INT_MAX),
         300, INT_MAX - 9},
    };
    for (const Case& c : cases) {
        const ScrollBarParts parts = CalcScrollBarParts(c.bar, std::nullopt);
        // The parts and their BOffset are those of the moment of the press. Parts recalculated
        // during a drag would already contain some of the movement, and the delta would count it
        // twice.
        EXPECT_EQ(ScrollBarOffsetToPosition(c.bar, parts, c.delta, parts.BOffset), c.position) << c.name;
    }
}
