/*
 * Checks how a number field reads, limits and shows its value. IsNumText tests the form of the
 * text, Parse turns it into a double, CheckValue brings that into the limits, and Format writes it
 * back with the locale's separator. NeedsRewrite compares a typed value with its checked one, to
 * decide whether the text must be replaced while the user is still typing.
 */
#include "skin/controls/model/edits/NumberRules.h"

#include <gtest/gtest.h>

#include <optional>

using namespace skinmodel;

namespace {

// A minimum and maximum that are both 0 mean no limits, so the defaults leave a value free apart
// from the 32-bit range of an integer field.
NumberRules Rules(TbsValueType kind, double min = 0, double max = 0, char16_t separator = u'.') {
    NumberRules rules;
    rules.ValueType = kind;
    rules.MinValue = min;
    rules.MaxValue = max;
    rules.Separator = separator;
    return rules;
}

} // namespace

TEST(NumberRules, TextToValue) {
    using enum TbsValueType;
    struct Case {
        const char* name;
        NumberRules rules;
        cl::ustring text;
        bool isNumText;
        std::optional<double> value;
    };
    // The form check is looser than the parser. "-." and 400 nines pass as number text yet have no
    // value, the first for want of a digit and the second because it exceeds a double. A caller
    // therefore has to handle an empty result even after IsNumText has said yes.
    const Case cases[] = {
        {"digits", Rules(vtInteger), u"42", true, 42},
        {"leading minus", Rules(vtInteger), u"-7", true, -7},
        {"empty", Rules(vtInteger), u"", false, std::nullopt},
        {"lone minus", Rules(vtInteger), u"-", false, std::nullopt},
        {"minus after a digit", Rules(vtInteger), u"4-", false, std::nullopt},
        {"two minus signs", Rules(vtInteger), u"--4", false, std::nullopt},
        {"separator in integer mode", Rules(vtInteger), u"1.5", false, std::nullopt},
        {"largest 32-bit integer", Rules(vtInteger), u"2147483647", true, 2147483647.0},
        {"smallest 32-bit integer", Rules(vtInteger), u"-2147483648", true, -2147483648.0},
        // Worth what it says; the check brings it into the 32-bit range.
        {"beyond 32 bits is worth its digits", Rules(vtInteger), u"2147483648", true, 2147483648.0},
        {"far beyond 32 bits", Rules(vtInteger), u"99999999999999999999", true, 99999999999999999999.0},
        {"float with the locale's comma", Rules(vtFloat, 0, 0, u','), u"1,25", true, 1.25},
        {"full stop under a comma locale", Rules(vtFloat, 0, 0, u','), u"1.25", false, std::nullopt},
        {"separator first", Rules(vtFloat), u".5", false, std::nullopt},
        {"two separators", Rules(vtFloat), u"1.2.3", false, std::nullopt},
        {"trailing separator", Rules(vtFloat), u"5.", true, 5},
        {"minus and a fraction", Rules(vtFloat), u"-.5", true, -0.5},
        {"minus and a lone separator is no number", Rules(vtFloat), u"-.", true, std::nullopt},
        {"beyond the double range is no number", Rules(vtFloat), cl::ustring(400, u'9'), true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rules.IsNumText(c.text), c.isNumText) << c.name;
        // Parse is tried only on text that passed the form check; what it does with other text is
        // not fixed here.
        if (c.isNumText) {
            EXPECT_EQ(c.rules.Parse(c.text), c.value) << c.name;
        }
    }
}

TEST(NumberRules, CheckAndFormat) {
    using enum TbsValueType;
    struct Case {
        const char* name;
        NumberRules rules;
        double value;
        double checked;
        cl::ustring shown;
    };
    NumberRules twoDecimalsComma = Rules(vtFloat, 0, 0, u',');
    // Only one limit is applied to a value. With minimum 5 and maximum 0, 3 is raised to 5 and
    // left there, while 7 is not below 5 and so drops to 0. The 32-bit range still holds when the
    // limits are wider. Rounding belongs to Format alone: 2.5 stays 2.5 as a value and is shown as
    // 2.
    const Case cases[] = {
        {"no limits", Rules(vtInteger), -5, -5, u"-5"},
        // An integer box holds 32 bits: what it shows is what its value is.
        {"beyond 32 bits up", Rules(vtInteger), 99950000995.0, 2147483647, u"2147483647"},
        {"beyond 32 bits down", Rules(vtInteger), -99950000995.0, -2147483648.0, u"-2147483648"},
        {"beyond 32 bits within wider limits", Rules(vtInteger, 0, 1e12), 99950000995.0, 2147483647, u"2147483647"},
        {"below the minimum", Rules(vtInteger, 10, 50), 3, 10, u"10"},
        {"above the maximum", Rules(vtInteger, 10, 50), 60, 50, u"50"},
        {"inverted limits: minimum first, then maximum", Rules(vtInteger, 5, 0), 3, 5, u"5"},
        {"inverted limits above both", Rules(vtInteger, 5, 0), 7, 0, u"0"},
        {"half rounds to even, down", Rules(vtInteger), 2.5, 2.5, u"2"},
        {"half rounds to even, up", Rules(vtInteger), 3.5, 3.5, u"4"},
        {"a small negative shows no minus", Rules(vtInteger), -0.4, -0.4, u"0"},
        {"float, two decimals", Rules(vtFloat), 1.234, 1.234, u"1.23"},
        {"float with the injected separator", twoDecimalsComma, 2.5, 2.5, u"2,50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rules.CheckValue(c.value), c.checked) << c.name;
        // Format gets the expected value, not the one CheckValue returned, so a mistake in one
        // does not show up as a failure of the other.
        EXPECT_EQ(c.rules.Format(c.checked), c.shown) << c.name;
    }
}

TEST(NumberRules, RewriteOnlyWhenTypingCannotHelp) {
    struct Case {
        const char* name;
        double min, max, typed;
        bool rewrite;
    };
    // More digits move a value away from zero and can't change its sign. In 10..50 a 3 may still
    // become 30 and is left alone, though CheckValue already answers 10, while 60 can only get
    // larger and is rewritten. A value on the wrong side of zero, such as -1 in 1..9, can't be
    // helped by more digits either.
    const Case cases[] = {
        {"3 may still become 30", 10, 50, 3, false},
        {"60 can only grow", 10, 50, 60, true},
        {"in range", 10, 50, 30, false},
        {"1..9: a typed 0 waits for the field to be left", 1, 9, 0, false},
        {"1..9: 12 is above", 1, 9, 12, true},
        {"negative range: -3 may still become -30", -50, -10, -3, false},
        {"negative range: -60 is below", -50, -10, -60, true},
        {"negative range: -20 fits", -50, -10, -20, false},
        {"positive minimum, negative typed", 1, 9, -1, true},
        {"negative maximum, positive typed", -9, -1, 1, true},
        {"no limits", 0, 0, 123, false},
    };
    for (const Case& c : cases) {
        NumberRules rules;
        rules.MinValue = c.min;
        rules.MaxValue = c.max;
        // The rewrite decision takes both values, so the limits are applied once, by CheckValue,
        // before the question is asked.
        EXPECT_EQ(rules.NeedsRewrite(c.typed, rules.CheckValue(c.typed)), c.rewrite) << c.name;
    }
}
