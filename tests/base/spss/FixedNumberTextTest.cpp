/*
 * Checks two ways of turning a double into fixed-point text: FixedNumberText returns a string as
 * long as the number needs, and WriteNumberField fills a caller's buffer of a given width. Two
 * tables pin down rounding, signs, large magnitudes and overflow by exact expected text. A final
 * sweep then builds each expected field from FixedNumberText, so the two functions must agree.
 */
#include "base/spss/reader/FixedNumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace xw;

TEST(FixedNumberText, FixedPointWithHalvesAwayFromZero) {
    const struct {
        // The stored double decides, not the literal: near 1.2e17 doubles lie 16 apart, so
        // 123456789012345678.0 is held as ...680.
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 0, "0"},
        {-0.0, 2, "0.00"},
        {7, 0, "7"},
        {-12, 1, "-12.0"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {3.14159, 2, "3.14"},
        {0.125, 2, "0.13"}, // exact tie in binary: away from zero
        {1.005, 2, "1.00"}, // 1.00499999999999989... below the tie
        {-0.001, 2, "0.00"}, // rounds to zero: no minus sign
        {9.995, 2, "9.99"}, // 9.99499999999999957...
        {9.9951, 2, "10.00"},
        {0.5, 0, "1"},
        {0.05, 2, "0.05"},
        {-0.25, 1, "-0.3"},
        {0.5, 3, "0.500"},
        {-1234.56, 2, "-1234.56"},
        {999999999999.99, 2, "999999999999.99"},
        {0.1 + 0.2, 2, "0.30"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {123456789.987654321, 3, "123456789.988"},
        {1e17, 0, "100000000000000000"},
        {123456789012345678.0, 1, "123456789012345680.0"}, // 18 significant digits
        {1e-20, 3, "0.000"},
        {1e20, 0, "1.00000000000000000E+20"},
        {-DBL_MAX, 0, "-1.79769313486231571E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedNumberText(c.value, c.decimals, '.'), c.text) << c.value;
    EXPECT_EQ(FixedNumberText(3.14159, 2, ','), "3,14");
    // NaN ignores the requested decimals and gives a bare word.
    EXPECT_EQ(FixedNumberText(std::nan(""), 0, '.'), "NAN");
}

// A number that does not fit is never shortened: 0.05 with two decimals needs four characters, so
// width 3 gives asterisks instead of ".05".
TEST(FixedNumberText, FieldsAreRightAlignedOrAsterisks) {
    const struct {
        double value;
        int width, decimals;
        const char* field;
    } cases[] = {
        {7, 1, 0, "7"},
        {12, 1, 0, "*"},
        {-1, 1, 0, "*"},
        {8.5, 1, 0, "8"}, // width 1: halves to the even digit
        {7.5, 1, 0, "8"},
        {9, 1, 0, "9"},
        {0.5, 1, 0, "0"},
        {3.14159, 6, 2, "  3.14"},
        {5, 3, 0, "  5"},
        {-123, 3, 0, "***"},
        {1e20, 25, 0, "  1.00000000000000000E+20"},
        {1e20, 8, 0, "********"},
        {-0.0, 5, 2, " 0.00"},
        {-12, 6, 1, " -12.0"},
        {-12, 4, 1, "****"},
        {0.05, 4, 2, "0.05"},
        {0.05, 3, 2, "***"},
        {-1234.56, 8, 2, "-1234.56"},
        {-1234.56, 7, 2, "*******"}, // only the sign does not fit
        {2.25, 5, 1, "  2.3"},
    };
    for (const auto& c : cases) {
        // The '?' filler exposes any position the call leaves unwritten.
        std::string field(static_cast<size_t>(c.width), '?');
        WriteNumberField(c.value, c.width, c.decimals, '.', field.data());
        EXPECT_EQ(field, c.field) << c.value;
    }
}

// A field is the value's text right-aligned, or asterisks when it is wider.
TEST(FixedNumberText, FieldsAgreeWithTheTextOverManyValues) {
    // Width 1 must stay out of this sweep: there 8.5 gives "8" in a field but "9" as text.
    for (int decimals = 1; decimals <= 3; ++decimals)
        for (int width = 3; width <= 8; ++width)
            for (int k = -30000; k <= 30000; k += 7) {
                const double value = k / 1000.0;
                const std::string text = FixedNumberText(value, decimals, ',');
                const auto size = static_cast<size_t>(width);
                // The size test comes first because the unsigned subtraction would wrap for a
                // longer text. For -30 with one decimal, "-30,0" gives "***" at width 3 and three
                // leading blanks at width 8.
                const std::string expected =
                    text.size() > size ? std::string(size, '*') : std::string(size - text.size(), ' ') + text;
                std::string field(size, '?');
                WriteNumberField(value, width, decimals, ',', field.data());
                // ASSERT ends the test at the first mismatch, sparing a flood of failures from the
                // nested loops.
                ASSERT_EQ(field, expected) << value << " in " << width << "." << decimals;
            }
}
