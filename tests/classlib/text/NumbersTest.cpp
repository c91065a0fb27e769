/*
 * Checks the conversions between numbers and text, together with the two rounding helpers,
 * RoundHalfEven and MulDiv. Most tests are a table of inputs with exact expected results, walked
 * by one loop that prints the failing input. Formatting and parsing read the current separators
 * unless a call passes its own, so the fixture sets a point and a comma first and some tests
 * switch to Polish ones. The last test joins both directions by reading back what was written.
 */
#include "classlib/text/Numbers.h"
#include "classlib/core/Exception.h"
#include "classlib/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

using cl::FloatFormat;
using cl::ustring;

// Number texts depend on the process-wide separators; every test pins its own
// and the fixture puts the previous ones back.
class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = cl::CurrentFormatSettings();
        cl::SetFormatSettings({u'.', u','});
    }
    void TearDown() override { cl::SetFormatSettings(saved_); }

    // A decimal comma with a no-break space between thousands. It changes the shared settings, so
    // it counts on TearDown to undo it.
    static void UsePolishSeparators() { cl::SetFormatSettings({u',', u'\u00A0'}); }

private:
    cl::FormatSettings saved_;
};

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST_F(NumbersTest, FloatToStrWritesTheGeneralForm) {
    struct Case {
        double value;
        const char16_t* text;
    };
    // Values are first rounded to 15 significant digits, which turns 0.1 + 0.2
    // (0.30000000000000004 as a double) into 0.3. The plain form then holds up to 15 integer
    // digits and down to 0.00001; outside that band the exponent form takes over. The choice is
    // made after rounding: 999999999999999.9 becomes 1E15 and so gets an exponent, while 9.99E-6
    // stays below the band.
    const Case cases[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {2.5, u"2.5"},
        {-2.5, u"-2.5"},
        {123.456, u"123.456"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {0.1 + 0.2, u"0.3"},
        {1E14, u"100000000000000"},
        {999999999999999.0, u"999999999999999"},
        {999999999999999.9, u"1E15"}, // rounds up to 16 integer digits
        {1E15, u"1E15"},
        {-1E15, u"-1E15"},
        {1.5E20, u"1.5E20"},
        {0.0001, u"0.0001"},
        {0.00012345, u"0.00012345"},
        {1E-5, u"0.00001"},
        {0.00005, u"0.00005"},
        {-0.000012, u"-0.000012"},
        {9.9999999999999995E-6, u"0.00001"}, // rounds up into the plain band
        {9.99E-6, u"9.99E-6"},
        {1E-6, u"1E-6"},
        {-1.5E-7, u"-1.5E-7"},
        {DBL_MAX, u"1.79769313486232E308"},
        {4.9406564584124654E-324, u"4.94065645841247E-324"},
        {kNaN, u"NAN"},
        {kInf, u"INF"},
        {-kInf, u"-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(cl::FloatToStr(c.value), c.text) << c.value;
}

TEST_F(NumbersTest, FloatToStrUsesTheDecimalSeparator) {
    UsePolishSeparators();
    EXPECT_EQ(cl::FloatToStr(2.5), u"2,5");
    EXPECT_EQ(cl::FloatToStr(-1.25E-9), u"-1,25E-9");
    // Settings passed in the call win over the Polish ones still in force.
    EXPECT_EQ(cl::FloatToStr(2.5, {u'.', u','}), u"2.5");
}

TEST_F(NumbersTest, FloatToStrFFixedRoundsHalfAwayFromZeroAfterTakingSignificantDigits) {
    struct Case {
        double value;
        int precision;
        int digits;
        const char16_t* text;
    };
    // Rounding happens twice: first to precision significant digits, then to the requested
    // decimals with halves away from zero. The first step can create a half. The double nearest
    // 1.005 lies just below it, but at 15 digits it reads 1.00500000000000 and ends as 1.01.
    // Likewise 9.995 carries into a new integer digit, 10.00. A value with more integer digits
    // than the precision falls back to the exponent form: 1E17 has 18 and fits, 1E18 has 19 and
    // does not.
    const Case cases[] = {
        {2.5, 18, 0, u"3"},
        {-2.5, 18, 0, u"-3"},
        {3.5, 18, 0, u"4"},
        {0.5, 18, 0, u"1"},
        {0.05, 18, 0, u"0"},
        {0.125, 18, 2, u"0.13"},
        {-0.125, 18, 2, u"-0.13"},
        {-0.001, 18, 2, u"0.00"}, // no minus sign on a zero result
        {-0.0, 18, 1, u"0.0"},
        {0.0, 18, 3, u"0.000"},
        {2.675, 18, 2, u"2.67"}, // 2.67499999999999982... at 18 digits
        {2.675, 15, 2, u"2.68"}, // 2.67500000000000 at 15 digits
        {1.005, 15, 2, u"1.01"},
        {9.995, 15, 2, u"10.00"},
        {99.5, 18, 0, u"100"},
        {1234.5678, 18, 6, u"1234.567800"},
        {12.0, 18, 0, u"12"},
        {1E17, 18, 1, u"100000000000000000.0"},
        {1E18, 18, 2, u"1E18"}, // more integer digits than the precision
        {1.2345678901234567E16, 15, 2, u"1.23456789012346E16"},
        {kNaN, 18, 2, u"NAN"},
        {-kInf, 18, 2, u"-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cl::FloatToStrF(c.value, FloatFormat::Fixed, c.precision, c.digits), c.text)
            << c.value << " " << c.precision << " " << c.digits;
}

TEST_F(NumbersTest, FloatToStrFUsesTheDecimalSeparator) {
    UsePolishSeparators();
    EXPECT_EQ(cl::FloatToStrF(2.5, FloatFormat::Fixed, 18, 2), u"2,50");
    // In the general form the precision of 4 sets the number of digits; the final 0 does not
    // remove the decimals.
    EXPECT_EQ(cl::FloatToStrF(1.0 / 3, FloatFormat::General, 4, 0), u"0,3333");
}

TEST_F(NumbersTest, FormatFloatFollowsTheMask) {
    struct Case {
        const char16_t* mask;
        double value;
        const char16_t* text;
    };
    // A 0 in the mask forces a digit and a # shows one where needed, so 0.5 is .5 under #.## and
    // 1.5 is 01.500 under 00.000. Rounding comes before grouping: 999.95 rounds to 1000.0 and then
    // gains a separator. The double for 0.15 lies slightly below the half yet still gives 0.2, so
    // rounding works on the decimal digits, not the exact binary value. The percent sign is copied
    // without scaling by 100, and quoted text loses its quotes.
    const Case cases[] = {
        {u"#,##0.0", 1234567.891, u"1,234,567.9"},
        {u"#,##0.0", 0.0, u"0.0"},
        {u"#,##0.0", 0.04, u"0.0"},
        {u"#,##0.0", 0.05, u"0.1"},
        {u"#,##0.0", 0.15, u"0.2"},
        {u"#,##0.0", -1234.56, u"-1,234.6"},
        {u"#,##0.0", -0.04, u"0.0"},
        {u"#,##0.0", 999.95, u"1,000.0"},
        {u"#,##0.0", 123.0, u"123.0"},
        {u"##0.0 %", 12.34, u"12.3 %"},
        {u"##0.0 %", 0.5, u"0.5 %"},
        {u"0.##", 1.5, u"1.5"},
        {u"0.##", 1.0, u"1"},
        {u"#.##", 0.5, u".5"},
        {u"00.000", 1.5, u"01.500"},
        {u"\"$\"#,##0", 1234.5, u"$1,235"},
        {u"#,##0.0", kNaN, u"NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(cl::FormatFloat(c.mask, c.value), c.text) << c.value;
}

TEST_F(NumbersTest, FormatFloatUsesBothSeparators) {
    UsePolishSeparators();
    // The comma and point in a mask are markers with fixed meaning. The output takes the current
    // separators in their place, here a no-break space and a comma.
    EXPECT_EQ(cl::FormatFloat(u"#,##0.0", 1234.56), u"1\u00A0234,6");
}

TEST_F(NumbersTest, RoundHalfEvenTakesHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        double rounded;
    };
    // The halves listed are exact in binary, so they are real ties: 2.5 goes down to 2 and 3.5 up
    // to 4. The expected -0.0 compares equal to 0.0, so the sign of a zero result is not checked.
    const Case cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0.0},  {-1.5, -2},
                          {-2.5, -2}, {2.4, 2}, {2.6, 3}, {8.5, 8}, {1E300, 1E300}};
    for (const auto& c : cases) EXPECT_EQ(cl::RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST_F(NumbersTest, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, result;
    };
    // The sign comes from all three numbers, and a half grows in magnitude: 10 * 3 / -4 is -7.5
    // and gives -8. Failure is reported as -1, both for a zero divisor and for a quotient outside
    // 32 bits. INT_MIN * -1 is 2147483648, one above INT_MAX, so it fails too.
    const Case cases[] = {
        {10, 3, 4, 8}, // 7.5
        {-10, 3, 4, -8},      {10, -3, 4, -8},
        {10, 3, -4, -8},      {-10, -3, 4, 8},
        {1, 1, 3, 0}, // 0.33
        {2, 1, 3, 1}, // 0.67
        {50, 100, 200, 25},   {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, // the product needs 62 bits
        {5, 1, 0, -1}, // no divisor
        {INT_MAX, 2, 1, -1}, // result beyond 32 bits
        {INT_MIN, -1, 1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(cl::MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST_F(NumbersTest, TryStrToIntAcceptsDecimalAndDollarHex) {
    struct Case {
        const char16_t* text;
        bool ok;
        int value;
    };
    // Decimal text must fit the signed range, but $ text may fill all 32 bits and wraps, so
    // $FFFFFFFF is -1. The limit is on the value, not the length: $0000000FF and $100000000 both
    // have nine digits, yet the first is read and the second refused. Blanks are skipped in front
    // but refused behind.
    const Case cases[] = {
        {u"0", true, 0},
        {u"42", true, 42},
        {u"+12", true, 12},
        {u"-17", true, -17},
        {u"007", true, 7},
        {u"  12", true, 12}, // leading blanks are skipped
        {u"2147483647", true, INT_MAX},
        {u"-2147483648", true, INT_MIN},
        {u"$FF", true, 255},
        {u"$ff", true, 255},
        {u"$7FFFFFFF", true, INT_MAX},
        {u"$FFFFFFFF", true, -1}, // wraps to signed 32-bit
        {u"$80000000", true, INT_MIN},
        {u"$0000000FF", true, 255},
        {u"-$1", true, -1},
        {u"2147483648", false, 0},
        {u"-2147483649", false, 0},
        {u"99999999999999999999999", false, 0},
        {u"$100000000", false, 0},
        {u"$FFFFFFFFFFFFFFFFFFFF", false, 0},
        {u"", false, 0},
        {u"-", false, 0},
        {u"$", false, 0},
        {u"12 ", false, 0},
        {u"1a", false, 0},
        {u"0x10", false, 0},
        {u"1.0", false, 0},
        {u"--1", false, 0},
        {u"\u0661", false, 0}, // a digit of another script
    };
    for (const auto& c : cases) {
        // The value is compared on success only, so these cases set no rule for what a failed call
        // leaves in it.
        int value = 12345;
        EXPECT_EQ(cl::TryStrToInt(c.text, value), c.ok) << testing::PrintToString(ustring(c.text));
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(NumbersTest, StrToIntRaisesWithTheText) {
    EXPECT_EQ(cl::StrToInt(u"-5"), -5);
    try {
        cl::StrToInt(u"abc");
        FAIL();
    } catch (const cl::EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'abc' is not a valid integer value");
    }
}

TEST_F(NumbersTest, StrToInt64CoversTheWholeRange) {
    EXPECT_EQ(cl::StrToInt64(u"9223372036854775807"), LLONG_MAX);
    EXPECT_EQ(cl::StrToInt64(u"-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(cl::StrToInt64(u"$FFFFFFFFFFFFFFFF"), -1);
    // Refused by the 32-bit reader above, but here it fits and gives 4294967296.
    EXPECT_EQ(cl::StrToInt64(u"$100000000"), 0x100000000LL);
    std::int64_t value = 0;
    EXPECT_FALSE(cl::TryStrToInt64(u"9223372036854775808", value));
    EXPECT_FALSE(cl::TryStrToInt64(u"$10000000000000000", value));
    EXPECT_THROW(cl::StrToInt64(u"x"), cl::EConvertError);
}

TEST_F(NumbersTest, TryStrToFloatReadsTheLocaleSeparator) {
    struct Case {
        const char16_t* text;
        char16_t separator;
        bool ok;
        double value;
    };
    // Blanks on both sides are allowed here, unlike in the integer reader. Thousands separators
    // are not read: the loop passes a blank as that separator and "1 2" still fails. Range errors
    // differ by direction, with underflow giving a successful zero and overflow a failure.
    const Case cases[] = {
        {u"2,5", u',', true, 2.5},
        {u"2.5", u',', false, 0},
        {u"2.5", u'.', true, 2.5},
        {u"2,5", u'.', false, 0},
        {u" -2,5 ", u',', true, -2.5},
        {u"\t+3\r\n", u'.', true, 3},
        {u"1,5E3", u',', true, 1500},
        {u"1.5e-3", u'.', true, 0.0015},
        {u"1E+2", u'.', true, 100},
        {u"1.", u'.', true, 1},
        {u".5", u'.', true, 0.5},
        {u"0.1", u'.', true, 0.1},
        {u"1E-400", u'.', true, 0}, // too small: zero
        {u"1E400", u'.', false, 0}, // too large: not a number
        {u"1E99999999999999999999", u'.', false, 0},
        {u"", u'.', false, 0},
        {u"  ", u'.', false, 0},
        {u"-", u'.', false, 0},
        {u".", u'.', false, 0},
        {u"1E", u'.', false, 0},
        {u"1E+", u'.', false, 0},
        {u"1 2", u'.', false, 0},
        {u"1.2.3", u'.', false, 0},
        {u"1,000.5", u'.', false, 0},
        {u"++3", u'.', false, 0},
        {u"0x10", u'.', false, 0},
        {u"INF", u'.', false, 0},
        {u"NAN", u'.', false, 0},
    };
    for (const auto& c : cases) {
        // A start value that no case expects, so a successful call that forgot to store its result
        // would show, even for 1E-400 where the result is 0.
        double value = -999;
        EXPECT_EQ(cl::TryStrToFloat(c.text, value, {c.separator, u' '}), c.ok)
            << testing::PrintToString(ustring(c.text));
        if (c.ok) {
            EXPECT_EQ(value, c.value) << testing::PrintToString(ustring(c.text));
        }
    }
}

TEST_F(NumbersTest, StrToFloatUsesTheCurrentSeparatorAndRaises) {
    UsePolishSeparators();
    EXPECT_EQ(cl::StrToFloat(u"2,5"), 2.5);
    try {
        cl::StrToFloat(u"2.5");
        FAIL();
    } catch (const cl::EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'2.5' is not a valid floating point value");
    }
}

TEST_F(NumbersTest, GeneralTextReadsBackToTheSameDigits) {
    const double values[] = {0.1, 123.456, 1.0 / 3, 1E15, 1E-5, -7.25E-100, 6.02214076E23};
    for (double v : values) {
        // Fifteen digits do not identify a double: 1.0 / 3 is written as 0.333333333333333 and
        // reads back slightly smaller. The texts are therefore compared exactly and the numbers
        // within a relative tolerance.
        const double back = cl::StrToFloat(cl::FloatToStr(v));
        EXPECT_EQ(cl::FloatToStr(back), cl::FloatToStr(v));
        // fabs keeps the tolerance positive for the negative value in the list.
        EXPECT_NEAR(back, v, std::fabs(v) * 1E-14);
    }
}
