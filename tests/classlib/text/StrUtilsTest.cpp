/*
 * Checks the string helpers: trimming, joining, searching and copying by position, replacing,
 * shortening, and converting numbers and narrow text. A large part concerns letter case, which
 * comes in two kinds. UpperCase, LowerCase and SameText change or ignore the case of ASCII letters
 * alone, while the Ansi functions also cover accented Latin, Greek and Cyrillic. The FoldUpper and
 * FoldLower tests check single characters in both directions, and the tests on whole words follow
 * the same pairs.
 */
#include "classlib/text/StrUtils.h"
#include "classlib/text/CaseFold.h"
#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

#include <climits>

using cl::ustring;

TEST(StrUtils, TrimRemovesCodesUpTo32) {
    // The literal is split because a hex escape takes as many hex digits as follow: written in one
    // piece, \x01 would swallow the letter a.
    EXPECT_EQ(cl::Trim(ustring(u" \t\r\n\x01"
                               u"a b\x1F ")),
              u"a b");
    EXPECT_EQ(cl::TrimLeft(u"  a  "), u"a  ");
    EXPECT_EQ(cl::TrimRight(u"  a  "), u"  a");
    EXPECT_EQ(cl::Trim(u"\u00A0a\u00A0"), u"\u00A0a\u00A0"); // no-break space is text
    EXPECT_EQ(cl::Trim(u"   "), u"");
    // The explicit length keeps the NUL in the string; without it the text would end before the
    // NUL and there would be nothing to trim.
    EXPECT_EQ(cl::Trim(ustring(u"a\0", 2)), u"a"); // NUL is a blank too
    EXPECT_EQ(cl::TrimRightSet(u"a;b;;", u";"), u"a;b");
    EXPECT_EQ(cl::TrimRightSet(u"xyz", u""), u"xyz");
    EXPECT_EQ(cl::TrimRightSet(u"ab  ", u" "), u"ab");
    // The second argument is a set of characters, not a suffix, so any mix of them is removed from
    // the end.
    EXPECT_EQ(cl::TrimRightSet(u"-_-", u"-_"), u"");
    EXPECT_EQ(cl::TrimRightSet(u"aĄ", u"Ą"), u"aĄ"); // beyond 8 bits: never in the set
}

TEST(StrUtils, ConcatJoinsThePartsInOrder) {
    const ustring name = u"Ąb";
    EXPECT_EQ(cl::Concat({u"[", name, u"].", ustring(u"key"), u"1"}), u"[Ąb].key1");
    EXPECT_EQ(cl::Concat({u"", u"a", u""}), u"a");
    EXPECT_EQ(cl::Concat({}), u"");
    EXPECT_EQ(cl::Concat({ustring(u"a\0b", 3)}).size(), 3u); // a NUL inside a part stays
}

TEST(StrUtils, PosAndCopyCountFromOne) {
    EXPECT_EQ(cl::Pos(u"lo", u"hello"), 4);
    EXPECT_EQ(cl::Pos(u"h", u"hello"), 1);
    EXPECT_EQ(cl::Pos(u"z", u"hello"), 0);
    // An empty pattern counts as not found, so 0 covers both cases and a position is valid from 1
    // up.
    EXPECT_EQ(cl::Pos(u"", u"hello"), 0);
    EXPECT_EQ(cl::Copy(u"hello", 2, 3), u"ell");
    EXPECT_EQ(cl::Copy(u"hello", 0, 2), u"he");
    // A start below 1 is moved to 1 and the count stays whole. Counting from -5 would use up both
    // characters before the text begins.
    EXPECT_EQ(cl::Copy(u"hello", -5, 2), u"he");
    EXPECT_EQ(cl::Copy(u"hello", 4, 100), u"lo");
    // Start plus count exceeds the int range here, so the end has to be limited without adding the
    // two as ints.
    EXPECT_EQ(cl::Copy(u"hello", 4, INT_MAX), u"lo");
    EXPECT_EQ(cl::Copy(u"hello", 6, 1), u"");
    EXPECT_EQ(cl::Copy(u"hello", 2, -1), u"");
}

TEST(StrUtils, IntAndBoolToText) {
    EXPECT_EQ(cl::IntToStr(0), u"0");
    EXPECT_EQ(cl::IntToStr(-42), u"-42");
    // The lowest value has no positive counterpart in 64 bits, so negating it first to write the
    // digits would overflow.
    EXPECT_EQ(cl::IntToStr(LLONG_MIN), u"-9223372036854775808");
    // True is written as -1, not 1, unless the second argument asks for words.
    EXPECT_EQ(cl::BoolToStr(true), u"-1");
    EXPECT_EQ(cl::BoolToStr(false), u"0");
    EXPECT_EQ(cl::BoolToStr(true, true), u"True");
    EXPECT_EQ(cl::BoolToStr(false, true), u"False");
}

