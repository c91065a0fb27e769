/*
 * Checks the size bookkeeping of a roll-up panel without creating one. RollUp takes the full size
 * and the constraints, returns the rolled size and empties the constraints; Unroll gives both
 * back. While rolled, Constrain holds the rolled dimension and lets the other change.
 */
#include "skin/controls/model/panels/PanelRollUp.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(PanelRollUp, RollsAndRestores) {
    // A 150 x 100 panel with constraints rolls to a caption (vertical) or a
    // strip (horizontal) 21 wide, and comes back.
    struct Case {
        const char* name;
        TbsExPanelRollKind kind;
        cl::TSize rolled;
    };
    const Case cases[] = {
        {"vertical", TbsExPanelRollKind::rkRollVertical, {150, 21}},
        {"horizontal", TbsExPanelRollKind::rkRollHorizontal, {21, 100}},
    };
    const SizeConstraints limits{50, 400, 60, 300};
    for (const Case& c : cases) {
        PanelRollUp roll(c.kind);
        SizeConstraints constraints = limits;
        const cl::TSize up = roll.RollUp({150, 100}, 21, constraints);
        EXPECT_EQ(up, c.rolled) << c.name;
        EXPECT_EQ(constraints, SizeConstraints{}) << c.name;
        EXPECT_TRUE(roll.Rolled()) << c.name;
        // The second call must not save again: it would store the rolled size and the emptied
        // constraints over the real ones, and the Unroll below would then bring back neither 150 x
        // 100 nor the limits.
        EXPECT_EQ(roll.RollUp(up, 21, constraints), up) << c.name << ": rolling twice changes nothing";
        EXPECT_EQ(roll.Unroll(up, constraints), (cl::TSize{150, 100})) << c.name;
        EXPECT_EQ(constraints, limits) << c.name;
        // Once unrolled, no saved dimension is left behind; 0 means none is held.
        EXPECT_EQ(roll.RealHeight(), 0) << c.name;
        EXPECT_EQ(roll.RealWidth(), 0) << c.name;
    }
}

TEST(PanelRollUp, RolledPanelKeepsItsRolledDimension) {
    struct Case {
        const char* name;
        TbsExPanelRollKind kind;
        bool rolled;
        cl::TSize requested;
        cl::TSize granted;
    };
    const Case cases[] = {
        {"vertical refuses a height", TbsExPanelRollKind::rkRollVertical, true, {150, 80}, {150, 21}},
        {"vertical accepts a width", TbsExPanelRollKind::rkRollVertical, true, {200, 21}, {200, 21}},
        {"horizontal refuses a width", TbsExPanelRollKind::rkRollHorizontal, true, {90, 100}, {21, 100}},
        {"horizontal accepts a height", TbsExPanelRollKind::rkRollHorizontal, true, {21, 140}, {21, 140}},
        {"unrolled takes anything", TbsExPanelRollKind::rkRollVertical, false, {90, 80}, {90, 80}},
    };
    for (const Case& c : cases) {
        PanelRollUp roll(c.kind);
        SizeConstraints constraints;
        // The size rolled from matters little here: Constrain is given the rolled dimension, 21,
        // again with each request.
        if (c.rolled) roll.RollUp({150, 100}, 21, constraints);
        EXPECT_EQ(roll.Constrain(c.requested, 21), c.granted) << c.name;
    }
}
