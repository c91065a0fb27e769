// How a panel-kind element's tile covers an area: how many drawings, where
// the first and the last land, and how large each one is.
#include "skin/adapter/model/faces/ElementFill.h"

#include <gtest/gtest.h>

using skinadapter::ElementFillKind;
using skinadapter::ElementFillPlaces;

// Counts are a whole division plus one, so a part of a tile at the end is covered. The first tiled
// case has 3 columns and 3 rows, and its last tile starts at 5 + 2 * 10 = 25 and 2 + 2 * 4 = 10.
// The extra one comes even when the tile fits exactly: 20 / 10 + 1 is 3, and the last tile lies
// wholly outside the area, so the caller's drawing must be clipped.
TEST(ElementFillTest, TileCountsAndPlacesPerKind) {
    struct Case {
        const char* name;
        ElementFillKind kind;
        cl::TRect area;
        std::size_t count;
        cl::TRect first;
        cl::TRect last;
    };
    // A 10 x 4 tile in a control of 35 x 12.
    const Case cases[]{
        {"tiled: 25 / 10 + 1 columns by 10 / 4 + 1 rows", ElementFillKind::Tile, cl::Rect(5, 2, 30, 12), 9,
         cl::Rect(5, 2, 15, 6), cl::Rect(25, 10, 35, 14)},
        {"tiled over an exact multiple: one more each way, cut by the DC", ElementFillKind::Tile, cl::Rect(0, 0, 20, 8),
         9, cl::Rect(0, 0, 10, 4), cl::Rect(20, 8, 30, 12)},
        {"full: one drawing over the area", ElementFillKind::Full, cl::Rect(3, 3, 32, 9), 1, cl::Rect(3, 3, 32, 9),
         cl::Rect(3, 3, 32, 9)},
        {"across: the control's height, 35 / 10 + 1 columns", ElementFillKind::Across, cl::Rect(0, 0, 35, 12), 4,
         cl::Rect(0, 0, 10, 12), cl::Rect(30, 0, 40, 12)},
        {"down: the control's width, 12 / 4 + 1 rows", ElementFillKind::Down, cl::Rect(0, 0, 35, 12), 4,
         cl::Rect(0, 0, 35, 4), cl::Rect(0, 12, 35, 16)},
    };
    for (const Case& c : cases) {
        const std::vector<cl::TRect> places = ElementFillPlaces(c.kind, c.area, {10, 4}, {35, 12});
        // This has to stop the test on a wrong count, as front() and back() need at least one
        // place.
        ASSERT_EQ(places.size(), c.count) << c.name;
        EXPECT_EQ(places.front(), c.first) << c.name;
        EXPECT_EQ(places.back(), c.last) << c.name;
    }
}

// A tile of width 0 must be caught before the column count divides by it.
TEST(ElementFillTest, EmptyTileOrAreaDrawsNothing) {
    EXPECT_TRUE(ElementFillPlaces(ElementFillKind::Tile, cl::Rect(0, 0, 10, 10), {0, 4}, {10, 10}).empty());
    EXPECT_TRUE(ElementFillPlaces(ElementFillKind::Full, cl::Rect(5, 5, 5, 9), {10, 4}, {10, 10}).empty());
}
