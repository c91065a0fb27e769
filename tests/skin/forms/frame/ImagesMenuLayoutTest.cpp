/*
 * Checks how an images menu turns a list of item kinds into rectangles, how large the resulting
 * grid is, and where keyboard moves lead in it. LayOutImagesMenu comes first in every test: its
 * rectangles match the items index for index and are the input of the size and move functions.
 * Failures in the tables print the name of the case.
 */
#include "skin/forms/frame/bars/ImagesMenuLayout.h"

#include <gtest/gtest.h>

#include <vector>

using cl::Rect;
using cl::TRect;
using namespace skinframe;

namespace {

// Images of 16 pixels give cells of 26, such as 5 to 31. The pair (5, 5) is the grid's origin, and
// the last value is LabelHeight, where 0 stands for no label element.
const ImagesMenuLayoutParams cThreeColumns{{16, 16}, 3, {5, 5}, 0};

} // namespace

TEST(ImagesMenuLayout, ItemRectangles) {
    using enum ImagesMenuItemKind;
    struct Case {
        const char* name;
        std::vector<ImagesMenuItemKind> items;
        ImagesMenuLayoutParams params;
        std::vector<TRect> rects;
    };
    ImagesMenuLayoutParams withLabel = cThreeColumns;
    withLabel.LabelHeight = 18;
    // Cells touch across, but rows lie one pixel apart: the first ends at 31 and the next starts
    // at 32. Headers and buttons span all three columns, 5 to 83.
    const Case cases[] = {
        {"3 columns x 7 images: rows of 3, 3, 1, then a button row starts a new row",
         {Image, Image, Image, Image, Image, Image, Image, Button},
         cThreeColumns,
         {Rect(5, 5, 31, 31), Rect(31, 5, 57, 31), Rect(57, 5, 83, 31), Rect(5, 32, 31, 58), Rect(31, 32, 57, 58),
          Rect(57, 32, 83, 58), Rect(5, 59, 31, 85), Rect(5, 86, 83, 112)}},
        {"a header without the label element is a cell high",
         {Header, Image},
         cThreeColumns,
         {Rect(5, 5, 83, 31), Rect(5, 32, 31, 58)}},
        {"a header takes the label element's height",
         {Header, Image},
         withLabel,
         {Rect(5, 5, 83, 23), Rect(5, 24, 31, 50)}},
        {"a header after a started row closes it",
         {Image, Header},
         withLabel,
         {Rect(5, 5, 31, 31), Rect(5, 32, 83, 50)}},
        {"the skin's items area moves the origin", {Image}, {{16, 16}, 3, {12, 20}, 0}, {Rect(12, 20, 38, 46)}},
    };
    for (const Case& c : cases) EXPECT_EQ(LayOutImagesMenu(c.items, c.params), c.rects) << c.name;
}

TEST(ImagesMenuLayout, GridSize) {
    using enum ImagesMenuItemKind;
    const std::vector<ImagesMenuItemKind> items{Image, Image, Image, Image};
    // Three cells of 26 make 78; two rows of 26 and the pixel between them make 53. The origin is
    // not counted.
    EXPECT_EQ(ImagesMenuGridSize(LayOutImagesMenu(items, cThreeColumns), cThreeColumns), (cl::TSize{78, 53}));
}

TEST(ImagesMenuLayout, KeyboardMoves) {
    using enum ImagesMenuItemKind;
    // A header, a row of three, a row of two, a button row.
    const std::vector<ImagesMenuItemKind> items{Header, Image, Image, Image, Image, Image, Button};
    const std::vector<TRect> rects = LayOutImagesMenu(items, cThreeColumns);
    using enum ImagesMenuMove;
    struct Case {
        const char* name;
        int from;
        ImagesMenuMove move;
        int to;
    };
    // Indexes count the header too, as 0, and -1 means no choice. Vertical moves go by the
    // rectangles: nothing in the row of two lies under item 3, at 57 to 83, so down reaches the
    // wide button, item 6.
    const Case cases[] = {
        {"right with none chosen: the first after the header", -1, Right, 1},
        {"right to the next", 3, Right, 4},
        {"right from the last wraps past the header", 6, Right, 1},
        {"left with none chosen: the last", -1, Left, 6},
        {"left from the first after the header: the last", 1, Left, 6},
        {"left to the one before", 4, Left, 3},
        {"down with none chosen: as right", -1, Down, 1},
        {"down to the same column", 2, Down, 5},
        {"down to the button row", 3, Down, 6},
        {"down from the bottom: no move", 6, Down, 6},
        {"up with none chosen: the last", -1, Up, 6},
        {"up from the button row to the nearest cell at its left edge", 6, Up, 4},
        {"up onto the header: no move", 1, Up, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MoveInImagesMenu(items, rects, c.from, c.move), c.to) << c.name;
}
