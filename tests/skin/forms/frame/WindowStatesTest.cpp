/*
 * The decisions behind a form's window states are tested as plain values, without a window: what a
 * double click on the caption does, which height changes a roll-up needs, and where minimized and
 * maximized forms go. Most are single calls on a table row. RollUp is the exception, as it
 * remembers the height and state between requests, so the order of its requests matters.
 */
#include "skin/forms/frame/states/WindowStates.h"
#include "skin/forms/frame/states/RollUp.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinframe;

TEST(WindowStates, CaptionDoubleClick) {
    using enum WindowState;
    using enum DoubleClickAction;
    struct Case {
        const char* name;
        CaptionState state;
        DoubleClickAction action;
    };
    // The state fields are sizeable, window state, rolled up, rolled up while maximized, and
    // maximize icon. Minimized gives Restore whatever the others say. Rolled up comes before
    // maximized, so such a form is unrolled first. Maximize and the Restore of a maximized form
    // are for sizeable forms; the remaining cases toggle the roll-up.
    const Case cases[] = {
        {"sizeable", {true, Normal, false, false, true}, Maximize},
        {"sizeable without the maximize icon", {true, Normal, false, false, false}, ToggleRollUp},
        {"sizeable, maximized", {true, Maximized, false, false, true}, Restore},
        {"sizeable, rolled up while maximized", {true, Maximized, true, true, true}, ToggleRollUp},
        {"sizeable, minimized", {true, Minimized, false, false, true}, Restore},
        {"sizeable, rolled up", {true, Normal, true, false, true}, ToggleRollUp},
        {"not sizeable", {false, Normal, false, false, true}, ToggleRollUp},
        {"not sizeable, maximized", {false, Maximized, false, false, true}, ToggleRollUp},
        {"not sizeable, minimized", {false, Minimized, false, false, false}, Restore},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionDoubleClick(c.state), c.action) << c.name;
}

TEST(RollUp, RequestsInTurn) {
    using enum WindowState;
    using Kind = HeightStep::Kind;
    // One call of RollUp::Set: the value asked for, the form's situation at that moment, whether
    // the request is accepted, and the height steps it must hand back, in order.
    struct Request {
        bool value;
        RollUpContext context;
        bool taken;
        std::vector<HeightStep> steps;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        bool rolledUp;
        bool whileMaximized;
    };
    // A context holds the roll-up icon, the window state, the current and minimum height, the
    // component's client height (0 for none) and the layered border. The second one is the same
    // form after it was rolled up to 28.
    const RollUpContext normal{true, Normal, 300, 28, 0, false};
    const RollUpContext rolledHeight{true, Normal, 28, 28, 0, false};
    // Unrolling returns to the remembered 300, unless a client height such as 250 is given, which
    // is then set instead. In the layered case the form is already 28 high, so it goes to 29 and
    // back to 28, and 29 is the height remembered for the way down. Unrolling while maximized is
    // refused if the roll-up was made in the normal state, and the form stays rolled up.
    const Case cases[] = {
        {"without the roll-up icon", {{true, {false, Normal, 300, 28, 0, false}, false, {}}}, false, false},
        {"up to the minimum height, down to the old one",
         {{true, normal, true, {{Kind::Height, 28}}}, {false, rolledHeight, true, {{Kind::Height, 300}}}},
         false,
         false},
        {"down to the component's client height",
         {{true, normal, true, {{Kind::Height, 28}}},
          {false, {true, Normal, 28, 28, 250, false}, true, {{Kind::ClientHeight, 250}}}},
         false,
         false},
        {"minimized", {{true, {true, Minimized, 28, 28, 0, false}, false, {}}}, false, false},
        {"maximized: remembered as rolled up while maximized",
         {{true, {true, Maximized, 700, 28, 0, false}, true, {{Kind::Height, 28}}}},
         true,
         true},
        {"rolled up, then maximized by the platform: refused",
         {{true, normal, true, {{Kind::Height, 28}}}, {false, {true, Maximized, 700, 28, 0, false}, false, {}}},
         true,
         false},
        {"under the layered border at the minimum already: one taller first",
         {{true, {true, Normal, 28, 28, 0, true}, true, {{Kind::Height, 29}, {Kind::Height, 28}}},
          {false, rolledHeight, true, {{Kind::Height, 29}}}},
         false,
         false},
    };
    for (const Case& c : cases) {
        RollUp rollUp;
        // The same vector serves all requests of a case, so Set has to replace its contents. A
        // refused request must leave it empty, even after an earlier one filled it.
        std::vector<HeightStep> steps;
        for (size_t i = 0; i < c.requests.size(); ++i) {
            const Request& r = c.requests[i];
            EXPECT_EQ(rollUp.Set(r.value, r.context, steps), r.taken) << c.name << " request " << i;
            EXPECT_EQ(steps, r.steps) << c.name << " request " << i;
        }
        EXPECT_EQ(rollUp.RolledUp(), c.rolledUp) << c.name;
        EXPECT_EQ(rollUp.RolledUpWhileMaximized(), c.whileMaximized) << c.name;
    }
}

