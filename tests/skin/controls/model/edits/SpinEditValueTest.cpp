#include "skin/controls/model/edits/SpinEditValue.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinmodel;

namespace {

// A spin edit with its OnChange counted.
struct CountedSpin {
    SpinEditValue spin;
    int changes = 0;
    CountedSpin() {
        spin.OnChange = [this] { ++changes; };
    }
};

} // namespace

TEST(SpinEditValue, TypingPipeline) {
    struct Case {
        const char* name;
        double min, max;
        std::vector<cl::ustring> typed; // successive texts of the inner edit
        cl::ustring text; // shown after the last one
        double value;
        int changes;
        cl::ustring textAfterExit;
    };
    // Each field starts at its minimum (0 without limits), so a typed text
    // that checks to it changes nothing.
    const Case cases[] = {
        {"10..50: 3 stays for 30 to follow", 10, 50, {u"3"}, u"3", 10, 0, u"10"},
        {"10..50: then 30", 10, 50, {u"3", u"30"}, u"30", 30, 1, u"30"},
        {"10..50: 60 becomes 50 at once", 10, 50, {u"6", u"60"}, u"50", 50, 1, u"50"},
        {"1..9: 0 stays until the field is left", 1, 9, {u"0"}, u"0", 1, 0, u"1"},
        {"1..9: 12 becomes 9", 1, 9, {u"1", u"12"}, u"9", 9, 1, u"9"},
        {"no limits", 0, 0, {u"-", u"-5"}, u"-5", -5, 1, u"-5"},
        {"a lone minus is no number", 0, 0, {u"-"}, u"-", 0, 0, u"0"},
        {"emptied field", 0, 0, {u"7", u""}, u"", 7, 1, u"7"},
        // The box shows the value it gives, never digits it cannot hold.
        {"beyond 32 bits becomes the largest at once",
         0,
         0,
         {u"4", u"99950000995"},
         u"2147483647",
         2147483647,
         2,
         u"2147483647"},
    };
    for (const Case& c : cases) {
        CountedSpin s;
        // The maximum first: the minimum is checked against both.
        s.spin.SetMaxValue(c.max);
        s.spin.SetMinValue(c.min);
        s.changes = 0;
        for (const cl::ustring& text : c.typed) s.spin.TextTyped(text);
        EXPECT_EQ(s.spin.Text(), c.text) << c.name;
        EXPECT_EQ(s.spin.Value(), c.value) << c.name;
        EXPECT_EQ(s.changes, c.changes) << c.name;
        s.spin.EditExit();
        EXPECT_EQ(s.spin.Text(), c.textAfterExit) << c.name;
        EXPECT_EQ(s.changes, c.changes) << c.name << ": leaving fires nothing";
    }
}

TEST(SpinEditValue, MinusAndALoneSeparatorIsNoNumber) {
    CountedSpin s;
    s.spin.SetValueType(TbsValueType::vtFloat);
    s.spin.SetSeparator(u',');
    s.spin.SetValue(2);
    s.changes = 0;
    s.spin.TextTyped(u"-");
    s.spin.TextTyped(u"-,");
    EXPECT_EQ(s.spin.Value(), 2);
    EXPECT_EQ(s.changes, 0);
    s.spin.TextTyped(u"-,5");
    EXPECT_EQ(s.spin.Value(), -0.5);
    EXPECT_EQ(s.changes, 1);
    s.spin.EditExit();
    EXPECT_EQ(s.spin.Text(), u"-0,50");
}

TEST(SpinEditValue, SetValueAndLimits) {
    CountedSpin s;
    s.spin.SetValue(2.5);
    EXPECT_EQ(s.spin.Text(), u"2");
    EXPECT_EQ(s.spin.Value(), 2.5) << "the value keeps its fraction until the next text change";
    s.spin.SetValue(3.5);
    EXPECT_EQ(s.spin.Text(), u"4");
    EXPECT_EQ(s.changes, 2);

    // The minimum is tested first: with a maximum of 0 the raised value comes
    // back down to it.
    CountedSpin m;
    m.spin.SetMinValue(5);
    EXPECT_EQ(m.spin.Value(), 0);
    EXPECT_EQ(m.spin.Text(), u"0");

    CountedSpin x;
    x.spin.SetValue(40);
    x.spin.SetMaxValue(30);
    EXPECT_EQ(x.spin.Value(), 30);
    EXPECT_EQ(x.spin.Text(), u"30");
    EXPECT_EQ(x.changes, 2);
}

TEST(SpinEditValue, IntegerModeWholeIncrement) {
    struct Case {
        double increment;
        double whole;
    };
    const Case cases[] = {{0.4, 1}, {1.6, 2}, {2.5, 2}, {3.5, 4}, {-0.4, 1}};
    for (const Case& c : cases) {
        SpinEditValue spin;
        spin.SetValueType(TbsValueType::vtFloat);
        spin.SetIncrement(c.increment);
        spin.SetValueType(TbsValueType::vtInteger);
        EXPECT_EQ(spin.Increment(), c.whole) << c.increment;
        spin.StepUp();
        EXPECT_EQ(spin.Value(), c.whole) << c.increment;
    }
}

TEST(SpinEditValue, NoNestedOnChange) {
    SpinEditValue spin;
    int changes = 0;
    spin.OnChange = [&] {
        ++changes;
        spin.SetValue(spin.Value() + 10);
        spin.SetValue(spin.Value() + 100);
    };
    spin.StepUp();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(spin.Value(), 111);
    EXPECT_EQ(spin.Text(), u"111");

    // A typed change runs the handler once as well.
    changes = 0;
    spin.TextTyped(u"5");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(spin.Value(), 115);
}
