/*
 * Checks the program's English and Polish interface texts against the default string table and
 * against each other. Both languages come as lists of "NAME=text" lines, which NameOf and TextOf
 * take apart. The first tests compare the lists line by line, so they depend on a common order of
 * names. The later ones load a list into a TbsResourceStrData with SetResStrings and read it back
 * by name with GetResStr, the way a text is looked up in use.
 */
#include "skin/core/skins/ProgramUiStrings.h"

#include "skin/core/strings/TbsResourceStrData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>

using namespace skincore;

namespace {

// Splits at the first '=', so "A=b=c" gives the name "A" and leaves "b=c" to TextOf. Without any
// '=' the whole line is the name.
cl::ustring NameOf(const cl::ustring& line) {
    return line.substr(0, line.find(u'='));
}
// Without an '=' the search gives npos, which wraps to 0 when 1 is added, so the whole line is
// returned.
cl::ustring TextOf(const cl::ustring& line) {
    return line.substr(line.find(u'=') + 1);
}

// Cuts each unit down to a char, which suits the ASCII names it prints in failure messages.
std::string Narrow(const cl::ustring& text) {
    return std::string(text.begin(), text.end());
}

TEST(ProgramUiStringsTests, BothLanguagesHoldEveryNameOfTheDefaultTable) {
    const TbsResourceStrData defaults;
    const cl::StringList& table = defaults.ResStrings();
    // Pins the size of the table: a name added there needs a text in both languages and a new
    // number here.
    ASSERT_EQ(table.Count(), 131);
    for (const ProgramUiLanguage language : {ProgramUiLanguage::English, ProgramUiLanguage::Polish}) {
        const cl::StringList lines = ProgramUiStrings(language);
        ASSERT_EQ(lines.Count(), table.Count());
        std::set<cl::ustring> names;
        for (int i = 0; i < lines.Count(); ++i) {
            // Compared by position, so the order of the names must match as well as their
            // spelling.
            EXPECT_EQ(NameOf(lines.Get(i)), NameOf(table.Get(i)));
            // insert reports false for a name already in the set, which exposes duplicates.
            EXPECT_TRUE(names.insert(NameOf(lines.Get(i))).second);
            EXPECT_FALSE(TextOf(lines.Get(i)).empty()) << Narrow(NameOf(lines.Get(i)));
        }
    }
}

TEST(ProgramUiStringsTests, PolishTranslatesEveryText) {
    const cl::StringList english = ProgramUiStrings(ProgramUiLanguage::English);
    const cl::StringList polish = ProgramUiStrings(ProgramUiLanguage::Polish);
    // Words the two languages share.
    const std::set<cl::ustring> same{u"MSG_BTN_OK"};
    // Pairs the texts by index, relying on the common order that the test above checks.
    for (int i = 0; i < english.Count(); ++i) {
        const cl::ustring name = NameOf(english.Get(i));
        if (same.contains(name)) continue;
        const cl::ustring pl = TextOf(polish.Get(i));
        const cl::ustring en = TextOf(english.Get(i));
        EXPECT_NE(pl, en) << Narrow(name);
        // An accelerator stays an accelerator.
        EXPECT_EQ(std::count(pl.begin(), pl.end(), u'&'), std::count(en.begin(), en.end(), u'&')) << Narrow(name);
    }
    TbsResourceStrData data;
    data.SetResStrings(polish);
    // The name is given in lower case on purpose: the lookup is expected to ignore case.
    EXPECT_EQ(data.GetResStr(u"mi_closecaption"), u"&Zamknij");
    EXPECT_EQ(data.GetResStr(u"EDIT_SELECTALL"), u"Zaznacz wszystko");
    // A second call must replace the Polish texts, not add to them.
    data.SetResStrings(english);
    EXPECT_EQ(data.GetResStr(u"MI_CLOSECAPTION"), u"&Close");
}

// The message box's and the file dialogs' own Polish texts, word for word; only
// an accelerator moves where two buttons of one box would share it.
TEST(ProgramUiStringsTests, PolishDialogTextsAreTheDialogsOwn) {
    TbsResourceStrData data;
    data.SetResStrings(ProgramUiStrings(ProgramUiLanguage::Polish));
    const struct {
        const char16_t* name;
        const char16_t* text;
    } cases[] = {
        {u"MSG_BTN_YES", u"&Tak"},
        {u"MSG_BTN_NO", u"&Nie"},
        {u"MSG_BTN_ABORT", u"&Pomiń"},
        {u"MSG_BTN_RETRY", u"P&onów"},
        {u"MSG_BTN_IGNORE", u"&Zignoruj"},
        {u"MSG_BTN_ALL", u"&Wszystkie"},
        {u"MSG_BTN_NOTOALL", u"N&ie dla wszystkich"},
        // "&Tak" is taken by Yes, "&Pomiń" by Abort.
        {u"MSG_BTN_YESTOALL", u"T&ak dla wszystkich"},
        {u"MSG_BTN_HELP", u"Pomo&c"},
        {u"MSG_CAP_SHOWFLAG", u"Nie wyświetlaj tego komunikatu ponownie"},
        {u"FLV_LOOKIN", u"Patrz w: "},
        {u"MSG_BTN_BACK_HINT", u"Przejdź do poprzedniego katalogu"},
        {u"MSG_BTN_UP_HINT", u"Przejdź poziom wyżej"},
        {u"MSG_BTN_NEWFOLDER_HINT", u"Utwórz nowy folder"},
        {u"MSG_BTN_VIEWMENU_HINT", u"Menu widoku"},
        {u"MSG_NEWFOLDER", u"Nowy katalog"},
        {u"MSG_OVERWRITE", u"Czy chcesz nadpisać istniejący plik?"},
    };
    for (const auto& c : cases) EXPECT_EQ(data.GetResStr(c.name), c.text) << Narrow(c.name);
}

// Any set of message buttons may share one box, so no two Polish ones answer to
// the same letter (the English texts are the default table's own, "&Yes" and
// "&YesToAll" included).
TEST(ProgramUiStringsTests, NoTwoMessageButtonsShareAnAccelerator) {
    const cl::ustring keys[] = {u"MSG_BTN_YES",     u"MSG_BTN_NO",       u"MSG_BTN_OK",     u"MSG_BTN_CANCEL",
                                u"MSG_BTN_ABORT",   u"MSG_BTN_RETRY",    u"MSG_BTN_IGNORE", u"MSG_BTN_ALL",
                                u"MSG_BTN_NOTOALL", u"MSG_BTN_YESTOALL", u"MSG_BTN_HELP",   u"MSG_BTN_CLOSE"};
    TbsResourceStrData data;
    data.SetResStrings(ProgramUiStrings(ProgramUiLanguage::Polish));
    std::set<char16_t> letters;
    for (const cl::ustring& key : keys) {
        const cl::ustring text = data.GetResStr(key);
        const std::size_t at = text.find(u'&');
        // A text without '&', or with it as the last character, claims no letter.
        if (at == cl::ustring::npos || at + 1 >= text.size()) continue;
        // Lower case makes "&Tak" and a "&tak" collide, while "T&ak dla wszystkich" claims 'a' and
        // can stand beside "&Tak".
        const char16_t letter = static_cast<char16_t>(std::towlower(static_cast<wint_t>(text[at + 1])));
        EXPECT_TRUE(letters.insert(letter).second) << Narrow(key);
    }
}

} // namespace
