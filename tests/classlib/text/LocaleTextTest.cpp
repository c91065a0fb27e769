// Names compared as the file list sorts them and a file time as the list's
// detail column shows it. Under Wine the locale decides the exact text, so
// the Windows checks look for the parts every locale shows.
#include "classlib/text/LocaleText.h"

#include <gtest/gtest.h>

using cl::ustring;

namespace {
// 2011-03-04 05:06:30 UTC in file-time ticks.
constexpr std::int64_t kMarchFourth2011 = 129436887900000000;
} // namespace

TEST(LocaleTextTest, NamesCompareWithoutLetterCase) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int sign;
    };
    const Case cases[]{
        {u"data.sav", u"DATA.SAV", 0},
        {u"apple", u"Banana", -1},
        {u"Banana", u"apple", 1},
        {u"", u"a", -1},
    };
    for (const Case& c : cases) {
        const int result = cl::LocaleCompareText(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << std::string(c.a, c.a + ustring(c.a).size());
    }
#ifdef _WIN32
    // Locale order puts a letter with a stroke beside its base letter, not after every ASCII letter.
    EXPECT_LT(cl::LocaleCompareText(u"\u0142\u00f3d\u017a", u"mama"), 0);
#endif
}

TEST(LocaleTextTest, FileTimeAsText) {
    const ustring text = cl::FileTimeText(kMarchFourth2011);
#ifdef _WIN32
    EXPECT_NE(text.find(u"2011"), ustring::npos);
    EXPECT_NE(text.find(u"06"), ustring::npos) << "minutes shown";
#else
    EXPECT_EQ(text, u"2011-03-04 05:06");
#endif
    EXPECT_EQ(cl::FileTimeText(-1), u"");
}
