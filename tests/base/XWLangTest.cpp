/*
 * Checks how texts are chosen by language: reading a language code, picking sections out of marked
 * text, and wording the errors of files that cannot be opened. CurrentLang is global, so the tests
 * here that change it do so through a guard; the first test needs it still at its starting value.
 */
#include "base/XWLang.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace xw;

namespace {

// Sets CurrentLang for one scope and restores the former value, also when an exception leaves the
// scope.
class CurrentLangGuard {
public:
    explicit CurrentLangGuard(TXWLangSet lang) : saved_(CurrentLang) { CurrentLang = lang; }
    ~CurrentLangGuard() { CurrentLang = saved_; }

private:
    TXWLangSet saved_;
};

} // namespace

TEST(XWLang, StartsInEnglish) {
    EXPECT_EQ(CurrentLang, ls_EN);
}

TEST(XWLang, LangFromCodeIsExact) {
    const struct {
        const char16_t* code;
        TXWLangSet lang;
    } cases[] = {{u"XX", ls_XX}, {u"PL", ls_PL}, {u"EN", ls_EN}, {u"pl", ls_EN}, {u" PL", ls_EN}, {u"", ls_EN}};
    // Case and blanks count, and a code that is not recognised falls back to English.
    for (const auto& c : cases) EXPECT_EQ(LangFromCode(c.code), c.lang);
}

TEST(XWLang, LangTextForPicksSections) {
    // Text before the first marker and text in an XX section belong to both languages:
    // a[PL]b[EN]c[XX]d is acd in English and abd in Polish. A text whose one section is Polish is
    // empty in English.
    const struct {
        const char16_t* text;
        TXWLangSet lang;
        const char16_t* result;
    } cases[] = {
        {u"plain", ls_EN, u"plain"},          {u"plain", ls_PL, u"plain"},
        {u"plain", ls_XX, u"plain"},          {u"[PL]tak[EN]yes", ls_EN, u"yes"},
        {u"[PL]tak[EN]yes", ls_PL, u"tak"},   {u"a[PL]b[EN]c[XX]d", ls_EN, u"acd"},
        {u"a[PL]b[EN]c[XX]d", ls_PL, u"abd"}, {u"[PL]x", ls_EN, u""},
        {u"[pl]x[", ls_EN, u"[pl]x["}, // not a marker: kept
    };
    for (const auto& c : cases) EXPECT_EQ(LangTextFor(c.text, c.lang), c.result);
}

TEST(XWLang, TextsFollowTheCurrentLanguage) {
    {
        CurrentLangGuard polish(ls_PL);
        EXPECT_EQ(PickLang(u"tak", u"yes"), u"tak");
        EXPECT_EQ(LangText(u"[PL]tak[EN]yes"), u"tak");
    }
    CurrentLangGuard none(ls_XX);
    // With neither Polish nor English set, the second text is chosen.
    EXPECT_EQ(PickLang(u"tak", u"yes"), u"yes");
}

// A file that cannot be opened or created, such as the data file's copy gone
// from under the program, is told in the current language.
TEST(XWLang, AFileThatCannotBeOpenedOrCreatedIsToldInTheCurrentLanguage) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zyr_lang_missing_folder";
    std::filesystem::remove_all(folder);
    // The folder has just been removed, so opening and creating a file in it must both fail.
    const cl::ustring missing = cl::ustring(folder.u16string()) + cl::PathDelim + u"copy.###";
    const struct {
        TXWLangSet lang;
        unsigned mode;
        const char16_t* words;
    } cases[] = {
        {ls_PL, cl::fmOpenRead, u"Nie można otworzyć pliku \""},
        {ls_EN, cl::fmOpenRead, u"Cannot open file \""},
        {ls_PL, cl::fmCreate, u"Nie można utworzyć pliku \""},
        {ls_EN, cl::fmCreate, u"Cannot create file \""},
    };
    for (const auto& c : cases) {
        CurrentLangGuard lang(c.lang);
        cl::ustring message;
        try {
            cl::FileStream file(missing, c.mode);
        } catch (const cl::EStreamError& error) {
            message = error.Message();
        }
        // Searching backwards from position 0 tests the start of the message alone, so whatever
        // follows the quoted name is left open.
        EXPECT_EQ(message.rfind(cl::ustring(c.words) + missing + u"\".", 0), 0u) << static_cast<int>(c.lang);
    }
}
