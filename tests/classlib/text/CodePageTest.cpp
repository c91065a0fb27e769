#include "classlib/text/CodePage.h"
#include "tests/classlib/text/RecodeCases.h"

#include <gtest/gtest.h>

using cl::CodePage;
using cl::ustring;

TEST(CodePage, Table1250WritesPolishLetters) {
    const auto cp = CodePage::ForId(1250);
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->Id(), 1250);
    EXPECT_EQ(cp->FromUnicode(u"ąłż"), "\xB9\xB3\xBF");
    EXPECT_EQ(cp->FromUnicode(u"ĄŁŻ"), "\xA5\xA3\xAF");
    EXPECT_EQ(cp->ToUnicode("\xB9\xB3\xBF"), u"ąłż");
    EXPECT_EQ(cp->FromUnicode(u"€"), "\x80");
    EXPECT_EQ(cp->FromUnicode(u"abc 123"), "abc 123");
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
    const auto cp1250 = CodePage::ForId(1250);
    const auto cp1252 = CodePage::ForId(1252);
    EXPECT_EQ(cp1252->FromUnicode(u"ąłż"), "???"); // never the look-alike "alz"
    EXPECT_EQ(cp1250->FromUnicode(u"aΩb"), "a?b");
    EXPECT_EQ(cp1250->FromUnicode(u"x\U0001F600y"), "x?y"); // one mark for one character
    EXPECT_EQ(cp1250->FromUnicode(u"\xD800"), "?"); // a lone surrogate
    EXPECT_EQ(cp1250->FromUnicode(u"ñ"), "?");
    EXPECT_EQ(cp1252->FromUnicode(u"ñ"), "\xF1");
}

TEST(CodePage, Table1252ReadsTheWindowsRange) {
    const auto cp = CodePage::ForId(1252);
    EXPECT_EQ(cp->ToUnicode("\x80\x8A\x9F\xE9"), u"€ŠŸé");
    EXPECT_EQ(cp->ToUnicode(std::string("a\0b", 3)), ustring(u"a\0b", 3));
}

TEST(CodePage, EveryByteRoundTrips) {
    for (int id : {1250, 1252}) {
        const auto cp = CodePage::ForId(id);
        std::string all;
        for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
        const ustring text = cp->ToUnicode(all);
        EXPECT_EQ(text.size(), 256u);
        EXPECT_EQ(cp->FromUnicode(text), all) << id;
    }
}

// Every byte of a built-in table is a character of its own, which shows as
// it reads; UTF-8 shows each byte that is no whole letter by its value.
TEST(CodePage, BytesThatAreNoCharacterShowAsTheirValues) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (int id : {1250, 1252}) {
        const auto cp = CodePage::ForId(id);
        EXPECT_EQ(cp->ToUnicodeShowingBroken(all), cp->ToUnicode(all)) << id;
    }
    EXPECT_EQ(CodePage::Utf8().ToUnicodeShowingBroken("\xC5\xBC\xC3\xB3\xC5"), u"żó<C5>");
    EXPECT_EQ(CodePage::Utf8().ToUnicodeShowingBroken("\xC5\xBC\xC3\xB3\xC4"), u"żó<C4>");
}

// Text of one code page in another, a value at a time: whole when the other
// spells every character, refused when it lacks one or the bytes are no
// whole characters of the first.
TEST(CodePage, ARecoderRewritesWhatTheOtherCodePageSpells) {
    const auto cp1250 = CodePage::ForId(1250);
    const auto cp1252 = CodePage::ForId(1252);
    recode_cases::ExpectRecodes({
        {CodePage::Utf8(), *cp1250, "\xC5\xBC\xC3\xB3\xC5\x82w \xE2\x82\xAC", true, "\xBF\xF3\xB3w \x80"},
        {CodePage::Utf8(), *cp1252, "\xC3\xA9t\xC3\xA9", true, "\xE9t\xE9"},
        {CodePage::Utf8(), *cp1252, "\xC5\xBC", false, ""},
        {CodePage::Utf8(), *cp1250, "\xC5\xBC\xC5", false, ""}, // a letter cut short
        {CodePage::Utf8(), *cp1250, "\xF0\x9F\x98\x80", false, ""}, // beyond one code unit
        {CodePage::Utf8(), *cp1250, "plain", true, "plain"},
        {*cp1250, *cp1252, "\xF3\xD3", true, "\xF3\xD3"},
        {*cp1250, *cp1252, "\xA3", false, ""},
        {*cp1252, *cp1250, "\xE9", true, "\xE9"},
    });
}

TEST(CodePage, UnknownCodePageIsNotAvailable) {
    EXPECT_EQ(CodePage::ForId(987654), nullptr);
    EXPECT_EQ(CodePage::ForId(0), nullptr);
}

TEST(CodePage, TestsCanChooseTheSystemTable) {
    const CodePage& platform = CodePage::System();
    const int platformId = platform.Id();
    cl::SetSystemCodePageForTests(1250);
    EXPECT_EQ(CodePage::System().Id(), 1250);
    EXPECT_EQ(CodePage::System().FromUnicode(u"ł"), "\xB3");
    cl::SetSystemCodePageForTests(1252);
    EXPECT_EQ(CodePage::System().FromUnicode(u"ł"), "?");
    cl::SetSystemCodePageForTests(0);
    EXPECT_EQ(CodePage::System().Id(), platformId);
    EXPECT_EQ(&CodePage::System(), &platform);
}
