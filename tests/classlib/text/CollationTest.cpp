#include "classlib/text/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// Texts in order whose keys tie or nearly tie: blanks against symbols, digit
// runs with leading zeros, texts that start others, case and accents.
const std::vector<ustring> kNearlyTied = {
    u"",    u" ",   u"  ", u"!",   u"0",  u"00", u"1",  u"01", u"9", u"10", u"10 ", u"10!",
    u"10a", u"100", u"a",  u"A",   u"ab", u"Ab", u"AB", u"á",  u"Á", u"áb", u"b",   u"x00000000000000000000000001",
    u"x2",  u"x02", u"x3", u"x10",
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

TEST(Collation, KeysOrderTextsAsTheCollationDoesWhereTheyDiffer) {
    std::vector<std::string> keys;
    std::string all; // made in one buffer, as a sort of many texts makes them
    for (const ustring& text : kNearlyTied) {
        const std::size_t start = all.size();
        cl::AppendFrequencyTextKey(text, all);
        keys.push_back(all.substr(start));
    }
    for (std::size_t i = 0; i < kNearlyTied.size(); ++i)
        for (std::size_t j = i + 1; j < kNearlyTied.size(); ++j) {
            EXPECT_LT(cl::CollateFrequencyText(kNearlyTied[i], kNearlyTied[j]), 0) << i << " " << j;
            EXPECT_LE(keys[i], keys[j]) << i << " " << j;
        }
}
