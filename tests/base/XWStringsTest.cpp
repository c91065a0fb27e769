/*
 * Checks the string helpers at their edges: counts below zero or past the end, empty texts, absent
 * separators and quoted items.
 */
#include "base/XWStrings.h"

#include <gtest/gtest.h>

using cl::ustring;
using namespace xw::XWStrings;

TEST(XWStrings, LeftRightAndCommonPrefix) {
    // A count past the end gives the whole text, and one below zero acts as zero.
    EXPECT_EQ(RightChars(u"abc", 5), u"abc");
    EXPECT_EQ(RightChars(u"abc", 3), u"abc");
    EXPECT_EQ(RightChars(u"abc", 2), u"bc");
    EXPECT_EQ(RightChars(u"abc", 0), u"");
    EXPECT_EQ(RightChars(u"abc", -1), u"");
    EXPECT_EQ(LeftChars(u"abc", 0), u"");
    EXPECT_EQ(LeftChars(u"abc", -1), u"");
    EXPECT_EQ(LeftChars(u"abc", 2), u"ab");
    EXPECT_EQ(LeftChars(u"abc", 9), u"abc");
    EXPECT_EQ(CommonPrefix(u"Abc", u"abc"), u"");
    EXPECT_EQ(CommonPrefix(u"abc", u"abd"), u"ab");
    EXPECT_EQ(CommonPrefix(u"ab", u"abc"), u"ab");
    EXPECT_EQ(CommonPrefix(u"", u"x"), u"");
}

TEST(XWStrings, TrimRightSetStopsAtTheFirstOutsider) {
    EXPECT_EQ(TrimRightSet(u"ab  ", u" "), u"ab");
    EXPECT_EQ(TrimRightSet(u"   ", u" "), u"");
    // The underscore and the dot at the end go, then b stops the trim, so the inner underscore
    // stays.
    EXPECT_EQ(TrimRightSet(u"a_b._", u"._"), u"a_b");
    // A character above 255 never belongs to the set and stops the trim.
    EXPECT_EQ(TrimRightSet(u"a\u0141 ", u" \u0141"), u"a\u0141");
}

TEST(XWStrings, SplitAtSepMayConsumeItsOwnSource) {
    ustring left, right;
    SplitAtSep(u"a=b=c", left, right, u"=");
    EXPECT_EQ(left, u"a");
    EXPECT_EQ(right, u"b=c");
    SplitAtSep(u"abc", left, right, u"=");
    EXPECT_EQ(left, u"abc");
    EXPECT_EQ(right, u"");
    SplitAtSep(u"a::b", left, right, u"::");
    EXPECT_EQ(right, u"b");

    ustring line = u"one\ttwo\tthree";
    std::vector<ustring> fields;
    while (!line.empty()) {
        ustring field;
        // line is both the source and the right-hand result, so the source must be read before it
        // is overwritten. The last field has no separator, which leaves line empty and ends the
        // loop.
        SplitAtSep(line, field, line, u"\t");
        fields.push_back(field);
    }
    EXPECT_EQ(fields, (std::vector<ustring>{u"one", u"two", u"three"}));
}

TEST(XWStrings, DelimitedToList) {
    // Runs of blanks give no empty items, but a trailing comma gives one. Blanks around items are
    // dropped unless quoted, and a doubled quote inside quotes stands for one.
    const struct {
        const char16_t* text;
        char16_t delimiter;
        std::vector<ustring> items;
    } cases[] = {
        {u"  one  two ", u' ', {u"one", u"two"}},
        {u"\"a b\" c", u' ', {u"a b", u"c"}},
        {u"\"say \"\"hi\"\"\"", u' ', {u"say \"hi\""}},
        {u"a,b,", u',', {u"a", u"b", u""}},
        {u"a , b", u',', {u"a", u"b"}},
        {u"", u' ', {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DelimitedToList(c.text, c.delimiter), c.items) << cl::ustring(c.text).size();
}

TEST(XWStrings, PosOf) {
    // Positions count from 1, so 0 is free to mean not found; an empty search text also gives 0.
    EXPECT_EQ(PosOf(u"abcabc", u"ca"), 3);
    EXPECT_EQ(PosOf(u"abc", u"x"), 0);
    EXPECT_EQ(PosOf(u"abc", u""), 0);
}
