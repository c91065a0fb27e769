/*
 * Checks how MDI child windows are tiled and cascaded, and which scroll bars their positions call
 * for. The tiling functions need just a count and the area, while Cascade also looks at each child
 * and at limits on its size. Both return one rectangle per child in the children's order, relative
 * to the area. ComputeMdiScrollBars works the other way round, from finished child rectangles to a
 * state for each bar.
 */
#include "skin/forms/frame/bars/MdiArrange.h"
#include "skin/forms/frame/bars/MdiScrollExtents.h"

#include <gtest/gtest.h>

#include <vector>

using cl::Bounds;
using cl::TRect;
using cl::TSize;
using namespace skinframe;

TEST(MdiArrange, TileLayouts) {
    struct Case {
        const char* name;
        bool horizontal;
        int count;
        TSize area;
        std::vector<TRect> expected;
    };
    // Each column divides the full height among its own children, so rows of neighbouring columns
    // need not line up: with five, the left cells are 600 / 2 = 300 high and the right ones 600 /
    // 3 = 200.
    const Case cases[] = {
        {"one child fills the area", true, 1, {600, 400}, {Bounds(0, 0, 600, 400)}},
        {"horizontal, three children in one column of rows",
         true,
         3,
         {600, 600},
         {Bounds(0, 0, 600, 200), Bounds(0, 200, 600, 200), Bounds(0, 400, 600, 200)}},
        {"horizontal, five: the right column from the last child up, the left column takes the rest",
         true,
         5,
         {600, 600},
         {Bounds(0, 0, 300, 300), Bounds(0, 300, 300, 300), Bounds(300, 0, 300, 200), Bounds(300, 200, 300, 200),
          Bounds(300, 400, 300, 200)}},
        {"horizontal, four in a square",
         true,
         4,
         {400, 300},
         {Bounds(0, 0, 200, 150), Bounds(0, 150, 200, 150), Bounds(200, 0, 200, 150), Bounds(200, 150, 200, 150)}},
        {"vertical, three side by side",
         false,
         3,
         {600, 400},
         {Bounds(0, 0, 200, 400), Bounds(200, 0, 200, 400), Bounds(400, 0, 200, 400)}},
        {"vertical, five: two in the left column, three in the right",
         false,
         5,
         {600, 600},
         {Bounds(0, 0, 300, 300), Bounds(0, 300, 300, 300), Bounds(300, 0, 300, 200), Bounds(300, 200, 300, 200),
          Bounds(300, 400, 300, 200)}},
        {"no children", true, 0, {600, 400}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<TRect> cells = c.horizontal ? TileHorizontal(c.count, c.area) : TileVertical(c.count, c.area);
        EXPECT_EQ(cells, c.expected) << c.name;
    }
}

TEST(MdiArrange, CascadeSteppingByTheCaption) {
    struct Case {
        const char* name;
        std::vector<CascadeChild> children;
        CascadeParams params;
        std::vector<TRect> expected;
    };
    const CascadeChild child{};
    // Places are given from the last child back to the first. Three children need two steps, so
    // the size is 800 - 2 * 22 = 756 wide. In the area of 100 just two steps of 10 are taken,
    // which leaves 80, and the first of the four children starts again at the corner. A width
    // raised to 790 leaves no room for a step of 22, so both children sit at the corner.
    const Case cases[] = {
        {"three children by 22 in an area 800 wide: the last child at the corner",
         {child, child, child},
         {{800, 600}, 22, {0, 0}},
         {Bounds(44, 44, 756, 556), Bounds(22, 22, 756, 556), Bounds(0, 0, 756, 556)}},
        {"a single-border child keeps its size",
         {child, {true, {300, 200}}, child},
         {{800, 600}, 22, {0, 0}},
         {Bounds(44, 44, 756, 556), Bounds(22, 22, 300, 200), Bounds(0, 0, 756, 556)}},
        {"more children than steps fit shrink by the steps that fit",
         std::vector<CascadeChild>(4, child),
         {{100, 100}, 10, {0, 0}},
         {Bounds(0, 0, 80, 80), Bounds(20, 20, 80, 80), Bounds(10, 10, 80, 80), Bounds(0, 0, 80, 80)}},
        {"the size is raised to the smallest a child may take",
         {child, child},
         {{800, 600}, 22, {790, 590}},
         {Bounds(0, 0, 790, 590), Bounds(0, 0, 790, 590)}},
        // A skin whose client area starts at its top edge gives a step of 0.
        {"a step of 0 steps by one pixel",
         {child, child, child},
         {{800, 600}, 0, {0, 0}},
         {Bounds(2, 2, 798, 598), Bounds(1, 1, 798, 598), Bounds(0, 0, 798, 598)}},
    };
    for (const Case& c : cases) EXPECT_EQ(Cascade(c.children, c.params), c.expected) << c.name;
}

TEST(MdiScrollExtents, BarsFollowTheChildrenOutsideTheArea) {
    struct Case {
        const char* name;
        MdiScrollInput input;
        MdiScrollBars expected;
    };
    const TSize area{600, 400};
    // A bar holds its visibility, the last position of its range, the page and the scroll
    // position. A right edge at 700 gives 699; a top at -30 gives a range of 430 rows, so 429,
    // scrolled by 30. In the case with both bars, the bottom at 450 calls for the vertical bar,
    // its 17 pixels leave 583 across, and the child's right edge at 590 then calls for the
    // horizontal one, which cuts the height to 383.
    const Case cases[] = {
        {"all inside: no bar", {area, {Bounds(10, 10, 200, 150), Bounds(300, 50, 200, 150)}}, {}},
        {"one child past the right edge: only the horizontal bar, its range to that edge",
         {area, {Bounds(10, 10, 200, 150), Bounds(500, 50, 200, 150)}},
         {{true, 699, 600, 0}, {}}},
        // The child that overflowed is being hidden: it is left out.
        {"the overflowing child hidden: no bar", {area, {Bounds(10, 10, 200, 150)}}, {}},
        {"a child above the top: the vertical bar scrolled to it",
         {area, {Bounds(10, -30, 200, 150)}},
         {{}, {true, 429, 400, 30}}},
        {"the vertical bar's width pushes a child near the right edge out",
         {area, {Bounds(390, 300, 200, 150)}},
         {{true, 599, 583, 0}, {true, 449, 383, 0}}},
        {"a maximized child hides both", {area, {Bounds(500, 50, 200, 150)}, 17, 17, true}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComputeMdiScrollBars(c.input), c.expected) << c.name;
}
