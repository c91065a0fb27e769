// The caption's quick buttons: where each lies for a caption rectangle, an
// image size, a divider and hidden buttons, and which one a point is over.
#include "skin/forms/frame/caption/QuickButtonLayout.h"

#include <gtest/gtest.h>

using namespace skinframe;

namespace {

// A button is the image plus 4 pixels, so 20 wide, and the next starts 4 further on: 10, then 34.
// A divider of 5 moves the row by 5 + 6, to 21. A hidden button gets an empty rectangle instead of
// being dropped, which keeps rectangles and slots matched by index.
TEST(QuickButtonLayoutTest, ButtonsLineUpFromTheCaptionsLeftEndOrPastTheDivider) {
    struct Case {
        const char* name;
        int divider;
        std::vector<QuickButtonSlot> slots;
        std::vector<cl::TRect> expected;
    };
    // A caption 20 high at (10, 4): the middle is y 14; a 16 x 16 image rises
    // to 14 - 8 - 2 = 4.
    const Case cases[] = {
        {"two buttons", 0, {{}, {}}, {cl::Rect(10, 4, 30, 24), cl::Rect(34, 4, 54, 24)}},
        {"after a divider", 5, {{}, {}}, {cl::Rect(21, 4, 41, 24), cl::Rect(45, 4, 65, 24)}},
        {"a hidden one takes no room",
         0,
         {{}, {false, true}, {}},
         {cl::Rect(10, 4, 30, 24), cl::TRect{}, cl::Rect(34, 4, 54, 24)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuickButtonRow row{cl::Rect(10, 4, 200, 24), cl::TSize{16, 16}, c.divider};
        EXPECT_EQ(LayoutQuickButtons(row, c.slots), c.expected);
    }
}

TEST(QuickButtonLayoutTest, APointFindsTheFirstShownEnabledButtonHoldingIt) {
    // The last two rectangles are the same on purpose: when the second button is disabled or
    // hidden, the point must fall through to the third. A slot holds shown first, then enabled.
    const std::vector<cl::TRect> rects{cl::Rect(10, 4, 30, 24), cl::Rect(34, 4, 54, 24), cl::Rect(34, 4, 54, 24)};
    struct Case {
        const char* name;
        std::vector<QuickButtonSlot> slots;
        cl::TPoint point;
        int expected;
    };
    const Case cases[] = {
        {"inside the first", {{}, {}, {}}, {10, 4}, 0},
        {"right edge left out", {{}, {}, {}}, {30, 10}, -1},
        {"bottom edge left out", {{}, {}, {}}, {12, 24}, -1},
        {"the second", {{}, {}, {}}, {40, 10}, 1},
        {"a disabled one is passed over", {{}, {true, false}, {}}, {40, 10}, 2},
        {"a hidden one is passed over", {{}, {false, true}, {}}, {40, 10}, 2},
        {"between buttons", {{}, {}, {}}, {32, 10}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickButtonAt(rects, c.slots, c.point), c.expected);
    }
}

// Each button counts 16 + 4 + 4 = 24 pixels, the gap after the last one included, so three take
// 72. Only a count goes in, so hidden buttons cannot be left out here.
TEST(QuickButtonLayoutTest, TheButtonsPartOfTheCaptionCountsEveryButton) {
    EXPECT_EQ(QuickButtonsWidth(0, {16, 16}), 0);
    EXPECT_EQ(QuickButtonsWidth(3, {16, 16}), 72);
}

} // namespace
