/*
 * Pins down the edge cases of the string helpers: exact padding, stripping, prefixes, splitting,
 * replacing, searching and trimming. Every test calls the helpers directly and shares no state
 * with the others. Most expectations concern the borders, such as empty arguments, counts past the
 * end of the text, and repeats that touch or overlap.
 */
#include "scanner/kit/PYMStrings.h"

#include <gtest/gtest.h>

using namespace scan;

namespace {

TEST(PYMStrings, PadIntLeftGivesExactWidthOrNothing) {
    struct Case {
        std::int32_t value;
        int width;
        const char16_t* expected;
    };
    // The sign counts as a character and the padding goes in front of it, so -5 at width 3 becomes
    // "0-5". A number too long for the width gives an empty text instead of a cut one: 1234 needs
    // four places. The lowest value is written as a subtraction because 2147483648 does not fit a
    // 32-bit int before the minus applies.
    const Case cases[] = {
        {7, 3, u"007"},
        {123, 3, u"123"},
        {1234, 3, u""},
        {-5, 3, u"0-5"},
        {0, 0, u""},
        {0, 1, u"0"},
        {-2147483647 - 1, 11, u"-2147483648"},
        {9, 3, u"009"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadIntLeft(c.value, c.width, u'0'), c.expected) << c.value << " width " << c.width;
}

TEST(PYMStrings, StripLeadingAndTrailingRemoveRepeats) {
    EXPECT_EQ(StripLeading(u"aaab", u"a"), u"b");
    EXPECT_EQ(StripLeading(u"xxxa", u"x"), u"a");
    EXPECT_EQ(StripLeading(u"abc", u""), u"abc");
    // The second argument is one whole piece, not a set of characters: "abab" loses "ab" twice,
    // while "b" does not end in "ab" and stays. An empty piece must leave the text alone instead
    // of matching forever.
    EXPECT_EQ(StripTrailing(u"abab", u"ab"), u"");
    EXPECT_EQ(StripTrailing(u"b", u"ab"), u"b");
    EXPECT_EQ(StripTrailing(u"abc", u""), u"abc");
    EXPECT_EQ(StripTrailing(u"a\\\\", u"\\"), u"a");
}

TEST(PYMStrings, CommonPrefixLeftAndRightChars) {
    EXPECT_EQ(CommonPrefix(u"abc", u"abd"), u"ab");
    EXPECT_EQ(CommonPrefix(u"", u"x"), u"");
    EXPECT_EQ(CommonPrefix(u"ab", u"abc"), u"ab");
    // Comparison starts at the first character, so the shared "a" in second place does not count.
    EXPECT_EQ(CommonPrefix(u"xa", u"ya"), u"");
    EXPECT_EQ(RightChars(u"abc", 5), u"abc");
    EXPECT_EQ(RightChars(u"abc", 3), u"abc");
    EXPECT_EQ(RightChars(u"abc", 2), u"bc");
    EXPECT_EQ(RightChars(u"abc", 0), u"");
    // A count beyond the length gives the whole text and a negative one gives an empty text, so
    // callers need not clamp it first.
    EXPECT_EQ(RightCharsRaw(u"abc", 5), u"abc");
    EXPECT_EQ(RightCharsRaw(u"abc", -1), u"");
    EXPECT_EQ(LeftChars(u"abc", -1), u"");
    EXPECT_EQ(LeftChars(u"abc", 2), u"ab");
    EXPECT_EQ(LeftChars(u"abc", 9), u"abc");
}

TEST(PYMStrings, SplitAtSepConsumesFieldByField) {
    struct Case {
        const char16_t* text;
        const char16_t* sep;
        const char16_t* left;
        const char16_t* right;
    };
    // The split is at the first separator, and later ones stay in the right part. Without a
    // separator everything goes left, so "abc" and "x=" both leave the right part empty.
    const Case cases[] = {
        {u"a=b=c", u"=", u"a", u"b=c"}, {u"abc", u"=", u"abc", u""}, {u"a::b", u"::", u"a", u"b"},
        {u"=x", u"=", u"", u"x"},       {u"x=", u"=", u"x", u""},
    };
    for (const Case& c : cases) {
        cl::ustring left, right;
        SplitAtSep(c.text, left, right, c.sep);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
    // The same variable as text and right part walks a line field by field.
    cl::ustring line = u"f1;f2;f3", field;
    std::vector<cl::ustring> fields;
    // First pass: field is "f1" and line "f2;f3". The last pass finds no separator, puts "f3" in
    // field and empties line, which ends the loop.
    while (!line.empty()) {
        SplitAtSep(line, field, line, u";");
        fields.push_back(field);
    }
    EXPECT_EQ(fields, (std::vector<cl::ustring>{u"f1", u"f2", u"f3"}));
}

TEST(PYMStrings, UndoubleDelimiterAndReplaceAll) {
    EXPECT_EQ(UndoubleDelimiter(cl::ustring_view(u"a\"\"b"), u"\""), u"a\"b");
    EXPECT_EQ(UndoubleDelimiter(cl::ustring_view(u"\"\"\"\""), u"\""), u"\"\"");
    EXPECT_EQ(UndoubleDelimiter(cl::ustring_view(u">>>>"), u">>"), u">>");
    // Pairs are taken from the left and an unpaired delimiter is kept: three quotes are one pair
    // plus one single, giving two.
    EXPECT_EQ(UndoubleDelimiter(cl::ustring_view(u"\"\"\""), u"\""), u"\"\"");
    EXPECT_EQ(UndoubleDelimiter(cl::astring_view("x\"\"y"), "\""), "x\"y");
    // Replaced text is not searched again: the first "aa" becomes "a", the leftover "a" is copied,
    // and the result is "aa". For the same reason, replacing "a" with "aa" below comes to an end.
    EXPECT_EQ(ReplaceAll(u"aaa", u"aa", u"a"), u"aa");
    EXPECT_EQ(ReplaceAll(u"a-b-c", u"-", u""), u"abc");
    EXPECT_EQ(ReplaceAll(u"ab", u"a", u"aa"), u"aab");
    EXPECT_EQ(ReplaceChar(u"a/b/c", u'/', u'\\'), u"a\\b\\c");
    EXPECT_EQ(SlashesToBackslashes(u"c:/x/y"), u"c:\\x\\y");
}

TEST(PYMStrings, EmptyDelimiterOrSearchTextIsAnAssertionFailure) {
    EXPECT_THROW(UndoubleDelimiter(cl::ustring_view(u"abc"), u""), cl::EAssertionFailed);
    EXPECT_THROW(UndoubleDelimiter(cl::astring_view("abc"), ""), cl::EAssertionFailed);
    EXPECT_THROW(ReplaceAll(u"abc", u"", u"x"), cl::EAssertionFailed);
}

TEST(PYMStrings, PosOfAndCountOf) {
    EXPECT_EQ(CountOf(u"%s and %s", u"%s"), 2);
    // Overlapping matches count: "aa" starts at the first, second and third character of "aaaa".
    EXPECT_EQ(CountOf(u"aaaa", u"aa"), 3);
    EXPECT_EQ(CountOf(u"abc", u""), 0);
    // Positions count from one, which leaves 0 free to mean not found.
    EXPECT_EQ(PosOf(u"abcbc", u"bc"), 2);
    EXPECT_EQ(PosOf(u"abc", u"x"), 0);
    EXPECT_EQ(PosOf(u"abc", u""), 0);
}

TEST(PYMStrings, AppendLineSpacesAndTrimRightSet) {
    cl::ustring s = u"a";
    AppendLine(s, u"b");
    AppendLine(s, u"");
    AppendStr(s, u"c");
    EXPECT_EQ(s, u"ab\r\n\r\nc");
    EXPECT_EQ(Spaces(3), u"   ");
    EXPECT_EQ(Spaces(-1), u"");
    const TPYMCharSet blanksAndDots = CharSetOf(" .");
    // Trimming runs back from the end over blanks and dots in any mix and stops at "b".
    EXPECT_EQ(TrimRightSet(u"ab. . ", blanksAndDots), u"ab");
    // A character above 255 never belongs to the set and stops the trimming.
    EXPECT_EQ(TrimRightSet(u"a\u0105 .", blanksAndDots), u"a\u0105");
}

} // namespace
