// The overlay bar's thumb: the platform's thumb mapped onto the skin's track
// (halves to even), lengthened to the skin's minimum inside the track, and the
// position a thumb drag reaches.
#include "skin/adapter/model/bars/ScrollOverlayGeometry.h"

#include <gtest/gtest.h>

using skinadapter::DraggedPosition;
using skinadapter::MapThumbEdge;
using skinadapter::PlaceThumb;
using skinadapter::ThumbSpan;

// Checks the three calculations of the overlay bar with plain numbers and no window: mapping a
// thumb edge from one track to the other, placing the mapped span under a minimum length, and
// turning a drag distance into a scroll position. MapThumbEdge yields single edges, while
// PlaceThumb takes a near and far pair of them.
TEST(ScrollOverlayGeometryTest, ThumbEdgesMapProportionallyWithHalvesToEven) {
    struct Case {
        const char* name;
        int edge, platformNear, platformLength, skinNear, skinLength, expected;
    };
    // The edge's offset is scaled by the track lengths, rounded, then moved to the skin's track
    // start plus one: (117 - 17) * 100 / 200 = 50, so 10 + 50 + 1 = 61. Edge 25 lies past the
    // platform track's end at 24 and is still mapped, not clamped. A platform track of length 0
    // yields the skin's start plus one.
    const Case cases[]{
        {"same track", 40, 17, 100, 17, 100, 41},
        {"half a pixel rounds down to even", 21, 20, 4, 0, 2, 0 + 0 + 1}, // 0.5 -> 0
        {"one and a half rounds up to even", 23, 20, 4, 0, 2, 2 + 0 + 1}, // 1.5 -> 2
        {"two and a half rounds down to even", 25, 20, 4, 0, 2, 2 + 0 + 1}, // 2.5 -> 2
        {"skin track shorter", 117, 17, 200, 10, 100, 10 + 50 + 1},
        {"track start maps to skin start", 17, 17, 200, 10, 100, 11},
        {"empty platform track", 30, 17, 0, 10, 100, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapThumbEdge(c.edge, c.platformNear, c.platformLength, c.skinNear, c.skinLength), c.expected)
            << c.name;
}

TEST(ScrollOverlayGeometryTest, ShortThumbGrowsAroundItsCentreAndStaysInTheTrack) {
    struct Case {
        const char* name;
        ThumbSpan mapped;
        int minLength, nearLimit, farLimit;
        ThumbSpan expected;
    };
    // {50, 54} has its centre at 52, so a minimum of 20 gives 42 to 62. {195, 199} would reach 207
    // and is moved back whole to 180 to 200, keeping its length. When the track is shorter than
    // the minimum, the near limit holds and the thumb runs past the far one: 17 + 50 = 67 against
    // 40.
    const Case cases[]{
        {"long enough stays", {30, 60}, 20, 17, 200, {30, 60}},
        {"grows around the centre", {50, 54}, 20, 17, 200, {42, 62}},
        {"odd minimum keeps its length", {50, 54}, 21, 17, 200, {42, 63}},
        {"pushed back from the far end", {195, 199}, 20, 17, 200, {180, 200}},
        {"pushed back from the near end", {17, 19}, 20, 17, 200, {17, 37}},
        {"near end wins in a track too short", {20, 22}, 50, 17, 40, {17, 67}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceThumb(c.mapped, c.minLength, c.nearLimit, c.farLimit), c.expected) << c.name;
}

TEST(ScrollOverlayGeometryTest, DraggedPositionFollowsTheCursorAndClampsToTheRange) {
    struct Case {
        const char* name;
        double position;
        int delta, track, nMin, nMax;
        double expected;
    };
    // The cursor's share of the track is applied to the range: 50 of 200 pixels over 0..199 is
    // 49.75, kept as a fraction. A track of length 0 has nothing to divide by, so the position
    // stays at 42.
    const Case cases[]{
        {"quarter of the track", 0, 50, 200, 0, 199, 49.75},    {"back up", 100, -100, 200, 0, 200, 0},
        {"beyond the end", 150, 400, 200, 0, 199, 199},         {"above the start", 10, -400, 200, 0, 199, 0},
        {"no track keeps the position", 42, 10, 0, 0, 199, 42},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DraggedPosition(c.position, c.delta, c.track, c.nMin, c.nMax), c.expected) << c.name;
}