TEST(StrUtils, AsciiCaseLeavesOtherLettersAlone) {
    EXPECT_EQ(cl::UpperCase(u"abcząż"), u"ABCZąż");
    EXPECT_EQ(cl::LowerCase(u"ABCĄŻ"), u"abcĄŻ");
    EXPECT_TRUE(cl::SameText(u"Abc", u"aBC"));
    EXPECT_FALSE(cl::SameText(u"Ą", u"ą"));
    EXPECT_FALSE(cl::SameText(u"ab", u"abc"));
}

TEST(StrUtils, AnsiCaseFoldsPolishAndLatin1) {
    EXPECT_EQ(cl::AnsiUpperCase(u"zażółć gęślą jaźń"), u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(cl::AnsiLowerCase(u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), u"zażółć gęślą jaźń");
    // The sharp s stays because case changes map one character to one character. The capital of ÿ
    // is U+0178, outside Latin-1.
    EXPECT_EQ(cl::AnsiUpperCase(u"straße àÿ"), u"STRAßE ÀŸ");
    EXPECT_TRUE(cl::AnsiSameText(u"ŁÓDŹ", u"łódź"));
    EXPECT_FALSE(cl::AnsiSameText(u"łódź", u"lodz"));
    EXPECT_LT(cl::AnsiCompareText(u"a", u"B"), 0);
    EXPECT_EQ(cl::AnsiCompareText(u"ą", u"Ą"), 0);
    // The first two letters tie without case, so the length decides and the longer text comes
    // later.
    EXPECT_GT(cl::AnsiCompareText(u"abc", u"AB"), 0);
    EXPECT_LT(cl::AnsiCompareText(u"", u"a"), 0);
    EXPECT_GT(cl::CompareStr(u"a", u"B"), 0); // ordinal: 'a' is 97, 'B' 66
    EXPECT_EQ(cl::CompareStr(u"x", u"x"), 0);
    EXPECT_LT(cl::CompareStr(u"Z", u"\u0104"), 0);
}

TEST(StrUtils, CaseFoldTablePairsLetters) {
    struct Pair {
        char16_t lower, upper;
    };
    // The pairs sample both ends of the alphabets and the places where the distance between a
    // letter and its capital changes: ą and Ą are neighbours, а and А lie 32 apart, ё and Ё 80.
    const Pair pairs[] = {{u'a', u'A'},
                          {u'z', u'Z'},
                          {u'à', u'À'},
                          {u'þ', u'Þ'},
                          {u'ÿ', u'Ÿ'},
                          {u'ą', u'Ą'},
                          {u'ć', u'Ć'},
                          {u'ę', u'Ę'},
                          {u'ł', u'Ł'},
                          {u'ń', u'Ń'},
                          {u'ó', u'Ó'},
                          {u'ś', u'Ś'},
                          {u'ź', u'Ź'},
                          {u'ż', u'Ż'},
                          {u'ĺ', u'Ĺ'},
                          {u'ň', u'Ň'},
                          {u'ŋ', u'Ŋ'},
                          {u'ž', u'Ž'},
                          {u'ő', u'Ő'},
                          {u'ĳ', u'Ĳ'},
                          // Greek, the accented vowels too
                          {u'α', u'Α'},
                          {u'ρ', u'Ρ'},
                          {u'σ', u'Σ'},
                          {u'ω', u'Ω'},
                          {u'ά', u'Ά'},
                          {u'έ', u'Έ'},
                          {u'ή', u'Ή'},
                          {u'ί', u'Ί'},
                          {u'ό', u'Ό'},
                          {u'ύ', u'Ύ'},
                          {u'ώ', u'Ώ'},
                          {u'ϊ', u'Ϊ'},
                          {u'ϋ', u'Ϋ'},
                          // Cyrillic: Russian, Ukrainian, Serbian and the letters beyond
                          {u'а', u'А'},
                          {u'я', u'Я'},
                          {u'ё', u'Ё'},
                          {u'є', u'Є'},
                          {u'ї', u'Ї'},
                          {u'џ', u'Џ'},
                          {u'ѐ', u'Ѐ'},
                          {u'ѣ', u'Ѣ'},
                          {u'ґ', u'Ґ'},
                          {u'қ', u'Қ'},
                          {u'ӂ', u'Ӂ'},
                          {u'ӏ', u'Ӏ'},
                          {u'ә', u'Ә'},
                          {u'ԯ', u'Ԯ'}};
    for (const auto& p : pairs) {
        EXPECT_EQ(cl::FoldUpper(p.lower), p.upper) << int(p.lower);
        EXPECT_EQ(cl::FoldLower(p.upper), p.lower) << int(p.upper);
        // Folding a letter already in the wanted case must leave it alone, so folding twice gives
        // the same as folding once.
        EXPECT_EQ(cl::FoldUpper(p.upper), p.upper) << int(p.upper);
        EXPECT_EQ(cl::FoldLower(p.lower), p.lower) << int(p.lower);
    }
    // Characters without a partner inside the table stay as they are.
    for (char16_t c : {u'ß', u'µ', u'×', u'÷', u'ĸ', u'ŉ', u'1', u'@', u'ΐ', u'ΰ', u'΄', u'\u0482', u'\u20AC'}) {
        EXPECT_EQ(cl::FoldUpper(c), c) << int(c);
        EXPECT_EQ(cl::FoldLower(c), c) << int(c);
    }
    EXPECT_EQ(cl::FoldUpper(u'ı'), u'I');
    EXPECT_EQ(cl::FoldLower(u'İ'), u'i');
    EXPECT_EQ(cl::FoldUpper(u'ſ'), u'S');
    // The final sigma is a small sigma; its capital is the one capital sigma.
    EXPECT_EQ(cl::FoldUpper(u'ς'), u'Σ');
    EXPECT_EQ(cl::FoldLower(u'ς'), u'ς');
}

// Names in the scripts of the surveys' languages are upper-cased and compared
// without case alike, whatever the script.
TEST(StrUtils, AnsiCaseFoldsEveryScriptOfTheNames) {
    struct Case {
        const char16_t* lower;
        const char16_t* upper;
    };
    const Case cases[] = {
        {u"płeć", u"PŁEĆ"},     {u"возраст", u"ВОЗРАСТ"}, {u"їжак ґанок", u"ЇЖАК ҐАНОК"},
        {u"ηλικία", u"ΗΛΙΚΊΑ"}, {u"age_2", u"AGE_2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cl::AnsiUpperCase(c.lower), c.upper) << cl::Utf8Encode(c.lower);
        EXPECT_EQ(cl::AnsiLowerCase(c.upper), c.lower) << cl::Utf8Encode(c.upper);
        EXPECT_TRUE(cl::AnsiSameText(c.lower, c.upper)) << cl::Utf8Encode(c.lower);
        EXPECT_EQ(cl::AnsiCompareText(c.lower, c.upper), 0) << cl::Utf8Encode(c.lower);
    }
    // A word ending in the final sigma meets its capitals.
    EXPECT_EQ(cl::AnsiUpperCase(u"φύλος"), u"ΦΎΛΟΣ");
    // Lowering both sides would not be enough for a match: the capital Σ lowers to σ while ς stays
    // ς. Raised to capitals, both words end in Σ.
    EXPECT_TRUE(cl::AnsiSameText(u"ΦΎΛΟΣ", u"φύλος"));
    EXPECT_FALSE(cl::AnsiSameText(u"возраст", u"возрасты"));
}

TEST(StrUtils, CaseFoldTableRoundTrips) {
    for (char16_t c = 0; c < 0x530; ++c) {
        if (c == u'ı' || c == u'İ' || c == u'ſ' || c == u'ς') continue;
        if (cl::FoldLower(c) != c) {
            EXPECT_EQ(cl::FoldUpper(cl::FoldLower(c)), c) << int(c);
        }
        if (cl::FoldUpper(c) != c) {
            EXPECT_EQ(cl::FoldLower(cl::FoldUpper(c)), c) << int(c);
        }
    }
}

TEST(StrUtils, StringReplaceAllReplacesEveryOccurrence) {
    EXPECT_EQ(cl::StringReplaceAll(u"a.b.c", u".", u"::"), u"a::b::c");
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // single a left over no longer matches.
    EXPECT_EQ(cl::StringReplaceAll(u"aaa", u"aa", u"b"), u"ba");
    // An empty pattern returns the text unchanged; it would otherwise match at every position
    // without moving forward.
    EXPECT_EQ(cl::StringReplaceAll(u"abc", u"", u"x"), u"abc");
    EXPECT_EQ(cl::StringReplaceAll(u"abc", u"b", u""), u"ac");
}

TEST(StrUtils, ToUStringWidensAscii) {
    EXPECT_EQ(cl::ToUString("Column 1"), u"Column 1");
    EXPECT_EQ(cl::ToUString(""), u"");
    // A byte above 127 has no ASCII meaning, so it becomes the replacement character instead of a
    // guess at its code page.
    EXPECT_EQ(cl::ToUString("a\xB3"), u"a\uFFFD");
}

TEST(StrUtils, TruncateCodePointsNeverSplitsASurrogatePair) {
    // Four characters to a reader but five char16_t units, as the emoji takes a surrogate pair.
    // The limit counts units: 3 would cut the pair in half, so the whole pair is dropped and "ab"
    // remains, while 4 keeps it.
    const ustring text = u"ab\U0001F600c";
    EXPECT_EQ(cl::TruncateCodePoints(text, 0), u"");
    EXPECT_EQ(cl::TruncateCodePoints(text, 2), u"ab");
    EXPECT_EQ(cl::TruncateCodePoints(text, 3), u"ab");
    EXPECT_EQ(cl::TruncateCodePoints(text, 4), u"ab\U0001F600");
    EXPECT_EQ(cl::TruncateCodePoints(text, 5), text);
    EXPECT_EQ(cl::TruncateCodePoints(text, 100), text);
}
