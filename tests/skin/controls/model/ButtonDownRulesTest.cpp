// Press and release sequences of buttons that stay down: where each one ends
// and how many clicks it gave.
#include "skin/controls/model/ButtonDownRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using skinmodel::ButtonDownRules;

namespace {

// One event of a sequence. Play tests lost before press, so the press value of a lost step has no
// effect, and inside matters for releases only, because Press takes no position.
struct Step {
    bool press; // else a release
    bool inside = true;
    bool lost = false; // neither: the press lost its hold
};

struct Outcome {
    bool down;
    int clicks;
};

// Takes the rules by value, so the state a press leaves waiting is carried from step to step here
// but never back into the caller's object. The rules don't hold the down state themselves: it is
// passed in at each step and kept here between steps.
Outcome Play(ButtonDownRules rules, bool down, const std::vector<Step>& steps) {
    int clicks = 0;
    for (const Step& s : steps) {
        if (s.lost) {
            // Losing the hold reports no change, so neither down nor the click count moves; its
            // effect shows only in what later steps do.
            rules.PressLost();
            continue;
        }
        const skinmodel::DownChange change = s.press ? rules.Press(down) : rules.Release(down, s.inside);
        // An empty Down means the step leaves the button as it is, which differs from a Down
        // holding false, which puts it up.
        if (change.Down) down = *change.Down;
        clicks += change.Click ? 1 : 0;
    }
    return {down, clicks};
}

ButtonDownRules Rules(int groupIndex, bool allowAllUp = false, bool checkedMode = false) {
    ButtonDownRules rules;
    rules.SetGroupIndex(groupIndex);
    rules.SetAllowAllUp(allowAllUp);
    rules.SetCheckedMode(checkedMode);
    return rules;
}

// Checked mode with press, release, press, release runs like this: the first press puts the button
// down (click 1), its own release is swallowed, the second press changes nothing, and the second
// release puts the button up (click 2). The rules therefore have to remember whether the current
// release belongs to the press that put the button down.
TEST(ButtonDownRules, PressAndReleaseSequences) {
    const Step press{true}, release{false}, releaseOff{false, false}, lost{false, false, true};
    const struct {
        const char* name;
        ButtonDownRules rules;
        bool down;
        std::vector<Step> steps;
        Outcome expected;
    } cases[] = {
        {"ungrouped: the behaviour clicks, not these rules", Rules(0), false, {press, release}, {false, 0}},
        {"grouped: down with a click on the press", Rules(1), false, {press}, {true, 1}},
        {"grouped: pressing a down button again does nothing", Rules(1), true, {press, release}, {true, 0}},
        {"grouped, all up allowed: a press and release on a down button puts it up",
         Rules(1, true),
         true,
         {press, release},
         {false, 1}},
        {"grouped, all up allowed: released off it stays down", Rules(1, true), true, {press, releaseOff}, {true, 0}},
        {"grouped, all up allowed: the release ending the press that put it down does nothing",
         Rules(1, true),
         false,
         {press, release},
         {true, 1}},
        {"checked mode: down on the press, the release ending it does nothing",
         Rules(-1, false, true),
         false,
         {press, release},
         {true, 1}},
        {"checked mode: up with a click on the next release",
         Rules(-1, false, true),
         false,
         {press, release, press, release},
         {false, 2}},
        {"checked mode: the next release goes up even off the button",
         Rules(-1, false, true),
         false,
         {press, release, press, releaseOff},
         {false, 2}},
        {"checked mode: after a press that lost its hold, the next press and release go up",
         Rules(-1, false, true),
         false,
         {press, lost, press, release},
         {false, 2}},
        {"grouped, all up allowed: a press on a down button that lost its hold leaves nothing waiting",
         Rules(1, true),
         true,
         {press, lost, release},
         {true, 0}},
    };
    for (const auto& c : cases) {
        const Outcome got = Play(c.rules, c.down, c.steps);
        EXPECT_EQ(got.down, c.expected.down) << c.name;
        EXPECT_EQ(got.clicks, c.expected.clicks) << c.name;
    }
}

// All conditions must hold together: a group index above zero, all-up not allowed, and true as the
// argument. Each false line breaks at least one of them.
TEST(ButtonDownRules, OnlyAPositiveGroupWithoutAllUpReleasesTheOthers) {
    EXPECT_TRUE(Rules(1).ReleasesGroup(true));
    EXPECT_FALSE(Rules(1).ReleasesGroup(false));
    EXPECT_FALSE(Rules(1, true).ReleasesGroup(true));
    EXPECT_FALSE(Rules(-1, false, true).ReleasesGroup(true));
    EXPECT_FALSE(Rules(0).ReleasesGroup(true));
}

} // namespace
