/*
 * Checks how the client part of a skin element is repeated or stretched to cover a new client
 * area. Cut builds an element whose stretch settings vary per case, and PlanClientTiling turns it
 * and the area into a grid. The tests then read the tile size, the counts, the source rectangle
 * and the clip from that grid, or ask it for single cells. An empty client part or area must give
 * an empty grid.
 */
#include "skin/controls/model/ClientTiling.h"

#include <gtest/gtest.h>

using namespace skinmodel;

namespace {

// A 40 x 30 element at (10, 20) whose client part is 30 x 18 at (5, 6).
ElementCut Cut(bool stretch, StretchKind kind, cl::TRect clRect = cl::Rect(5, 6, 35, 24)) {
    ElementCut cut;
    cut.SkinRect = cl::Bounds(10, 20, 40, 30);
    cut.Points = {{5, 6}, {35, 6}, {5, 24}, {35, 24}};
    cut.ClRect = clRect;
    cut.StretchEffect = stretch;
    cut.StretchType = kind;
    return cut;
}

} // namespace

// A direction that isn't stretched gets the whole number of tiles that fit plus one: 90 / 30 + 1 =
// 4 columns and 38 / 18 + 1 = 3 rows. The extra one is there even on an exact fit, hence 2 by 2 at
// the stored size. A stretched direction has one tile as long as the area.
TEST(ClientTiling, GridPerStretchMode) {
    using enum StretchKind;
    const cl::TRect wide = cl::Rect(5, 6, 95, 44); // 90 x 38
    struct Case {
        const char* name;
        ElementCut cut;
        cl::TRect newClRect;
        cl::TSize tile;
        int columns;
        int rows;
    };
    const Case cases[] = {
        {"tiled at the stored size: once plus a clipped extra",
         Cut(false, Full),
         cl::Rect(5, 6, 35, 24),
         {30, 18},
         2,
         2},
        {"tiled", Cut(false, Full), wide, {30, 18}, 4, 3},
        {"stretched both ways", Cut(true, Full), wide, {90, 38}, 1, 1},
        {"stretched to the height, repeated across", Cut(true, Horizontal), wide, {30, 38}, 4, 1},
        {"stretched to the width, repeated down", Cut(true, Vertical), wide, {90, 18}, 1, 3},
        {"no client part: nothing to tile", Cut(false, Full, cl::Rect(5, 6, 5, 24)), wide, {}, 0, 0},
        {"client part without height", Cut(false, Full, cl::Rect(5, 6, 35, 6)), wide, {}, 0, 0},
        {"no client part, stretched across", Cut(true, Horizontal, cl::Rect(5, 6, 5, 24)), wide, {}, 0, 0},
        {"no client part, stretched down", Cut(true, Vertical, cl::Rect(5, 6, 35, 6)), wide, {}, 0, 0},
        {"no client area", Cut(true, Full), cl::Rect(5, 6, 5, 44), {}, 0, 0},
    };
    for (const Case& c : cases) {
        const TileGrid grid = PlanClientTiling(c.cut, c.newClRect);
        EXPECT_EQ(grid.Tile, c.tile) << c.name;
        EXPECT_EQ(grid.Columns, c.columns) << c.name;
        EXPECT_EQ(grid.Rows, c.rows) << c.name;
        EXPECT_EQ(grid.IsEmpty(), c.columns == 0) << c.name;
        // Source and Clip are compared only for grids that draw something.
        if (grid.IsEmpty()) continue;
        EXPECT_EQ(grid.Clip, c.newClRect) << c.name;
        // The source is in picture coordinates: the client part moved by the element's origin, so
        // (5, 6) becomes (10 + 5, 20 + 6) = (15, 26).
        EXPECT_EQ(grid.Source, cl::Rect(15, 26, 45, 44)) << c.name;
    }
}

TEST(ClientTiling, CellsStartAtTheClientArea) {
    // Cells step by the tile size from the area's top left: column 3 starts at 5 + 3 * 30 = 95 and
    // row 2 at 6 + 2 * 18 = 42.
    const TileGrid grid = PlanClientTiling(Cut(false, StretchKind::Full), cl::Rect(5, 6, 95, 44));
    EXPECT_EQ(grid.Cell(0, 0), cl::Rect(5, 6, 35, 24));
    // The last column and row run past the area; the clip cuts them.
    EXPECT_EQ(grid.Cell(3, 2), cl::Rect(95, 42, 125, 60));
}
