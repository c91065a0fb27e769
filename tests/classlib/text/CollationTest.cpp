#include "classlib/text/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using cl::ustring;

namespace {

// Every text in its place: blanks, symbols, digit runs by value, letters with
// accented ones after their plain letter, lower case before upper case.
const std::vector<ustring> kSorted = {
    u"",    u" ",   u"  5", u" 12", u"!",   u"#1",  u"-1",  u"0",  u"2",  u"9",  u"09", u"10",
    u"10a", u"100", u"a",   u"A",   u"a1",  u"a2",  u"a10", u"ab", u"Ab", u"AB", u"az", u"ą",
    u"Ą",   u"ąb",  u"b",   u"yes", u"Yes", u"YES", u"z",   u"ż",  u"Ż",  u"Ω",
};

} // namespace

TEST(Collation, SortsFrequencyTexts) {
    std::vector<ustring> texts(kSorted.rbegin(), kSorted.rend());
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ustring& a, const ustring& b) { return cl::CollateFrequencyText(a, b) < 0; });
    EXPECT_EQ(texts, kSorted);
}

TEST(Collation, IsAConsistentTotalOrder) {
    for (std::size_t i = 0; i < kSorted.size(); ++i)
        for (std::size_t j = 0; j < kSorted.size(); ++j) {
            const int c = cl::CollateFrequencyText(kSorted[i], kSorted[j]);
            EXPECT_EQ(c < 0, i < j) << i << " " << j;
            EXPECT_EQ(c == 0, i == j) << i << " " << j;
        }
}

TEST(Collation, RightAlignedNumbersComeInNumericOrder) {
    std::vector<ustring> texts = {u" 10", u"  9", u"100", u"  1", u" 99", u"   "};
    std::sort(texts.begin(), texts.end(),
              [](const ustring& a, const ustring& b) { return cl::CollateFrequencyText(a, b) < 0; });
    EXPECT_EQ(texts, (std::vector<ustring>{u"   ", u"  1", u"  9", u" 10", u" 99", u"100"}));
}

TEST(Collation, TextsEqualButForAsciiCaseStayTogether) {
    // The frequency count merges neighbours that differ only in ASCII case, so
    // a text differing in the case of another letter must not come between them.
    std::vector<ustring> texts = {u"Aą", u"aĄ", u"aą"};
    std::sort(texts.begin(), texts.end(),
              [](const ustring& a, const ustring& b) { return cl::CollateFrequencyText(a, b) < 0; });
    EXPECT_EQ(texts, (std::vector<ustring>{u"aą", u"Aą", u"aĄ"}));
}

TEST(Collation, LongDigitRunsCompareWithoutOverflow) {
    EXPECT_LT(cl::CollateFrequencyText(u"99999999999999999999", u"100000000000000000000"), 0);
    EXPECT_LT(cl::CollateFrequencyText(u"x00000000000000000000000001", u"x2"), 0);
}
