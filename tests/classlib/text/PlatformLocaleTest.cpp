// What the platform half of the library reports about the user's locale. The
// Windows test run repeats under LC_ALL=pl_PL.UTF-8, where Wine switches to the
// Polish locale; natively the answers are fixed.
#include "classlib/sys/Platform.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using cl::ustring;

namespace {

bool RunsUnderPolishLocale() {
#ifdef _WIN32
    const char* lcAll = std::getenv("LC_ALL");
    return lcAll && std::string(lcAll).rfind("pl_PL", 0) == 0;
#else
    return false;
#endif
}

} // namespace

TEST(PlatformLocale, SystemCodePageFollowsTheLocale) {
    const cl::CodePage& system = cl::CodePage::System();
    const bool polish = RunsUnderPolishLocale();
    EXPECT_EQ(system.Id(), polish ? 1250 : 1252);
    // The platform must write "?" for a letter its code page lacks, not "l".
    EXPECT_EQ(system.FromUnicode(u"łą"), polish ? "\xB3\xB9" : "??");
    EXPECT_EQ(system.ToUnicode(polish ? "\xB3\xB9" : "\xE9\xE8"), polish ? u"łą" : u"éè");
}

TEST(PlatformLocale, DecimalSeparatorFollowsTheLocale) {
    EXPECT_EQ(cl::PlatformFormatSettings().DecimalSeparator, RunsUnderPolishLocale() ? u',' : u'.');
}

TEST(PlatformLocale, LanguageNameFollowsTheLocale) {
    EXPECT_EQ(cl::LocaleLanguageName(), RunsUnderPolishLocale() ? u"PLK" : u"ENU");
}

TEST(PlatformLocale, TestsCanSetTheLanguageName) {
    const ustring platform = cl::LocaleLanguageName();
    cl::SetLocaleLanguageNameForTests(u"DEU");
    EXPECT_EQ(cl::LocaleLanguageName(), u"DEU");
    cl::SetLocaleLanguageNameForTests(u"");
    EXPECT_EQ(cl::LocaleLanguageName(), platform);
}
