/*
 * Checks the arithmetic of a list box: the height for a number of rows, the places of the list and
 * its scroll bars, the page of the vertical bar and the caption's buttons. Frame and Bars build
 * the inputs, and most functions are tried with both the default look and a skin element. The
 * expected numbers are coordinates inside the control, so they change together with the sizes set
 * in these helpers.
 */
#include "skin/controls/model/lists/ListBoxLayout.h"

#include <gtest/gtest.h>

#include <climits>

using namespace skinmodel;

namespace {

// An element 100 x 80 whose client part leaves 4 pixels at the sides, 6 at
// the top and 4 at the bottom.
ListBoxElement Element() {
    // The client part is relative to the element, so the offset (30, 40) does not show in any
    // result; the margins come from 100 - 96 and 80 - 76.
    return {cl::Bounds(30, 40, 100, 80), cl::Rect(4, 6, 96, 76)};
}

ListBoxFrame Frame(bool skinned, bool captionMode = false, cl::TSize size = {120, 120}) {
    ListBoxFrame frame;
    frame.Size = size;
    // Left unset, the element means the default look.
    if (skinned) frame.Element = Element();
    frame.CaptionMode = captionMode;
    return frame;
}

ListBoxBars Bars(bool vertical, bool horizontal, bool columnMode = false) {
    ListBoxBars bars;
    bars.Vertical = vertical;
    bars.Horizontal = horizontal;
    bars.ColumnMode = columnMode;
    // The skin cases use these two sizes, 116 - 17 = 99 and 116 - 15 = 101. The default look
    // ignores them and makes its bars 19 thick.
    bars.VerticalWidth = 17;
    bars.BarHeight = 15;
    return bars;
}

} // namespace

