/*
 * Checks the text cl::Format builds from a format string and a braced list of arguments, and the
 * EConvertError it throws when the two do not fit. The tests run in a fixture that pins the
 * current decimal separator, since %f and %g write it into their output. The tables below also
 * settle the finer points: how precision differs by specifier, how indexed and plain specifiers
 * share one argument list, and that inserted text is not read again as a format.
 */
#include "classlib/text/Format.h"
#include "classlib/core/Exception.h"
#include "classlib/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>

using cl::Format;
using cl::ustring;

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the next call overwrites the settings, or TearDown would put back the
        // test's own.
        saved_ = cl::CurrentFormatSettings();
        cl::SetFormatSettings({u'.', u','});
    }
    void TearDown() override { cl::SetFormatSettings(saved_); }

private:
    cl::FormatSettings saved_;
};

TEST_F(FormatTest, WritesEachSpecifier) {
    const ustring name = u"Q1";
    EXPECT_EQ(Format(u"%d", {42}), u"42");
    EXPECT_EQ(Format(u"%d", {std::int64_t{-9000000000}}), u"-9000000000");
    EXPECT_EQ(Format(u"F%d.%d", {8, 2}), u"F8.2");
    EXPECT_EQ(Format(u"%d", {std::size_t{12}}), u"12");
    EXPECT_EQ(Format(u"bsSkin%d", {3}), u"bsSkin3");
    EXPECT_EQ(Format(u"%s: %s", {name, u"label"}), u"Q1: label");
    EXPECT_EQ(Format(u"[%s]", {ustring()}), u"[]");
    EXPECT_EQ(Format(u"%.3d", {7}), u"007");
    // For %d the precision is a minimum count of digits and the sign is not one of them, so -7
    // becomes four characters. A longer number is not cut, while for %s the precision is a
    // maximum.
    EXPECT_EQ(Format(u"%.3d", {-7}), u"-007");
    EXPECT_EQ(Format(u"%.3d", {12345}), u"12345");
    EXPECT_EQ(Format(u"%5d|", {42}), u"   42|");
    EXPECT_EQ(Format(u"%-5d|", {42}), u"42   |");
    // The star takes its width from the list ahead of the value: 4 is the width, 7 the number.
    EXPECT_EQ(Format(u"%*d|", {4, 7}), u"   7|");
    EXPECT_EQ(Format(u"%.2s", {u"abcdef"}), u"ab");
    EXPECT_EQ(Format(u"%-4s|", {u"ab"}), u"ab  |");
    EXPECT_EQ(Format(u"%f", {1.0}), u"1.00");
    // 2.25 is exact in binary, so this is a true half. It goes away from zero to 2.3, where
    // rounding to even would give 2.2.
    EXPECT_EQ(Format(u"%.1f", {2.25}), u"2.3");
    EXPECT_EQ(Format(u"%8.3f", {3.14159}), u"   3.142");
    EXPECT_EQ(Format(u"%.0f%%", {12.5}), u"13%");
    // %f takes an integer argument as well, but %d refuses a double, as the bad formats below
    // show.
    EXPECT_EQ(Format(u"%.0f%%", {100}), u"100%");
    EXPECT_EQ(Format(u"%g", {2.5}), u"2.5");
    EXPECT_EQ(Format(u"%g", {100.0}), u"100");
    EXPECT_EQ(Format(u"%g", {1.0 / 3}), u"0.333333333333333");
    EXPECT_EQ(Format(u"%g", {1E20}), u"1E20");
    EXPECT_EQ(Format(u"%.3g", {3.14159}), u"3.14");
    EXPECT_EQ(Format(u"%g: %s", {1.5, u"one and a half"}), u"1.5: one and a half");
    EXPECT_EQ(Format(u"%d%%", {50}), u"50%");
    EXPECT_EQ(Format(u"no specifiers", {}), u"no specifiers");
}

TEST_F(FormatTest, IndexSpecifiersReuseArguments) {
    EXPECT_EQ(Format(u"FI (%0:s >= %1:d)&(%0:s <= %2:d)", {u"v1", 1, 5}), u"FI (v1 >= 1)&(v1 <= 5)");
    EXPECT_EQ(Format(u"%0:d: %0:d", {5}), u"5: 5");
    // Specifiers without an index continue after the last one used.
    EXPECT_EQ(Format(u"%1:s %s %0:s %s", {u"a", u"b", u"c"}), u"b c a b");
    EXPECT_EQ(Format(u"%0:-3s|", {u"x"}), u"x  |");
}

TEST_F(FormatTest, UserTextIsCopiedAsItIs) {
    // The label holds specifiers and a lone % at its end. If inserted text were scanned again,
    // these would consume arguments or raise the error.
    const ustring label = u"100% sure, %d %s %";
    EXPECT_EQ(Format(u"%s", {label}), label);
    EXPECT_EQ(Format(u"*%s %d : %s", {u"V1", 3, label}), u"*V1 3 : " + label);
}

TEST_F(FormatTest, NumbersUseTheDecimalSeparator) {
    // Replaces the fixture's settings for this test; TearDown still restores the saved ones.
    cl::SetFormatSettings({u',', u' '});
    EXPECT_EQ(Format(u"%g", {2.5}), u"2,5");
    EXPECT_EQ(Format(u"%.1f", {0.25}), u"0,3");
}

TEST_F(FormatTest, BadFormatsRaiseConvertError) {
    struct Case {
        const char16_t* format;
        std::initializer_list<cl::FormatArg> args;
    };
    // The rows cover a wrong argument type, too few arguments, an index past the end, a star width
    // that is text, a specifier cut short, an unknown letter and an excessive width. The argument
    // lists stay valid through the loop because initialising the array in place extends the life
    // of their backing arrays.
    const Case cases[] = {
        {u"%d", {u"text"}},  {u"%s", {5}}, {u"%s", {2.5}},       {u"%d", {2.5}},
        {u"%f", {u"x"}},     {u"%d", {}},  {u"%d %d", {1}},      {u"%2:s", {u"a", u"b"}},
        {u"%*d", {u"a", 1}}, {u"%", {1}},  {u"%5", {1}},         {u"%.", {1}},
        {u"%q", {1}},        {u"%x", {1}}, {u"%99999999d", {1}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Format(c.format, c.args), cl::EConvertError) << testing::PrintToString(ustring(c.format));
}

TEST_F(FormatTest, ConvertErrorNamesTheFormat) {
    try {
        Format(u"%d", {u"x"});
        FAIL();
    } catch (const cl::EConvertError& e) {
        // The message quotes the format string, not the argument that failed.
        EXPECT_EQ(e.Message(), u"Format '%d' invalid or incompatible with argument");
    }
}
