#include "skin/core/skins/ProgramUiStrings.h"

#include "skin/core/strings/TbsResourceStrData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace skincore;

namespace {

cl::ustring NameOf(const cl::ustring& line) {
    return line.substr(0, line.find(u'='));
}
cl::ustring TextOf(const cl::ustring& line) {
    return line.substr(line.find(u'=') + 1);
}

std::string Narrow(const cl::ustring& text) {
    return std::string(text.begin(), text.end());
}

TEST(ProgramUiStringsTests, BothLanguagesHoldEveryNameOfTheDefaultTable) {
    const TbsResourceStrData defaults;
    const cl::StringList& table = defaults.ResStrings();
    ASSERT_EQ(table.Count(), 131);
    for (const ProgramUiLanguage language : {ProgramUiLanguage::English, ProgramUiLanguage::Polish}) {
        const cl::StringList lines = ProgramUiStrings(language);
        ASSERT_EQ(lines.Count(), table.Count());
        std::set<cl::ustring> names;
        for (int i = 0; i < lines.Count(); ++i) {
            EXPECT_EQ(NameOf(lines.Get(i)), NameOf(table.Get(i)));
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
    EXPECT_EQ(data.GetResStr(u"mi_closecaption"), u"&Zamknij");
    EXPECT_EQ(data.GetResStr(u"FLV_LOOKIN"), u"Szukaj w: ");
    EXPECT_EQ(data.GetResStr(u"MSG_OVERWRITE"), u"Czy chcesz zastąpić istniejący plik?");
    EXPECT_EQ(data.GetResStr(u"EDIT_SELECTALL"), u"Zaznacz wszystko");
    data.SetResStrings(english);
    EXPECT_EQ(data.GetResStr(u"MI_CLOSECAPTION"), u"&Close");
}

} // namespace