TEST(ListBoxLayout, CalcHeight) {
    struct Case {
        const char* name;
        ListBoxFrame frame;
        int rows, itemHeight, barHeight;
        int height;
    };
    // The default look adds 4 to the rows, 5 x 20 + 4 = 104, and 20 for a caption; the skin adds
    // its margins, 6 + 4. Sums too large for an int stop at INT_MAX. The last case just fits: the
    // division drops 17, so rows and margins come to INT_MAX - 17.
    const Case cases[] = {
        {"default", Frame(false), 5, 20, 0, 104},
        {"default with a caption", Frame(false, true), 5, 20, 0, 124},
        {"default with a horizontal bar", Frame(false), 5, 20, 19, 123},
        {"no rows", Frame(false), 0, 20, 0, 4},
        {"skin: the frame around the client part", Frame(true), 5, 18, 0, 100},
        {"skin ignores the default caption", Frame(true, true), 5, 18, 15, 115},
        {"default, rows up to the greatest integer", Frame(false, true), INT_MAX, 20, 19, INT_MAX},
        {"skin, rows up to the greatest integer", Frame(true), INT_MAX, 18, 15, INT_MAX},
        {"skin, as many rows as fit in the integers", Frame(true), (INT_MAX - 10) / 20, 20, 0, INT_MAX - 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListBoxCalcHeight(c.frame, c.rows, c.itemHeight, c.barHeight), c.height) << c.name;
}

TEST(ListBoxLayout, ListAndBars) {
    struct Case {
        const char* name;
        ListBoxFrame frame;
        ListBoxBars bars;
        ListBoxPlacement placement;
    };
    // A bar takes its room from the list, and with both shown the vertical one is shortened for
    // the horizontal one. In column mode the VerticalBar rectangle is the flat bar along the
    // bottom, and HorizontalBar stays empty even when asked for. The default caption moves the
    // tops of list and bar down by 19.
    const Case cases[] = {
        {"default, no bars", Frame(false), Bars(false, false), {cl::Rect(2, 2, 118, 118), {}, {}}},
        {"default, vertical bar",
         Frame(false),
         Bars(true, false),
         {cl::Rect(2, 2, 100, 118), cl::Rect(100, 1, 119, 119), {}}},
        {"default, both bars",
         Frame(false),
         Bars(true, true),
         {cl::Rect(2, 2, 100, 100), cl::Rect(100, 1, 119, 101), cl::Rect(1, 100, 119, 119)}},
        {"default, caption and vertical bar",
         Frame(false, true),
         Bars(true, false),
         {cl::Rect(2, 21, 100, 118), cl::Rect(100, 20, 119, 119), {}}},
        {"default, columns: the bar lies flat, no horizontal one",
         Frame(false),
         Bars(true, true, true),
         {cl::Rect(2, 2, 118, 100), cl::Rect(1, 100, 119, 119), {}}},
        {"skin, no bars", Frame(true), Bars(false, false), {cl::Rect(4, 6, 116, 116), {}, {}}},
        {"skin, vertical bar",
         Frame(true),
         Bars(true, false),
         {cl::Rect(4, 6, 99, 116), cl::Rect(99, 6, 116, 116), {}}},
        {"skin, both bars",
         Frame(true),
         Bars(true, true),
         {cl::Rect(4, 6, 99, 101), cl::Rect(99, 6, 116, 101), cl::Rect(4, 101, 116, 116)}},
        {"skin, horizontal bar alone",
         Frame(true),
         Bars(false, true),
         {cl::Rect(4, 6, 116, 101), {}, cl::Rect(4, 101, 116, 116)}},
        {"skin, columns",
         Frame(true),
         Bars(true, false, true),
         {cl::Rect(4, 6, 116, 101), cl::Rect(4, 101, 116, 116), {}}},
    };
    for (const Case& c : cases) {
        const ListBoxPlacement placement = LayoutListBox(c.frame, c.bars);
        EXPECT_EQ(placement.List, c.placement.List) << c.name;
        EXPECT_EQ(placement.VerticalBar, c.placement.VerticalBar) << c.name;
        EXPECT_EQ(placement.HorizontalBar, c.placement.HorizontalBar) << c.name;
    }
}

TEST(ListBoxLayout, VerticalBarPage) {
    struct Case {
        const char* name;
        int min, max, position, itemCount, rowCount;
        std::optional<int> page; // a list 100 high, items 20 high
    };
    // A page is 100 / 20 = 5 rows, so a sixth item brings the bar. No page means no bar; a
    // position beyond the maximum also gives none, although six items would need one.
    const Case cases[] = {
        {"as many items as rows", 0, 4, 0, 5, 0, std::nullopt},
        {"one item more than rows", 0, 5, 0, 6, 0, 5},
        {"sized for exactly its rows", 0, 4, 0, 5, 5, std::nullopt},
        {"a sixth item in a five-row panel", 0, 5, 0, 6, 5, 5},
        {"empty", 0, 0, 0, 0, 0, std::nullopt},
        {"position past the range", 0, 5, 6, 6, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListBoxVerticalPage(c.min, c.max, c.position, 100, 20, c.itemCount, c.rowCount), c.page) << c.name;
}

TEST(ListBoxLayout, DefaultCaptionButtons) {
    struct Case {
        const char* name;
        int captionHeight;
        bool showButtons;
        CaptionButtons buttons; // on a list 120 wide
    };
    // Buttons are 4 lower than the caption and one pixel wider than high, at most 17 x 16. They
    // are laid out leftwards from 118: 101, 84, 67. The fourth rectangle is what remains, ending
    // one pixel before the leftmost button, or at 118 without buttons, and its height follows the
    // caption even where the buttons stop growing.
    const Case cases[] = {
        {"caption 20: buttons 17 x 16",
         20,
         true,
         {cl::Rect(101, 2, 118, 18), cl::Rect(84, 2, 101, 18), cl::Rect(67, 2, 84, 18), cl::Rect(3, 2, 66, 18)}},
        {"caption 12: buttons 9 x 8",
         12,
         true,
         {cl::Rect(109, 2, 118, 10), cl::Rect(100, 2, 109, 10), cl::Rect(91, 2, 100, 10), cl::Rect(3, 2, 90, 10)}},
        {"a tall caption keeps 17",
         30,
         true,
         {cl::Rect(101, 2, 118, 18), cl::Rect(84, 2, 101, 18), cl::Rect(67, 2, 84, 18), cl::Rect(3, 2, 66, 28)}},
        {"no buttons", 20, false, {{}, {}, {}, cl::Rect(3, 2, 118, 18)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultCaptionButtons(120, c.captionHeight, c.showButtons), c.buttons) << c.name;
}
