/*
 * Drives a numeric edit's value object as a user would, typing successive texts and then leaving
 * the box, and checks the text, the value and the number of OnChange calls after both stages. Text
 * and value are compared separately because they may differ while typing: an unfinished or too
 * small entry stays visible until FocusLost brings the two together. A second test shows that new
 * limits leave a value already held alone.
 */
#include "skin/controls/model/edits/NumericEditValue.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinmodel;

namespace {

// The handler captures this, so an instance must stay where it was constructed; a copy's handler
// would go on counting in the source object.
struct CountedNumeric {
    NumericEditValue edit;
    int changes = 0;
    CountedNumeric() {
        edit.OnChange = [this] { ++changes; };
    }
};

} // namespace

TEST(NumericEditValue, TypingAndLeaving) {
    using enum TbsValueType;
    struct Case {
        const char* name;
        TbsValueType kind;
        // Both 0 means no limits, which is how 1.234 passes with 0 and 0.
        double min, max;
        std::vector<cl::ustring> typed;
        cl::ustring text;
        double value;
        int changes; // every typed text fires, numeric or not
        cl::ustring textAfterLeaving;
        double valueAfterLeaving;
        // A running total, as the counter is not reset before FocusLost: 1.5 makes three calls
        // while typed and a fourth when its text becomes 1.50, the value being unchanged.
        int changesAfterLeaving;
    };
    const Case cases[] = {
        {"1..9: 12 becomes 9", vtInteger, 1, 9, {u"1", u"12"}, u"9", 9, 2, u"9", 9, 2},
        {"1..9: 0 stays until the focus leaves", vtInteger, 1, 9, {u"0"}, u"0", 1, 1, u"1", 1, 2},
        // Leaving rewrites the text (a change) and then gives the value the
        // shown precision (a second one).
        {"float 1.234 becomes 1.23 on leaving",
         vtFloat,
         0,
         0,
         {u"1", u"1.", u"1.2", u"1.23", u"1.234"},
         u"1.234",
         1.234,
         5,
         u"1.23",
         1.23,
         7},
        {"float already at its precision", vtFloat, 0, 0, {u"1", u"1.", u"1.5"}, u"1.5", 1.5, 3, u"1.50", 1.5, 4},
        {"a lone minus leaves the value", vtInteger, 0, 0, {u"-"}, u"-", 0, 1, u"0", 0, 2},
        // The box shows the value it gives, never digits it cannot hold.
        {"beyond 32 bits becomes the largest at once",
         vtInteger,
         0,
         0,
         {u"3", u"99950000995"},
         u"2147483647",
         2147483647,
         2,
         u"2147483647",
         2147483647,
         2},
        {"minus and a lone separator leaves the value", vtFloat, 0, 0, {u"-", u"-."}, u"-.", 0, 2, u"0.00", 0, 3},
    };
    for (const Case& c : cases) {
        CountedNumeric n;
        n.edit.SetValueType(c.kind);
        n.edit.SetMinValue(c.min);
        n.edit.SetMaxValue(c.max);
        for (const cl::ustring& text : c.typed) n.edit.TextTyped(text);
        EXPECT_EQ(n.edit.Text(), c.text) << c.name;
        EXPECT_EQ(n.edit.Value(), c.value) << c.name;
        EXPECT_EQ(n.changes, c.changes) << c.name;
        n.edit.FocusLost();
        EXPECT_EQ(n.edit.Text(), c.textAfterLeaving) << c.name;
        EXPECT_EQ(n.edit.Value(), c.valueAfterLeaving) << c.name;
        EXPECT_EQ(n.changes, c.changesAfterLeaving) << c.name;
    }
}

TEST(NumericEditValue, LimitsOnlyStore) {
    CountedNumeric n;
    n.edit.SetValue(8);
    EXPECT_EQ(n.edit.Text(), u"8");
    EXPECT_EQ(n.changes, 1);
    n.edit.SetMaxValue(5);
    EXPECT_EQ(n.edit.Value(), 8);
    EXPECT_EQ(n.edit.Text(), u"8");
    EXPECT_EQ(n.changes, 1);
    // The next SetValue checks against the new limits.
    n.edit.SetMinValue(1);
    // 7 exceeds the stored maximum, so 5 is taken instead, with one call for the whole correction.
    n.edit.SetValue(7);
    EXPECT_EQ(n.edit.Value(), 5);
    EXPECT_EQ(n.edit.Text(), u"5");
    EXPECT_EQ(n.changes, 2);
}
