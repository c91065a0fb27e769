#include "skin/forms/frame/WindowStates.h"
#include "skin/forms/frame/RollUp.h"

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
    const Case cases[] = {
        {"sizeable", {true, Normal, false, false, true}, Maximize},
        {"sizeable without the maximize icon", {true, Normal, false, false, false}, ToggleRollUp},
        {"sizeable, maximized", {true, Maximized, false, false, true}, Restore},
        {"sizeable, rolled up while maximized", {true, Maximized, true, true, true}, ToggleRollUp},
        {"sizeable, minimized", {true, Minimized, false, false, true}, Restore},
        {"sizeable, rolled up", {true, Normal, true, false, true}, ToggleRollUp},
        {"not sizeable", {false, Normal, false, false, true}, ToggleRollUp},
        {"not sizeable, maximized", {false, Maximized, false, false, true}, ToggleRollUp},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionDoubleClick(c.state), c.action) << c.name;
}

TEST(RollUp, RequestsInTurn) {
    using enum WindowState;
    using Kind = HeightStep::Kind;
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
    const RollUpContext normal{true, Normal, 300, 28, 0, false};
    const RollUpContext rolledHeight{true, Normal, 28, 28, 0, false};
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
