/*
 * Checks how the buttons at the ribbon's right edge are placed and how a mouse click on them is
 * decided. The layout writes rectangles into the button states and returns the room taken on the
 * right; the press logic then hit-tests such rectangles. A click runs as Track, Press, Track,
 * Release: Track finds the button under the mouse, Press acts on that button, and Release names
 * the one that fires, or -1. Both halves share the state vector, which the caller owns.
 */
#include "skin/forms/ribbon/model/RibbonButtons.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

TEST(RibbonButtonsTest, ImageButtonsThenMdiButtonsFromTheRightEdge) {
    std::vector<RibbonButtonState> buttons(2);
    std::vector<RibbonButtonState> mdi;
    RibbonButtonsRow row = LayOutRibbonButtons(500, 24, 16, true, buttons, {22, 22}, mdi);
    // The row ends 2 short of the right edge, at 498, and is 22 high, centred in 24. The offset of
    // 48 is two widths of 22 plus 2 at either end.
    EXPECT_EQ(buttons[0].Rect, cl::Rect(454, 1, 476, 23));
    EXPECT_EQ(buttons[1].Rect, cl::Rect(476, 1, 498, 23));
    EXPECT_EQ(row.RightOffset, 48);

    mdi.resize(3); // close, restore, minimize
    row = LayOutRibbonButtons(500, 24, 16, true, buttons, {22, 22}, mdi);
    // The MDI buttons start where the image buttons' room ends, 500 - 48 = 452, and run leftwards,
    // so index 0 is the rightmost. The last begins at 386, and 500 - 386 + 2 gives 116.
    EXPECT_EQ(mdi[0].Rect, cl::Rect(430, 1, 452, 23));
    EXPECT_EQ(mdi[1].Rect, cl::Rect(408, 1, 430, 23));
    EXPECT_EQ(mdi[2].Rect, cl::Rect(386, 1, 408, 23));
    EXPECT_EQ(row.RightOffset, 116);
}

TEST(RibbonButtonsTest, WithoutAnImageListOrButtonsFiveIsKeptFree) {
    std::vector<RibbonButtonState> buttons(2);
    std::vector<RibbonButtonState> none;
    EXPECT_EQ(LayOutRibbonButtons(500, 24, 16, false, buttons, {22, 22}, none).RightOffset, 5);
    EXPECT_EQ(LayOutRibbonButtons(500, 24, 16, true, none, {22, 22}, none).RightOffset, 5);
}

TEST(RibbonButtonsTest, AHiddenButtonTakesNoRoomAndKeepsItsRectangle) {
    std::vector<RibbonButtonState> buttons(3);
    buttons[1].Visible = false;
    // A rectangle the layout could not produce, so an overwrite would show.
    buttons[1].Rect = cl::Rect(1, 2, 3, 4);
    std::vector<RibbonButtonState> mdi;
    const RibbonButtonsRow row = LayOutRibbonButtons(500, 24, 16, true, buttons, {22, 22}, mdi);
    EXPECT_EQ(buttons[0].Rect, cl::Rect(454, 1, 476, 23));
    EXPECT_EQ(buttons[1].Rect, cl::Rect(1, 2, 3, 4));
    EXPECT_EQ(buttons[2].Rect, cl::Rect(476, 1, 498, 23));
    EXPECT_EQ(row.RightOffset, 48);
}

std::vector<RibbonButtonState> TwoButtons() {
    std::vector<RibbonButtonState> buttons(2);
    buttons[0].Rect = cl::Rect(454, 1, 476, 23);
    buttons[1].Rect = cl::Rect(476, 1, 498, 23);
    return buttons;
}

// Points matched to the rectangles in TwoButtons: 460 lies in 454 to 476, 480 in 476 to 498, and
// 100 left of both.
constexpr cl::TPoint kOverFirst{460, 10};
constexpr cl::TPoint kOverSecond{480, 10};
constexpr cl::TPoint kOverNone{100, 10};

struct ClickCase {
    const char* what;
    cl::TPoint press;
    cl::TPoint release;
    int fired;
};

TEST(RibbonButtonsTest, OnlyAPressAndReleaseOnTheSameButtonFire) {
    const ClickCase cases[] = {
        {"same button", kOverFirst, kOverFirst, 0},
        {"press on one, release on the other", kOverFirst, kOverSecond, -1},
        {"press on one, release outside", kOverSecond, kOverNone, -1},
        {"press outside, release on a button", kOverNone, kOverFirst, -1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RibbonButtonState> buttons = TwoButtons();
        RibbonButtonPress press(true);
        press.Reset();
        press.Track(buttons, c.press);
        press.Press(buttons);
        // The mouse must be tracked again before the release, because Release gets no point and
        // relies on the last tracked button.
        press.Track(buttons, c.release);
        EXPECT_EQ(press.Release(buttons, -1), c.fired);
        EXPECT_FALSE(buttons[0].Down);
        EXPECT_FALSE(buttons[1].Down);
    }
}

TEST(RibbonButtonsTest, AButtonWithAnOpenMenuStaysDownAfterTheRelease) {
    std::vector<RibbonButtonState> buttons = TwoButtons();
    RibbonButtonPress press(true);
    press.Track(buttons, kOverSecond);
    press.Press(buttons);
    // The second argument is the index of the button whose menu is open; -1 in the click cases
    // means none, and there both buttons come up.
    EXPECT_EQ(press.Release(buttons, 1), 1);
    EXPECT_TRUE(buttons[1].Down);
}

TEST(RibbonButtonsTest, ADisabledImageButtonNeverBecomesHotNorPressed) {
    std::vector<RibbonButtonState> buttons = TwoButtons();
    buttons[0].Enabled = false;
    RibbonButtonPress press(true);
    EXPECT_FALSE(press.Track(buttons, kOverFirst));
    EXPECT_EQ(press.Hovered(), -1);
    press.Press(buttons);
    EXPECT_FALSE(buttons[0].Down);
    // The MDI buttons take no account of the state.
    RibbonButtonPress mdi(false);
    // The first button is still disabled here; only the constructor flag differs.
    EXPECT_TRUE(mdi.Track(buttons, kOverFirst));
    EXPECT_TRUE(buttons[0].Active);
}

} // namespace
