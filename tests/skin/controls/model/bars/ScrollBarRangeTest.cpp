/*
 * Checks how a scroll bar's position, limits and page size constrain each other, and which changes
 * are reported. Each case is a small script of setter calls played on a fresh bar, whose range
 * starts as 0..100 without a page. The end position, the page size and the number of OnChange
 * calls are compared only after the whole script.
 */
#include "skin/controls/model/bars/ScrollBarRange.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace skinmodel;

TEST(ScrollBarRange, ClampRules) {
    enum class Op { Position, Simply, Range, Min, Max, Page, StepBy };
    struct Step {
        // Range passes its four values on as minimum, maximum, position and page size; the other
        // operations read only the first.
        Op op;
        int a = 0, b = 0, c = 0, d = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int position;
        int pageSize;
        int changes;
    };
    using enum Op;
    // With a page the last position is Max - PageSize + 1, so a page of 10 in 0..100 stops at 91.
    // SetPageSize refuses a page that does not fit behind the current position: 60 + 50 passes
    // 101, while 51 + 50 just reaches it. The upper bound wins over the minimum, so 0..5 with a
    // page of 10 gives 5 - 10 + 1 = -4.
    const Case cases[] = {
        {"the maximum with a page of 10", {{Page, 10}, {Position, 100}}, 91, 10, 1},
        {"SetRange clamps silently", {{Range, 0, 100, 95, 10}}, 91, 10, 0},
        {"a page reaching past the range is refused", {{Position, 60}, {Page, 50}}, 60, 0, 1},
        {"a page reaching exactly to the end", {{Position, 51}, {Page, 50}}, 51, 50, 1},
        {"below the minimum", {{Range, 10, 100, 50, 0}, {Position, 3}}, 10, 0, 1},
        {"above the maximum without a page", {{Position, 250}}, 100, 0, 1},
        {"an unchanged position fires nothing", {{Position, 0}, {Position, -5}}, 0, 0, 0},
        {"SimplySetPosition clamps silently", {{Page, 10}, {Simply, 100}}, 91, 10, 0},
        {"SetMin raises the position", {{Simply, 10}, {Min, 20}}, 20, 0, 0},
        {"SetMax lowers it without a page", {{Simply, 50}, {Max, 30}}, 30, 0, 0},
        {"SetMax with a page", {{Range, 0, 100, 91, 10}, {Max, 50}}, 41, 10, 0},
        // The new position is measured from Min, not from the new end.
        {"SetMax with a page and a minimum", {{Range, 20, 100, 80, 10}, {Max, 60}}, 31, 10, 0},
        {"an inverted range yields its upper bound", {{Range, 0, 5, 3, 10}}, -4, 10, 0},
        // Hostile values an owner may hand on.
        {"a negative page counts as none", {{Range, 0, 100, 0, -5}, {Position, 200}}, 100, 0, 1},
        {"a negative page is refused", {{Page, -5}, {Position, 200}}, 100, 0, 1},
        {"the whole integer range, to its end", {{Range, INT_MIN, INT_MAX, 0, 1}, {Position, INT_MAX}}, INT_MAX, 1, 1},
        {"a page over the whole integer range",
         {{Range, INT_MIN, INT_MAX, 0, 0}, {Page, 10}, {Position, INT_MAX}},
         INT_MAX - 9,
         10,
         1},
        {"SetMax across the whole integer range", {{Range, INT_MIN, 0, 0, 10}, {Max, INT_MAX}}, -9, 10, 0},
        {"a page below the least integer", {{Range, INT_MIN, INT_MIN, 0, 10}}, INT_MIN, 10, 0},
        {"a step past the greatest integer stops there",
         {{Range, INT_MIN, INT_MAX, INT_MAX - 1, 0}, {StepBy, 1000}},
         INT_MAX,
         0,
         1},
        {"a step past the least integer stops there",
         {{Range, INT_MIN, INT_MAX, INT_MIN + 1, 0}, {StepBy, -1000}},
         INT_MIN,
         0,
         1},
    };
    for (const Case& c : cases) {
        ScrollBarRange bar;
        int changes = 0;
        // Only SetPosition and StepBy are expected to fire, and only when the clamped result
        // differs from the old position. A position of -5 on a bar at 0 clamps back to 0 and
        // counts nothing.
        bar.OnChange = [&] { ++changes; };
        for (const Step& s : c.steps) {
            switch (s.op) {
            case Position:
                bar.SetPosition(s.a);
                break;
            case Simply:
                bar.SimplySetPosition(s.a);
                break;
            case Range:
                bar.SetRange(s.a, s.b, s.c, s.d);
                break;
            case Min:
                bar.SetMin(s.a);
                break;
            case Max:
                bar.SetMax(s.a);
                break;
            case Page:
                bar.SetPageSize(s.a);
                break;
            case StepBy:
                bar.StepBy(s.a);
                break;
            }
        }
        // The page size is compared as well because a refused page leaves the position alone and
        // would otherwise go unnoticed.
        EXPECT_EQ(bar.Position(), c.position) << c.name;
        EXPECT_EQ(bar.PageSize(), c.pageSize) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}