TEST(WindowStates, MinimizedPlaces) {
    const cl::TSize cell{120, 25};
    std::vector<cl::TPoint> fullRow;
    // Ten places 120 wide fill the row: the last starts at 1080, and another at 1200 would end at
    // 1320, past the area's 1280.
    for (int x = 0; x <= 1080; x += 120) fullRow.push_back({x, 959});
    struct Case {
        const char* name;
        cl::TRect area;
        std::vector<cl::TPoint> taken;
        cl::TPoint place;
    };
    // Places are tried from the bottom row up and from left to right, and the first free one is
    // taken. The row's top is the area's bottom less 25, so 984 gives 959 and the row above 934.
    // An area of 250 x 50 has room for two columns and two rows; once all four are taken, the
    // first place is used again rather than one outside.
    const Case cases[] = {
        {"first: bottom left", cl::Rect(0, 0, 1280, 984), {}, {0, 959}},
        {"second: beside the first", cl::Rect(0, 0, 1280, 984), {{0, 959}}, {120, 959}},
        {"a gap is filled first", cl::Rect(0, 0, 1280, 984), {{0, 959}, {240, 959}}, {120, 959}},
        {"a full row: the row above", cl::Rect(0, 0, 1280, 984), fullRow, {0, 934}},
        {"a work area below a top task bar", cl::Rect(0, 40, 1280, 1024), {{0, 999}}, {120, 999}},
        {"a child's client area", cl::Rect(0, 0, 800, 600), {}, {0, 575}},
        {"every row full: the first place again",
         cl::Rect(0, 0, 250, 50),
         {{0, 25}, {120, 25}, {0, 0}, {120, 0}},
         {0, 25}},
    };
    for (const Case& c : cases) EXPECT_EQ(MinimizedPosition(c.area, cell, c.taken), c.place) << c.name;
}

// A maximized form takes its work area (its whole monitor on full screen),
// one pixel short on every side only on a primary screen with no task bar.
TEST(WindowStates, MaximizedBounds) {
    const cl::TRect primary = cl::Rect(0, 0, 1280, 1024);
    const cl::TRect second = cl::Rect(1280, 0, 2560, 1024);
    struct Case {
        const char* name;
        cl::TRect work;
        cl::TRect monitor;
        bool fullScreen;
        cl::TRect bounds;
    };
    // The one-pixel inset depends on the work area filling the primary screen, not on the full
    // screen flag: with a task bar, full screen gives the whole monitor uncut, and without one
    // both settings give (1, 1)-(1279, 1023). The second monitor starts at x 1280, so its work
    // area differs from the primary screen and stays whole.
    const Case cases[] = {
        {"a task bar at the bottom", cl::Rect(0, 0, 1280, 984), primary, false, cl::Rect(0, 0, 1280, 984)},
        {"a task bar, full screen", cl::Rect(0, 0, 1280, 984), primary, true, primary},
        {"a task bar at the top", cl::Rect(0, 40, 1280, 1024), primary, false, cl::Rect(0, 40, 1280, 1024)},
        {"no task bar", primary, primary, false, cl::Rect(1, 1, 1279, 1023)},
        {"no task bar, full screen", primary, primary, true, cl::Rect(1, 1, 1279, 1023)},
        {"no task bar on a second monitor", second, second, false, second},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaximizedBounds(c.work, c.monitor, primary, c.fullScreen), c.bounds) << c.name;
}
