// The platform's conversions against the built-in tables: the tables must say
// what the platform says, so native tests speak for the Windows build.
#include "classlib/text/CodePage.h"
#include "tests/classlib/text/RecodeCases.h"

#include <gtest/gtest.h>

#include <string>

using cl::CodePage;
using cl::ustring;

TEST(WindowsCodePage, AgreesWithTheBuiltInTables) {
    for (int id : {1250, 1252}) {
        const auto platform = cl::CreatePlatformCodePage(id);
        const auto table = CodePage::ForId(id);
        ASSERT_NE(platform, nullptr) << id;
        EXPECT_EQ(platform->Id(), id);
        for (int b = 1; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            EXPECT_EQ(platform->ToUnicode(byte), table->ToUnicode(byte)) << id << " " << b;
        }
        const ustring text = u"Zażółć gęślą jaźń € Ω ñ";
        EXPECT_EQ(platform->FromUnicode(text), table->FromUnicode(text)) << id;
    }
}

TEST(WindowsCodePage, WritesQuestionMarksInsteadOfLookAlikes) {
    const auto cp1252 = cl::CreatePlatformCodePage(1252);
    EXPECT_EQ(cp1252->FromUnicode(u"ł"), "?");
    EXPECT_EQ(cp1252->FromUnicode(u"ąłż"), "???");
}

TEST(WindowsCodePage, UnknownIdsAreNotAvailable) {
    EXPECT_EQ(cl::CreatePlatformCodePage(987654), nullptr);
    EXPECT_EQ(cl::CreatePlatformCodePage(0), nullptr);
}

// A byte that is no character of the code page shows as its value, where the
// platform's plain conversion gives the same default character for any: a
// lead byte of Shift-JIS without its trail byte, a letter of UTF-8 cut short;
// whole characters read as the plain conversion reads them.
TEST(WindowsCodePage, BytesThatAreNoCharacterShowAsTheirValues) {
    const struct {
        int id;
        std::string bytes;
        ustring text;
    } cases[] = {
        {932, "\x82\xA0x", u"\u3042x"},
        {932, "x\x82", u"x<82>"},
        {932, "\x82\x20\x82\xA0", u"<82> \u3042"},
        {1250, "\xBF\xF3\xB3w", u"żółw"},
        {65001, "\xC5\xBC\xC3\xB3\xC5", u"żó<C5>"},
    };
    for (const auto& c : cases) {
        const auto codePage = cl::CreatePlatformCodePage(c.id);
        ASSERT_NE(codePage, nullptr) << c.id;
        EXPECT_EQ(codePage->ToUnicodeShowingBroken(c.bytes), c.text) << c.id << " " << c.bytes;
    }
}

// Code pages of more than one byte a character go through the platform's
// conversions: a value whole when the other code page spells it, refused
// when it lacks a character or the bytes break one.
TEST(WindowsCodePage, ARecoderRewritesWhatAWideCodePageSpells) {
    const auto shiftJis = cl::CreatePlatformCodePage(932);
    const auto cp1252 = cl::CreatePlatformCodePage(1252);
    ASSERT_NE(shiftJis, nullptr);
    recode_cases::ExpectRecodes({
        {CodePage::Utf8(), *shiftJis, "\xE3\x81\x82x", true, "\x82\xA0x"},
        {CodePage::Utf8(), *shiftJis, "\xC5\xBC", false, ""},
        {*shiftJis, CodePage::Utf8(), "\x82\xA0x", true, "\xE3\x81\x82x"},
        {*shiftJis, CodePage::Utf8(), "x\x82", false, ""},
        {*shiftJis, *cp1252, "\x82\xA0", false, ""},
        {*cp1252, *shiftJis, "abc", true, "abc"},
    });
}
