/*
 * Checks how language managers choose a language and find texts in it. Most tests use a small
 * manager whose tables live in memory: it lists its languages, picks one for the system locale,
 * then looks up keys in that language's table or in the previous one. The last two tests use the
 * texts built into the kit. The locale override and the kit's manager are shared by the whole
 * program, so tests that change them affect those that run later.
 */
#include "classlib/io/MemIniFile.h"
#include "classlib/sys/Platform.h"
#include "classlib/text/StringList.h"
#include "scanner/messages/TPYMFileLangManager.h"
#include "scanner/messages/TPYMResINIFile.h"
#include "scanner/messages/TPYMResLangManager.h"
#include "tests/scanner/script/ScannerTestSupport.h"

#include <gtest/gtest.h>

using namespace scan;

namespace {

using scanner_test::Narrow;

// A manager over tables held in memory, one per language.
class MemoryLangManager : public TPYMFileLangManager {
public:
    // Start belongs here and not in the base constructor: the overrides below read tables_, which
    // does not exist until the base is built, and a base constructor would not reach these
    // overrides anyway.
    explicit MemoryLangManager(std::vector<std::pair<cl::ustring, cl::ustring>> tables) : tables_(std::move(tables)) {
        Start();
    }
    void LoadAvailableLangs() override {
        for (const auto& table : tables_) AddAvailableLang(table.first);
    }

protected:
    // Builds a fresh table for the current LangID and hands ownership to the caller. The ID must
    // match exactly; without a match the returned file has no lines.
    std::unique_ptr<cl::MemIniFile> OpenLangFile() override {
        auto file = std::make_unique<cl::MemIniFile>();
        file->Rename(LangID(), false);
        for (const auto& table : tables_)
            if (table.first == LangID()) {
                cl::StringList lines;
                lines.SetText(table.second);
                file->SetStrings(lines);
            }
        return file;
    }
    cl::ustring LangFileNameOf(cl::ustring_view ALangID) const override { return cl::ustring(ALangID); }

private:
    std::vector<std::pair<cl::ustring, cl::ustring>> tables_;
};

// Only the Polish table has numbered keys beyond T1, so tests of joined lines switch to pl first.
// The doubled backslash puts a literal backslash and n into the value, which the lookup turns into
// a line break.
MemoryLangManager EnglishAndPolish() {
    return MemoryLangManager({{u"pl", u"[S]\r\nT1=a\r\nT2=b\r\nL1=x\\n\r\nL2=y\r\nK=k\\nk"}, {u"en", u"[S]\r\nT1=A"}});
}

TEST(LangManager, ExtractLangStrFollowsTheTags) {
    const MemoryLangManager manager = EnglishAndPolish();
    struct Case {
        const char16_t* value;
        const char16_t* lang;
        const char16_t* expected;
    };
    // A tag counts only if it names an available language, in either case, so <de>, <b> and an
    // unclosed "<b" stay as plain text. <*> returns to text common to all languages: for pl, "Key:
    // <en>yes<*> !" drops only "yes" and keeps both spaces.
    const Case cases[] = {
        {u"<en>Yes<pl>Tak", u"pl", u"Tak"},
        {u"<en>Yes<pl>Tak", u"en", u"Yes"},
        {u"<en>Yes<pl>Tak", u"de", u""},
        {u"<EN>Yes<Pl>Tak", u"PL", u"Tak"},
        {u"Key: <en>yes<*> !", u"en", u"Key: yes !"},
        {u"Key: <en>yes<*> !", u"pl", u"Key:  !"},
        {u"a<b>c", u"en", u"a<b>c"},
        {u"a<b", u"en", u"a<b"},
        {u"<en>x<de>y", u"en", u"x<de>y"},
        {u"", u"en", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.ExtractLangStr(c.value, c.lang, false), c.expected)
            << Narrow(c.value) << " / " << Narrow(c.lang);
}

TEST(LangManager, FindClosestAvailable) {
    const MemoryLangManager manager = EnglishAndPolish();
    // The tables were given with pl first, but the list comes back in sorted order.
    EXPECT_EQ(manager.AvailableLangs(), (std::vector<cl::ustring>{u"en", u"pl"}));
    struct Case {
        const char16_t* id;
        const char16_t* expected;
    };
    // An available ID has to begin the requested one, so "plk" finds pl, but "p" does not.
    // Requests without a match fall back to en.
    const Case cases[] = {{u"PL", u"pl"}, {u"plk", u"pl"}, {u"ENU", u"en"},
                          {u"de", u"en"}, {u"p", u"en"},   {u"", u"en"}};
    for (const Case& c : cases) EXPECT_EQ(manager.FindClosestAvailable(c.id), c.expected) << Narrow(c.id);
    const MemoryLangManager none({});
    EXPECT_EQ(none.FindClosestAvailable(u"pl"), u"");
    EXPECT_EQ(none.LangID(), u"");
}

TEST(LangManager, SelectsTheSystemLanguage) {
    // The override must be set before the manager is built, because the language is already chosen
    // when the constructor returns.
    cl::SetLocaleLanguageNameForTests(u"PLK");
    EXPECT_EQ(EnglishAndPolish().LangID(), u"pl");
    cl::SetLocaleLanguageNameForTests(u"DEU");
    EXPECT_EQ(EnglishAndPolish().LangID(), u"en");
    cl::SetLocaleLanguageNameForTests(u"");
}

TEST(LangManager, PreviousLanguage) {
    MemoryLangManager manager = EnglishAndPolish();
    manager.SetLangID(u"pl");
    manager.SetLangID(u"en");
    EXPECT_EQ(manager.PrevLangID(), u"pl");
    // Choosing the current language again, even in other case, is no change. Otherwise the
    // previous language would become en and the lookup below would give "Yes".
    manager.SetLangID(u"EN");
    EXPECT_EQ(manager.PrevLangID(), u"pl");
    EXPECT_EQ(manager.ExtractStr(u"<en>Yes<pl>Tak", true), u"Tak");
}

TEST(LangManager, GetStrJoinsNumberedLines) {
    MemoryLangManager manager = EnglishAndPolish();
    manager.SetLangID(u"pl");
    // A count of 3 reads T1, T2 and T3 and joins them with spaces; T3 is missing, so the default
    // takes its place.
    EXPECT_EQ(manager.GetStrDef(u"S", u"T", u"D", 3), u"a b D");
    // L1 already ends in a line break, so no space is put before L2.
    EXPECT_EQ(manager.GetStrDef(u"S", u"L", u"D", 2), u"x\r\ny");
    EXPECT_EQ(manager.GetStr(u"S", u"K"), u"k\r\nk");
    EXPECT_EQ(manager.GetStr(u"S", u"T", 2), u"a b");
    // GetStrMulti takes no count: it finds T1 and T2 by itself, and uses the plain key when there
    // are no numbered ones, as with K.
    EXPECT_EQ(manager.GetStrMulti(u"S", u"T"), u"a b");
    EXPECT_EQ(manager.GetStrMulti(u"S", u"K"), u"k\r\nk");
    EXPECT_TRUE(manager.CheckStr(u"S", u"T1"));
    EXPECT_FALSE(manager.CheckStr(u"S", u"T3"));
    EXPECT_THROW(manager.GetStr(u"S", u"T", 3), cl::EAssertionFailed);
    EXPECT_THROW(manager.GetStr(u"S", u"Missing"), cl::EAssertionFailed);
    EXPECT_THROW(manager.GetStrMulti(u"S", u"Missing"), cl::EAssertionFailed);
    // Without a section the key is the multilingual text itself.
    EXPECT_EQ(manager.GetStr(u"", u"<en>Yes<pl>Tak"), u"Tak");
    // The previous language keeps its table.
    manager.SetLangID(u"en");
    EXPECT_EQ(manager.GetStr(u"S", u"T1"), u"A");
    // The count of 1 reads the key as it stands, and true asks for the previous language, here pl.
    EXPECT_EQ(manager.GetStr(u"S", u"T1", 1, true), u"a");
}

TEST(LangManager, KitTextsAreCompiledIn) {
    TPYMResLangManager& kit = PYMLangManager();
    EXPECT_EQ(kit.AvailableLangs(), (std::vector<cl::ustring>{u"en", u"pl"}));
    kit.SetLangID(u"PLK");
    EXPECT_EQ(kit.LangID(), u"pl");
    EXPECT_EQ(kit.GetStr(u"WNTScanner", u"StringExpected"), u"Oczekiwano napisu");
    kit.SetLangID(u"ENU");
    EXPECT_EQ(kit.GetStr(u"WNTScanner", u"StringExpected"), u"String expected");
    // Both the resource type and the name must match, so a known name under another type fails
    // too.
    EXPECT_THROW(TPYMResINIFile(u"TEXT", u"xx"), cl::EResNotFound);
    EXPECT_THROW(TPYMResINIFile(u"RCDATA", u"en"), cl::EResNotFound);
}

TEST(LangManager, EveryKitTextExistsInBothLanguages) {
    TPYMResINIFile english(u"TEXT", u"en");
    TPYMResINIFile polish(u"TEXT", u"pl");
    cl::StringList sections;
    english.ReadSections(sections);
    int keys = 0;
    for (int s = 0; s < sections.Count(); ++s) {
        cl::StringList names;
        english.ReadSection(sections.At(s), names);
        for (int k = 0; k < names.Count(); ++k, ++keys)
            EXPECT_TRUE(polish.ValueExists(sections.At(s), names.At(k))) << Narrow(names.At(k));
    }
    // Also proves that the loops visited something. Adding or removing an English text means
    // changing this number.
    EXPECT_EQ(keys, 23);
}

} // namespace
