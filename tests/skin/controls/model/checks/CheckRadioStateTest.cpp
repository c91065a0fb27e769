/*
 * Checks the state machine shared by check boxes and radio buttons. Input scripts drive it through
 * presses, moves, releases, cancels and the space key, and the clicks it reports are counted. The
 * other tests look at the hot look during a drag and at states assigned by code, where the outcome
 * tells the caller whether to repaint, to fire a click and to uncheck the group. A press has to
 * come before the moves and the release that belong to it.
 */
#include "skin/controls/model/checks/CheckRadioState.h"

#include <gtest/gtest.h>

#include <string>

using namespace skinmodel;

namespace {

// Plays a script of input on a box: 'c' a click over the box (down, up),
// 'd' a press that is dragged off and released outside, 'r' a press dragged
// off and back before release, 'x' a press cancelled (what the box stands in
// went away) before its release over the box, ' ' the space key. Counts the
// clicks fired.
int PlayCheckInput(CheckRadioState& box, const std::string& script) {
    // The box keeps its state between the letters, so "cc" is two clicks on the same box and not
    // two separate trials.
    int clicks = 0;
    for (char step : script) {
        CheckOutcome out;
        switch (step) {
        case 'c':
            box.MouseDown();
            out = box.MouseUp();
            break;
        case 'd':
            box.MouseDown();
            // The release is judged by the last move: leaving the box disarms the press, and
            // coming back, as 'r' does, arms it again.
            box.MouseMove(false);
            out = box.MouseUp();
            break;
        case 'r':
            box.MouseDown();
            box.MouseMove(false);
            box.MouseMove(true);
            out = box.MouseUp();
            break;
        case 'x':
            box.MouseDown();
            box.CancelPress();
            // Moving back over the box must not revive a cancelled press. Without this move the
            // case could pass merely because the pointer was thought to be outside.
            box.MouseMove(true);
            out = box.MouseUp();
            break;
        case ' ':
            out = box.SpaceKey();
            break;
        }
        // A step adds at most one click, taken from its release or key press, since the results of
        // the earlier calls in a step are not looked at.
        clicks += out.Click ? 1 : 0;
    }
    return clicks;
}

} // namespace

TEST(CheckRadioState, InputSequences) {
    struct Case {
        const char* name;
        bool radio;
        bool allowGrayed;
        const char* script;
        CheckState state;
        bool checked;
        int clicks;
    };
    // With grayed allowed the mouse goes unchecked, grayed, checked, unchecked, while the space
    // key goes from unchecked or grayed straight to checked. A radio button can't be unchecked by
    // input, so a second click changes nothing and the count stays at 1. It also ignores the
    // grayed setting.
    const Case cases[] = {
        {"click checks", false, false, "c", CheckState::Checked, true, 1},
        {"second click unchecks", false, false, "cc", CheckState::Unchecked, false, 2},
        {"grayed step by mouse", false, true, "c", CheckState::Grayed, false, 1},
        {"grayed then checked", false, true, "cc", CheckState::Checked, true, 2},
        {"full mouse cycle", false, true, "ccc", CheckState::Unchecked, false, 3},
        {"space skips grayed", false, true, " ", CheckState::Checked, true, 1},
        {"space from grayed checks", false, true, "c ", CheckState::Checked, true, 2},
        {"drag off does not toggle", false, false, "d", CheckState::Unchecked, false, 0},
        {"drag off and back toggles", false, false, "r", CheckState::Checked, true, 1},
        {"a cancelled press does not toggle", false, false, "x", CheckState::Unchecked, false, 0},
        {"a click after a cancelled press toggles", false, false, "xc", CheckState::Checked, true, 1},
        {"radio checks", true, false, "c", CheckState::Checked, true, 1},
        {"clicking a checked radio does nothing", true, false, "cc", CheckState::Checked, true, 1},
        {"radio ignores the grayed step", true, true, "c", CheckState::Checked, true, 1},
        {"radio space on checked does nothing", true, false, "c ", CheckState::Checked, true, 1},
    };
    for (const Case& c : cases) {
        CheckRadioState box(c.radio);
        box.SetAllowGrayed(c.allowGrayed);
        // The script has to run before the state is read; the expectations below describe the box
        // after its last step.
        EXPECT_EQ(PlayCheckInput(box, c.script), c.clicks) << c.name;
        EXPECT_EQ(box.State(), c.state) << c.name;
        EXPECT_EQ(box.Checked(), c.checked) << c.name;
        EXPECT_FALSE(box.Down()) << c.name;
    }
}

// MouseMove answers whether the look changed, so a caller can repaint only then. It reacts only
// while a press is held: after the release even a move outside reports no change.
TEST(CheckRadioState, DraggingOffCoolsAndReturningHeats) {
    CheckRadioState box;
    box.MouseDown();
    EXPECT_TRUE(box.Hot());
    EXPECT_TRUE(box.MouseMove(false));
    EXPECT_FALSE(box.Hot());
    EXPECT_FALSE(box.MouseMove(false)); // still outside: no new look
    EXPECT_TRUE(box.MouseMove(true));
    EXPECT_TRUE(box.Hot());
    box.MouseUp();
    EXPECT_FALSE(box.MouseMove(false)) << "moves after the release leave hover to enter and leave";
}

TEST(CheckRadioState, AssignmentsFireEvenWhenUnchanged) {
    struct Case {
        const char* name;
        bool radio;
        CheckState start;
        bool value;
        CheckState state;
        bool click;
        bool uncheckGroup;
    };
    // Assigning the value a box already has still asks for a repaint and a click. The exception is
    // a radio button set to false, which reports no click, so choosing one button does not fire
    // clicks for the others in its group. UncheckGroup comes with true, for a check box as well.
    const Case cases[] = {
        {"check box, same true", false, CheckState::Checked, true, CheckState::Checked, true, true},
        {"check box, same false", false, CheckState::Unchecked, false, CheckState::Unchecked, true, false},
        {"unchecking grayed keeps grayed", false, CheckState::Grayed, false, CheckState::Grayed, true, false},
        {"checked radio set again", true, CheckState::Checked, true, CheckState::Checked, true, true},
        {"radio unchecked by its group", true, CheckState::Checked, false, CheckState::Unchecked, false, false},
    };
    for (const Case& c : cases) {
        CheckRadioState box(c.radio);
        box.SetState(c.start);
        const CheckOutcome out = box.SetChecked(c.value);
        EXPECT_TRUE(out.Repaint) << c.name;
        EXPECT_EQ(out.Click, c.click) << c.name;
        EXPECT_EQ(out.UncheckGroup, c.uncheckGroup) << c.name;
        EXPECT_EQ(box.State(), c.state) << c.name;
        // Checked is true for the checked state alone, so the grayed box assigned false reads
        // false although its state did not move.
        EXPECT_EQ(box.Checked(), c.value) << c.name;
    }
}
