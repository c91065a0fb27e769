#include "classlib/text/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// Every text of up to `longest` letters of the alphabet, the empty one too.
std::vector<ustring> AllTexts(cl::ustring_view alphabet, std::size_t longest) {
    std::vector<ustring> texts{u""};
    for (std::size_t from = 0; from < texts.size(); ++from)
        if (texts[from].size() < longest)
            for (const char16_t letter : alphabet) texts.push_back(texts[from] + letter);
    return texts;
}

ustring AsciiLowered(ustring text) {
    for (char16_t& c : text)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    return text;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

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

// A sort needs a strict weak order: never a < a, never both a < b and b < a,
// and both "less" and "neither is less" transitive. Checked over every text
// of a few letters whose case or accents tie them at first: the Turkish i's,
// the long s, the sharp s, Polish, Cyrillic and Greek pairs (final sigma
// among them), and every text of four of the i's. The order is checked
// through each text's rank, the number of texts below it: the relation is a
// strict weak order exactly when it is the order of the ranks. Texts that
// differ only in ASCII case stand together, which the frequency count's
// case-blind join of neighbours needs.
TEST(Collation, IsAStrictWeakOrderThatKeepsAsciiCasePairsTogether) {
    std::vector<ustring> texts = AllTexts(u"Ii\u0131\u0130\u017FsS\u00DF\u0105\u0104\u0436\u0416\u03C2\u03A3", 3);
    for (const ustring& text : AllTexts(u"Ii\u0131", 4))
        if (text.size() == 4) texts.push_back(text);
    const std::size_t n = texts.size();
    std::vector<signed char> signs(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            signs[i * n + j] = static_cast<signed char>(Sign(cl::CollateFrequencyText(texts[i], texts[j])));
    std::vector<std::size_t> rank(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) rank[i] += signs[j * n + i] < 0 ? 1 : 0;
    std::size_t broken = 0;
    std::string first;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const int byRank = rank[i] < rank[j] ? -1 : (rank[i] > rank[j] ? 1 : 0);
            const bool fine = signs[i * n + j] == -signs[j * n + i] && signs[i * n + j] == byRank &&
                              (signs[i * n + j] != 0) == (i != j);
            if (fine) continue;
            if (broken++ == 0)
                first = testing::PrintToString(texts[i]) + " against " + testing::PrintToString(texts[j]);
        }
    EXPECT_EQ(broken, 0u) << "first: " << first;
    std::map<ustring, std::vector<std::size_t>> ranksOfAsciiCasePairs;
    for (std::size_t i = 0; i < n; ++i) ranksOfAsciiCasePairs[AsciiLowered(texts[i])].push_back(rank[i]);
    for (const auto& [lowered, ranks] : ranksOfAsciiCasePairs) {
        const auto [low, high] = std::minmax_element(ranks.begin(), ranks.end());
        EXPECT_EQ(*high - *low + 1, ranks.size()) << testing::PrintToString(lowered);
    }
}
