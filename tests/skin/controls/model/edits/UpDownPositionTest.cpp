/*
 * Runs short scripts of calls against an up-down control's position while counting OnChange, then
 * checks how the control's area is split into two buttons and which of them a point hits. The
 * scripts pin down that a request outside the range is dropped rather than clamped, whereas moving
 * a limit past the position drags the position along without a call.
 */
#include "skin/controls/model/edits/UpDownPosition.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace skinmodel;

TEST(UpDownPosition, RangeRules) {
    enum class Op { SetPosition, SetMin, SetMax, StepUp, StepDown };
    struct Step {
        Op op;
        // Not used by StepUp and StepDown, which move by the increment.
        int value = 0;
    };
    struct Case {
        const char* name;
        int increment;
        std::vector<Step> steps;
        int position;
        int changes;
    };
    using enum Op;
    // An object starts at 0 with a range that takes 98 but refuses -1 and 101. With increment 0 a
    // step makes no call, although SetPosition to the current position does, so a step is more
    // than a SetPosition with the sum. Next to INT_MAX the sum with 1000 does not fit an int, so
    // the range test must not depend on computing it there.
    const Case cases[] = {
        {"a position in range", 1, {{SetPosition, 50}}, 50, 1},
        {"above the maximum is ignored", 1, {{SetPosition, 101}}, 0, 0},
        {"below the minimum is ignored", 1, {{SetPosition, -1}}, 0, 0},
        {"the same position still announces", 1, {{SetPosition, 0}}, 0, 1},
        {"SetMax pulls the position down silently", 1, {{SetPosition, 50}, {SetMax, 10}}, 10, 1},
        {"SetMin pushes it up silently", 1, {{SetMin, 20}}, 20, 0},
        {"a step past the end is ignored", 5, {{SetPosition, 98}, {StepUp}}, 98, 1},
        {"steps", 5, {{StepUp}, {StepUp}, {StepDown}}, 5, 3},
        {"increment 0 steps nothing", 0, {{StepUp}, {StepDown}}, 0, 0},
        {"a step past the greatest integer is ignored",
         1000,
         {{SetMin, INT_MIN}, {SetMax, INT_MAX}, {SetPosition, INT_MAX - 1}, {StepUp}},
         INT_MAX - 1,
         1},
        {"a step past the least integer is ignored",
         1000,
         {{SetMin, INT_MIN}, {SetMax, INT_MAX}, {SetPosition, INT_MIN + 1}, {StepDown}},
         INT_MIN + 1,
         1},
    };
    for (const Case& c : cases) {
        UpDownPosition updown;
        int changes = 0;
        updown.OnChange = [&] { ++changes; };
        updown.SetIncrement(c.increment);
        for (const Step& s : c.steps) {
            switch (s.op) {
            case SetPosition:
                updown.SetPosition(s.value);
                break;
            case SetMin:
                updown.SetMin(s.value);
                break;
            case SetMax:
                updown.SetMax(s.value);
                break;
            case StepUp:
                updown.StepUp();
                break;
            case StepDown:
                updown.StepDown();
                break;
            }
        }
        EXPECT_EQ(updown.Position(), c.position) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}

TEST(UpDownPosition, ButtonHalves) {
    const UpDownButtons horizontal = SplitUpDownButtons({50, 25}, UpDownOrientation::Horizontal);
    EXPECT_EQ(horizontal, (UpDownButtons{cl::Rect(25, 0, 50, 25), cl::Rect(0, 0, 25, 25)}));
    // The odd height 31 splits at 15, and the spare pixel goes to the second rectangle.
    const UpDownButtons vertical = SplitUpDownButtons({20, 31}, UpDownOrientation::Vertical);
    EXPECT_EQ(vertical, (UpDownButtons{cl::Rect(0, 0, 20, 15), cl::Rect(0, 15, 20, 31)}));

    struct Case {
        cl::TPoint p;
        int button;
    };
    // Right and bottom edges count as inside: (50, 25) hits button 0, and 51 is already outside.
    // Both halves touch x = 25, and button 0 wins there.
    const Case cases[] = {{{24, 10}, 1}, {{25, 10}, 0}, {{50, 25}, 0}, {{0, 0}, 1}, {{51, 10}, -1}};
    for (const Case& c : cases) EXPECT_EQ(UpDownButtonAt(horizontal, c.p), c.button) << c.p.X << "," << c.p.Y;
}
