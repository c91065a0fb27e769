/*
 * Checks the program folder, the paths stored relative to it, and the per-user folders. The
 * program folder is state shared by the whole process, so the path test swaps in a fixed one
 * through a guard. Outside Windows the folder tests first point XDG_CONFIG_HOME at the test's own
 * folder, which must happen before the folder is asked for.
 */
#include "base/XWExe.h"

#include "classlib/io/Paths.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace xw;

namespace {

// Remembers the program folder before setting another and puts it back when the scope ends, also
// after an early return or an exception.
class ProgramDirGuard {
public:
    explicit ProgramDirGuard(cl::ustring dir) : saved_(ProgramDir()) { SetProgramDir(std::move(dir)); }
    ~ProgramDirGuard() { SetProgramDir(saved_); }

private:
    cl::ustring saved_;
};

} // namespace

TEST(XWExe, ProgramDirEndsWithASeparator) {
    ASSERT_FALSE(ProgramDir().empty());
    EXPECT_EQ(ProgramDir().back(), cl::PathDelim);
    EXPECT_TRUE(cl::DirectoryExists(ProgramDir()));
}

TEST(XWExe, ProgramRelativePaths) {
    ProgramDirGuard guard(u"C:\\P\\");
    const struct {
        const char16_t* path;
        const char16_t* relative;
    } toRelative[] = {
        {u"C:\\P\\data\\x.sav", u"..\\data\\x.sav"},
        {u"c:\\p\\data\\x.sav", u"c:\\p\\data\\x.sav"},
        {u"C:\\Q\\x.sav", u"C:\\Q\\x.sav"},
        {u"C:\\P\\", u"..\\"},
    };
    for (const auto& c : toRelative) {
        EXPECT_EQ(ToProgramRelativePath(c.path), c.relative);
        EXPECT_EQ(FromProgramRelativePath(ToProgramRelativePath(c.path)), c.path);
    }
    EXPECT_EQ(FromProgramRelativePath(u"..\\data\\x.sav"), u"C:\\P\\data\\x.sav");
    // The backslash belongs to the mark: ..data lacks it and is passed through unchanged.
    EXPECT_EQ(FromProgramRelativePath(u"..data\\x.sav"), u"..data\\x.sav");
    EXPECT_EQ(FromProgramRelativePath(u".\\x.sav"), u".\\x.sav");
}

TEST(XWExe, UserDataDirIsCreatedAndEndsWithASeparator) {
#ifndef _WIN32
    // Natively the per-user configuration folder; keep the test inside its own folder.
    setenv("XDG_CONFIG_HOME", testing_support::TempDir().c_str(), 1);
#endif
    const cl::ustring name =
        u"ZyrTest" + cl::Utf8Decode(std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    const cl::ustring dir = UserDataDir(name);
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), cl::PathDelim);
    EXPECT_TRUE(cl::DirectoryExists(dir));
    // The second call finds the folder already made and must give the same path.
    EXPECT_EQ(UserDataDir(name), dir);
    // The program folder must not be removed, so the clean-up runs just when the user folder is a
    // separate one.
    if (dir != ProgramDir()) {
        EXPECT_NE(dir.find(u"UVRO Software"), cl::ustring::npos);
        cl::RemoveDir(dir);
    }
}

TEST(XWExe, SpecialFolderPathAsksForTheFolderOfANumber) {
#ifndef _WIN32
    setenv("XDG_CONFIG_HOME", testing_support::TempDir().c_str(), 1);
#endif
    constexpr int kAppData = 26; // CSIDL_APPDATA
    constexpr int kWindows = 36; // CSIDL_WINDOWS
    constexpr int kNoSuchFolder = 0x7E;
    const cl::ustring appData = SpecialFolderPath(kAppData);
    ASSERT_FALSE(appData.empty());
    EXPECT_TRUE(cl::DirectoryExists(appData)) << cl::Utf8Encode(appData);
    EXPECT_EQ(AppDataFolder(), appData);
    const cl::ustring windows = SpecialFolderPath(kWindows);
#ifdef _WIN32
    EXPECT_TRUE(cl::DirectoryExists(windows)) << cl::Utf8Encode(windows);
    EXPECT_NE(windows, appData);
#else
    // Natively there is no such folder.
    EXPECT_EQ(windows, u"");
#endif
    // An unknown number gives an empty text, not an exception.
    EXPECT_EQ(SpecialFolderPath(kNoSuchFolder), u"");
}
