#include "skin/core/strings/TbsResourceStrData.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

TEST(ResourceStrData, StartsWithTheEnglishTable) {
    TbsResourceStrData strings;
    EXPECT_EQ(strings.ResStrings().Count(), 131);
    EXPECT_EQ(strings.CharSet(), 1);
    EXPECT_EQ(strings.ResStrings().At(0), u"MI_MINCAPTION=Mi&nimize");
    EXPECT_EQ(strings.ResStrings().At(130), u"DBNAV_REFRESH=REFRESH");
}

TEST(ResourceStrData, FindsNamesWithoutRegardToCase) {
    TbsResourceStrData strings;
    struct Case {
        const char16_t* name;
        const char16_t* expected;
    };
    const Case defaults[] = {
        {u"mi_mincaption", u"Mi&nimize"},   {u"FLV_LOOKIN", u"Look in: "}, {u"FIND_REPLACE_ALL", u"Replace All"},
        {u"EDIT_SELECTALL", u"Select All"}, {u"NO_SUCH_NAME", u""},
    };
    for (const Case& c : defaults) EXPECT_EQ(strings.GetResStr(c.name), c.expected);

    strings.SetResStrings(cl::StringList{u"NOSEPARATOR", u"A=x=y", u"EMPTY=", u"a=second", u"=nameless"});
    const Case replaced[] = {
        {u"NOSEPARATOR", u""}, {u"A", u"x=y"}, {u"empty", u""}, {u"MI_MINCAPTION", u""}, {u"", u"nameless"},
    };
    for (const Case& c : replaced) EXPECT_EQ(strings.GetResStr(c.name), c.expected);
}

} // namespace
