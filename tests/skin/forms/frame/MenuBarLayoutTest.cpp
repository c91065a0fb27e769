/*
 * Three pure functions are checked against tables: MenuBarItemWidth turns a caption and glyph
 * width into an item width, LayOutMenuBar places items of given widths between any buttons at the
 * ends, and NextMenuBarItem picks the item a keyboard move leads to. Widths are the input of the
 * layout, so they have to be known before it runs. Indexes count from 0.
 */
#include "skin/forms/frame/bars/MenuBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

using cl::Rect;
using cl::TRect;
using namespace skinframe;

TEST(MenuBarLayout, ItemWidths) {
    // The picture is 60 wide and its text rectangle 40, so 20 pixels of edge are added to the
    // caption: 20 + 30 + 2 = 52. A 16-pixel glyph adds 16 + 5, giving 73. A null skin selects the
    // default look.
    const MenuBarItemSkin skin{60, 40};
    struct Case {
        const char* name;
        int text;
        int glyph;
        const MenuBarItemSkin* skin;
        int width;
    };
    const Case cases[] = {
        {"default look: the caption and 12", 30, 0, nullptr, 42},
        {"default look with a 16-pixel glyph: 33 more than the caption", 30, 16, nullptr, 63},
        {"skin look: the picture less its text rectangle, the caption and 2", 30, 0, &skin, 52},
        {"skin look with a glyph: the glyph and 5 more", 30, 16, &skin, 73},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuBarItemWidth(c.text, c.glyph, c.skin), c.width) << c.name;
}

TEST(MenuBarLayout, ItemsThatDoNotFitAreLeftOutBehindTheMarker) {
    struct Case {
        const char* name;
        std::vector<int> widths;
        MenuBarLayoutParams params;
        std::vector<bool> fits;
        int firstHidden;
        bool scroll;
    };
    const TRect area = Rect(2, 2, 198, 20);
    // Items start at x 2. With the scroll menu they must end by 193, where the marker begins: 2 +
    // 120 + 72 = 194 is one too many. Without it the limit is 198, and an item ending exactly
    // there still fits. In the last case the 10-pixel item would have room, but it comes after one
    // that has none.
    const Case cases[] = {
        {"all fit", {40, 40, 40}, {area, true, {}}, {true, true, true}, 3, false},
        {"the marker's 5 pixels count with the scroll menu",
         {40, 40, 40, 72},
         {area, true, {}},
         {true, true, true, false},
         3,
         true},
        {"without the scroll menu up to the right edge",
         {40, 40, 40, 76},
         {area, false, {}},
         {true, true, true, true},
         4,
         false},
        {"after the first that does not fit, none does",
         {40, 160, 10},
         {area, true, {}},
         {true, false, false},
         1,
         true},
    };
    for (const Case& c : cases) {
        const MenuBarLayout layout = LayOutMenuBar(c.widths, c.params);
        EXPECT_EQ(layout.Fits, c.fits) << c.name;
        // FirstHidden equals the number of items when all of them fit.
        EXPECT_EQ(layout.FirstHidden, c.firstHidden) << c.name;
        EXPECT_EQ(layout.Scroll, c.scroll) << c.name;
        // The marker's place is worked out even when nothing is hidden.
        EXPECT_EQ(layout.Marker, Rect(193, 2, 198, 20)) << c.name;
        EXPECT_EQ(layout.Items.front(), Rect(2, 2, 2 + c.widths.front(), 20)) << c.name;
    }
}

TEST(MenuBarLayout, AMaximizedChildsButtonsTakeTheEnds) {
    // The first size is empty and gives a 20 x 20 button, the height of the area, at the left end.
    // The 16 x 14 ones go from the right end inwards, 2 pixels apart and centred: (20 - 14) / 2 =
    // 3 puts their top at 5. Items then begin at 22 + 2 = 24, and the marker ends at 246 - 2 =
    // 244.
    MenuBarLayoutParams params{Rect(2, 2, 298, 22), true, {{}, {16, 14}, {16, 14}, {16, 14}}};
    const MenuBarLayout layout = LayOutMenuBar({40, 40}, params);
    const std::vector<TRect> buttons{Rect(2, 2, 22, 22), Rect(282, 5, 298, 19), Rect(264, 5, 280, 19),
                                     Rect(246, 5, 262, 19)};
    EXPECT_EQ(layout.Buttons, buttons);
    EXPECT_EQ(layout.Items[0], Rect(24, 2, 64, 22));
    EXPECT_EQ(layout.Marker, Rect(239, 2, 244, 22));
}

TEST(MenuBarLayout, KeyboardMovesWrapAtTheEnds) {
    struct Case {
        const char* name;
        std::vector<bool> selectable;
        int current;
        bool forward;
        int expected;
    };
    // The search steps from the current item in the given direction and wraps until it meets a
    // selectable one. With no current item (-1) even a move to the left gives the first selectable
    // item, not the last.
    const Case cases[] = {
        {"right to the next", {true, true, true}, 0, true, 1},
        {"right on the last goes to the first", {true, true, true}, 2, true, 0},
        {"left on the first goes to the last", {true, true, true}, 0, false, 2},
        {"disabled or hidden items are skipped", {true, false, true, false}, 0, true, 2},
        {"left skips them too, wrapping", {false, true, true, false}, 1, false, 2},
        {"nothing hot: the first selectable", {false, true, true}, -1, false, 1},
        {"nothing selectable", {false, false}, 0, true, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(NextMenuBarItem(c.selectable, c.current, c.forward), c.expected) << c.name;
}
